/*
 * Loads binary glTF models and hooks them into the template and asset systems by file extension.
 * Both hooks go through Assets::load to the model, then take from it either a copy of its tree or
 * one named part.
 */
#include "engine/render/model.h"

#include "engine/render/gltf/reader.h"
#include "engine/scene/template.h"

namespace tide {
namespace {

// The caller gets a clone, so changing it leaves the model's own tree as it was.
std::unique_ptr<SceneObject> loadTree(std::string_view path) {
    const Ref<Model> model = Assets::load<Model>(path);
    return model ? model->root()->clone() : nullptr;
}

Ref<Asset> findPart(std::string_view path, const std::type_info& type, std::string_view name) {
    const Ref<Model> model = Assets::load<Model>(path);
    return model ? model->find(type, name) : nullptr;
}

constexpr std::string_view Extension = ".glb";
// Registration runs during static initialisation; a step that returns false stops those after it.
const bool isRegistered = Template::registerFormat(Extension, loadTree) &&
                          Assets::registerContainer(Extension, findPart) &&
                          Assets::registerReadAhead(Extension, gltf::parseAhead);

}  // namespace

// `_root` is declared after `_parts`, so the tree is destroyed before the assets.
Model::Model(std::unique_ptr<SceneObject> root, std::vector<std::unique_ptr<Asset>> parts)
    : _parts(std::move(parts)), _root(std::move(root)) {}

std::unique_ptr<Model> Model::load(std::string_view path) {
    if (const std::any ahead = Assets::takeReadAhead(path); ahead.has_value())
        return gltf::readModel(ahead, path);
    const std::optional<Bytes> bytes = Assets::read(path);
    return bytes ? fromGlb(*bytes, path) : nullptr;
}

std::unique_ptr<Model> Model::fromGlb(ByteView bytes, std::string_view path) {
    return gltf::readModel(bytes, path);
}

// The type must match exactly, unlike in all(), and the first of several equal names wins.
Ref<Asset> Model::find(const std::type_info& type, std::string_view name) const {
    for (const auto& part : _parts)
        if (const Asset& asset = *part; typeid(asset) == type && asset.getName() == name)
            return part.get();
    return nullptr;
}

}  // namespace tide

#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace tide {

/// A binary glTF file: a tree of objects with renderers, and the materials, meshes, textures and clips that go with it.
///
/// A layout starts from the tree with `"template": "models/cod.glb"`, and names any part as "models/cod.glb#Swim".
class Model final : public Asset {
public:
    Model(std::unique_ptr<SceneObject> root, std::vector<std::unique_ptr<Asset>> parts);

    static std::unique_ptr<Model> load(std::string_view path);
    /// Null, with a problem that begins with `path`, when the bytes are not a sound model.
    static std::unique_ptr<Model> fromGlb(ByteView bytes, std::string_view path);

    /// A template named after the file; the file's own top nodes are its children.
    Ref<SceneObject> root() const { return _root.get(); }

    /// The materials, the clips or the meshes, in the file's order.
    template <class T>
    std::vector<Ref<T>> all() const {
        std::vector<Ref<T>> found;
        for (const auto& part : _parts)
            if (T* typed = dynamic_cast<T*>(part.get()))
                found.push_back(typed);
        return found;
    }
    /// Null when there is no such part.
    template <class T>
    Ref<T> find(std::string_view name) const {
        return find(typeid(T), name).template as<T>();
    }
    Ref<Asset> find(const std::type_info& type, std::string_view name) const;

private:
    std::vector<std::unique_ptr<Asset>> _parts;
    std::unique_ptr<SceneObject> _root;
};

}  // namespace tide

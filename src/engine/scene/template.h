#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace tide {

/// A tree of scene objects that is kept outside the world, to be instantiated. A scene is a template whose root's
/// children become the scene's roots.
///
/// In JSON an object has "name", "tag", "layer" (inherited when absent), "active", "position", "rotation", "scale",
/// "rect" (see RectTransform), "components" (each with its "type" and fields) and "children". With "template" it starts
/// as a copy of another, a model for instance; an entry of "components" or "children" that the copy already has, by
/// type or by name, then changes that one.
///
/// A reference to an object or a component is "." (this object), a path, or "@path" for the root of another template.
/// The first name of a path is looked for among the object's descendants, the nearest first, and then in the same way
/// from each of its ancestors: a unique name is enough.
class Template final : public Asset {
public:
    using Loader = std::unique_ptr<SceneObject> (*)(std::string_view path);

    explicit Template(std::unique_ptr<SceneObject> root);

    /// From "<path>.json", unless the path ends with the extension of a registered format.
    static std::unique_ptr<Template> load(std::string_view path);
    static bool registerFormat(std::string_view extension, Loader loader);
    /// Whatever is wrong is recorded as a problem that begins with `place`; the rest of the tree is still built.
    static std::unique_ptr<SceneObject> build(const Value& value, std::string_view place);
    /// Points a reference field at what `name` means as seen from an object, or from nowhere.
    static bool resolveReference(const SceneObject* from, void* field, const FieldType& type, std::string_view name);

    Ref<SceneObject> root() const { return _root.get(); }

private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace tide

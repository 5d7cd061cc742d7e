#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_cast.h"
#include "engine/scene/component.h"
#include "engine/scene/pose_shorthands.h"

namespace tide {

class RectTransform;

/// A named place in the scene tree, with a pose. It owns its components and children; everyone else holds a Ref.
///
/// A tree outside the world is a template: it is never active, and its components never wake.
class SceneObject final : public Object, public PoseShorthands<SceneObject> {
public:
    /// A new, empty object in the world: under `parent`, on its layer, or else a root of the active scene.
    static Ref<SceneObject> create(std::string name, Ref<SceneObject> parent = nullptr);
    /// Makes the root of a template; add to it with create().
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// Copies this tree into the world, where it wakes before this returns. References within the tree point into the
    /// copy. The copy keeps its name, its layers and its local pose (or, if asked, its world pose).
    Ref<SceneObject> instantiate(Ref<SceneObject> parent = nullptr, bool worldPositionStays = false) const;
    /// The same copy, outside the world.
    std::unique_ptr<SceneObject> clone() const;

    /// Destroys this tree at the end of the frame. May be asked for twice.
    void destroy();
    void destroyImmediate();
    void destroyChildrenObject();
    bool isBeingDestroyed() const;
    /// Keeps this object's root when scenes are unloaded.
    void keepAcrossScenes();

    // Name, tag and layer.
    const std::string& getObjectName() const { return _name; }
    void setObjectName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This", for messages.
    std::string getPath() const;
    const std::string& getTag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    int getLayer() const { return _layer; }
    /// Sets the layer (0..31, a number or an enumeration) of this object and all below it.
    template <class Layer>
    void setLayer(Layer layer) {
        setLayerBelow(static_cast<int>(layer));
    }
    void setOwnLayer(int layer) { _layer = layer; }

    // The object's own active flag; and whether it and all its ancestors are active, in the world.
    void setActive(bool active);
    bool isActive() const { return _active; }
    bool isActiveInHierarchy() const { return _activeInHierarchy; }

    // The tree. A root has no parent.
    Ref<SceneObject> getParent() const { return _parent && !_parent->_isWorld ? _parent : nullptr; }
    /// Moves this object to the end of the parent's children, and gives it and all below it the parent's layer.
    void setParent(Ref<SceneObject> parent, bool worldPositionStays = false);
    /// The same, but every layer stays.
    void moveUnder(Ref<SceneObject> parent, bool worldPositionStays = false);
    void addChild(Ref<SceneObject> child, bool worldPositionStays = false);
    /// Adds a tree that belongs to nobody yet.
    Ref<SceneObject> adopt(std::unique_ptr<SceneObject> child);
    /// True for the object itself too.
    bool isDescendantOf(const SceneObject& ancestor) const;
    int getChildCount() const { return static_cast<int>(_children.size()); }
    /// Null when there is no such child.
    Ref<SceneObject> getChild(int index) const;
    /// A copy, which stays good while the tree changes.
    std::vector<Ref<SceneObject>> getChildren() const;
    /// For walks that change nothing.
    std::span<const std::unique_ptr<SceneObject>> children() const { return _children; }
    int getHierarchyIndex() const;
    /// -1 is the last place.
    void setHierarchyIndex(int index);

    /// By path from here: "Arm/Hand". "." and ".." mean what they do for files.
    Ref<SceneObject> find(std::string_view path) const;
    /// The first object of that name, depth first, this one included.
    Ref<SceneObject> findChildRecursion(std::string_view name) const;
    /// Every descendant whose name contains (or equals) `name`, the deepest first; only children of objects called
    /// `parentName`, if that is given.
    std::vector<Ref<SceneObject>> findChildrenRecursion(std::string_view name, std::string_view parentName = {},
                                                        bool isPerfectMatching = false) const;

    // Components. A query matches derived classes too; searches go depth first and begin with this object.
    /// The new component wakes before this returns, if the object is active in the hierarchy.
    template <class T, class... Args>
    Ref<T> addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        attach(std::move(component));
        return added;
    }
    void attach(std::unique_ptr<Component> component);
    template <class T>
    Ref<T> getComponent() const {
        for (const auto& component : _components) {
            if (T* match = typeCast<T>(component.get()))
                return match;
        }
        return nullptr;
    }
    /// The component of this type, added if there is none.
    template <class T>
    Ref<T> safeAddComponent() {
        const Ref<T> existing = getComponent<T>();
        return existing ? existing : addComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> getComponents() const {
        return only<T>(collectComponents(Reach::Self));
    }
    /// Unless `includeInactive`, a descendant whose own flag is off is passed over with all below it.
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const {
        return only<T>(collectComponents(includeInactive ? Reach::All : Reach::Active));
    }
    template <class T>
    std::vector<Ref<T>> getComponentsInChildrenWithoutSelf(bool includeInactive = false) const {
        const auto all = collectComponents(includeInactive ? Reach::All : Reach::Active);
        return only<T>(std::span(all).subspan(_components.size()));
    }
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const {
        const auto found = getComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    Ref<T> getComponentInParent() const {
        const Ref<T> own = getComponent<T>();
        return own || !_parent ? own : _parent->getComponentInParent<T>();
    }
    std::span<const std::unique_ptr<Component>> components() const { return _components; }

    /// Grows whenever any object gains or loses a child or a component, or its children change places: what is worked
    /// out from the shape of the trees holds for as long as this stays the same. It never goes back, not even for a
    /// new game.
    static uint64_t treeShape();
    /// What treeShape() was when this object's own tree, itself or anything below it, last changed shape.
    uint64_t ownTreeShape() const { return _ownTreeShape; }
    /// Null for an object that is no UI rectangle.
    RectTransform* rect() const { return _rect; }

    // The pose; PoseShorthands has the per-axis forms.
    using PoseShorthands::setLocalPosition;
    using PoseShorthands::setLocalScale;
    using PoseShorthands::setPosition;
    Vec3 getLocalPosition() const;
    void setLocalPosition(Vec3 position);
    Quat getLocalRotation() const { return _rotation; }
    void setLocalRotation(Quat rotation);
    Vec3 getLocalScale() const { return _scale; }
    void setLocalScale(Vec3 scale);
    Vec3 getPosition() const { return localToWorld()[3]; }
    void setPosition(Vec3 position);
    Quat getRotation() const;
    void setRotation(Quat rotation) { setLocalRotation(toLocalRotation(rotation)); }
    /// The local rotation that turns this object as far in the world, as setRotation() stores it.
    Quat toLocalRotation(Quat rotation) const;
    /// The scale in the world, as far as one vector can tell it.
    Vec3 getLossyScale() const;
    // The world pose is worked out when first asked for and kept until this object or one above it moves.
    const Mat4& localToWorld() const;
    const Mat4& worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const { return localToWorld() * Vec4(local, 1); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal() * Vec4(world, 1); }
    /// Set whenever the world pose may have changed, until somebody clears it.
    bool hasChangedTransform() const { return _hasChanged; }
    void setChangedTransform(bool hasChanged);

    /// Describes "active", "position" (of a rectangle: the anchored position), "rotation" and "scale".
    void describe(Fields& fields) override;
    void onFieldsChanged() override;

private:
    friend class RectTransform;
    friend class World;

    enum class Reach { Self, Active, All };
    using Copies = std::vector<std::pair<Object*, Object*>>;

    template <class T>
    static std::vector<Ref<T>> only(std::span<Component* const> components) {
        std::vector<Ref<T>> matches;
        for (Component* component : components) {
            if (T* match = typeCast<T>(component))
                matches.push_back(match);
        }
        return matches;
    }

    std::vector<Component*> collectComponents(Reach reach) const;
    void collectComponents(Reach reach, std::vector<Component*>& found) const;
    std::unique_ptr<SceneObject> cloneStructure(Copies& copies) const;
    std::unique_ptr<SceneObject> detach();
    void removeComponent(Component& component);
    void setLayerBelow(int layer);
    void refreshActive();
    void spreadActive(std::vector<Ref<Component>>& affected);
    void poseChanged();
    /// Tells this object and all above it that their trees changed shape.
    void shapeChanged();

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    RectTransform* _rect = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;

    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    enum Kept : uint8_t { KeptLocalToWorld = 1, KeptWorldToLocal = 2, KeptRotation = 4 };
    mutable Mat4 _localToWorld{1};
    mutable Mat4 _worldToLocal{1};
    mutable Quat _worldRotation = NoRotation;
    /// Which of the three above hold. Each is worked out from the parent's own, so an object that keeps nothing has
    /// descendants that keep nothing, which is what lets poseChanged() stop early.
    mutable uint8_t _kept = 0;
    bool _hasChanged = true;
    uint64_t _ownTreeShape = 0;

    int _layer = 0;
    int _sceneId = 0;  ///< Of a root.
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isDoomed = false;
    bool _isWorld = false;  ///< The hidden parent of all roots.
};

/// Instantiates the object that a component is on, and answers the copy's component of that type.
template <std::derived_from<Component> T>
Ref<T> instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr, bool worldPositionStays = false) {
    return original->object().instantiate(parent, worldPositionStays)->template getComponent<T>();
}

}  // namespace tide

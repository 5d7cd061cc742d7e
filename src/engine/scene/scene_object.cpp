/*
 * Keeps the scene tree: parents own children and components through unique pointers, and plain
 * pointers lead back up. A tree joins a parent through adopt() and leaves it through detach(),
 * which keep the parent link and the shape stamps in step; adopt() then refreshes the pose and the
 * active flags. Activity is cached per object and spread downward on a change. Waking and retiring
 * run hooks that may change the tree, so those loops walk a list of Refs and check each one before
 * use.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <utility>

#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

/// Main thread only, as the objects are.
uint64_t shapes = 0;

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // A component that is being destroyed is no longer all of its class: casts of it go by its type_info from now on.
    for (const auto& component : _components)
        component->_typeTag = 0;
}

Ref<SceneObject> SceneObject::create(std::string name, Ref<SceneObject> parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    object->_layer = parent ? parent->_layer : 0;
    // Without a parent the object goes under the world's hidden top object, which makes it a root.
    return (parent ? *parent : World::get()._top).adopt(std::move(object));
}

Ref<SceneObject> SceneObject::instantiate(Ref<SceneObject> parent, bool worldPositionStays) const {
    auto copy = clone();
    if (worldPositionStays) {
        const Vec3 parentScale = parent ? parent->getLossyScale() : Vec3(1);
        // An axis on which the parent's scale is zero is divided by one instead. A world scale of
        // (4, 4, 4) under a parent scale of (2, 2, 0) gives (2, 2, 4).
        copy->_scale = getLossyScale() / glm::mix(parentScale, Vec3(1), glm::equal(parentScale, Vec3(0)));
        // The setters below take world values and need the new parent to turn them into local
        // ones. The copy joins the parent's children only in adopt().
        copy->_parent = parent.get();
        copy->setPosition(getPosition());
        copy->setRotation(getRotation());
    }
    return (parent ? *parent : World::get()._top).adopt(std::move(copy));
}

std::unique_ptr<SceneObject> SceneObject::clone() const {
    Copies copies;
    auto root = cloneStructure(copies);
    // The sorted list serves the binary search by original; the unsorted one keeps tree order for
    // the two loops below.
    Copies byOriginal = copies;
    std::ranges::sort(byOriginal);
    // A reference to something outside the copied tree is answered as it is, so the copy shares
    // that target with the original.
    const std::function<Object*(Object*)> redirect = [&](Object* target) {
        const auto found = std::ranges::lower_bound(byOriginal, target, {}, &Copies::value_type::first);
        return found != byOriginal.end() && found->first == target ? found->second : target;
    };
    // The whole structure exists by now, so a field may refer to an object or component that comes
    // later in the tree. The hooks wait for a loop of their own, so that each finds all fields
    // copied.
    for (const auto& [original, copy] : copies)
        copyFields(Fields::of(*copy), Fields::of(*original), redirect);
    for (const auto& [original, copy] : copies)
        copy->onFieldsChanged();
    return root;
}

std::unique_ptr<SceneObject> SceneObject::cloneStructure(Copies& copies) const {
    auto copy = std::make_unique<SceneObject>(_name);
    copy->_tag = _tag;
    copy->_layer = _layer;
    copies.emplace_back(const_cast<SceneObject*>(this), copy.get());
    for (const auto& component : _components) {
        auto twin = Types::create(typeid(*component));
        if (!twin) {
            Problems::report("{}: {} cannot be cloned without TIDE_TYPE", getPath(), typeName(typeid(*component)));
            // A skipped component gets no entry in copies, so references to it are not redirected.
            continue;
        }
        copies.emplace_back(component.get(), twin.get());
        // The copy is not active in any hierarchy yet, so attach() does not wake the component.
        copy->attach(std::unique_ptr<Component>(static_cast<Component*>(twin.release())));
    }
    for (const auto& child : _children)
        copy->adopt(child->cloneStructure(copies));
    return copy;
}

void SceneObject::destroy() {
    // The exchange lets only the first request queue the object.
    if (!std::exchange(_isDoomed, true))
        World::get()._doomedObjects.push_back(this);
}

void SceneObject::destroyImmediate() {
    // A hook may destroy this very object; the Ref is what tells, so it is tested before members
    // are touched again.
    const Ref<SceneObject> self = this;
    _isDoomed = true;
    // A hook may add components, or move a child out of the tree to save it; so look again until all have heard.
    for (bool isSettled = false; self && !isSettled;) {
        isSettled = true;
        for (const Ref<Component>& component : getComponentsInChildren<Component>(true)) {
            if (self && component && !component->_isRetired && component->object().isDescendantOf(*this)) {
                isSettled = false;
                component->retire();
            }
        }
    }
    // The owning pointer that detach() returns is dropped here, which destroys the tree. An object
    // without a parent is left to whoever owns it.
    if (self && _parent)
        detach();
}

void SceneObject::destroyChildrenObject() {
    // destroy() only marks and queues a child, so the list does not change during the loop.
    for (const auto& child : _children)
        child->destroy();
}

uint64_t SceneObject::treeShape() {
    return shapes;
}

void SceneObject::shapeChanged() {
    ++shapes;
    // The ancestors all take the same new stamp, while siblings and other trees keep theirs, so
    // what was worked out from those still holds.
    for (SceneObject* object = this; object; object = object->_parent)
        object->_ownTreeShape = shapes;
}

bool SceneObject::isBeingDestroyed() const {
    // Only the object asked for carries the mark, so those below it find out by looking up the
    // tree.
    return _isDoomed || (_parent && _parent->isBeingDestroyed());
}

void SceneObject::keepAcrossScenes() {
    // Only a root's scene counts, so the request climbs until there is no parent to pass it to.
    if (const auto parent = getParent())
        parent->keepAcrossScenes();
    else
        _sceneId = World::NoScene;
}

std::string SceneObject::getPath() const {
    return getParent() ? _parent->getPath() + "/" + _name : _name;
}

void SceneObject::setLayerBelow(int layer) {
    _layer = layer;
    for (const auto& child : _children)
        child->setLayerBelow(layer);
}

void SceneObject::setActive(bool active) {
    _active = active;
    refreshActive();
}

void SceneObject::refreshActive() {
    // Most often nothing changes: an animated pose comes this way every frame.
    if ((_active && _parent && _parent->_activeInHierarchy) == _activeInHierarchy)
        return;
    // All flags settle before any hook runs. A child wakes even if its parent's onAwake hides the tree again.
    std::vector<Ref<Component>> affected;
    spreadActive(affected);
    // Read before the first hook runs, since a hook may flip the flag again.
    const bool isWaking = _activeInHierarchy;
    for (const Ref<Component>& component : affected) {
        if (component && isWaking)
            component->wake();
        else if (component)
            component->refreshLiveness();
    }
}

void SceneObject::spreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = _active && _parent && _parent->_activeInHierarchy;
    // An object whose state stays the same ends the walk, because those below depend on it: a
    // child switched off by its own flag shields its whole subtree.
    if (active == std::exchange(_activeInHierarchy, active))
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->spreadActive(affected);
}

void SceneObject::setParent(Ref<SceneObject> parent, bool worldPositionStays) {
    if (parent)
        setLayerBelow(parent->_layer);
    moveUnder(parent, worldPositionStays);
}

void SceneObject::moveUnder(Ref<SceneObject> parent, bool worldPositionStays) {
    SceneObject& target = parent ? *parent : World::get()._top;
    if (&target == _parent)
        return;
    // An object without a parent is owned from outside the tree, so there is nothing to detach it
    // from. A target within this object's own tree, itself included, would close a loop.
    if (!_parent || target.isDescendantOf(*this))
        return Problems::report("{} cannot be moved under {}", getPath(), target.getPath());

    // World values must be read before detach() clears the parent they depend on.
    const Vec3 position = getPosition();
    const Quat rotation = getRotation();
    const Vec3 scale = getLossyScale();
    const Vec2 size = _rect ? _rect->getSize() : Vec2(0);
    auto self = detach();
    if (worldPositionStays) {
        // Set ahead of adopt(), so that the size and the world pose below are worked out against
        // the new parent.
        _parent = &target;
        const Vec3 parentScale = target.getLossyScale();
        // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent's scale is
        // zero, the quotient is discarded and the old local scale stays.
        _scale = glm::mix(scale / parentScale, _scale, glm::equal(parentScale, Vec3(0)));
        if (_rect)
            _rect->resizeTo(size);
        setPosition(position);
        setRotation(rotation);
    }
    target.adopt(std::move(self));
}

void SceneObject::addChild(Ref<SceneObject> child, bool worldPositionStays) {
    if (child)
        child->setParent(this, worldPositionStays);
}

Ref<SceneObject> SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    // Held as a Ref because the hooks that refreshActive() may run can destroy the child before
    // this returns.
    const Ref<SceneObject> added = _children.emplace_back(std::move(child)).get();
    added->_parent = this;
    shapeChanged();
    // An object that becomes a root joins the scene active at that moment.
    if (_isWorld)
        added->_sceneId = World::get().getActiveScene();
    added->poseChanged();
    // Comes last because it may wake components, whose hooks should find the parent, scene and
    // pose in place.
    added->refreshActive();
    return added;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + getHierarchyIndex();
    // Ownership moves out first; erasing the slot while it still held the object would destroy it.
    // The caller must make sure that there is a parent.
    auto self = std::move(*place);
    siblings.erase(place);
    _parent->shapeChanged();
    _parent = nullptr;
    return self;
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isDescendantOf(ancestor));
}

Ref<SceneObject> SceneObject::getChild(int index) const {
    return index >= 0 && index < getChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::getChildren() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

int SceneObject::getHierarchyIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::setHierarchyIndex(int index) {
    if (!_parent)
        return;
    const int last = _parent->getChildCount() - 1;
    const auto from = _parent->_children.begin() + getHierarchyIndex();
    const auto to = _parent->_children.begin() + (index < 0 ? last : std::min(index, last));
    // Moving A to place 2 in A B C D gives B C A D; moving D to place 1 gives A D B C. The others
    // keep their order. A negative index means the last place, and one past the end is cut down to
    // it.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _parent->shapeChanged();
}

// Takes one step and leaves the rest of the path to the object found. An empty step stays in
// place, so "Arm/" finds Arm. Of several children with the same name only the first is followed,
// and ".." from a root finds nothing.
Ref<SceneObject> SceneObject::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Ref<SceneObject> next;
    if (step.empty() || step == ".") {
        next = const_cast<SceneObject*>(this);
    } else if (step == "..") {
        next = getParent();
    } else {
        const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->_name == step; });
        next = found == _children.end() ? nullptr : found->get();
    }
    return next && slash != std::string_view::npos ? next->find(path.substr(slash + 1)) : next;
}

Ref<SceneObject> SceneObject::findChildRecursion(std::string_view name) const {
    if (_name == name)
        return const_cast<SceneObject*>(this);
    for (const auto& child : _children) {
        if (const auto found = child->findChildRecursion(name))
            return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::findChildrenRecursion(std::string_view name, std::string_view parentName,
                                                                 bool isPerfectMatching) const {
    std::vector<Ref<SceneObject>> found;
    for (const auto& child : _children) {
        // Descendants are added before the child itself, which puts the deepest first.
        std::ranges::copy(child->findChildrenRecursion(name, parentName, isPerfectMatching), std::back_inserter(found));
        const bool matches = isPerfectMatching ? child->_name == name : contains(child->_name, name);
        if (matches && (parentName.empty() || _name == parentName))
            found.push_back(child.get());
    }
    return found;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // The tag comes from the component's actual class, not from the static type of the pointer.
    added._typeTag = TypeTags::of(typeid(added));
    shapeChanged();
    if (typeid(added) == typeid(RectTransform)) {
        _rect = static_cast<RectTransform*>(&added);
        poseChanged();
    }
    // Waking comes last, so that a hook already finds the component in the list and the rectangle
    // set.
    if (_activeInHierarchy)
        added.wake();
}

void SceneObject::removeComponent(Component& component) {
    // The shortcut to the rectangle must go before the component it points to is destroyed by the
    // erase below.
    if (&component == _rect) {
        _rect = nullptr;
        poseChanged();
    }
    component._typeTag = 0;
    std::erase_if(_components, [&](const auto& held) { return held.get() == &component; });
    shapeChanged();
}

std::vector<Component*> SceneObject::collectComponents(Reach reach) const {
    std::vector<Component*> found;
    collectComponents(reach, found);
    return found;
}

void SceneObject::collectComponents(Reach reach, std::vector<Component*>& found) const {
    // The object's own components come first; getComponentsInChildrenWithoutSelf() relies on this
    // when it cuts that many off the front.
    for (const auto& component : _components)
        found.push_back(component.get());
    for (const auto& child : _children) {
        // Tests the child's own flag rather than its state in the hierarchy, so the search works
        // in templates too. The starting object's flag is not looked at.
        if (reach == Reach::All || (reach == Reach::Active && child->_active))
            child->collectComponents(reach, found);
    }
}

void SceneObject::describe(Fields& fields) {
    // Name, tag and layer are not among the fields; cloneStructure() carries them over itself.
    fields("active", _active)("position", _position)("rotation", _rotation)("scale", _scale);
}

void SceneObject::onFieldsChanged() {
    // Fields are written without going through the setters, so the cached pose and active state
    // are brought up to date here.
    poseChanged();
    refreshActive();
}

}  // namespace tide

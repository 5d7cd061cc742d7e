/*
 * Keeps the roots of all scenes as children of one top object and drives the components' hooks.
 * Loading clones a tree, hangs its roots under the top and then wakes the components; each frame
 * starts the new ones, calls the update hooks and finally destroys what was doomed meanwhile.
 * Hooks may create or destroy anything, so lists are walked by index or as snapshots, and each Ref
 * is checked just before use because it turns null when its target is gone.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"
#include "engine/render/graphics.h"

namespace tide {
namespace {

// An inactive object hides its whole branch, and a parent is tested before its children. The
// object that the search starts from is not tested itself.
template <class Test>
Ref<SceneObject> findActive(const SceneObject& below, Test test) {
    for (const auto& child : below.children()) {
        if (!child->isActive())
            continue;
        if (const auto found = test(*child) ? child.get() : findActive(*child, test))
            return found;
    }
    return nullptr;
}

// Leaves out the object itself but counts inactive ones. Two children with one child each give 2 +
// 1 + 1 = 4.
int countBelow(const SceneObject& object) {
    int count = object.getChildCount();
    for (const auto& child : object.children())
        count += countBelow(*child);
    return count;
}

}  // namespace

World::World() {
    _top._isWorld = true;
    _top._activeInHierarchy = true;
}

World& World::get() {
    return global<World>();
}

World::SceneId World::loadScene(const SceneObject& scene, LoadMode mode) {
    // Counting starts after 0, the scene that exists from the beginning, and no number is used
    // twice.
    const SceneId id = ++_lastScene;
    if (mode == LoadMode::Single) {
        // Each call takes its scene off the list, which ends the loop. It may also move the active
        // scene, so that is set afterwards.
        while (!_scenes.empty())
            unloadScene(_scenes.back());
        _activeScene = id;
    }
    // Listed before anything wakes, so that a hook already finds its scene loaded.
    _scenes.push_back(id);
    // What this screen showed when it was last here is decoded ahead of its first frames, and what the screens before
    // it showed but it does not need not stay in the graphics memory.
    Graphics::prepareScreen(&scene);
    Graphics::releaseUnseenPictures();

    const auto copy = scene.clone();
    std::vector<Ref<Component>> waking;
    // The children are taken out of the copy, whose own root is dropped at the end of this
    // function.
    for (auto& child : std::exchange(copy->_children, {})) {
        SceneObject& root = *_top._children.emplace_back(std::move(child));
        root._parent = &_top;
        root._sceneId = id;
        // Whatever world pose was worked out under the old parent no longer holds.
        root.poseChanged();
        root.spreadActive(waking);
    }
    _top.shapeChanged();
    // A separate pass, so that a waking component can find every root of its scene. One that wakes
    // early may destroy a later one, hence the check.
    for (const Ref<Component>& component : waking) {
        if (component)
            component->wake();
    }
    return id;
}

void World::unloadScene(SceneId scene) {
    _isScreenGoing = true;
    for (const auto& root : getRoots(scene))
        root->destroy();
    // The scene counts as unloaded from here on, though its objects live until destroyDoomed().
    std::erase(_scenes, scene);
    // The scene that has been loaded longest takes over. When none is left the old number stays,
    // until loadScene() sets a new one.
    if (_activeScene == scene && !_scenes.empty())
        _activeScene = _scenes.front();
    Graphics::releaseUnseenPictures();
}

bool World::isSceneLoaded(SceneId scene) const {
    return std::ranges::find(_scenes, scene) != _scenes.end();
}

// The answer is a list of its own, so callers can destroy roots while they walk it.
std::vector<Ref<SceneObject>> World::getRoots(SceneId scene) const {
    auto found = _top.getChildren();
    std::erase_if(found, [&](const auto& root) { return root->_sceneId != scene; });
    return found;
}

Ref<SceneObject> World::findWithTag(std::string_view tag) const {
    return findActive(_top, [&](const SceneObject& object) { return object.getTag() == tag; });
}

Ref<SceneObject> World::findWithName(std::string_view name) const {
    return findActive(_top, [&](const SceneObject& object) { return object.getObjectName() == name; });
}

int World::countObjects() const {
    return countBelow(_top);
}

void World::startComponents() {
    // Empty entries are removed here and not in callEach(), where a hook may be running in the
    // middle of the list.
    std::erase(_frameCallers, nullptr);
    for (size_t i = 0; i < _frameCallers.size(); ++i) {
        Component* component = _frameCallers[i].get();
        // The flag is set before the call, so onStart() comes only once. A component that is not
        // live keeps it unset and starts in a later frame. One added by a hook during this walk is
        // still reached.
        if (component && component->_isLive && !std::exchange(component->_hasStarted, true))
            component->onStart();
    }
}

void World::callEach(void (Component::*hook)()) {
    for (size_t i = 0; i < _frameCallers.size(); ++i) {
        Component* component = _frameCallers[i].get();
        // A component that joined after startComponents() waits for the next frame, so no update
        // comes before its onStart().
        if (component && component->_isLive && component->_hasStarted)
            (component->*hook)();
    }
}

void World::fixedUpdate() {
    callEach(&Component::onFixedUpdate);
}

void World::update() {
    callEach(&Component::onUpdate);
}

void World::lateUpdate() {
    callEach(&Component::onLateUpdate);
}

void World::destroyDoomed() {
    _isScreenGoing = false;
    // Hooks may doom more while this runs. They add to the emptied lists, and the loop goes round
    // until both stay empty.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component)
                component->retire();
            // Checked again, since retiring runs hooks that may already have destroyed the
            // component.
            if (component)
                component->object().removeComponent(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object)
                object->destroyImmediate();
        }
    }
}

template <class Call>
void World::tellAwake(Call call) {
    // A snapshot, inactive objects included, told in the order of waking. Components that wake
    // during the calls are not told.
    auto components = findComponents<Component>(true);
    std::erase_if(components, [](const auto& component) { return !component->_isAwake; });
    std::ranges::sort(components, {}, [](const auto& component) { return component->_wakeOrder; });
    for (const Ref<Component>& component : components) {
        if (component)
            call(*component);
    }
}

void World::notifyFocus(bool hasFocus) {
    tellAwake([&](Component& component) { component.onApplicationFocus(hasFocus); });
}

void World::notifyPause(bool isPaused) {
    tellAwake([&](Component& component) { component.onApplicationPause(isPaused); });
}

void World::notifyQuit() {
    tellAwake([](Component& component) { component.onApplicationQuit(); });
}

void World::clear() {
    // The youngest hear of it first, while the managers that they take their leave of are still whole.
    std::vector<Ref<Component>> oldestFirst;
    // Used only to get the awake components in order; the loop below walks them backwards.
    tellAwake([&](Component& component) { oldestFirst.push_back(&component); });
    for (auto component = oldestFirst.rbegin(); component != oldestFirst.rend(); ++component) {
        if (*component)
            (*component)->retire();
    }
    // Ends because destroying a root takes it off this list.
    while (!_top._children.empty())
        _top._children.back()->destroyImmediate();
    // The hooks that have just run may have doomed something too.
    destroyDoomed();
}

}  // namespace tide

#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tide {

/// Everything that is alive: the loaded scenes, their objects, and the calls that components get each frame.
class World {
public:
    using SceneId = int;
    /// The scene of objects that are kept across scenes.
    static constexpr SceneId NoScene = -1;

    enum class LoadMode { Single, Additive };

    World();
    static World& get();

    /// Makes a copy of each child of `scene` a root of a new scene, and wakes them once all exist. Single first unloads
    /// every other scene and makes this the active one.
    SceneId loadScene(const SceneObject& scene, LoadMode mode);
    /// Destroys the scene's roots at the end of the frame.
    void unloadScene(SceneId scene);
    bool isSceneLoaded(SceneId scene) const;
    /// The scene that new roots join.
    SceneId getActiveScene() const { return _activeScene; }
    void setActiveScene(SceneId scene) { _activeScene = scene; }
    std::vector<Ref<SceneObject>> getRoots(SceneId scene) const;
    /// The roots of all scenes, for walks that change nothing.
    std::span<const std::unique_ptr<SceneObject>> roots() const { return _top.children(); }

    // Searches over the active objects, depth first.
    Ref<SceneObject> findWithTag(std::string_view tag) const;
    Ref<SceneObject> findWithName(std::string_view name) const;
    template <class T>
    Ref<T> findComponent() const {
        return _top.getComponentInChildren<T>();
    }
    template <class T>
    std::vector<Ref<T>> findComponents(bool includeInactive = false) const {
        return _top.getComponentsInChildren<T>(includeInactive);
    }
    int countObjects() const;

    // The steps of a frame, in their order.
    void startComponents();
    void fixedUpdate();
    void update();
    void lateUpdate();
    void destroyDoomed();
    /// Whether a screen's scene has been unloaded since the last destroyDoomed(): its objects are still there, and
    /// still drawn, until then.
    bool isScreenGoing() const { return _isScreenGoing; }

    void notifyFocus(bool hasFocus);
    void notifyPause(bool isPaused);
    void notifyQuit();

    /// Destroys everything now, with its hooks. The end of a game calls this before resetGlobals().
    void clear();

private:
    friend class Component;
    friend class SceneObject;

    void callEach(void (Component::*hook)());
    template <class Call>
    void tellAwake(Call call);

    SceneObject _top{""};
    std::vector<SceneId> _scenes{0};
    SceneId _activeScene = 0;
    SceneId _lastScene = 0;
    uint64_t _wakeCount = 0;
    bool _isScreenGoing = false;
    std::vector<Ref<Component>> _frameCallers;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};

}  // namespace tide

#pragma once

#include <memory>
#include <string>

#include "engine/core/named_enum.h"

namespace tide {

class FwAASSceneRequest;

/// One scene from its request to its unloading.
class FwSceneLoadTask {
public:
    TIDE_MEMBER_ENUM(State, int32_t, Waiting, Loading, Loaded, Activating, Activated, UnLoading, End);

    /// A single scene replaces all others; any other is added to them.
    FwSceneLoadTask(std::string sceneName, bool isSingle) : _sceneName(std::move(sceneName)), _isSingle(isSingle) {}

    void startLoadScene();
    /// A scene that is still on its way in is unloaded as soon as it has arrived.
    void unload();
    /// Takes one step.
    void update();
    /// Makes this the scene that new root objects join.
    void setActiveScene() const;

    const std::string& getSceneName() const { return _sceneName; }
    State getState() const { return _state; }
    bool isSingleScene() const { return _isSingle; }
    bool isWaiting() const { return _state == State::Waiting; }
    bool isLoading() const { return _state == State::Loading; }
    bool isLoaded() const { return _state > State::Loading; }
    bool isActivating() const { return _state == State::Activating; }
    bool isActivated() const { return _state > State::Activating; }
    bool isEnd() const { return _state == State::End; }

private:
    void finishActivation();
    void destroyRootObjects() const;

    std::string _sceneName;
    bool _isSingle;
    bool _isUnloadWanted = false;
    State _state = State::Waiting;
    std::shared_ptr<FwAASSceneRequest> _sceneRequest;
};

}  // namespace tide

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/world.h"
#include "framework/media/assets/fw_aas_request.h"

namespace tide {

/// One scene, which replaces the loaded scenes or joins them, as soon as it has loaded or when it is told to. A scene
/// that is missing is recorded as a problem and comes up empty, so that nothing waits for it for ever.
class FwAASSceneRequest final : public FwAASRequest {
public:
    FwAASSceneRequest(std::string label, bool isActivateOnLoad, bool isSingle);

    /// Starts the activation of a scene that waits for it. False when there is nothing to wait for.
    bool ActivateScene();
    bool IsActivatedScene() const;
    /// Makes this the scene that new roots join.
    void SetActiveScene() const;
    /// Empty until the scene is activated.
    std::vector<Ref<SceneObject>> getRootObjects() const;
    float getProgressRate() const override;

private:
    void callbackCompleted() override;
    bool isPaced() const override { return false; }
    void release() override;
    void activate();

    bool _isActivateOnLoad;
    bool _isSingle;
    bool _isActivationAsked = false;
    Ref<SceneObject> _content;
    std::optional<World::SceneId> _scene;
};

}  // namespace tide

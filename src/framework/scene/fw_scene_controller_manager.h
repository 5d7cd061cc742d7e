#pragma once

#include "framework/scene/fw_connect_messages.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// Keeps the scene controllers from the moment their scenes hand them over until their screen is left.
class FwSceneControllerManager final : public FwScriptSingletonBase<FwSceneControllerManager> {
public:
    /// Destroys every controller that is not marked to survive screen changes.
    void clearObject();
    bool isSceneControllerReady() const;

private:
    void processAwake() override;
    void callbackObjectConnectMessage(FwSceneControllerConnectMessage& message);

    std::vector<Ref<FwSceneControllerBase>> _sceneControllerList;
};

}  // namespace tide

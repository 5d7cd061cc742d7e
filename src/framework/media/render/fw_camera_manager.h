#pragma once

#include <array>

#include "framework/media/render/fw_camera.h"
#include "framework/scene/fw_connect_messages.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// Holds the game's five cameras, which draw in the order of their types.
class FwCameraManager final : public FwScriptSingletonBase<FwCameraManager> {
public:
    using CameraType = tide::CameraType;

    Ref<FwCamera> getFwCamera(CameraType type) const { return _cameras.at(toIndex(type)); }
    /// The camera of that type; none while there is no manager.
    static Ref<FwCamera> findCamera(CameraType type) {
        const Ref<FwCameraManager> cameras = Instance();
        return cameras ? cameras->getFwCamera(type) : nullptr;
    }

    /// The clean-up between screens.
    void resetCamera();
    void startAllCameraShake(float shakeTime, Vec3 shakeMagnitude);

    /// Switches every camera off. However often it is called, one revert brings back all that were on.
    void setInactiveAllCamera();
    void revertInactiveAllCamera();

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void callbackPostProcessConnectMessage(FwPostProcessConnectMessage& message);

    std::array<Ref<FwCamera>, size_t(CameraType::Count)> _cameras;
    std::vector<CameraType> _inactiveList;
};

}  // namespace tide

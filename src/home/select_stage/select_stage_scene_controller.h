#pragma once

#include <array>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "messages/home/stage_info.h"

namespace tide {

class AnimationClip;
class FwCamera;
class HomeSelectStageCameraAnimationEvent;
class WorldModelController;
struct AppHomeSelectStageUICtrlMessage;
struct AppHomeStartSelectUIMessage;
struct AppHomeWorldModelCtrlMessage;

/// The stage selection scene: the globe behind home, which turns to each stage that the carousel centres. When a stage
/// is pressed it flies the camera down to it, sets that play up (its missions, its event, its record and the save's
/// last stage) and ends home into it.
class SelectStageSceneController final : public FwSceneControllerBase {
public:
    enum class State { Stay, StartStage, End };
    enum class CameraClip { Enter, Descend, Dive, Count };

    /// Prepares the play of the chosen stage and ends home.
    void selectStagetDecided();
    bool isSceneEnd() const { return _isSceneEnd; }
    void startIn() { _isSceneEnd = false; }
    State getState() const { return _stateCtrl.getCurrentState(); }
    Ref<WorldModelController> getWorldModelController() const { return _worldModelCtrl; }

    void loadSound();
    void loadParticle();

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void stateStartStage(int step);
    void playCameraClip(CameraClip clip, bool isAutoEnd);
    /// The dive's call on the main camera, which leaves home as the loading card begins to come in.
    Ref<HomeSelectStageCameraAnimationEvent> cameraCall() const;
    /// Sets the chosen play up and ends home into it; once.
    void leaveHome();

    void callbackHomeStartSelectUIMessage(AppHomeStartSelectUIMessage& message);
    void callbackAppHomeWorldModelCtrlMessage(AppHomeWorldModelCtrlMessage& message);
    void callbackHomeSelectStageUICtrlMessage(AppHomeSelectStageUICtrlMessage& message);

    FwStateController<State> _stateCtrl{State::End};
    FwAssetRequestPack _cameraAssetRequestPack;
    Ref<WorldModelController> _worldModelCtrl;
    Ref<FwCamera> _mainCamera;
    std::array<Ref<AnimationClip>, static_cast<size_t>(CameraClip::Count)> _cameraAnims;
    bool _isSceneEnd = false;
    bool _isWhitening = false;  ///< The dive's call has begun to whiten the screen.
    StageInfo _stageInfo;
};

}  // namespace tide

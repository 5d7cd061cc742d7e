#pragma once

#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "messages/home/stage_info.h"
#include "messages/screens/app_scene_director_base.h"

namespace tide {

class HomeUiSceneController;
struct AppArcadeGameplayUIStateMessage;
struct AppHomeSelectStageUICtrlMessage;

/// The base scene of home: it waits while the first tutorial has yet to reach home, and then stays.
class HomeSceneController final : public FwSceneControllerBase {
public:
    enum class State { WaitTutorial, UploadSavedata, StayHome, End };

    bool isStayHome() const { return _stateCtrl.checkCurrentState(State::StayHome); }

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateWaitTutorial(int step);

    FwStateController<State> _stateCtrl{State::End};
};

/// The stage selection scene: it takes the stage that the player pressed, sets up that play (its missions, its
/// event, its record and the save's last stage) and ends home into it.
class SelectStageSceneController final : public FwSceneControllerBase {
public:
    enum class State { Stay, StartStage, End };

    /// Prepares the play of the chosen stage and ends home.
    void selectStagetDecided();
    bool isSceneEnd() const { return _isSceneEnd; }

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStartStage(int step);
    void callbackHomeSelectStageUICtrlMessage(AppHomeSelectStageUICtrlMessage& message);

    FwStateController<State> _stateCtrl{State::End};
    StageInfo _stageInfo;
    bool _isSceneEnd = false;
};

/// Home: the frame and its five tabs, the stage selection and the shared popups. Every visit builds it anew; it is
/// left only into a play.
class AppHomeSceneDirector final : public AppSceneDirectorBase {
public:
    void release() override;

private:
    void processAwake() override;
    void processLoad() override;
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override;
    void callbackGameplayUIStateMessage(AppArcadeGameplayUIStateMessage& message);

    Ref<HomeSceneController> _homeSceneController;
    Ref<HomeUiSceneController> _homeUiSceneController;
    Ref<SelectStageSceneController> _selectStageSceneController;
};

}  // namespace tide

#pragma once

#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "home/select_stage/select_stage_scene_controller.h"
#include "messages/screens/app_scene_director_base.h"

namespace tide {

class HomeUiSceneController;
struct AppArcadeGameplayUIStateMessage;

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

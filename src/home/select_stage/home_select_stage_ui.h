#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "messages/home/stage_info.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;

/// The stage selection tab, in its plain form: a board of the seven stages, of which those that the shop has opened
/// can be pressed. Pressing one hands its stage to the stage selection scene, which starts the play.
class HomeSelectStageUI final : public HomeScreenBaseUI {
public:
    static constexpr int StageCount = 7;

    HomeSelectStageUI() : HomeScreenBaseUI(HomeScreenType::Home) {}

    void startIn() override;
    void startOut() override;
    bool isStay() const override { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }

    /// What the board knows of the stage at a select index.
    static StageInfo makeStageInfo(int selectIndex);

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateOut();
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);

    std::array<Ref<ButtonUI>, StageCount> _stageButtons;
    FwStateSimpleController<State> _stateCtrl{State::End};
    bool _isDecided = false;
};

}  // namespace tide

#pragma once

#include "data/ids/stage_ids.h"
#include "framework/script/fw_state_controller.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

class ShopUIController;

/// The shop tab of home: rods and stage levels for medals.
class HomeScreenShopUI final : public HomeScreenBaseUI {
public:
    HomeScreenShopUI() : HomeScreenBaseUI(HomeScreenType::Shop) {}

    void startIn() override;
    void startOut() override;
    bool isStay() const override { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }
    Ref<ShopUIController> getController() const { return _shopUIController; }

    /// Whether any of the six stages has been raised to its top level.
    static bool isExistLevelMaxStage();
    /// Whether a stage stands at its top level; one not yet open never does.
    static bool CheckStageLevelMax(ArcadeStageId stage);

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void changeState(State state);
    void stateIn();
    void stateOut();

    Ref<ShopUIController> _shopUIController;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide

#pragma once

#include "menus/popups/mobile_common_popup_ui.h"

namespace tide {

/// Tells the player that the game's service is being looked after: a notice button and OK. `getButtonResult` tells
/// which was pressed, inside the caller's action. While it waits the back key means OK; the screen has its own back
/// key again once the popup has been answered.
class MobileMaintenancePopupUI final : public MobileCommonPopupUI {
public:
    enum class State { In, Stay, Out, End };
    enum class ButtonResult { OK, Notice, Num };

    void setupStartPopup(const PopupParam& contentParam);
    ButtonResult getButtonResult() const { return _buttonResult; }
    bool isPopupEnd() const { return _popupStateCtrl.checkCurrentState(State::End); }

    void callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> button) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processUpdate() override;
    void answer(ButtonResult result);
    void onBackKey() { answer(ButtonResult::OK); }
    void stateIn();
    void stateStay();
    void stateOut();

    /// Nothing runs until the popup is first opened.
    FwStateSimpleController<State> _popupStateCtrl{static_cast<State>(4)};
    ButtonResult _buttonResult = ButtonResult::Num;
    bool _isHoldingBackKey = false;
};

}  // namespace tide

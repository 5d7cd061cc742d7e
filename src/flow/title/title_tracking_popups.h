#pragma once

#include "framework/system/fw_lang.h"
#include "menus/popups/mobile_common_popup_ui.h"

// Two further popups of the title screen, made while it loads: the explanation of advert tracking, and the choice
// between the data on this device and new data.
namespace tide {

/// Explains advert tracking before the player is asked for it: Next goes on, the information button opens the
/// explanation in the browser.
class TitleTrackingPopupUI final : public MobileCommonPopupUI {
public:
    enum class State { In, Stay, Out, End };

    void startPopupUIWindow(const PopupParam& contentParam);
    /// The information button is offered on a first start, in Japanese, or once the step has been seen.
    static bool isVisibleDetailButton();
    /// The explanation page for a text language; empty for one without a page.
    static std::string explanationPath(FwLang::Lang lang);
    void decideButton();
    void cancelButton() { decideButton(); }
    bool isPopupEnd() const { return _popupStateCtrl.checkCurrentState(State::End); }

    void callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> button) override;
    bool forceResumePause() override;

    /// False after the information button.
    bool _isDecide = true;

private:
    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateStay();
    void stateOut();

    FwStateSimpleController<State> _popupStateCtrl{State::End};
};

/// Asks whether to load the data kept elsewhere or to begin anew; `getButtonResult` tells the answer inside the
/// caller's action.
class TitleTakeOverUI final : public MobileCommonPopupUI {
public:
    enum class State { In, Stay, Out, End };
    enum class ButtonResult { TakeOver, NotTakeOver, Cancel, Num };

    void setupStartPopup(const PopupParam& contentParam);
    ButtonResult getButtonResult() const { return _buttonResult; }
    void decideButton();
    void cancelButton();
    bool isPopupEnd() const { return _popupStateCtrl.checkCurrentState(State::End); }

    void callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> button) override;
    bool forceResumePause() override;

private:
    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;
    void onBackKey();
    void stateIn();
    void stateOut();

    FwStateSimpleController<State> _popupStateCtrl{State::End};
    ButtonResult _buttonResult = ButtonResult::Num;
};

}  // namespace tide

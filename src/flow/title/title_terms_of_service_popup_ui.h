#pragma once

#include <vector>

#include "menus/popups/mobile_common_popup_ui.h"

namespace tide {

/// The terms, before the first play and whenever they change: the message, Disagree and Agree, a close button, and
/// a row of buttons that open the terms, the privacy policy and the advertising notice (and, in Japanese, the global
/// consent) in the web-view popup. It stores nothing: it runs the caller's action once the player has answered, and
/// `_isDecide` tells the answer.
class TitleTermsOfServicePopupUI final : public MobileCommonPopupUI {
public:
    enum class State { In, Stay, Out, End };
    enum class TermsOfServiceType { TermsOfService, Poliry, AdNotice, GlobalConsent, Count };
    static constexpr uint32_t AgreeButtonId = 1;

    void startPopupWebviewWindow(const PopupParam& contentParam);
    bool isPopupEnd() const { return _popupStateCtrl.checkCurrentState(State::End); }

    void callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> button) override;
    void callbackServiceButtonClicked(uint32_t index, Ref<ButtonUIBase> button);
    bool forceResumePause() override;

    /// True only after Agree.
    bool _isDecide = true;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void setupContent();
    void decide();
    void cancel();
    void onBackKey();
    void stateIn();
    void stateOut();

    std::vector<Ref<ButtonUI>> _serviceButtonList;
    FwStateSimpleController<State> _popupStateCtrl{State::End};
    Ref<ButtonUI> _consentPrefab;
};

}  // namespace tide

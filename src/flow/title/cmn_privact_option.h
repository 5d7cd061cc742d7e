#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/system/fw_lang.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "messages/popup/popup_param.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;
class MobileWebviewUISet;

/// The advertising choice, from the menu: the notice about adverts as a page of the game's own, two buttons that
/// switch adverts chosen for the player on and off at once, and a button that opens the opt-out page in the browser.
class CmnPrivactOption final : public LauncherMenuUI {
public:
    enum class PrivacyButtonType { On, Off, PrivacyOption, Close, Num };
    /// The setting that holds the address of the advertising opt-out page.
    static constexpr const char* PRIVACY_OPTION_URL = "advertOptOutUrl";

    /// `closeAction` runs once the popup has gone.
    void startPopupWebviewWindow(Action closeAction, bool onPageErrorReceived);
    /// The launcher's way in: a page that fails is reported.
    void startIn(Action onClosed) override { startPopupWebviewWindow(std::move(onClosed), true); }
    const std::string& getNowURL() const;
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// The bundled notice for a text language, below the pages' folder; the folder alone for one without a notice.
    static std::string privacyPageOf(FwLang::Lang lang);

    void callbackPrivacyButtonClicked(uint32_t index, Ref<ButtonUIBase> button);
    bool forceResumePause() override;

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Check, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void markButtons();
    void setConsent(bool isAgreed);
    void close();
    void onBackKey();
    void stateIn();
    void stateOut();

    Ref<MobileWebviewUISet> _webviewObj;
    Ref<ButtonUI> _closeButton;
    Ref<ButtonUI> _offButton;
    Ref<ButtonUI> _onButton;
    Ref<ButtonUI> _privacyButton;
    Ref<FwRichTextUI> _titleText;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Action _closeAction;
    PopupParam::WebEventListener _onEvent;
    bool _onPageErrorReceived = true;
};

}  // namespace tide

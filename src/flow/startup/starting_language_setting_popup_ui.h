#pragma once

#include <vector>

#include "framework/system/fw_lang.h"
#include "menus/popups/mobile_common_popup_ui.h"

namespace tide {

/// One language of the start-up's language popup: its button, and the language it stands for.
class StartingLanguageSettingButtonUI final : public FwUIBase {
public:
    Ref<ButtonUI> getButton() const { return _button; }
    FwLang::Lang getLanguage() const { return _language; }
    void startIn() { _button->startIn(); }

    void describe(Fields& fields) override;

private:
    Ref<ButtonUI> _button;
    FwLang::Lang _language = FwLang::Lang::Count;
};

/// Asks a player whose device speaks none of the game's languages which one to use. Every choice is stored and saved
/// at once; OK stays grey until there is one, and then hands back to the start-up screen. The back key does nothing
/// here: there is no way out but a language.
class StartingLanguageSettingPopupUI final : public MobileCommonPopupUI {
public:
    enum class State { In, Stay, Out, End };

    void startPopup(const PopupParam& contentParam);
    /// Stores the text language, and the voice that goes with it, and saves.
    void changeLanguage(FwLang::Lang lang);
    bool isPopupEnd() const { return _popupStateCtrl.checkCurrentState(State::End); }

    /// Japanese voices for Japanese text; English voices for every other.
    static FwLang::Lang voiceLanguageFor(FwLang::Lang textLang);

    void callbackButtonClick(uint32_t buttonId, Ref<ButtonUIBase> button);
    void callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> button) override;
    bool forceResumePause() override;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void ignoreBackKey() {}
    void stateIn();
    void stateStay();
    void stateOut();

    std::vector<Ref<StartingLanguageSettingButtonUI>> _buttons;
    FwStateSimpleController<State> _popupStateCtrl{State::End};
};

}  // namespace tide

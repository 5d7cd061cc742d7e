#pragma once

#include <string>
#include <vector>

#include "data/text/labels/text_game_mobile.h"
#include "framework/system/fw_lang.h"
#include "menus/options/mobile_option_tab_ui.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class FwRichTextUI;

/// The Language tab: the language of the words (five) and, apart, of the voices (two). A change is asked about first
/// and then starts the game again from its first screen, which loads the new language; during a play, the play ends
/// first, as quitting it would. From then on the game keeps the chosen languages and no longer follows the device's.
class MobileOptionMenuLanguageUI final : public MobileOptionTabUI {
public:
    enum class LanguageType { Ja, En, Ko, Zhs, Zht };
    enum class VoiceType { Ja, En };

    void startIn(bool isInGame);
    /// Dims every text-language button.
    void langButtonsReset();

    /// The notice that a button of the current language shows; empty for a button that has none.
    static std::string getLangText(uint32_t buttonId);
    static std::string getVoiceLangText(uint32_t buttonId);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;

    void onLangButton(uint32_t id, Ref<ButtonUIBase>);
    void onVoiceButton(uint32_t id, Ref<ButtonUIBase>);
    /// A press on a text or voice language: the one in use says so, another is asked about with `question` first.
    void askToChange(uint32_t id, const std::vector<Ref<ButtonUI>>& buttons, const std::string& chosenText,
                     TextGameMobile question, Action confirm);
    void confirmLang();
    void confirmVoice();
    void restart();
    static void light(std::vector<Ref<ButtonUI>>& buttons, const std::vector<FwLang::Lang>& languages,
                      FwLang::Lang current);

    Ref<FwRichTextUI> _titleLangText;
    std::vector<Ref<ButtonUI>> _langButtons;
    Ref<FwRichTextUI> _titleVoiceText;
    std::vector<Ref<ButtonUI>> _voiceButtons;
    std::vector<FwLang::Lang> _languageList;
    std::vector<FwLang::Lang> _voiceLanguageList;
    bool _isInGame = false;
    uint32_t _askedButton = 0;  ///< The button whose language the open question is about.
};

}  // namespace tide

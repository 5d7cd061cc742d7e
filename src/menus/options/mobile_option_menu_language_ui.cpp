/*
 * Shows two rows of language buttons, one for text and one for voices, and lights the stored
 * language in each. Both rows share one path: a tap goes to askToChange, which shows a notice for
 * the lit button or opens a yes/no question for another. The asked button's index waits in
 * _askedButton until the confirm handler turns it into a language, stores it and calls restart.
 * Buttons and languages are matched by index alone, so each list must keep the order of its row.
 */
#include "menus/options/mobile_option_menu_language_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/scene/fw_scene_director_message.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/menus/menu_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/screens/director_params.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(MobileOptionMenuLanguageUI);

using MobileText = TextGameMobile;

std::string MobileOptionMenuLanguageUI::getLangText(uint32_t buttonId) {
    static constexpr MobileText Notices[] = {
        MobileText::Mobile_Option_Language_Select, MobileText::Mobile_Option_Language_en_Select,
        MobileText::Mobile_Option_Language_ko_Select, MobileText::Mobile_Option_Language_zhs_Select,
        MobileText::Mobile_Option_Language_zht_Select};
    // The notices follow the order of LanguageType, so 2 gives the Korean one; an id of 5 or more
    // gives an empty string.
    return buttonId < std::size(Notices) ? localText(Notices[buttonId]) : std::string();
}

std::string MobileOptionMenuLanguageUI::getVoiceLangText(uint32_t buttonId) {
    static constexpr MobileText Notices[] = {MobileText::Mobile_Option_Language_Voice_Select,
                                             MobileText::Mobile_Option_Language_Voice_en_Select};
    return buttonId < std::size(Notices) ? localText(Notices[buttonId]) : std::string();
}

void MobileOptionMenuLanguageUI::describe(Fields& fields) {
    MobileOptionTabUI::describe(fields);
    fields.required("_titleLangText", _titleLangText).required("_langButtons", _langButtons);
    fields.required("_titleVoiceText", _titleVoiceText).required("_voiceButtons", _voiceButtons);
    fields("_languageList", _languageList)("_voiceLanguageList", _voiceLanguageList);
}

void MobileOptionMenuLanguageUI::processAwake() {
    MobileOptionTabUI::processAwake();
    listenButtonClicksByIndex(_langButtons, {this, &MobileOptionMenuLanguageUI::onLangButton});
    listenButtonClicksByIndex(_voiceButtons, {this, &MobileOptionMenuLanguageUI::onVoiceButton});
    // A mismatch is reported but does not stop the tab, so the code below checks its indexes
    // against both lengths.
    if (_languageList.size() != _langButtons.size() || _voiceLanguageList.size() != _voiceButtons.size())
        Problems::report("options: the language tab has {} and {} buttons for {} and {} languages", _langButtons.size(),
                         _voiceButtons.size(), _languageList.size(), _voiceLanguageList.size());
}

bool MobileOptionMenuLanguageUI::processLoadWait() {
    return MobileOptionTabUI::processLoadWait() && isScriptsReady(_langButtons) && isScriptsReady(_voiceButtons);
}

// Lights the button whose language is the current one and dims the rest. With languages Ja, En and
// current En, index 1 is lit; a button beyond the end of the list is dimmed.
void MobileOptionMenuLanguageUI::light(std::vector<Ref<ButtonUI>>& buttons, const std::vector<FwLang::Lang>& languages,
                                       FwLang::Lang current) {
    for (size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->setButtonType(index < languages.size() && languages[index] == current
                                          ? ButtonUI::ButtonType::Positive
                                          : ButtonUI::ButtonType::Negative);
}

void MobileOptionMenuLanguageUI::startIn(bool isInGame) {
    // Kept for later: it picks the wording of the question and, in restart, the way out.
    _isInGame = isInGame;
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
    for (const Ref<ButtonUI>& button : _langButtons)
        button->startIn();
    for (const Ref<ButtonUI>& button : _voiceButtons)
        button->startIn();
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    // Without option data Count is passed, which is no real language, so the row has no lit
    // button.
    light(_langButtons, _languageList, options ? options->getLang() : FwLang::Lang::Count);
    light(_voiceButtons, _voiceLanguageList, options ? options->getVoiceLang() : FwLang::Lang::Count);
    _titleLangText->setText(localText(MobileText::Mobile_Option_Language_Text));
    _titleVoiceText->setText(localText(MobileText::Mobile_Option_SoundVoice_Text));
}

// This affects taps as well as looks: askToChange takes the lit button for the current language,
// so after a reset even that language is asked about until startIn lights it again. The voice row
// is left alone.
void MobileOptionMenuLanguageUI::langButtonsReset() {
    for (const Ref<ButtonUI>& button : _langButtons)
        button->setButtonType(ButtonUI::ButtonType::Negative);
}

void MobileOptionMenuLanguageUI::onLangButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // The id is checked here against the language list and in askToChange against the button row,
    // as the two may differ in length.
    if (isStay() && id < _languageList.size())
        askToChange(id, _langButtons, getLangText(id),
                    _isInGame ? MobileText::Mobile_Option_LanguagePopupInGame_Text
                              : MobileText::Mobile_Option_LanguagePopup_Text,
                    {this, &MobileOptionMenuLanguageUI::confirmLang});
}

void MobileOptionMenuLanguageUI::onVoiceButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (isStay() && id < _voiceLanguageList.size())
        askToChange(id, _voiceButtons, getVoiceLangText(id),
                    _isInGame ? MobileText::Mobile_Option_LanguagePopupVoiceInGame_Text
                              : MobileText::Mobile_Option_LanguageVoicePopup_Text,
                    {this, &MobileOptionMenuLanguageUI::confirmVoice});
}

void MobileOptionMenuLanguageUI::askToChange(uint32_t id, const std::vector<Ref<ButtonUI>>& buttons,
                                             const std::string& chosenText, MobileText question, Action confirm) {
    if (id >= buttons.size())
        return;
    // The language in use only says so; another one is asked about first.
    if (buttons[id]->getButtonType() == ButtonUI::ButtonType::Positive) {
        setCommonMessage(chosenText);
        return;
    }
    // The confirm action takes no argument, so the index is remembered here. Tapping text button 2
    // stores 2, and confirmLang then reads _languageList[2]. The field serves both rows, and the
    // action passed along decides which list it indexes.
    _askedButton = id;
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::YesNo,
        .isCloseButton = false,
        .titleText = localText(MobileText::Mobile_Option_Popup_TitleText),
        .msgText = localText(question),
        .action = std::move(confirm),
    });
}

// With no option data or an index outside the list nothing is stored, yet the restart still
// follows.
void MobileOptionMenuLanguageUI::confirmLang() {
    if (OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
        options && _askedButton < _languageList.size())
        options->setLang(_languageList[_askedButton]);
    restart();
}

void MobileOptionMenuLanguageUI::confirmVoice() {
    if (OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
        options && _askedButton < _voiceLanguageList.size())
        options->setVoiceLang(_voiceLanguageList[_askedButton]);
    restart();
}

void MobileOptionMenuLanguageUI::restart() {
    // Set after a change of voice as well as of text, since both confirm handlers end here.
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->setIsLanguage(true);
    // During a play the request goes out as a game end message; elsewhere the scene director is
    // sent straight to the starting scene.
    if (_isInGame)
        AppOpenGameEndPopupMessage(AppOpenGameEndPopupMessage::State::GameEnd, true).send();
    else
        FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppStartingSceneDirectorInitParam());
    AppMobileOptionMenuUICtrlMessage::startOut();
    // The menu is told to leave and the home screen's input is held back on both paths, during a
    // play too.
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
}

}  // namespace tide

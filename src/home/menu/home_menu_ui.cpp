/*
 * Runs the home menu from opening to closing and remembers which button ended it. startIn stores
 * the callback and blocks touches, stateIn waits for the clip and the buttons before it allows
 * them, and a press or the back key records an answer and calls startOut. The answer is written
 * before the menu starts to leave, so it can be read through getAnswer when the menu has closed.
 * Until something is pressed it is ButtonId::Count.
 */
#include "home/menu/home_menu_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/home/home_layout_messages.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeMenuUI);

namespace {

using ButtonId = HomeMenuUI::ButtonId;

/// The buttons' names; Transfer and Close keep the template's.
std::optional<TextGameMobile> nameOf(ButtonId id) {
    // The default covers Transfer and Close, and an empty result makes processInitialize leave the
    // button's text alone.
    switch (id) {
        case ButtonId::Option: return TextGameMobile::Mobile_HomeMenu_Option;
        case ButtonId::Help: return TextGameMobile::Mobile_HomeMenu_Help;
        case ButtonId::UserInfo: return TextGameMobile::Mobile_HomeMenu_UserInfo;
        case ButtonId::Inquiry: return TextGameMobile::Mobile_HomeMenu_Inquiry;
        case ButtonId::Etc: return TextGameMobile::Mobile_HomeMenu_Etc;
        case ButtonId::Title: return TextGameMobile::Mobile_HomeMenu_ReturnTitle;
        case ButtonId::DeleteAccount: return TextGameMobile::Mobile_HomeMenu_DeleteAccount;
        case ButtonId::News: return TextGameMobile::Mobile_HomeMenu_News;
        case ButtonId::HallOfFame: return TextGameMobile::Mobile_HomeMenu_HallOfFame;
        default: return std::nullopt;
    }
}

}  // namespace

void HomeMenuUI::describe(Fields& fields) {
    LauncherMenuUI::describe(fields);
    fields.required("_textUIs", _textUIs);
    fields("_buttons", _buttons);
}

void HomeMenuUI::processAwake() {
    LauncherMenuUI::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeMenuUI::stateIn});
    registerStateAfterClipThenHideAndTell(*this, _stateCtrl, State::Out, State::End, _callback);
    // The index of a button in the array is its ButtonId, so pushButton can cast the id straight
    // back.
    listenButtonClicksByIndex(_buttons, {this, &HomeMenuUI::pushButton});
    if (const Ref<ButtonUI>& close = _buttons[static_cast<size_t>(ButtonId::Close)])
        close->setPressSE(SoundSe::se_system_window0_close);
}

bool HomeMenuUI::processLoadWait() {
    return LauncherMenuUI::processLoadWait() && isScriptsReady(_textUIs) && isScriptsReady(_buttons);
}

void HomeMenuUI::processInitialize() {
    LauncherMenuUI::processInitialize();
    if (_textUIs[0])
        _textUIs[0]->setText(localText(TextGameMobile::Mobile_HomeMenu_Title));
    // Empty slots are skipped, as some buttons may be left out of the layout.
    for (size_t index = 0; index < _buttons.size(); ++index) {
        if (const std::optional<TextGameMobile> name = nameOf(static_cast<ButtonId>(index)); name && _buttons[index])
            _buttons[index]->setButtonName(localText(*name));
    }
    setSceneObjectActive(false);
    // A new menu is made for each opening, so the key is bound each time.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeMenuUI::onBackKey});
    setUpdateFlag(UpdateType::Update, true);
}

void HomeMenuUI::processUpdate() {
    LauncherMenuUI::processUpdate();
    _stateCtrl.update();
}

void HomeMenuUI::startIn(Action onClosed) {
    _callback = std::move(onClosed);
    setSceneObjectActive(true);
    // Touches stay off until stateIn sees that everything has arrived.
    setTouchable(false);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void HomeMenuUI::stateIn(int step) {
    // Step 0 runs once to start the buttons; nextStep then moves on, so later updates only wait
    // and do not start them again.
    if (step == 0) {
        for (const Ref<ButtonUI>& button : _buttons) {
            if (button)
                button->startIn(0, true);
        }
        _stateCtrl.nextStep();
        return;
    }
    // An empty slot counts as arrived. Otherwise a layout without the Transfer button would never
    // reach Stay.
    const bool isButtonsStay =
        std::ranges::all_of(_buttons, [](const Ref<ButtonUI>& button) { return !button || button->isStay(); });
    if (!isPlayingAnimation() && isButtonsStay) {
        setTouchable(true);
        _stateCtrl.changeState(State::Stay);
    }
}

void HomeMenuUI::startOut() {
    showGoingOut();
    _stateCtrl.changeState(State::Out);
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
}

void HomeMenuUI::pushButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // Presses during In or Out are dropped, so the first answer stands and the menu is not closed
    // twice.
    if (!isStay() || id >= static_cast<uint32_t>(ButtonId::Count))
        return;
    _pressButtonId = static_cast<ButtonId>(id);
    startOut();
}

void HomeMenuUI::onBackKey() {
    if (!isStay())
        return;
    // The back key does not pass through the Close button, so the sound that button has is played
    // by hand.
    SoundAcc::playSE(SoundSe::se_system_window0_close);
    _pressButtonId = ButtonId::Close;
    startOut();
}

}  // namespace tide

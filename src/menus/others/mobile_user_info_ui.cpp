/*
 * Shows the player's name and play totals, and lets the player change the name without leaving the
 * menu. The state goes from In to Stay, may move to NameChange and back any number of times, and
 * ends through Out in End, where the opener is told which button was pressed. Inside NameChange a
 * step counter leads from the input popup to the confirm popup, driven partly by callbacks and
 * partly by the update. The opener is also answered if the menu is destroyed with a callback still
 * set.
 */
#include "menus/others/mobile_user_info_ui.h"

#include "arcade/hud/stage/medal_counter_ui.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/strings.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/popup/popup_messages.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(MobileUserInfoUI);

using MobileText = TextGameMobile;

namespace {

/// Names are kept without the spaces around them; one of nothing but spaces is no name.
std::string cleanName(const std::string& name) {
    const size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // A character other than a blank is known to exist here, so the second search cannot fail. For
    // two spaces, "Sea Bass" and one space, first is 2 and the last is 9, which gives a length of
    // 8. Only the plain space and the tab are trimmed.
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void MobileUserInfoUI::describe(Fields& fields) {
    LauncherMenuUI::describe(fields);
    fields.required("_buttons", _buttons);
    fields.required("_playerInfoTitle", _playerInfoTitle)
        .required("_playerNameTitle", _playerNameTitle)
        .required("_playerNameText", _playerNameText);
    fields.required("_totalFishNumTitle", _totalFishNumTitle).required("_totalFishNumText", _totalFishNumText);
    fields.required("_totalMedalGetNumTitle", _totalMedalGetNumTitle)
        .required("_totalMedalGetNumText", _totalMedalGetNumText);
    fields.required("_totalPlayCountTitle", _totalPlayCountTitle).required("_totalPlayCountText", _totalPlayCountText);
    fields.required("_totalLoginCountTitle", _totalLoginCountTitle)
        .required("_totalLoginCountText", _totalLoginCountText);
    fields.required("_playerIdTitle", _playerIdTitle).required("_playerIdText", _playerIdText);
    // The one field in this method that is not required, which is why startIn tests it for null
    // while the texts are used unchecked.
    fields("_medalUI", _medalUI);
}

void MobileUserInfoUI::processAwake() {
    LauncherMenuUI::processAwake();
    setScriptKind(ScriptKind::UI);
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {}, {this, &MobileUserInfoUI::enterStay});
    // stateNameChange is polled while the state lasts, and enterNameChange runs once on entry to
    // open the input.
    _stateCtrl.registerState(State::NameChange, {this, &MobileUserInfoUI::stateNameChange},
                             {this, &MobileUserInfoUI::enterNameChange});
    // State and visibility are settled before the opener is told, so its callback already finds
    // the menu closed.
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, [this] {
                                                                   _stateCtrl.changeState(State::End);
                                                                   setSceneObjectActive(false);
                                                                   tellClosed(_callback, _onClosed, _pressButton);
                                                               }});
    listenButtonClicksByIndex(_buttons, {this, &MobileUserInfoUI::onButton});
}

bool MobileUserInfoUI::processLoadWait() {
    return LauncherMenuUI::processLoadWait() && isScriptsReady(_buttons);
}

void MobileUserInfoUI::processInitialize() {
    LauncherMenuUI::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void MobileUserInfoUI::processUpdate() {
    LauncherMenuUI::processUpdate();
    _stateCtrl.update();
}

void MobileUserInfoUI::processOnDestroy() {
    // Taken away before it has gone out, it still answers its opener; not while the game quits.
    if ((_callback || _onClosed) && FwAppManager::Instance() && FwUIInstManager::Instance())
        tellClosed(_callback, _onClosed, _pressButton);
    // The base class is torn down last, after the opener has had its answer.
    LauncherMenuUI::processOnDestroy();
}

void MobileUserInfoUI::startIn(Action onClosed) {
    _onClosed = std::move(onClosed);
    // Enters the other overload with an empty callback, which replaces one left from an earlier
    // opening; _onClosed stays set.
    startIn(PressCallback{});
}

void MobileUserInfoUI::startIn(PressCallback callback) {
    _callback = std::move(callback);
    showComingIn();
    _stateCtrl.changeState(State::In);
    for (const Ref<ButtonUI>& button : _buttons)
        button->startIn();
    // Read from the save data at each opening, so the totals are up to date when the menu is shown
    // again.
    SetTextInfo();
    if (_medalUI)
        _medalUI->startIn(true);
}

void MobileUserInfoUI::startOut() {
    showGoingOut();
    _stateCtrl.changeState(State::Out);
}

void MobileUserInfoUI::SetTextInfo() {
    // Either save may be null: the name is then empty and the totals are 0, so the menu can still
    // be shown.
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    _playerInfoTitle->setText(localText(MobileText::Mobile_PlayerInfo_Title));
    _playerNameTitle->setText(localText(MobileText::Mobile_PlayerInfo_PlayerName));
    _playerNameText->setText(player ? player->getUserName() : std::string());
    _totalFishNumTitle->setText(localText(MobileText::Mobile_PlayerInfo_TotalFishNum));
    _totalFishNumText->setText(groupedNumber(arcade ? arcade->getTotalFishCount() : 0));
    _totalMedalGetNumTitle->setText(localText(MobileText::Mobile_PlayerInfo_TotalMedalNum));
    _totalMedalGetNumText->setText(groupedNumber(player ? player->getTotalAddMedalNum() : 0));
    _totalPlayCountTitle->setText(localText(MobileText::Mobile_PlayerInfo_TotalPlayCount));
    _totalPlayCountText->setText(groupedNumber(arcade ? arcade->getTotalPlayCount() : 0));
    _totalLoginCountTitle->setText(localText(MobileText::Mobile_PlayerInfo_TotalLoginCount));
    _totalLoginCountText->setText(groupedNumber(arcade ? arcade->GetLoginDayCounter() : 0));
    _playerIdTitle->setText(localText(MobileText::Mobile_PlayerInfo_PlayerID));
    _playerIdText->setText("");
}

void MobileUserInfoUI::copyPlayerId() {
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::OK,
        .isCloseButton = false,
        .titleText = localText(MobileText::Mobile_PlayerInfo_CopyPlayerID_Title),
        .msgText = localText(MobileText::Mobile_PlayerInfo_CopyPlayerID_Text),
        .mode = PopupParam::Mode::Normal,
    });
}

void MobileUserInfoUI::enterStay(State /*previous*/) {
    // A press counts only once the menu has come in; until then its buttons are out of reach.
    setTouchable(true);
    // Stay is entered again after a name change as well, so the menu takes the back key back from
    // whatever used it in between.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileUserInfoUI::onBackKey});
}

void MobileUserInfoUI::onBackKey() {
    // During a name change the popups are in front, and in Out or End the menu is already leaving,
    // so the key must not start a second closing.
    if (_stateCtrl.checkCurrentState(State::NameChange) || _stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    // The menu leaves no back key behind: the opener sets its own.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({});
    // Stored before startOut, because the closing callback passes this value to the opener.
    _pressButton = ButtonId::Back;
    startOut();
    SoundAcc::playSE(SoundSe::se_system_decide);
}

void MobileUserInfoUI::onButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // Drops taps while the menu moves or a name is being changed.
    if (!isStay())
        return;
    switch (static_cast<ButtonId>(id)) {
        case ButtonId::Back:
            _pressButton = ButtonId::Back;
            startOut();
            break;
        case ButtonId::UserNameChange:
            // Unlike Back, this does not close the menu. The value stays readable until another
            // press replaces it, as Back does on the way out.
            _pressButton = ButtonId::UserNameChange;
            _stateCtrl.changeState(State::NameChange);
            break;
        case ButtonId::CopyPlayerId:
            _pressButton = ButtonId::CopyPlayerId;
            copyPlayerId();
            break;
        default: break;
    }
}

void MobileUserInfoUI::enterNameChange(State /*previous*/) {
    // The steps are 1 while the input is open, 2 once a usable name was typed and the input has
    // yet to vanish, 3 when the confirm popup has been opened, and 0 when nothing is pending.
    _nameStep = 1;
    // The second callback returns to Stay without touching the shown name. The step stays at 1
    // then, which stateNameChange ignores, and the next entry sets it anew.
    MobilePopupUtility::OpenPlayerNameInputPopup(
        {this, &MobileUserInfoUI::onNameTyped}, {this, [this] { _stateCtrl.changeState(State::Stay); }},
        localText(MobileText::Mobile_PlayerInfo_ChangeName), MobilePopupUtility::NameSceneType::Home);
}

void MobileUserInfoUI::onNameTyped(const std::string& name, Ref<SceneObject> dialog) {
    _userName = cleanName(name);
    // Kept so that stateNameChange can watch for the input's disappearance.
    _dialog = dialog;
    // A name of nothing but spaces is none: the old one stays.
    _nameStep = _userName.empty() ? 0 : 2;
    if (_userName.empty())
        _stateCtrl.changeState(State::Stay);
}

void MobileUserInfoUI::stateNameChange() {
    // Acts only in step 2. The wait is polled, since the input is still there when onNameTyped is
    // called and the confirm popup must come after it.
    if (_nameStep != 2)
        return;
    // The launcher takes the input away right after its answer.
    if (_dialog && FwUIInstManager::Instance()->checkExistObject(_dialog))
        return;
    _dialog = nullptr;
    // Moved on before the popup opens: the next update then does not open a second one, and an
    // answer that came at once could set 0 without being overwritten.
    _nameStep = 3;
    MobilePopupUtility::OpenPlayerNameConfirmPopup(_userName, {this, &MobileUserInfoUI::onNameKept}, {}, {});
}

void MobileUserInfoUI::onNameKept(const std::string& /*name*/) {
    // Shows the trimmed name from onNameTyped, the same one that was handed to the confirm popup,
    // and not the argument.
    _playerNameText->setText(_userName);
    _nameStep = 0;
    // Entering Stay runs enterStay, which makes the menu touchable and registers the back key
    // again.
    _stateCtrl.changeState(State::Stay);
}

}  // namespace tide

/*
 * Runs the hall of fame screen: it fills one board of rows at a time from the ranking data, with
 * the player's own row kept apart from them, and lets a dialog switch the board. startIn and
 * startOut drive a state machine that processUpdate ticks, and the buttons and the back key are
 * obeyed only in Stay. A choice made in the dialog arrives as an AppHomeRankingUICtrlMessage,
 * which changes _rankingType, saves it and rebuilds the rows. The dialog's own callback then
 * destroys the dialog and takes the back key again. Copied rows stay in _boards between rebuilds
 * and are destroyed on leaving.
 */
#include "home/ranking/home_ranking_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "engine/ui/controls/scroll_rect.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "home/frame/home_title_ui.h"
#include "home/ranking/home_ranking_board_ui.h"
#include "home/ranking/home_ranking_dialog_ui.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeRankingUI);

namespace {

const FwResourceLoadData DialogResource{
    "download/_res_/ui/mobile/screenh/h_000/prefabs/pf_mobile_rankingselect_screenh",
    "Pf_Mobile_RankingSelect_ScreenH"};

}  // namespace

// The fields named through required are used below without a null test. The plain ones are tested
// wherever they are used, so a new use of one needs its own test.
void HomeRankingUI::describe(Fields& fields) {
    LauncherMenuUI::describe(fields);
    fields("_textUIs", _textUIs)("_titleText", _titleText)("_text", _text);
    fields.required("_rankingBoardCopy", _rankingBoardCopy);
    fields.required("_rankingBoardOwn", _rankingBoardOwn);
    fields.required("_button", _button);
    fields.required("_closeButton", _closeButton);
    fields("_ownBoardBg", _ownBoardBg)("_scrollRect", _scrollRect);
}

void HomeRankingUI::processAwake() {
    LauncherMenuUI::processAwake();
    // Enters Stay through changeState, not straight on the controller, so that the end of the
    // entry clip also updates the advert permission.
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] { changeState(State::Stay); }});
    _stateCtrl.registerState(State::Out, {this, &HomeRankingUI::stateOut});
    _button->addButtonEventClickListner({this, &HomeRankingUI::onTypeButton});
    _closeButton->addButtonEventClickListner({this, &HomeRankingUI::onCloseButton});
    _closeButton->setPressSE(SoundSe::se_system_window0_close);
    listen(&HomeRankingUI::onRankingCtrl);
}

// processInitialize writes texts, fills the boards and starts the buttons, so all of these have to
// report ready first. The title and the closing text count as ready when they are absent.
bool HomeRankingUI::processLoadWait() {
    return LauncherMenuUI::processLoadWait() && isTextUIReady() && _rankingBoardCopy->isScriptReady() &&
           _rankingBoardOwn->isScriptReady() && _button->isScriptReady() && _closeButton->isScriptReady() &&
           (!_titleText || _titleText->isScriptReady());
}

bool HomeRankingUI::isTextUIReady() const {
    return isScriptsReady(_textUIs) && (!_text || _text->isScriptReady());
}

void HomeRankingUI::processInitialize() {
    LauncherMenuUI::processInitialize();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Without save data the kind keeps its default, TotalGetMedal.
    if (player)
        _rankingType = player->getPrevRanking();
    setText(TextType::NoRanking, localText(TextGameMobile::Mobile_Ranking_NoRanking));
    // Comes after the saved kind is read, because the rows, the own score and the name on the kind
    // button all follow from _rankingType.
    createRankingBoard();
    _button->startIn(0, false);
    _closeButton->startIn(0, false);
    if (player)
        player->supplyAdviceFlag(AdviceConditiontypeId::AfterRanking, true);
    // The screen is built hidden, and startIn shows it.
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeRankingUI::processUpdate() {
    LauncherMenuUI::processUpdate();
    _stateCtrl.update();
}

void HomeRankingUI::processOnDestroy() {
    Release();
    const Ref<FwUIInstManager> panels = FwUIInstManager::Instance();
    // The dialog was made through the panel manager and is not destroyed by Release, so it needs a
    // request of its own. If the manager is gone by now, the request is skipped.
    if (_dialog && panels)
        panels->destroyRequest(_dialog->getSceneObject());
    LauncherMenuUI::processOnDestroy();
}

// Changes of state in this class go through here, which keeps the advert permission in step with
// the state. Calling the controller directly would leave the permission as the last state set it.
void HomeRankingUI::changeState(State state) {
    _stateCtrl.changeState(state);
    // The advert of coming back to the game may show only while the boards are simply being read.
    MobilePopupUtility::SetAppOpenAdAllowed(state == State::Stay);
}

// Coming and going.

void HomeRankingUI::startIn(Action onClosed) {
    _onClosed = std::move(onClosed);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    changeState(State::In);
    // Has to be read before the medals are hidden on the next line. stateOut shows them again only
    // if they were up when the screen opened.
    _preScreenDispMedal = AppHomeLayoutCtrlMessage::sendMsg_IsDispMedal();
    AppHomeLayoutCtrlMessage::sendMsg_HideMedal();
    // The launcher's lock would refuse the screen's own buttons; it is handed back on leaving.
    AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
    AppHomeLayoutCtrlMessage::sendMsg_HideFooterButtons();
    if (_titleText)
        _titleText->startInRanking();
    AppHomeLayoutCtrlMessage::sendMsg_HideMenuButton();
    bindBackKey();
}

void HomeRankingUI::startOut() {
    playAnimation(AnimId::Out);
    if (_titleText)
        _titleText->startOut();
    changeState(State::Out);
}

// Does nothing while a clip is playing. After startOut it therefore waits for the exit clip; after
// onCloseButton no clip was started, so the next update goes straight through.
void HomeRankingUI::stateOut() {
    if (isPlayingAnimation())
        return;
    if (_preScreenDispMedal)
        AppHomeLayoutCtrlMessage::sendMsg_DispMedal();
    // End is set before the callback runs, so a later update cannot leave a second time.
    changeState(State::End);
    setSceneObjectActive(false);
    Release();
    AppHomeLayoutCtrlMessage::sendMsg_ChangeTitleNow();
    AppHomeLayoutCtrlMessage::sendMsg_DispFooterButtons();
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    // Copied first: the launcher destroys the screen in it, and lets go only then, so that the menu can open again.
    const Action onClosed = _onClosed;
    _onClosed = {};
    if (onClosed) {
        // Pairs with the count taken off in startIn, so that the launcher has its lock back before
        // its callback runs.
        AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
        onClosed();
    } else {
        getSceneObject()->destroy();
    }
    // By now the screen may have been destroyed, so nothing from here on may use a member. The
    // action is unowned and captures nothing for the same reason; it turns on the buttons that
    // were turned off above.
    MobilePopupUtility::OpenHomeMenuPopup(
        Action::unowned([] { AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true); }));
    AppHomeLayoutCtrlMessage::sendMsg_DispMenuButton();
}

// Called on opening and again after the dialog or the popup, since the dialog handles the back key
// itself while it is up.
void HomeRankingUI::bindBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeRankingUI::onBackKey});
}

void HomeRankingUI::onBackKey() {
    if (!isStay())
        return;
    // The close button has this as its press sound. The back key presses no button, so the sound
    // is played by hand.
    SoundAcc::playSE(SoundSe::se_system_window0_close);
    startOut();
}

void HomeRankingUI::onCloseButton() {
    if (!isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    // Straight out, without the clip.
    changeState(State::Out);
}

// The dialog.

void HomeRankingUI::onTypeButton() {
    // _isDialogRequested stays set from the request until the dialog has ended or could not be
    // made, so a second press in between cannot ask for a second dialog.
    if (!isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable() || _isDialogRequested)
        return;
    _isDialogRequested = true;
    FwUIInstManager::Instance()->startRequest<HomeRankingDialogUI>(
        {DialogResource, CanvasType::FrontMost, {this, &HomeRankingUI::onDialogMade}});
}

void HomeRankingUI::onDialogMade(Ref<HomeRankingDialogUI> dialog) {
    if (!dialog) {
        Problems::report("ranking: the dialog that chooses a board could not be made");
        // Cleared so that the kind button works again after a failure.
        _isDialogRequested = false;
        return;
    }
    _dialog = dialog;
    dialog->startIn(_rankingType, {this, &HomeRankingUI::onDialogEnded});
}

void HomeRankingUI::onDialogEnded() {
    if (_dialog)
        FwUIInstManager::Instance()->destroyRequest(_dialog->getSceneObject());
    _dialog = nullptr;
    _isDialogRequested = false;
    // createRankingBoard only sets this flag. The popup waits until here so that it does not open
    // while the dialog is still up.
    if (_openNoRankingDialog)
        openDialogNoRanking();
    bindBackKey();
}

void HomeRankingUI::openDialogNoRanking() {
    // Both answers to the popup run the same action, so the back key returns to this screen
    // whichever is given.
    const Action rebind{this, &HomeRankingUI::bindBackKey};
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::OK,
        .isCloseButton = false,
        .titleText = localText(TextGameMobile::Mobile_Ranking_NoRankingTitle),
        .msgText = localText(TextGameMobile::Mobile_Ranking_NoRankingText),
        .action = rebind,
        .cancelAction = rebind,
        .mode = PopupParam::Mode::Normal,
    });
}

void HomeRankingUI::onRankingCtrl(AppHomeRankingUICtrlMessage& message) {
    // Choosing the board already shown is dropped, so neither the save nor the rows are touched.
    if (message.msgType != AppHomeRankingUICtrlMessage::MsgType::ChangeRankingType ||
        message.rankingType == _rankingType)
        return;
    _rankingType = message.rankingType;
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->setPrevRanking(_rankingType);
    createRankingBoard();
}

// The boards.

void HomeRankingUI::createRankingBoard() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    AppSaveData* save = AppSaveDataManager::getAppSaveData();
    const RankingSaveData* saved = save ? save->getRankingData() : nullptr;
    // player and saved may each be null here and are passed on as they are.
    _ranking.InitRankingData(_rankingType, rankingOwnScore(_rankingType, player, saved));
    if (player)
        _ranking.getOwnerData()._name = player->getUserName();

    // May refer into _ranking, so _ranking must not be filled again while rows is in use.
    const std::vector<HomeRankingData::RankingData>& rows = _ranking.GetRankingData();
    if (!rows.empty()) {
        // The template is shown only while copies are made and is hidden again after the loop.
        // Reused boards are switched on one by one below; new copies are not.
        _rankingBoardCopy->setSceneObjectActive(true);
        // Hiding all of them first deals with a shorter board: going from 100 rows to 40, boards 0
        // to 39 are shown again and 40 to 99 stay hidden.
        for (const Ref<HomeRankingBoardUI>& board : _boards) {
            if (board)
                board->setSceneObjectActive(false);
        }
        const size_t shown = rankingShownRowCount(rows);
        const Ref<SceneObject> parent = _rankingBoardCopy->object().getParent();
        for (size_t n = 0; n < shown; ++n) {
            // Row n uses board n where there is one. With 60 boards and 100 rows, the first 60 are
            // filled again and 40 copies are added. This relies on only good copies being pushed,
            // in row order.
            if (n < _boards.size() && _boards[n]) {
                _boards[n]->setSceneObjectActive(true);
                _boards[n]->init(_rankingType, rows[n], false);
                continue;
            }
            const Ref<HomeRankingBoardUI> copy =
                FwUIManager::Instance()->instantiate<HomeRankingBoardUI>(_rankingBoardCopy->getSceneObject(), parent);
            // Ends the list at the first failed copy. Going on would put later rows at the wrong
            // index in _boards.
            if (!copy)
                break;
            copy->init(_rankingType, rows[n], false);
            _boards.push_back(copy);
        }
        _rankingBoardCopy->setSceneObjectActive(false);
        _rankingBoardOwn->setSceneObjectActive(true);
        _rankingBoardOwn->init(_rankingType, _ranking.getOwnerData(), true);
        if (_ownBoardBg)
            _ownBoardBg->setActive(true);

        setTextActive(TextType::NoRanking, false);
        setTextActive(TextType::UpdateDate, false);
        setTextActive(TextType::UpdateTime, false);
        const DateTime updated = saved ? saved->GetLastUpdatedTime() : DateTime();
        setText(TextType::UpdateDate, localText(TextGameMobile::Mobile_Ranking_UpdateDateTitle) +
                                          localText(TextGameMobile::Mobile_Ranking_UpdateDate, updated.year(),
                                                    updated.month(), updated.day()));
        setText(TextType::UpdateTime,
                localText(TextGameMobile::Mobile_Ranking_UpdateTime, updated.hour(), updated.minute()));
        if (_text)
            _text->setText(localText(TextGameMobile::Mobile_Ranking_EndInfo));
        _openNoRankingDialog = false;
    } else {
        // Every board goes, those past the hundredth that shared places made too.
        for (const Ref<HomeRankingBoardUI>& board : _boards) {
            if (board)
                board->setSceneObjectActive(false);
        }
        _rankingBoardCopy->setSceneObjectActive(false);
        _rankingBoardOwn->setSceneObjectActive(false);
        if (_ownBoardBg)
            _ownBoardBg->setActive(false);
        setTextActive(TextType::NoRanking, true);
        setTextActive(TextType::UpdateDate, false);
        setTextActive(TextType::UpdateTime, false);
        _openNoRankingDialog = true;
    }
    setTypeButtonName();
    // 1 is the top of the list, so a new board starts at its first row and not where the last one
    // was scrolled to.
    if (_scrollRect)
        _scrollRect->setVerticalNormalizedPosition(1);
}

// A kind that is neither of the two sums and maps to no stage leaves the name on the button as it
// was.
void HomeRankingUI::setTypeButtonName() {
    if (_rankingType == RankingTypeId::TotalGetMedal) {
        _button->setButtonName(localText(TextGameMobile::Mobile_Ranking_TotalGetMedal));
    } else if (_rankingType == RankingTypeId::HighScoreTotal) {
        _button->setButtonName(localText(TextGameMobile::Mobile_Ranking_AllStageSum));
    } else if (const ArcadeStageId stage = RankingSaveData::GetRankingType2StageId(_rankingType);
               stage != ArcadeStageId{}) {
        _button->setButtonName(AppArcadeElement::getArcadeStageName(stage));
    }
}

// Destroys the copies only; the template and the own board stay. Clearing the list makes the
// second call, from processOnDestroy after stateOut, do nothing.
void HomeRankingUI::Release() {
    for (const Ref<HomeRankingBoardUI>& board : _boards) {
        if (board)
            board->getSceneObject()->destroy();
    }
    _boards.clear();
}

// A slot with no text field is passed over silently, here and in setTextActive.
void HomeRankingUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(type)])
        field->setText(text);
}

void HomeRankingUI::setTextActive(TextType type, bool active) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(type)])
        field->setSceneObjectActive(active);
}

}  // namespace tide

/*
 * Runs the book tab as a state machine stepped once per update: the entry clip, an optional
 * announcement of completed books, then a wait at the shelf. Messages and a button lead from there
 * to the open book or the monster collection, both made on request and delivered through
 * callbacks. The stage data built in processInitialize feeds the shelf, the total, the completion
 * check and the opened book. Dialog and page callbacks advance the step inside the current state,
 * while changes of state go through changeState.
 */
#include "fish_book/top/home_book_top_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "fish_book/book/home_book_book_layout_ui.h"
#include "fish_book/monsters/home_monster_collect_ui.h"
#include "fish_book/shelf/home_book_top_stage_books_ui.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_launcher_request.h"
#include "messages/popup/popup_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/option_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/app_open_ad.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeBookTopUI);

namespace {

const FwResourceLoadData BookLayoutResource{
    "download/_res_/ui/mobile/screenr/r_000/prefabs/pf_mobile_fishbook_lay_screenr", "Pf_Mobile_FishBook_Lay_ScreenR"};
// The number of completed books that makes the set full when openCompleteDialog decides whether a
// page follows.
constexpr int BookCount = 7;

}  // namespace

void HomeBookTopUI::describe(Fields& fields) {
    HomeScreenBaseUI::describe(fields);
    fields.required("_achievementUI", _achievementUI)("_booksUI", _booksUI)("_textUIs", _textUIs);
    fields("_openMonsterCollectButton", _openMonsterCollectButton)("_completeInfoAnimator", _completeInfoAnimator);
    fields("_completeInfoEffect", _completeInfoEffect);
}

// The states registered here have work to do on each update. TopStay, BookStay and End have no
// handler: the tab rests there until a message, a button or a new startIn moves it on.
void HomeBookTopUI::processAwake() {
    HomeScreenBaseUI::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeBookTopUI::stateIn});
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, [this] {
                                                                   changeState(State::End);
                                                                   setSceneObjectActive(false);
                                                               }});
    _stateCtrl.registerState(State::BookIn, {this, &HomeBookTopUI::stateBookIn});
    _stateCtrl.registerState(State::ShowComplete, {this, &HomeBookTopUI::stateShowComplete});
    _stateCtrl.registerState(State::ShowNews, {this, &HomeBookTopUI::stateShowNews});
    listen(&HomeBookTopUI::onBookMessage);
}

// The shelf and the total are started with the tab, so they must have loaded by then.
bool HomeBookTopUI::processLoadWait() {
    return HomeScreenBaseUI::processLoadWait() && isScriptsReady(_textUIs) && _booksUI->isScriptReady() &&
           _achievementUI->isScriptReady();
}

void HomeBookTopUI::processInitialize() {
    HomeScreenBaseUI::processInitialize();
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->supplyAdviceFlag(AdviceConditiontypeId::AfterFishBook, true);
    // Every visit reads the tables and the save afresh; the picture then lives as long as the tab.
    _fishBookStageDataArray = _fishBookUIParam.createFishBookStageData();
    if (_openMonsterCollectButton)
        _openMonsterCollectButton->addButtonEventClickListner({this, &HomeBookTopUI::onMonsterButton});
    // A tab still at End has not been started and is hidden; the test keeps one that was started
    // earlier on screen.
    if (isEnd())
        setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookTopUI::processUpdate() {
    HomeScreenBaseUI::processUpdate();
    _stateCtrl.update();
}

// The open book and the collection are made through the instance manager, so the tab asks it to
// destroy them. Either reference is null if that panel was not opened, and without a manager no
// request is made.
void HomeBookTopUI::processOnDestroy() {
    HomeScreenBaseUI::processOnDestroy();
    if (_bookLayoutUI && FwUIInstManager::Instance())
        FwUIInstManager::Instance()->destroyRequest(_bookLayoutUI->getSceneObject());
    if (_monsterCollectUI && FwUIInstManager::Instance())
        FwUIInstManager::Instance()->destroyRequest(_monsterCollectUI->getSceneObject());
}

// BookStay counts as waiting too, so this is wider than the test for a tapped book, which needs
// TopStay exactly.
bool HomeBookTopUI::isStay() const {
    return _stateCtrl.checkCurrentState(State::Stay) || _stateCtrl.checkCurrentState(State::TopStay) ||
           _stateCtrl.checkCurrentState(State::BookStay) || _stateCtrl.checkCurrentState(State::StayDetail);
}

// Call this instead of _stateCtrl.changeState, or the advert permission keeps the value of the
// previous state. For example, BookIn withdraws it and BookStay grants it again.
void HomeBookTopUI::changeState(State state) {
    _stateCtrl.changeState(state);
    // The advert shown on coming back may open only while the tab waits for the player.
    AppOpenAdController::setScreenAllowed(state == State::TopStay || state == State::BookStay ||
                                          state == State::StayDetail);
}

// The shelf and the total are handed the stage data here, so processInitialize must have built it
// first.
void HomeBookTopUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _achievementUI->startIn(_fishBookStageDataArray);
    _booksUI->startIn(_fishBookStageDataArray);
    changeState(State::In);
    if (_completeInfoAnimator)
        _completeInfoAnimator->play(static_cast<int>(CompleteAnimId::Loop));
    AppHomeLayoutCtrlMessage::sendMsg_HideMedal();
    _textUIs[toIndex(TextType::Announce)]->setText(localText(TextGameMobile::Mobile_FishBook_Announce));
    if (_openMonsterCollectButton) {
        _openMonsterCollectButton->setButtonName(localText(TextGameMobile::Mobile_FishBook_MonsterCollect));
        _openMonsterCollectButton->startIn();
    }
}

void HomeBookTopUI::startOut() {
    playAnimation(AnimId::Out);
    changeState(State::Out);
}

// Waits out the entry clip, then leaves In within the same call, so the lesson messages below go
// out once per entry.
void HomeBookTopUI::stateIn() {
    if (isPlayingAnimation())
        return;
    // The lesson points at the first stage's book, lifted above its dimming.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isFirstTutorial() &&
        tutorial->getTutorialStep() == TutorialStep::Phase6_4_fishBook_Sango) {
        AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
        AppMobileTutorialCanvasCtrlMessage::sendMsg_setTutorialCanvas(
            AppMobileTutorialCanvasCtrlMessage::PrefabType::FishBookSango);
    }
    // Without an option save the language counts as not Japanese. The completion check then does
    // not run, and the tab goes directly to TopStay.
    const OptionComSaveData* option = AppSaveDataManager::GetOptionComSaveData();
    const bool isJapanese = option && option->getLang() == FwLang::Lang::Japanese;
    changeState(isJapanese && checkCompleteBook() ? State::ShowComplete : State::TopStay);
}

// Completed books.

bool HomeBookTopUI::checkCompleteBook() {
    // The list is rebuilt from nothing at each check, so stages found on an earlier entry do not
    // linger in it.
    _completeStages.clear();
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    for (const auto& book : _fishBookStageDataArray) {
        // A stage with a maximum of 0 is passed over, since 0 collected out of 0 would otherwise
        // count as complete. With a maximum of 12, 12 collected passes and 11 does not. Stages
        // already marked in the save are left out, so a book is not announced twice.
        if (book.getStageMaxCount() > 0 && book.getcollectCount() >= book.getStageMaxCount() && player &&
            book.getStageIndex() != AppDef::StageIdx::Invalid && !player->isCompleteBook(book.getStageIndex()))
            _completeStages.push_back(book.getStageIndex());
    }
    return !_completeStages.empty();
}

// Gathers the completed stages into one message, a line for each, and shows a single dialog. The
// stages are marked in the save before the player answers, so a later checkCompleteBook no longer
// finds them.
bool HomeBookTopUI::openCompleteDialog() {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!player)
        return false;
    // Read before the loop marks the new stages; taken afterwards, it could not tell a first
    // completion from a later one.
    const int before = player->getCompleteBookNum();
    std::string text;
    for (const AppDef::StageIdx stage : _completeStages) {
        if (!text.empty())
            text += "\n";
        text += localText(TextGameMobile::Mobile_Book_CompleteStage_Text,
                          AppArcadeElement::getArcadeStageName(AppDef::changeStageIdx2ArcadeStageID(stage)));
        player->setCompleteBook(stage);
    }
    // Confirming and cancelling share one handler, so either answer lifts the input block and
    // moves the step on.
    AppMobileCommonPopupUICtrlMessage::startPopupIn(
        {.titleText = localText(TextGameMobile::Mobile_Book_CompleteStage_Title),
         .msgText = text,
         .action = {this, &HomeBookTopUI::onCompleteOk},
         .cancelAction = {this, &HomeBookTopUI::onCompleteOk}});
    // onCompleteOk takes back both this count and the disabled buttons, so the two places must be
    // changed together.
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    const int added = static_cast<int>(_completeStages.size());
    // True for the first completion and when the set becomes full. With 0 before and 2 added the
    // first part holds; 5 before and 2 added reach 7, so the second holds; 3 before and 1 added
    // give 4, and no page follows. The test before < BookCount keeps a set that was already full
    // from counting again.
    return (before == 0 && added > 0) || (before < BookCount && before + added == BookCount);
}

// Advances whichever state is current. In ShowComplete step 1 becomes 2, which leads to TopStay;
// in ShowNews step 0 becomes 1, which opens the page.
void HomeBookTopUI::onCompleteOk() {
    _stateCtrl.nextStep();
    AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
}

void HomeBookTopUI::stateShowComplete() {
    switch (_stateCtrl.getStateStep()) {
        // This step has to be left in the same pass, by a new state or by step 1, or the next
        // update would open a second dialog.
        case 0:
            // With a page to follow, its state waits for the dialog.
            if (openCompleteDialog())
                changeState(State::ShowNews);
            else
                _stateCtrl.setStep(1);
            break;
        case 1: break;
        default: changeState(State::TopStay); break;
    }
}

void HomeBookTopUI::stateShowNews() {
    switch (_stateCtrl.getStateStep()) {
        // The state is entered while the dialog is still open, and this step holds the page back
        // until onCompleteOk advances it.
        case 0: break;
        case 1:
            openNews();
            _stateCtrl.setStep(2);
            break;
        case 2: break;
        default: changeState(State::TopStay); break;
    }
}

void HomeBookTopUI::openNews() {
    // Without the launcher no page opens, and the tab goes on at once.
    if (!AppPopupLauncherRequest::sendMsg_OpenPictureBookCompletePage({this, &HomeBookTopUI::onNewsClosed}))
        onNewsClosed();
}

void HomeBookTopUI::onNewsClosed() {
    _stateCtrl.nextStep();
}

// Opening a book.

FishBookUIParam::FishBookStageData* HomeBookTopUI::getStageData(ArcadeStageId stage) {
    // The result points into the vector, so it is valid only until the array is rebuilt. A stage
    // without a book gives null.
    for (auto& book : _fishBookStageDataArray) {
        if (book.getArcadeStage() == stage)
            return &book;
    }
    return nullptr;
}

void HomeBookTopUI::onBookMessage(AppHomeBookCtrlMessage& message) {
    using MsgType = AppHomeBookCtrlMessage::MsgType;
    // Accepting a tap only in TopStay drops further taps while a book is already opening.
    if (message._msgType == MsgType::ClickBook && _stateCtrl.checkCurrentState(State::TopStay)) {
        openBook(message._arcadeStage);
    } else if (message._msgType == MsgType::CloseBook) {
        // openBook switched off the reward and completion effects, so closing the book switches
        // them on again along with the badge update.
        changeState(State::TopStay);
        _booksUI->updateDispBadge();
        _booksUI->updateDispNoticeRewardEffect(true);
        if (_completeInfoEffect)
            _completeInfoEffect->setActive(true);
    }
}

// Opens the book over the shelf, using a layout that is made at the first opening and reused
// afterwards. An unknown stage is refused before anything changes, which is what lets
// startBookLayout dereference its lookup of _openStage without a test.
void HomeBookTopUI::openBook(ArcadeStageId stage) {
    if (!getStageData(stage))
        return;
    _openStage = stage;
    // BookIn is set before the request, because onBookLayoutMade starts the layout only in that
    // state.
    changeState(State::BookIn);
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    _booksUI->updateDispNoticeRewardEffect(false);
    if (_completeInfoEffect)
        _completeInfoEffect->setActive(false);
    if (_bookLayoutUI) {
        startBookLayout();
    } else if (!_isBookRequested) {
        // While this flag is up, another openBook changes _openStage but requests no second
        // layout, so the stage chosen last is the one shown.
        _isBookRequested = true;
        FwUIInstManager::Instance()->startRequest<HomeBookBookLayoutUI>(
            {BookLayoutResource, CanvasType::Main, {this, &HomeBookTopUI::onBookLayoutMade}});
    }
}

void HomeBookTopUI::onBookLayoutMade(Ref<HomeBookBookLayoutUI> layout) {
    _isBookRequested = false;
    if (!layout) {
        // The tab stays usable without its book.
        Problems::report("fish book: the open book could not be made");
        changeState(State::TopStay);
        // openBook had disabled these buttons, and with no book to close they are enabled again
        // here.
        AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
        return;
    }
    // A layout that arrives after the tab has left BookIn is kept for the next opening but not
    // started.
    _bookLayoutUI = layout;
    if (_stateCtrl.checkCurrentState(State::BookIn))
        startBookLayout();
}

// Returns without effect while the layout is not ready; stateBookIn then calls it again on later
// updates. The title, menu button and footer are hidden only once the book has really started.
void HomeBookTopUI::startBookLayout() {
    if (!_bookLayoutUI->isScriptReady())
        return;
    _bookLayoutUI->startIn(*getStageData(_openStage));
    AppHomeLayoutCtrlMessage::sendMsg_HideTitle();
    AppHomeLayoutCtrlMessage::sendMsg_HideMenuButton();
    AppHomeLayoutCtrlMessage::sendMsg_HideFooterButtons();
}

// Repeats the start for as long as the layout reports its end state, which covers both a new
// layout and one closed earlier. Once startIn has taken it out of that state, this waits for
// isStay before it enters BookStay.
void HomeBookTopUI::stateBookIn() {
    if (!_bookLayoutUI)
        return;
    // A book made this frame starts once it is ready.
    if (_bookLayoutUI->isEnd()) {
        startBookLayout();
        return;
    }
    if (_bookLayoutUI->isStay())
        changeState(State::BookStay);
}

// The monster collection, to look.

void HomeBookTopUI::onMonsterButton(uint32_t /*id*/, Ref<ButtonUIBase> button) {
    // The press counts only if the button is active and enabled, the tab is waiting and home
    // accepts input. The checks come before the tutorial is consulted, so a refused press has no
    // effect.
    if (!button->isActive() || !button->isEnable() || !isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    // While the lesson's hand points at the Harbour tab the collection would open under the Elder's words.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isHandOnHarbour())
        return;
    openMonsterCollect();
}

// Allows one collection at a time. The flag covers the time between request and callback, the
// reference the time until closing; without the flag, two quick presses would request two panels.
void HomeBookTopUI::openMonsterCollect() {
    if (_monsterCollectUI || _isMonsterCollectRequested)
        return;
    _isMonsterCollectRequested = true;
    FwUIInstManager::Instance()->startRequest<HomeMonsterCollectUI>(
        {HomeMonsterCollectUI::RESOURCE, CanvasType::FrontMost, {this, &HomeBookTopUI::onMonsterCollectMade}});
}

void HomeBookTopUI::onMonsterCollectMade(Ref<HomeMonsterCollectUI> collection) {
    // Lowered before the null check, so that after a failure the next press can try again.
    _isMonsterCollectRequested = false;
    if (!collection) {
        Problems::report("fish book: the monster collection could not be made");
        return;
    }
    _monsterCollectUI = collection;
    collection->startIn(HomeMonsterCollectUI::Mode::FishBook, {this, &HomeBookTopUI::onMonsterCollectClosed});
}

// Unlike the book layout, the collection is not kept for reuse. The reference must be cleared, or
// openMonsterCollect would refuse the next press.
void HomeBookTopUI::onMonsterCollectClosed() {
    if (_monsterCollectUI)
        FwUIInstManager::Instance()->destroyRequest(_monsterCollectUI->getSceneObject());
    _monsterCollectUI = nullptr;
    FwInputManager::Instance()->setPreAndroidBackKey();
}

}  // namespace tide

/*
 * Turns requests for help pages into one paused sequence, shown a page at a time in the help
 * panel. Requests come from tutorial messages, direct calls and play events; pages that cannot
 * show at once wait in a queue, where each entry knows whether it is the last of its request. The
 * update polls the panel and, when a page has ended, shows the next or lets the game go on. A
 * request made with a list gets a single answer when it is over: Ended if a page of it showed,
 * Cancel if none did. Answers go out after the state and the pause are settled, so a listener may
 * ask for more.
 */
#include "flow/tutorial/tutorial_scene_controller.h"

#include <utility>

#include "flow/tutorial/tutorial_panels.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/gold_float_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/play/float_messages.h"
#include "messages/tutorial/help_messages.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(TutorialSceneController);

namespace {

const std::array<FwResourceLoadData, 2> RESOURCE_DATA{{
    {"builtin/_res_/ui/shared/common/tutorial/prefabs/Pf_TutorialHelp", "Pf_TutorialHelp"},
    {"builtin/_res_/ui/shared/common/tutorial/prefabs/Pf_TutorialText", "Pf_TutorialText"},
}};

}  // namespace

// Keeps the order of the ids. With force all are kept; otherwise {A, B, C} with B visited gives
// {A, C}. This is a first sieve: isRefused asks again when a page's turn comes, since it may be
// read while it waits.
std::vector<HelpId> unreadHelpIds(std::span<const HelpId> helpIds, bool isForceStart) {
    std::vector<HelpId> kept;
    for (const HelpId id : helpIds) {
        if (isForceStart || !UISDDef::sd_isVisitedHelp(id))
            kept.push_back(id);
    }
    return kept;
}

void TutorialSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    // Not among the kinds that a help pauses: the controller goes on through its own pause.
    setScriptKind(ScriptKind::Tutorial);
    // Messages are heard from here on, before processLoad has made the panels. A help asked for in
    // that gap is refused by the null test in isRefused, and a list is answered with Cancel.
    attachMessageListener();
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::TutorialHelp, {this, &TutorialSceneController::stateTutorialHelp});
}

void TutorialSceneController::attachMessageListener() {
    listen(&TutorialSceneController::onTutorialCtrl);
    listen(&TutorialSceneController::onRodSelectCtrl);
    listen(&TutorialSceneController::onRodSelectState);
    listen(&TutorialSceneController::onUkiFishing);
    listen(&TutorialSceneController::onSpecialTime);
    listen(&TutorialSceneController::onNetState);
    listen(&TutorialSceneController::onUltraStoneGet);
    listen(&TutorialSceneController::onGoldFloatBox);
    listen(&TutorialSceneController::onStageSignal);
    listen(&TutorialSceneController::onAlertState);
}

// Must name the same ten handlers as attachMessageListener; one added there alone would not be
// taken off by processOnDestroy.
void TutorialSceneController::detachMessageListener() {
    stopListening(&TutorialSceneController::onTutorialCtrl);
    stopListening(&TutorialSceneController::onRodSelectCtrl);
    stopListening(&TutorialSceneController::onRodSelectState);
    stopListening(&TutorialSceneController::onUkiFishing);
    stopListening(&TutorialSceneController::onSpecialTime);
    stopListening(&TutorialSceneController::onNetState);
    stopListening(&TutorialSceneController::onUltraStoneGet);
    stopListening(&TutorialSceneController::onGoldFloatBox);
    stopListening(&TutorialSceneController::onStageSignal);
    stopListening(&TutorialSceneController::onAlertState);
}

void TutorialSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    _assetRequestPack.setup(RESOURCE_DATA);
}

bool TutorialSceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone();
}

void TutorialSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    _tutorialHelpUI =
        _assetRequestPack.instantiateUIByMainAsset<TutorialHelpUI>(ResType::TutorialHelp, CanvasType::FrontMost);
    _tutorialTextUI =
        _assetRequestPack.instantiateUIByMainAsset<TutorialTextUI>(ResType::TutorialText, CanvasType::Front);
}

// A panel that could not be made does not hold up the load. Its absence is met later, by isRefused
// for helps and by startTutorialTextOut for the text.
bool TutorialSceneController::processLoadWait() {
    return FwSceneControllerBase::processLoadWait() && (!_tutorialHelpUI || _tutorialHelpUI->isScriptReady()) &&
           (!_tutorialTextUI || _tutorialTextUI->isScriptReady());
}

void TutorialSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void TutorialSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
}

void TutorialSceneController::processOnDestroy() {
    // The handlers go first, so that nothing heard while the game resumes can start a page on a
    // controller that is going away.
    detachMessageListener();
    // A screen that ends while a help shows must not leave the game paused behind it.
    if (_isPaused)
        FwGameTime::resumeGame();
    _isPaused = false;
    FwSceneControllerBase::processOnDestroy();
}

void TutorialSceneController::startTutorialHelp(std::span<const HelpId> helpIds, bool isForceStart, bool isMedalFade) {
    const std::vector<HelpId> kept = unreadHelpIds(helpIds, isForceStart);
    // Whoever asked waits for an answer, even when there is nothing to show.
    if (kept.empty())
        return sendAnswers(std::array{Answer::Cancel});
    // Only the last kept page is marked as closing the request: of three, indices 0 and 1 get
    // false and index 2 gets true. The request's answer hangs on that mark.
    for (size_t index = 0; index < kept.size(); ++index)
        _helpIdQueue.push_back({kept[index], isForceStart, isMedalFade, index + 1 == kept.size()});
    // While a page shows, a new request waits behind the queue instead of replacing the page.
    if (isShowingHelp())
        return;
    std::vector<Answer> answers;
    if (!showNextQueued(answers))
        endSequence();
    sendAnswers(answers);
}

bool TutorialSceneController::startTutorialHelp(HelpId helpId, bool /*isContinue*/, bool isForceStart,
                                                bool isMedalFade) {
    // Unlike a list, a single page refused at once sends no message; the returned false is the
    // answer. Once accepted, it is followed by Ended when it closes, or by Cancel if it is refused
    // when its turn in the queue comes.
    if (isRefused(helpId, isForceStart))
        return false;
    if (isShowingHelp()) {
        _helpIdQueue.push_back({helpId, isForceStart, isMedalFade, true});
        return true;
    }
    showHelp(helpId, isMedalFade);
    _isRequestShown = true;
    _isLastOfRequest = true;
    return true;
}

// Force overrides only the visited test. An id that isShownHelpId rejects, or a missing panel,
// refuses even a forced page; the panel test is what lets showHelp use `_tutorialHelpUI` without a
// check.
bool TutorialSceneController::isRefused(HelpId helpId, bool isForceStart) const {
    return !isShownHelpId(helpId) || (!isForceStart && UISDDef::sd_isVisitedHelp(helpId)) || !_tutorialHelpUI;
}

void TutorialSceneController::showHelp(HelpId helpId, bool isMedalFade) {
    // One pause covers a whole sequence of pages.
    if (_stateCtrl.checkCurrentState(State::Stay) && !_isPaused) {
        FwGameTime::pauseGame(PAUSE_SCRIPT_KINDS, 1.0f);
        _isPaused = true;
    }
    _stateCtrl.changeState(State::TutorialHelp);
    UISDDef::sd_supplyHelp(helpId);
    // Comes after the pause, because the panel lifts the pause from itself in startIn; in the
    // other order the pause could catch it.
    _tutorialHelpUI->startIn(helpId, isMedalFade);
}

// Shows the first queued page that is still allowed and returns true, or empties the queue and
// returns false. Answers of requests that finish on the way are collected, not sent. Say P and Q
// form a request and P has shown: if Q is now refused, `_isRequestShown` is true and Ended is
// added. A following request R, refused too, adds Cancel, because the flag has been cleared.
bool TutorialSceneController::showNextQueued(std::vector<Answer>& answers) {
    while (!_helpIdQueue.empty()) {
        const QueuedHelp next = _helpIdQueue.front();
        _helpIdQueue.pop_front();
        if (!isRefused(next.helpId, next.isForceStart)) {
            showHelp(next.helpId, next.isMedalFade);
            _isRequestShown = true;
            _isLastOfRequest = next.isLastOfRequest;
            return true;
        }
        // A page read while it waited is skipped; its request is over if it was the last.
        if (next.isLastOfRequest) {
            answers.push_back(_isRequestShown ? Answer::Ended : Answer::Cancel);
            _isRequestShown = false;
        }
    }
    return false;
}

// Resumes only a pause made by this controller, so it can also be called when no page was shown.
void TutorialSceneController::endSequence() {
    if (_isPaused)
        FwGameTime::resumeGame();
    _isPaused = false;
    _stateCtrl.changeState(State::Stay);
}

void TutorialSceneController::sendAnswers(std::span<const Answer> answers) {
    for (const Answer answer : answers) {
        if (answer == Answer::Ended)
            AppTutorialStateMessage::sendMsg_setupTutorialHelpEnded();
        else
            AppTutorialStateMessage::sendMsg_setupTutorialHelpCancel();
    }
}

void TutorialSceneController::stateTutorialHelp() {
    if (!_tutorialHelpUI->isEnd())
        return;
    std::vector<Answer> answers;
    // With requests {P, Q} and {R}, P's end adds no answer and Q shows. Q's end adds Ended, and R
    // shows under the same pause while that answer goes out. The mark is cleared as it is read,
    // since showNextQueued sets it anew for the page it shows.
    if (std::exchange(_isLastOfRequest, false)) {
        answers.push_back(Answer::Ended);
        // Cleared before the queue is read, or a next request whose pages are all refused would be
        // answered with Ended rather than Cancel.
        _isRequestShown = false;
    }
    // The game runs again before the last answer is heard, so that what it starts is not held.
    if (!showNextQueued(answers))
        endSequence();
    sendAnswers(answers);
}

void TutorialSceneController::startTutorialTextOut() {
    if (_tutorialTextUI)
        _tutorialTextUI->startOut();
}

// Makes the same call for each id that showHelp makes as a page opens, but opens none, so there is
// no pause and no answer.
void TutorialSceneController::reedHelp(std::span<const HelpId> helpIds) {
    for (const HelpId id : helpIds)
        UISDDef::sd_supplyHelp(id);
}

void TutorialSceneController::onTutorialCtrl(AppTutorialCtrlMessage& message) {
    using enum AppTutorialCtrlMessage::CtrlType;
    switch (message.ctrlType) {
        case TutorialHelpStart:
            startTutorialHelp(message.helpIds, message.isForceHelpStart, message.isMedalFade);
            break;
        case TutorialTextOut: startTutorialTextOut(); break;
        case TutorialHelpReed: reedHelp(message.helpIds); break;
        case TutorialTextIn:
        case TutorialHelpOut:
        case TutorialHelpOutAnime: break;
    }
}

// The helps of the arcade play. Their pages lie below the phone's, so each of these is refused and shows nothing;
// they are asked for all the same, so that a page given a phone id later shows at the right moment.

void TutorialSceneController::startGameplayHelp(std::span<const HelpId> helpIds) {
    if (helpIds.size() == 1)
        startTutorialHelp(helpIds.front(), true, false, true);
    else
        startTutorialHelp(helpIds, false, true);
}

void TutorialSceneController::onRodSelectCtrl(AppRodSelectUICtrlMessage& message) {
    if (message.ctrlType == AppRodSelectUICtrlMessage::CtrlType::ShowUI && isArcadeFishingTutorial())
        startGameplayHelp(std::array{HelpId::ArcadeGame_RodSelect});
}

void TutorialSceneController::onRodSelectState(AppRodSelectUIStateMessage& message) {
    if (message.rodSelectState == AppRodSelectUIStateMessage::RodSelectState::Confirmed && isArcadeFishingTutorial())
        startGameplayHelp(std::array{HelpId::ArcadeGame_Cast, HelpId::ArcadeGame_CastButton});
}

void TutorialSceneController::onUkiFishing(AppUkiFishingMessage& message) {
    if (message.stateType == AppUkiFishingMessage::StateType::Move && isArcadeFishingTutorial())
        startGameplayHelp(std::array{HelpId::ArcadeGame_Reel});
}

void TutorialSceneController::onSpecialTime(AppSpetialTimeUICtrlMessage& message) {
    if (message.ctrlType == AppSpetialTimeUICtrlMessage::CtrlType::SPTimeStart && isArcadeFishingTutorial())
        startGameplayHelp(std::array{HelpId::ArcadeGame_SPGaugeSPTime});
}

void TutorialSceneController::onNetState(AppNetStateMessage& message) {
    if (message.netState == AppNetStateMessage::NetState::StorageOutStart && isArcadeFishingTutorial())
        startGameplayHelp(std::array{HelpId::ArcadeGame_FishSheet, HelpId::ArcadeGame_DailyMission});
}

// Asks without looking at isArcadeFishingTutorial(); a purchase is the one case left out.
void TutorialSceneController::onUltraStoneGet(AppUltraStoneGetUICtrlMessage& message) {
    if (!message.isPurchase)
        startGameplayHelp(std::array{HelpId::ArcadeGame_UltraStoneUltraSP});
}

void TutorialSceneController::onGoldFloatBox(AppArcadeGoldFloatUltraStoneBoxUICtrlMessage& message) {
    if (message.ctrlType == AppArcadeGoldFloatUltraStoneBoxUICtrlMessage::CtrlType::CountUp_AddVer &&
        isArcadeFishingTutorial())
        startGameplayHelp(std::array{HelpId::ArcadeGame_UltraStoneUltraSP, HelpId::ArcadeGame_GoldFloat});
}

void TutorialSceneController::onStageSignal(AppStageSignalUIStateMessage&) {}

// The end of this one type of alert counts; its start, or the end of another type, asks for
// nothing.
void TutorialSceneController::onAlertState(AppAlertUIStateMessage& message) {
    if (message.alertState == AppAlertUIStateMessage::AlertState::Ended &&
        message.alertType == AppAlertUICtrlMessage::AlertType::Lumotto && isArcadeFishingTutorial())
        startGameplayHelp(createHelpListByTitleEnd());
}

std::vector<HelpId> TutorialSceneController::createHelpListByTitleEnd() const {
    // The pages that depend on the stage's stations need a stage, and no screen names one.
    return {HelpId::ArcadeGame_MedalBox, HelpId::ArcadeGame_PauseMenu};
}

}  // namespace tide

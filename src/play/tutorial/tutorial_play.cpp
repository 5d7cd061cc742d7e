/*
 * Plays the four lessons as a script of steps held by the tutorial manager. Each frame runs the
 * start-up sequence, then the entry of a newly reached step, then the step's own update. Longer
 * talks run on a second counter, the small step, which messages push forward and `takeSmallStep`
 * hands out once per value. Listeners turn play and UI messages into moves of either counter.
 * `nextTutorialStep` runs the leaving step's exit and then adds one, so the order of the step enum
 * is the order of the lesson.
 */
#include "play/tutorial/tutorial_play.h"

#include <utility>

#include "data/text/data_table_text_manager.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/menus/menu_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/play/float_messages.h"
#include "messages/tutorial/help_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "play/tutorial/tutorial_play_host.h"
#include "player_data/guide_talk.h"
#include "player_data/tutorial_manager.h"

namespace tide {

namespace {

using Step = TutorialStep;
using Text = TextGameTutorial;
using Window = TutorialWindowTypeId;
using Hand = MobileTutorialSetHandUIInitParam;

// Each row gives a stage and its two entry steps, the opening words and the first chapter message.
// `driveTutorial_Init` picks between them by whether the lesson is a replay.
constexpr TutorialLesson Lessons[] = {
    {ArcadeStageId::tutorial1, Step::Phase1_start, Step::Phase1_1_1_msg},
    {ArcadeStageId::tutorial2, Step::Phase2_start, Step::Phase2_1_1_msg},
    {ArcadeStageId::tutorial3, Step::Phase3_start, Step::Phase3_1_1_msg},
    {ArcadeStageId::tutorial4, Step::Phase4_start, Step::Phase4_1_1_msg},
};

// The order goes to player index 0, the one the lessons are played by.
void playerUI(AppPlayerUICtrlMessage::CtrlType type) {
    AppPlayerUICtrlMessage(0, type).send();
}

void reelButton(AppFishingReelButtonUIMessage::MsgType type) {
    AppFishingReelButtonUIMessage(type).send();
}

}  // namespace

// Answers null for a stage that is no lesson, and the callers must test for it. The pointer leads
// into the constant table, so it stays good for as long as the program runs.
const TutorialLesson* tutorialLessonOf(ArcadeStageId stage) {
    for (const TutorialLesson& lesson : Lessons) {
        if (lesson.stage == stage)
            return &lesson;
    }
    return nullptr;
}

// Messages arrive whatever the lesson is doing, so a handler that moves the lesson on first checks
// the step or the mode. A new listener has to do the same, or a message from ordinary play would
// push the script forward.
TutorialPlay::TutorialPlay(TutorialPlayHost& host) : _host(host) {
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackTutorialMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackTutorialUIMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAppInGameStartUIMessageMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAppUkiFishingMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackUkiObjCtrl);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackRodSelectUICtrlMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAppHitFishMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAppMobileTutorialStepMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAppPlayUIAnimationEventMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAppUserMedalUIStateMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAppFishingSkillButtonUICtrlMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackTutorialHelpCtrlMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackTutorialSkipButtonUIMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackUserMedalUICtrlMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackAlertUIStateMessage);
    FwMessagingSystemManager::attachListener(this, &TutorialPlay::callbackSpGaugeUICtrlMessage);
}

TutorialPlay::~TutorialPlay() = default;

TutorialManager& TutorialPlay::tutorial() const {
    return *TutorialManager::Instance();
}

TutorialStep TutorialPlay::step() const {
    return tutorial().getTutorialStep();
}

bool TutorialPlay::isTutorialReplay() const {
    return tutorial().isReplay();
}

// The list is emptied first, so a slot that is not filled here goes back to its default.
// `tutorialSkip` later hands over the whole list, those slots included.
void TutorialPlay::setTutorialHelp() {
    _helpList = {};
    _helpList[toIndex(TutorialTips::Phase1_1)] = HelpId::TipsMobile_000_ScreenO;
    _helpList[toIndex(TutorialTips::Phase2)] = HelpId::TipsMobile_002_ScreenO;
}

// Phases 3 and 4 answer an empty list, which `startEndTips` takes as the sign to move on without
// waiting for a page to close.
std::vector<HelpId> TutorialPlay::getTutorialHelp(TutorialPhase phase) const {
    switch (phase) {
        case TutorialPhase::Phase1: return {_helpList[toIndex(TutorialTips::Phase1_1)]};
        case TutorialPhase::Phase2: return {_helpList[toIndex(TutorialTips::Phase2)]};
        default: return {};
    }
}

// Lessons 1 and 2 start without the skill buttons. This runs at set-up and again when a phase
// change is announced, so it must stay harmless when repeated.
void TutorialPlay::setTutorial_Phase() {
    const TutorialPhase phase = tutorial().getTutorialPhase();
    if (phase == TutorialPhase::Phase1 || phase == TutorialPhase::Phase2)
        playerUI(AppPlayerUICtrlMessage::CtrlType::HideSkillUI);
}

// The two states.

void TutorialPlay::driveTutorial_Init(int& phase) {
    // The counter belongs to the caller and each call does one case: 0 clears the medals, 1 sets
    // the first step, and from 2 on the call repeats until the mask has ended. The clock is
    // started after that, so no stage time runs under the mask.
    switch (phase) {
        case 0:
            // Lesson 1 comes through here a second time, in mid-lesson, at Phase1_8_1_fish. The
            // medals won so far have to survive that visit. For the same reason the next case
            // leaves the step alone: setting it would send the lesson back to its opening.
            if (!isStep(Step::Phase1_8_1_fish)) {
                _host.resetTutorialMedal();
                AppMobileTutorialPlayerMedalMessage::sendMsg_Message();
                setTutorialHelp();
            }
            ++phase;
            return;
        case 1:
            if (const TutorialLesson* lesson = tutorialLessonOf(_host.getStageID());
                lesson && !(lesson->stage == ArcadeStageId::tutorial1 && isStep(Step::Phase1_8_1_fish)))
                tutorial().setTutorialStep(isTutorialReplay() ? lesson->replayStart : lesson->start);
            // Asks the manager for the phase, so it comes after the step has been set for this
            // lesson.
            setTutorial_Phase();
            _host.setPauseNG(true);
            ++phase;
            return;
        default:
            if (!_host.isEndMask())
                return;
            _host.startStageClock();
            _host.changeStateTutorialNormal();
    }
}

// The order matters. The start-up can move the step in its last case, and the entry of the new
// step then runs in the same frame, before its update. When an entry itself moves the step on, the
// new step gets its update first and its entry in the next frame.
void TutorialPlay::driveTutorial_Normal() {
    tutorialStartUIUpdate();
    startTutorial_Step();
    updateTutorial_Step();
}

void TutorialPlay::tutorialStartUIUpdate() {
    // Goes through cases 0 to 4, at most one a frame, and rests at -1. The fish manager is
    // replaced here: its fish are freed, the sequence waits until they are gone, then the old
    // manager is deleted and a frame later the new one is made. Deleting it earlier would take it
    // from under fish that are still being freed.
    switch (_tutorialStartUIStep) {
        case 0:
            if (!isStep(Step::Phase1_8_1_fish))
                AppInGameStartUIMessage::sendMsg_setupRequestTutorialChapterIn();
            // Sent on the mid-lesson visit too, though that one shows no chapter card: the fish of
            // the first half must go in both cases.
            _host.freeFish();
            _host.showSeatUI(false);
            _tutorialStartUIStep = 1;
            return;
        case 1:
            if (!_host.isFreeFish())
                return;
            _host.delFishMng();
            _tutorialStartUIStep = 2;
            return;
        case 2:
            _host.createFishMng();
            // The classes are emptied before the next case names those of this stage, so nothing
            // is carried over from the set-up before.
            _host.resetAppearShadowClass();
            _tutorialStartUIStep = 3;
            return;
        case 3:
            switch (_host.getStageID()) {
                // Relies on the order of the steps: up to Phase1_7_3_msg lesson 1 shows the normal
                // class, and after it, on the mid-lesson visit, the super one.
                case ArcadeStageId::tutorial1:
                    _host.setAppearShadowClass(step() > Step::Phase1_7_3_msg ? FishStageShadowId::SUPER
                                                                             : FishStageShadowId::NML);
                    break;
                case ArcadeStageId::tutorial2: _host.setAppearShadowClass(FishStageShadowId::GREAT); break;
                case ArcadeStageId::tutorial3:
                case ArcadeStageId::tutorial4:
                    _host.setAppearShadowClass(FishStageShadowId::NML);
                    _host.setAppearShadowClass(FishStageShadowId::SUPER);
                    break;
                default: break;
            }
            // The fish hold on in every lesson from here. Lesson 4 lifts this for a while, from
            // Phase4_1_2_play to Phase4_4_1_play.
            AppMobileTutorialFishMessage::sendMsg_setup(AppMobileTutorialFishMessage::MsgType::FishNotEscape);
            _tutorialStartUIStep = 4;
            return;
        case 4:
            if (!_host.isFishManagerReady())
                return;
            _host.startFish();
            // The value -1 also opens `startHalfFade` and `endHalfFade`, which do nothing while
            // the sequence runs.
            _tutorialStartUIStep = -1;
            // On the mid-lesson visit this set-up is the whole step, so its end moves the lesson
            // on, and the step's exit shows the seat that case 0 hid. Otherwise the player is held
            // until a talk gives control back.
            if (isStep(Step::Phase1_8_1_fish))
                nextTutorialStep();
            else
                _host.setPlayerCtrl(false);
            return;
        default: return;
    }
}

// Steps.

void TutorialPlay::startTutorial_Step() {
    const Step current = step();
    // An entry runs when the step differs from the last one entered. Setting the step to the value
    // it already has therefore does not run its entry again.
    if (current == _preTutorialStep)
        return;
    // Recorded before the entry runs, so that a call that comes back here from within it does not
    // run it twice. The skill button's handler calls this method as well as the frame.
    _preTutorialStep = current;
    runPhaseStep({&TutorialPlay::startTutorial_Phase1_Step, &TutorialPlay::startTutorial_Phase2_Step,
                  &TutorialPlay::startTutorial_Phase3_Step, &TutorialPlay::startTutorial_Phase4_Step},
                 current);
}

// The method is chosen by the phase and not by the step, so the list must name the lessons in
// order: Phase3 less Phase1 is 2, the third entry.
void TutorialPlay::runPhaseStep(const PhaseSteps& methods, Step at) {
    // The four lessons are phases 1 to 4; any other phase has no script here.
    const int index = static_cast<int>(tutorial().getTutorialPhase()) - static_cast<int>(TutorialPhase::Phase1);
    if (index >= 0 && index < static_cast<int>(methods.size()))
        (this->*methods[static_cast<size_t>(index)])(at);
}

void TutorialPlay::updateTutorial_Step() {
    runPhaseStep({&TutorialPlay::updateTutorial_Phase1_Step, &TutorialPlay::updateTutorial_Phase2_Step,
                  &TutorialPlay::updateTutorial_Phase3_Step, &TutorialPlay::updateTutorial_Phase4_Step},
                 step());
}

// Looks the step up afresh, so it has to be called while the leaving step is still the current
// one.
void TutorialPlay::endTutorial_Step() {
    runPhaseStep({&TutorialPlay::endTutorial_Phase1_Step, &TutorialPlay::endTutorial_Phase2_Step,
                  &TutorialPlay::endTutorial_Phase3_Step, &TutorialPlay::endTutorial_Phase4_Step},
                 step());
}

// The exit comes first, since it finds its case by the step that is being left. Moving by one
// makes the enum's order part of the script: a step put in between is visited without further
// wiring. Jumps that call `setTutorialStep` directly run no exit.
void TutorialPlay::nextTutorialStep() {
    endTutorial_Step();
    tutorial().setTutorialStep(static_cast<Step>(static_cast<int>(step()) + 1));
}

// Arms the small steps for a step. The previous value of -1 differs from 0, so the next
// `takeSmallStep` answers 0 and the talk begins.
void TutorialPlay::onSmallStep() {
    _smallUpdateFlg = true;
    _smallStep = 0;
    _preSmallStep = -1;
}

// Hands out each new value once: with the small step at 2 and the previous one at 1 it answers 2,
// and then -1 until the counter moves again. Setting both counters to the same number parks a talk
// there, with nothing left to take.
int TutorialPlay::takeSmallStep() {
    if (_smallStep == _preSmallStep)
        return -1;
    _preSmallStep = _smallStep;
    return _smallStep;
}

// What the steps do.

int TutorialPlay::playTalk(const GuideTalk& talk) {
    const int small = takeSmallStep();
    // Taps faster than the frames, on a slow phone, can step past the last line: they end the talk all the same.
    talk.play(small > talk.end() ? talk.end() : small);
    // The value goes back as it was taken, not trimmed to the end, so that a caller can hang extra
    // work on a single small step. It is -1 in frames where nothing moved.
    return small;
}

// Leaves through `endTalk`, which lifts no fade: a step that uses this has to lift its dim in its
// exit or leave it for a later step.
void TutorialPlay::playMessages(std::initializer_list<GuideLine> lines) {
    playTalk({.lines = lines, .exit = [this] { endTalk(); }});
}

// The small steps are switched off before the step moves, so it is up to the new step's entry
// whether they are armed again. Other code relies on this order when it closes a window by itself.
void TutorialPlay::endTalk() {
    offSmallStep();
    nextTutorialStep();
}

// For a talk that dimmed the game for itself. Talks whose dim must last into the next step use
// `endTalk` alone.
void TutorialPlay::closeTalk() {
    endTalk();
    endHalfFade();
}

void TutorialPlay::closeTalkToPlay() {
    closeTalk();
    _host.setPlayerCtrl(true);
}

// Small step 0 starts the set-up sequence, which brings in the chapter card. The card's end raises
// the small step to 1, where the first line waits. With lines from 1 on, no words can open under
// the card. The seat, hidden by the set-up, is shown as they begin.
void TutorialPlay::playChapterTalk(std::initializer_list<GuideLine> lines, std::function<void()> exit) {
    if (playTalk({.lines = lines,
                  .enter =
                      [this] {
                          showSeatUI();
                          startHalfFade(true);
                      },
                  .exit = std::move(exit),
                  .first = 1}) == 0)
        tutorialStartUIStart();  // the chapter card's end moves the small step on
}

void TutorialPlay::messageIn(Window windowType, Text text) {
    showGuideLine({windowType, text});
}

void TutorialPlay::hintIn(Window windowType, Text text) {
    AppMobileTutorialUIMessage::sendMsg_HintIn(windowType, localText(text));
}

// Refuses while the start-up sequence runs. The fade and the medal counter's own change go
// together, and `endHalfFade` undoes both.
void TutorialPlay::startHalfFade(bool isPause) {
    if (_tutorialStartUIStep != -1)
        return;
    if (isPause)
        _host.pauseGame();
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    AppUserMedalUICtrlMessage::sendMsg_setupFadeChange(true, true);
}

void TutorialPlay::endHalfFade() {
    if (_tutorialStartUIStep != -1)
        return;
    // Sent without asking whether this dim paused the game, so it also follows `dimWithCounter`,
    // which does not pause.
    _host.resumeGame();
    AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    AppUserMedalUICtrlMessage::sendMsg_setupFadeChange(false, true);
}

// The same dim as `startHalfFade`, but the game runs on and the start-up is not looked at. Its way
// out is still `endHalfFade`, which does look at it.
void TutorialPlay::dimWithCounter() {
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    AppUserMedalUICtrlMessage::sendMsg_setupFadeChange(true, true);
}

void TutorialPlay::showSeatUI() {
    _host.showSeatUI(true);
}

// True means that a replay has just ended the play, and the caller must not go on to the tips.
// False leaves the step unchanged for the caller to carry on.
bool TutorialPlay::replayTutorialEnd() {
    if (!isTutorialReplay())
        return false;
    endLessonPlay();
    return true;
}

void TutorialPlay::endLessonPlay() {
    hideRodsForTheEnd();
    _host.endTutorialPlay();
}

void TutorialPlay::hideRodsForTheEnd() {
    // The seat has gone back to its strip of rods under the lesson's last words. With the words gone, the strip would
    // stand alone on the water until the loading card came over it: the lesson is over, and no rod is to be chosen.
    _host.showSeatUI(false);
}

// Serves both the skip button and the natural end of lesson 2. It can arrive in the middle of a
// talk, so the dim and the pause are lifted first.
void TutorialPlay::tutorialSkip() {
    endHalfFade();
    _host.endTutorialPlay();
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpReed({_helpList.begin(), _helpList.end()});
    // A first tutorial jumps to Phase5_start, past lessons 3 and 4. The step is set by name, so no
    // exit runs for the one being left.
    if (tutorial().isFirstTutorial()) {
        tutorial().setTutorialStep(Step::Phase5_start);
        tutorial().setTutorialSkip();
    }
}

// The lesson's first play.

void TutorialPlay::startTutorial_Phase1_Step(Step current) {
    using enum TutorialStep;
    // There are three kinds of entry. Talks arm the small steps and leave the words to the update;
    // single messages open here and move on when their window closes; steps that want an action
    // show a hint or a hand and wait for a message from the play.
    switch (current) {
        case Phase1_start:
        case Phase1_1_1_msg:
        case Phase1_2_1_msg:
        case Phase1_4_1_msg:
        case Phase1_5_1_msg:
        case Phase1_8_4_msg:
        case Phase1_10_2_msg: onSmallStep(); break;
        case Phase1_1_2_tap:
            playerUI(AppPlayerUICtrlMessage::CtrlType::PausePlay);
            AppFishingPlayerRodSelectUIMessage::sendMsg_setupHandDisp(AppDef::RodType::Normal);
            hintIn(Window::captain_r, Text::Phase1_1_1_2);
            break;
        case Phase1_3_1_msg:
            startHalfFade(true);
            messageIn(Window::sage_l, Text::Phase1_1_3_1);
            break;
        case Phase1_3_2_tap:
            AppMobileTutorialUIMessage::sendMsg_HandIn({Hand::HandType::HandRing, Hand::HandAngleType::LeftUp});
            hintIn(Window::sage_l, Text::Phase1_1_3_2);
            break;
        case Phase1_3_3_msg:
            startHalfFade(true);
            messageIn(Window::sage_l, Text::Phase1_1_3_3);
            break;
        case Phase1_5_2_reel:
            playerUI(AppPlayerUICtrlMessage::CtrlType::PausePlay);
            // A finger that pressed REEL under the Sage's words and stays on it is the press this step asks for: the
            // fish is reeled in at once, with no hand to ask for it. One that has lifted is shown the hand.
            if (std::exchange(_isReelPressedInWords, false) && _host.isReelHeld()) {
                // Phase1_5_3_pull is passed by the update in this same frame. Phase1_6_1_get then
                // reads this note, to show the hand after all if the finger lifts while the fish
                // is still on.
                _isReelHeldPastItsStep = true;
                nextTutorialStep();
                break;
            }
            reelButton(AppFishingReelButtonUIMessage::MsgType::HandDispTutorial);
            hintIn(Window::sage_l, Text::Phase1_1_5_1_2);
            break;
        case Phase1_6_2_msg:
            startHalfFade(true);
            onSmallStep();
            break;
        case Phase1_6_3_msg: messageIn(Window::elder_l, Text::Phase1_1_6_4); break;
        case Phase1_7_1_medal:
            // The small steps are armed without a talk here: the counter's end of payment raises
            // them, and the update moves on from there. Control stays off so that no new cast
            // begins meanwhile.
            _host.setPlayerCtrl(false);
            _host.freeFish();
            onSmallStep();
            break;
        case Phase1_7_2_msg:
            dimWithCounter();
            messageIn(Window::elder_l, Text::Phase1_1_7_2);
            break;
        case Phase1_7_3_msg: messageIn(Window::captain_r, Text::Phase1_1_7_3); break;
        case Phase1_8_1_fish:
            // Sends the play back through its set-up for the second half of the lesson. The step
            // stays the same during it, and the last case of the start-up sequence moves it on.
            _host.setTutorialStage(ArcadeStageId::tutorial1);
            _host.changeStateTutorialInit();
            tutorialStartUIStart();
            break;
        case Phase1_8_2_msg:
            dimWithCounter();
            messageIn(Window::scout_r, Text::Phase1_1_8_2);
            break;
        case Phase1_8_3_tap:
            // Given back before the small steps show which rod to take, since taking it is what
            // this step waits for.
            _host.setPlayerCtrl(true);
            onSmallStep();
            break;
        case Phase1_10_1_msg:
            _host.freeFish();
            // The dim begun here is not lifted by the two steps that follow. It lasts until the
            // lesson's closing step.
            dimWithCounter();
            messageIn(Window::captain_r, Text::Phase1_1_10_1);
            break;
        case Phase1_10_3_msg: messageIn(Window::captain_r, Text::Phase1_1_10_3); break;
        case Phase1_end_msg:
            // Both ways lift the fade: a replay here, and a first play in this step's exit, which
            // `nextTutorialStep` runs.
            if (replayTutorialEnd())
                endHalfFade();
            else
                nextTutorialStep();
            break;
        case Phase1_end_tips:
            // The page is handed over without being opened, so the step has no closing to wait for
            // and moves on at once.
            AppTutorialCtrlMessage::sendMsg_setupTutorialHelpReed({HelpId::TipsMobile_000_ScreenO});
            nextTutorialStep();
            break;
        case Phase1_end: nextTutorialStep(); break;
        default: break;
    }
}

void TutorialPlay::updateTutorial_Phase1_Step(Step current) {
    using enum TutorialStep;
    // A step with nothing to show: it is passed in the frame in which it is seen.
    if (current == Phase1_5_3_pull)
        return nextTutorialStep();
    if (current == Phase1_6_1_get && _isReelHeldPastItsStep && !_host.isReelHeld()) {
        // The finger that went on reeling from the Sage's words has lifted. With the fish still on, the hand and the
        // words of holding come now, as they come in the reel's step for a finger lifted by then.
        _isReelHeldPastItsStep = false;
        // If the fish is already off, the lifted finger needs no answer. Otherwise the note set
        // here lets the next press on REEL take the late hand away.
        if (_host.isSkillActive()) {
            _isReelHandLate = true;
            reelButton(AppFishingReelButtonUIMessage::MsgType::HandDispTutorial);
            hintIn(Window::sage_l, Text::Phase1_1_5_1_2);
        }
    }
    // From here on it is talks and other work on small steps. A step that has not armed them is
    // moved on by a message instead.
    if (!_smallUpdateFlg)
        return;
    switch (current) {
        case Phase1_start:
            playTalk({.lines = {{Window::captain_r, Text::Phase1_1_start_1},
                                {Window::captain_r, Text::Phase1_1_start_5_1},
                                {Window::captain_r, Text::Phase1_1_start_5_2}},
                      .enter =
                          [this] {
                              // Pauses and dims directly, without the medal counter's fade that
                              // `startHalfFade` would add.
                              _host.pauseGame();
                              AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
                          },
                      .exit = [this] { closeTalk(); }});
            return;
        case Phase1_1_1_msg:
            // The words of which rod to tap come with the rods and the hand, in the next step.
            playChapterTalk({{Window::captain_r, Text::Phase1_1_1_1}}, [this] {
                AppFishingPlayerRodSelectUIMessage::sendMsg_setupSetTutorialCanvas(AppDef::RodType::Normal);
                // The dim stays on, because this is `endTalk` and not `closeTalk`: it lasts
                // through the tap on the rod until Phase1_2_1_msg lifts it after its line.
                endTalk();
                _host.setPlayerCtrl(true);
            });
            return;
        case Phase1_2_1_msg:
            // From the second frame of a small step on the answer is -1, which lands in the
            // default case, so the end of the counter's emphasis is looked for each frame. The
            // test for 1 or more keeps that end from closing the step while the line is still
            // open.
            switch (takeSmallStep()) {
                case 0: messageIn(Window::captain_r, Text::Phase1_1_2_1); break;
                case 1:
                    endHalfFade();
                    AppUserMedalUICtrlMessage::sendMsg_setupEmphasizeIn();
                    break;
                default:
                    if (_smallStep >= 1 && _isEndEmphasize) {
                        _isEndEmphasize = false;
                        offSmallStep();
                        nextTutorialStep();
                    }
            }
            return;
        case Phase1_4_1_msg:
            playMessages({{Window::sage_l, Text::Phase1_1_4_1_1}, {Window::sage_l, Text::Phase1_1_4_1_2}});
            return;
        case Phase1_5_1_msg: {
            // Shared by the two ways out, the talk's own end and a press on REEL under the words,
            // so that both leave the lesson in the same state.
            const auto toTheReel = [this] {
                _host.setPlayerCtrl(true);
                endTalk();
            };
            // The Sage speaks of holding REEL, and REEL stands in front of her words: a press on it is the reeling
            // they speak of. It closes them, and the lesson goes on to the reel at once.
            if (_isReelPressedInWords && _smallStep >= 1) {
                // Sent while the small steps are still on. With them off,
                // `callbackTutorialUIMessage` would take the closing window for a tap and move the
                // step a second time.
                AppMobileTutorialUIMessage::sendMsg_MessageOut();
                toTheReel();
                return;
            }
            // The words of keeping a finger on the reel come with the hand on it, in the next step.
            const int small =
                playTalk({.lines = {{Window::sage_l, Text::Phase1_1_5_1_1}, {Window::sage_l, Text::Phase1_1_5_1_3}},
                          .exit = toTheReel,
                          .first = 1});
            // The first line starts at 1, so that the dim is asked for a frame before the words
            // open.
            if (small == 0) {
                startHalfFade(true);
                nextSmallStep();  // the first words follow in the next frame
            } else if (small == 1 || small == 2) {
                // Brought forward after each line opens, so that it stands in front of the words' tap.
                reelButton(AppFishingReelButtonUIMessage::MsgType::SetTutorialCanvas);
            }
            return;
        }
        case Phase1_6_2_msg:
            playMessages({{Window::captain_r, Text::Phase1_1_6_2}, {Window::captain_r, Text::Phase1_1_6_3}});
            return;
        case Phase1_7_1_medal:
            // The counter's end of payment raised the small step to 1; two frames later the step moves on.
            if (_smallStep == 1) {
                _smallStep = 2;
            } else if (_smallStep >= 2) {
                offSmallStep();
                nextTutorialStep();
            }
            return;
        case Phase1_8_3_tap:
            // Small step 0 sets 1 by itself, so the hand comes a frame after the rod's canvas. The
            // move to 2 comes from `callbackUkiObjCtrl`, once a float has been made for the chosen
            // rod.
            switch (takeSmallStep()) {
                case 0:
                    AppFishingPlayerRodSelectUIMessage::sendMsg_setupSetTutorialCanvas(AppDef::RodType::Super);
                    _smallStep = 1;
                    break;
                case 1:
                    AppFishingPlayerRodSelectUIMessage::sendMsg_setupHandDisp(AppDef::RodType::Super);
                    playerUI(AppPlayerUICtrlMessage::CtrlType::PausePlay);
                    break;
                case 2:
                    offSmallStep();
                    nextTutorialStep();
                    break;
                default: break;
            }
            return;
        case Phase1_8_4_msg:
            // The Scout's words of where to cast come once the rod is up. They are read first: the tap that closes
            // them casts nothing, brings in the hint of where to cast and opens the water, and the next tap on it,
            // at a shadow of the player's choosing, is the cast.
            if (_smallStep == 0) {
                // This is asked each frame while the small step is 0. Without the wait, the words
                // would open over a rod still on its way up.
                if (_host.isReadyToCast())
                    nextSmallStep();
                return;
            }
            playTalk({.lines = {{Window::scout_r, Text::Phase1_1_8_4}},
                      .exit =
                          [this] {
                              AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::In,
                                                       ArcadeTipsId::Basic_RodDirection)
                                  .send();
                              // The dim left from Phase1_8_2_msg is lifted by this step's exit,
                              // which `endTalk` reaches through `nextTutorialStep`.
                              endTalk();
                          },
                      .first = 1});
            return;
        case Phase1_10_2_msg:
            playMessages({{Window::elder_l, Text::Phase1_1_10_2_1}, {Window::elder_l, Text::Phase1_1_10_2_2}});
            return;
        default: return;
    }
}

void TutorialPlay::endTutorial_Phase1_Step(Step current) {
    using enum TutorialStep;
    // An exit takes down what its own step put up, or a dim that an earlier step began and several
    // shared: the one from Phase1_7_2_msg ends with Phase1_7_3_msg. A new message step under a
    // shared dim must not lift it before the last of them.
    switch (current) {
        case Phase1_1_2_tap:
            AppMobileTutorialUIMessage::sendMsg_HandOut();
            AppFishingPlayerRodSelectUIMessage::sendMsg_setupRevartCanvas(AppDef::RodType::Normal);
            break;
        case Phase1_3_1_msg:
            endHalfFade();
            // `endHalfFade` stands back while the start-up sequence runs; this request goes out in
            // either case.
            AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
            break;
        case Phase1_3_2_tap: AppMobileTutorialUIMessage::sendMsg_HandOut(); break;
        case Phase1_4_1_msg:
        case Phase1_6_3_msg:
        case Phase1_7_3_msg:
        case Phase1_8_4_msg:
        case Phase1_end_msg: endHalfFade(); break;
        case Phase1_5_2_reel:
            AppMobileTutorialUIMessage::sendMsg_HandOut();
            // Gives back the canvas that the words of the step before brought forward, whether the
            // reel was taken under the words or after them.
            reelButton(AppFishingReelButtonUIMessage::MsgType::RevartTutorialCanvas);
            endHalfFade();
            break;
        case Phase1_8_1_fish: showSeatUI(); break;
        case Phase1_8_3_tap:
            AppMobileTutorialUIMessage::sendMsg_HandOut();
            AppFishingPlayerRodSelectUIMessage::sendMsg_setupRevartCanvas(AppDef::RodType::Super);
            break;
        case Phase1_end:
            // The step raised after this exit does not last: `driveTutorial_Init` sets lesson 2's
            // own first step from the stage named here.
            _host.setTutorialStage(ArcadeStageId::tutorial2);
            _host.changeStateTutorialInit();
            break;
        default: break;
    }
}

// The lesson's second play: the great fish. Its end leaves for home as the skip button does.

void TutorialPlay::startTutorial_Phase2_Step(Step current) {
    using enum TutorialStep;
    // The talks are armed here. The entry of Phase2_2_2_tap is special, since the button's handler
    // can run it early, before the frame does.
    switch (current) {
        case Phase2_start:
        case Phase2_1_1_msg:
        case Phase2_2_1_msg:
        case Phase2_2_3_msg:
        case Phase2_3_1_msg: onSmallStep(); break;
        case Phase2_2_2_tap:
            // A press already made needs no hand and no words to ask for it.
            if (!_isSkillPressed)
                AppFishingSkillButtonUIMessage::sendMsg_setupSetHand();
            playerUI(AppPlayerUICtrlMessage::CtrlType::PausePlay);
            _host.setPlayerCtrl(true);
            AppFishingSkillButtonUIMessage(AppFishingSkillButtonUIMessage::MsgType::RequestPlayActivatedAnim).send();
            // The talk before this step closed with `endTalk` and left its dim and its pause on.
            // They go now, so that the skill can play out.
            endHalfFade();
            // REEL stays off until the last line of Phase2_2_3_msg turns it on again, so the great
            // fish cannot be reeled in before the words that ask for it.
            reelButton(AppFishingReelButtonUIMessage::MsgType::Disable);
            if (!_isSkillPressed)
                hintIn(Window::scout_r, Text::Phase2_2_1_2);
            break;
        case Phase2_end_msg:
            // A first play dims once more and passes on. The exit of Phase2_end_tips lifts that
            // dim, and the last step then leaves through `tutorialSkip`.
            if (!replayTutorialEnd()) {
                dimWithCounter();
                nextTutorialStep();
            }
            break;
        case Phase2_end_tips:
            AppTutorialCtrlMessage::sendMsg_setupTutorialHelpReed({HelpId::TipsMobile_002_ScreenO});
            nextTutorialStep();
            break;
        case Phase2_end: tutorialSkip(); break;
        default: break;
    }
}

void TutorialPlay::updateTutorial_Phase2_Step(Step current) {
    using enum TutorialStep;
    if (!_smallUpdateFlg)
        return;
    switch (current) {
        case Phase2_start:
            playTalk({.lines = {{Window::scout_r, Text::Phase2_start_1}},
                      .enter = [this] { dimWithCounter(); },
                      .exit = [this] { closeTalk(); }});
            return;
        case Phase2_1_1_msg:
            // Two waits come before the words. Small step 0 starts the set-up and the chapter
            // card, whose end gives 1; 1 shows the alert, whose end gives 2. The three lines then
            // take 2, 3 and 4, and 5 closes the talk.
            switch (playTalk({.lines = {{Window::scout_r, Text::Phase2_1_1_1},
                                        {Window::scout_r, Text::Phase2_1_1_2},
                                        {Window::scout_r, Text::Phase2_1_1_3}},
                              .enter = [this] { startHalfFade(true); },
                              .exit =
                                  [this] {
                                      closeTalkToPlay();
                                      showSeatUI();
                                      // Sent after the seat is shown, so that the skill buttons
                                      // are out of sight once the seat is back.
                                      playerUI(AppPlayerUICtrlMessage::CtrlType::HideSkillUI);
                                  },
                              .first = 2})) {
                case 0: tutorialStartUIStart(); break;
                case 1: AppAlertUICtrlMessage(AppAlertUICtrlMessage::AlertType::Great).send(); break;
                default: break;
            }
            return;
        case Phase2_2_1_msg:
            // The Scout speaks once the bite has been shown, in a running game: not before the hook cut-in has ended.
            if (_smallStep == 0 && std::exchange(_isHookShown, false))
                _smallStep = 1;
            // The words of which button to tap come with the hand, in the next step. The button is brought forward
            // after the words open, so that it stands in front of them: a press on it is the skill they ask for.
            if (playTalk({.lines = {{Window::scout_r, Text::Phase2_2_1_1}},
                          .enter = [this] { startHalfFade(true); },
                          .exit = [this] { endTalk(); },
                          .first = 1}) == 1)
                AppFishingSkillButtonUIMessage(AppFishingSkillButtonUIMessage::MsgType::SetTutorialCanvas).send();
            return;
        case Phase2_2_3_msg:
            // The wait after the blow is counted from the frame in which it starts, never from an earlier timer that
            // has long run out: the words come once the damage badge has been seen to the end.
            if (_smallStep == 1 && _preSmallStep == 1 && _tutorialWaitTimer.update())
                _smallStep = 2;
            // The damage animation raises 0 to 1, where the timer is started, and its end gives 2.
            // The lines take 2, 3 and 4, and `reelInLineSmallStep` has to name the last of them:
            // adding a line means moving it.
            switch (playTalk({.lines = {{Window::captain_r, Text::Phase2_2_3_1},
                                        {Window::scout_r, Text::Phase2_2_3_2},
                                        {Window::scout_r, Text::Phase2_2_3_3}},
                              .enter =
                                  [this] {
                                      AppFishingSkillButtonUIMessage::sendMsg_setupResumePause();
                                      startHalfFade(true);
                                  },
                              .exit = [this] { endWordsOfReelingIn(); },
                              .first = 2})) {
                case 1: _tutorialWaitTimer.initTimer(TutorialWaittimeCritical); break;
                case reelInLineSmallStep:
                    // The last words say to hold REEL. The button is brought forward after they open, so that it
                    // stands in front of them, and it takes a finger: the press is the hold they ask for.
                    reelButton(AppFishingReelButtonUIMessage::MsgType::Enable);
                    reelButton(AppFishingReelButtonUIMessage::MsgType::SetTutorialCanvas);
                    break;
                default: break;
            }
            return;
        case Phase2_3_1_msg:
            // With no wait before them, the lines start at 0. The fish are freed as the talk
            // opens, because the game is not paused under these words.
            playTalk({.lines = {{Window::scout_r, Text::Phase2_3_1_1},
                                {Window::elder_l, Text::Phase2_3_1_2},
                                {Window::elder_l, Text::Phase2_3_1_3},
                                {Window::scout_r, Text::Phase2_3_1_4}},
                      .enter =
                          [this] {
                              dimWithCounter();
                              _host.freeFish();
                          },
                      .exit =
                          [this] {
                              // Hidden while the dim still covers the water, before the fade is
                              // lifted.
                              hideRodsForTheEnd();
                              endHalfFade();
                              endTalk();
                          }});
            return;
        default: return;
    }
}

// Reached both by tapping the last line away and by pressing REEL under it. REEL is turned on
// again here because quick taps can carry the talk to its end without the last line's small step
// being taken, and the button would otherwise stay off.
void TutorialPlay::endWordsOfReelingIn() {
    endHalfFade();
    endTalk();
    reelButton(AppFishingReelButtonUIMessage::MsgType::Enable);
    reelButton(AppFishingReelButtonUIMessage::MsgType::RevartTutorialCanvas);
}

// The other steps lift their dims in their talks or in the next entry; the one begun by
// Phase2_end_msg is left for here.
void TutorialPlay::endTutorial_Phase2_Step(Step current) {
    if (current == Step::Phase2_end_tips)
        endHalfFade();
}

// The lessons of special time and of ultra stones. A first tutorial does not reach them: the second lesson ends it.

void TutorialPlay::startEndTips() {
    // Lessons 3 and 4 have no page in `getTutorialHelp`, so for them the list is empty and the
    // step is passed at once.
    const std::vector<HelpId> pages = getTutorialHelp(tutorial().getTutorialPhase());
    if (pages.empty())
        return nextTutorialStep();  // a help that will never show must not be waited for
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(pages, true, true);
}

// Lets the timer do what a tap does elsewhere. It runs while the small step stands at the parked
// value, and its end raises that value by one.
void TutorialPlay::waitTimerOnSmallStep() {
    if (_smallStep == phase3CheckSmallStep && _tutorialWaitTimer.update())
        _smallStep = phase3CheckSmallStep + 1;
}

// Shows something for a moment and then talks about it. Small step 0 dims, calls `show`, starts
// the timer and parks both counters at `phase3CheckSmallStep`, where there is nothing to take. The
// timer's end raises the small step by one, so the talk's `first` must be exactly that number, or
// its opening line is missed.
void TutorialPlay::showThenTalk(const std::function<void()>& show, const GuideTalk& talk) {
    waitTimerOnSmallStep();
    if (playTalk(talk) != 0)
        return;
    startHalfFade(true);
    show();
    _tutorialWaitTimer.initTimer(TutorialWaitTime);
    _smallStep = _preSmallStep = phase3CheckSmallStep;
}

void TutorialPlay::startTutorial_Phase3_Step(Step current) {
    using enum TutorialStep;
    // Control is taken away in the entry where fish could still be played under the words, and
    // given back by the talk's exit or by the next step that is played.
    switch (current) {
        case Phase3_start:
        case Phase3_1_1_msg:
        case Phase3_3_2_msg: onSmallStep(); break;
        case Phase3_1_2_play:
            playerUI(AppPlayerUICtrlMessage::CtrlType::ShowSkillUI);
            _host.setPlayerCtrl(true);
            break;
        case Phase3_2_1_msg:
        case Phase3_5_msg:
            _host.setPlayerCtrl(false);
            onSmallStep();
            break;
        case Phase3_4_play:
            // The small steps armed here count no lines: the update uses them as the states of its
            // wait for the end of the special time.
            _host.setPlayerCtrl(true);
            onSmallStep();
            break;
        case Phase3_end_msg:
            // The window's closing moves a first play on to the tips. The dim asked for here stays
            // until the exit of that step.
            if (!replayTutorialEnd()) {
                AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
                messageIn(Window::sage_l, Text::Phase3_end);
            }
            break;
        case Phase3_end_tips: startEndTips(); break;
        case Phase3_end:
            // No step is set: `driveTutorial_Init` finds lesson 4's first one by this stage.
            _host.setTutorialStage(ArcadeStageId::tutorial4);
            _host.changeStateTutorialInit();
            break;
        default: break;
    }
}

void TutorialPlay::updateTutorial_Phase3_Step(Step current) {
    using enum TutorialStep;
    if (!_smallUpdateFlg)
        return;
    switch (current) {
        case Phase3_start:
            playTalk({.lines = {{Window::sage_l, Text::Phase3_start_1}},
                      .enter =
                          [this] {
                              _host.setPlayerCtrl(false);
                              _host.pauseGame();
                              AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
                          },
                      .exit =
                          [this] {
                              endTalk();
                              // Undoes by hand what `enter` did by hand. `endHalfFade` would also
                              // change the medal counter, which was not faded here.
                              _host.resumeGame();
                              AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
                          }});
            return;
        case Phase3_1_1_msg:
            playChapterTalk({{Window::sage_l, Text::Phase3_1_1_1}, {Window::sage_l, Text::Phase3_1_1_3}},
                            [this] { closeTalk(); });
            return;
        case Phase3_2_1_msg:
            playTalk({.lines = {{Window::scout_r, Text::Phase3_2_1_1},
                                {Window::scout_r, Text::Phase3_2_1_2},
                                {Window::sage_l, Text::Phase3_2_1_3}},
                      .enter =
                          [this] {
                              startHalfFade(true);
                              // Brought forward after the dim is asked for. The step's exit gives
                              // the canvas back, so it stays in front for all three lines.
                              playerUI(AppPlayerUICtrlMessage::CtrlType::SetSpGaugeTutorialCanvas);
                          },
                      .exit = [this] { closeTalkToPlay(); }});
            return;
        case Phase3_3_2_msg:
            // The full gauge is shown alone first, and its canvas is given back as the words
            // begin, not at the end of the step.
            showThenTalk([] { playerUI(AppPlayerUICtrlMessage::CtrlType::SetSpGaugeMaxTutorialCanvas); },
                         {.lines = {{Window::captain_r, Text::Phase3_3_2_1}, {Window::sage_l, Text::Phase3_3_2_2}},
                          .enter = [] { playerUI(AppPlayerUICtrlMessage::CtrlType::RevartSpGaugeMaxTutorialCanvas); },
                          .exit = [this] { closeTalk(); },
                          .first = phase3CheckSmallStep + 1});
            return;
        case Phase3_4_play:
            // Each frame: once the special time of the lesson is over, wait for the seat to stop, then a moment.
            if (_smallStep == 0 && _host.isTutorialSpGaugeEnd()) {
                // The value 10 matches no branch below, so this update goes quiet while a skill is
                // still active. The fish's name-and-medal message then takes the lesson to
                // Phase3_5_msg instead.
                _smallStep = _host.isSkillActive() ? 10 : 1;
            } else if (_smallStep == 1) {
                // Repeated each frame until the host says that control is off for all, and the
                // timer starts after that.
                _host.setPlayerCtrl(false);
                if (_host.isAllPlayerCtrl(false)) {
                    _tutorialWaitTimer.initTimer(TutorialWaittimeSpGaugeEnd);
                    _smallStep = 2;
                }
            } else if (_smallStep == 2 && _tutorialWaitTimer.update()) {
                tutorial().setTutorialStep(Phase3_5_msg);
            }
            return;
        case Phase3_5_msg:
            playTalk({.lines = {{Window::sage_l, Text::Phase3_5_1_1}, {Window::sage_l, Text::Phase3_5_1_2}},
                      .enter =
                          [this] {
                              dimWithCounter();
                              _host.freeFish();
                          },
                      .exit = [this] { closeTalk(); }});
            return;
        default: return;
    }
}

void TutorialPlay::endTutorial_Phase3_Step(Step current) {
    // Two clean-ups: the gauge's canvas after its talk, and the dim that Phase3_end_msg began.
    // That dim left the medal counter alone, so it is not closed through `endHalfFade`.
    if (current == Step::Phase3_2_1_msg) {
        playerUI(AppPlayerUICtrlMessage::CtrlType::RevartSpGaugeTutorialCanvas);
    } else if (current == Step::Phase3_end_tips) {
        _host.resumeGame();
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    }
}

void TutorialPlay::startTutorial_Phase4_Step(Step current) {
    using enum TutorialStep;
    switch (current) {
        case Phase4_start:
        case Phase4_2_2_msg:
        case Phase4_3_2_msg:
        case Phase4_5_1_msg: onSmallStep(); break;
        case Phase4_1_1_msg:
            onSmallStep();
            tutorial().setFirstUltraSkill(false);
            break;
        case Phase4_1_2_play:
            playerUI(AppPlayerUICtrlMessage::CtrlType::ShowSkillUI);
            // Holds until Phase4_4_1_play takes it back, so between those two steps a fish can be
            // lost.
            AppMobileTutorialFishMessage::sendMsg_setup(AppMobileTutorialFishMessage::MsgType::FishEscape);
            break;
        // Control stays off through the stones and their talk, until Phase4_3_1_ultra gives it
        // back.
        case Phase4_2_1_stone: _host.setPlayerCtrl(false); break;
        case Phase4_2_3_allStone: playerUI(AppPlayerUICtrlMessage::CtrlType::AllUltraStoneGet); break;
        case Phase4_3_1_ultra: _host.setPlayerCtrl(true); break;
        case Phase4_4_1_play:
            AppMobileTutorialFishMessage::sendMsg_setup(AppMobileTutorialFishMessage::MsgType::FishNotEscape);
            break;
        case Phase4_end_msg:
            if (!replayTutorialEnd()) {
                AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
                messageIn(Window::elder_l, Text::Phase4_end);
            }
            break;
        case Phase4_end_tips: startEndTips(); break;
        case Phase4_end:
            // The step is moved past the lesson before the play is ended, so the manager is not
            // left standing at Phase4_end.
            nextTutorialStep();
            endLessonPlay();
            break;
        default: break;
    }
}

void TutorialPlay::updateTutorial_Phase4_Step(Step current) {
    using enum TutorialStep;
    if (!_smallUpdateFlg)
        return;
    switch (current) {
        case Phase4_start:
            playTalk({.lines = {{Window::elder_l, Text::Phase4_1_1_1}},
                      .enter =
                          [this] {
                              // The set-up has not been started yet at this point; the chapter
                              // talk of the next step starts it.
                              _host.setPlayerCtrl(false);
                              dimWithCounter();
                          },
                      .exit = [this] { closeTalk(); }});
            return;
        case Phase4_1_1_msg:
            playChapterTalk({{Window::elder_l, Text::Phase4_1_1_3},
                             {Window::elder_l, Text::Phase4_1_1_4},
                             {Window::elder_l, Text::Phase4_1_1_5}},
                            [this] { closeTalkToPlay(); });
            return;
        case Phase4_2_2_msg:
            // Small step 1 is a wait for the stone's effect. It is parked below as already taken,
            // so nothing opens until the effect has ended. The four lines then take 2 to 5, and 6
            // closes the talk.
            if (_smallStep == 1 && _host.takeUltraStoneGetEffectEnd())
                _smallStep = 2;
            if (playTalk({.lines = {{Window::scout_r, Text::Phase4_2_2_1},
                                    {Window::scout_r, Text::Phase4_2_2_2},
                                    {Window::scout_r, Text::Phase4_2_2_3},
                                    {Window::elder_l, Text::Phase4_2_2_4}},
                          .enter =
                              [this] {
                                  startHalfFade(true);
                                  playerUI(AppPlayerUICtrlMessage::CtrlType::SetUltraStoneBoardTutorialCanvas);
                              },
                          .exit =
                              [this] {
                                  closeTalk();
                                  // Unlike the other talks of this lesson, this one keeps the
                                  // player held: the next step shows the stones and asks for no
                                  // play.
                                  _host.setPlayerCtrl(false);
                              },
                          .first = 2}) == 0) {
                _host.setPlayerCtrl(false);
                _smallStep = _preSmallStep = 1;
            }
            return;
        case Phase4_3_2_msg:
            // The board is shown alone first, then the words come, in the manner of the full gauge
            // in lesson 3. Here the exit also returns control.
            showThenTalk(
                [] { playerUI(AppPlayerUICtrlMessage::CtrlType::SetUltraStoneBoardTutorialCanvas); },
                {.lines = {{Window::captain_r, Text::Phase4_3_2_1},
                           {Window::captain_r, Text::Phase4_3_2_2},
                           {Window::elder_l, Text::Phase4_3_2_3}},
                 .enter = [] { playerUI(AppPlayerUICtrlMessage::CtrlType::RevartUltraStoneBoardTutorialCanvas); },
                 .exit = [this] { closeTalkToPlay(); },
                 .first = phase3CheckSmallStep + 1});
            return;
        case Phase4_5_1_msg:
            playTalk({.lines = {{Window::elder_l, Text::Phase4_5_1_1}, {Window::elder_l, Text::Phase4_5_1_2}},
                      .enter = [this] { startHalfFade(true); },
                      .exit = [this] { closeTalkToPlay(); }});
            return;
        default: return;
    }
}

void TutorialPlay::endTutorial_Phase4_Step(Step current) {
    // The board's canvas is given back here and not in the talk, since it has to stay in front
    // until the last of the four lines is closed.
    if (current == Step::Phase4_2_2_msg)
        playerUI(AppPlayerUICtrlMessage::CtrlType::RevartUltraStoneBoardTutorialCanvas);
    else if (current == Step::Phase4_end_tips)
        endHalfFade();
}

// What the play tells the lesson.

void TutorialPlay::callbackTutorialMessage(AppMobileTutorialMessage& message) {
    if (!tutorial().isTutorialMode())
        return;
    // Dropped when no small steps are armed, so a late tap or animation cannot raise a counter
    // that the current step does not use.
    if (message.msgType == AppMobileTutorialMessage::MsgType::NextSmallStep && _smallUpdateFlg)
        nextSmallStep();
    else if (message.msgType == AppMobileTutorialMessage::MsgType::PheaseChange)
        setTutorial_Phase();
}

void TutorialPlay::callbackTutorialUIMessage(AppMobileTutorialUIMessage& message) {
    if (!tutorial().isTutorialMode())
        return;
    using enum AppMobileTutorialUIMessage::MsgType;
    switch (message.type) {
        // Closes the window and leaves the rest to the message this sends: its arrival below is
        // what moves the lesson on.
        case MessageTutorialPlay: AppMobileTutorialUIMessage::sendMsg_MessageOut(); break;
        case MessageTutorialSkip:
            tutorialSkip();
            AppMobileTutorialUIMessage::sendMsg_MessageOut();
            break;
        case MessageOut:
            // A hint's words leaving are no tap on a window.
            if (!_smallUpdateFlg && !message.isHint)
                nextTutorialStep();
            break;
        default: break;
    }
}

void TutorialPlay::callbackAppInGameStartUIMessageMessage(AppInGameStartUIMessage& message) {
    if (message.msgType != AppInGameStartUIMessage::MsgType::StateEnded)
        return;
    // Releases a chapter talk that waits at small step 0 for its card to end. The skip button is
    // brought in at the same moment, not before.
    AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::NextSmallStep);
    AppMobileTutorialSkipButtonUIMessage::sendMsg_MessageTutorialSkipIn();
}

void TutorialPlay::callbackAppUkiFishingMessage(AppUkiFishingMessage& message) {
    if (message.stateType != AppUkiFishingMessage::StateType::ReelClicked)
        return;
    // One press means different things from step to step. In the reel's own step it completes the
    // step, under the Sage's words it is noted, and under the Scout's last line it closes the
    // talk.
    if (isStep(Step::Phase1_5_2_reel)) {
        nextTutorialStep();
    } else if (isStep(Step::Phase1_6_1_get) && std::exchange(_isReelHandLate, false)) {
        // The hand that came late leaves as REEL is taken again, as the reel's step's own does.
        AppMobileReelHandUIMessage::sendMsg_HandOut();
    } else if (isStep(Step::Phase1_5_1_msg)) {
        // The press is noted and not acted on here: the update closes the words in its next turn,
        // once the first line has been reached.
        _isReelPressedInWords = true;
    } else if (isStep(Step::Phase2_2_3_msg) && _smallUpdateFlg && _preSmallStep == reelInLineSmallStep) {
        // Pressed under the Scout's words that say to hold REEL: the press closes them, the play runs on, and the
        // finger that stays on the button reels the great fish in.
        AppMobileTutorialUIMessage::sendMsg_MessageOut();
        endWordsOfReelingIn();
    }
}

void TutorialPlay::callbackUkiObjCtrl(AppUkiObjCtrlMessage& message) {
    if (!tutorial().isTutorialMode())
        return;
    // The seat makes its float when a rod has been chosen, and tells when the float has come down on the water.
    using enum AppUkiObjCtrlMessage::OrderType;
    // In lesson 1's first choice of rod the float moves the step itself. Phase1_8_3_tap runs on
    // small steps, so there the float raises the counter to 2 and the update leaves the step. On
    // other steps a new float is passed over.
    if (message.orderType == Create && isStep(Step::Phase1_1_2_tap))
        nextTutorialStep();
    else if (message.orderType == Create && isStep(Step::Phase1_8_3_tap))
        AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::NextSmallStep);
    else if (message.orderType == WaterLanding && isStep(Step::Phase1_3_2_tap))
        nextTutorialStep();
    else if (message.orderType == Create && message.playerIndex == 0 && isStep(Step::Phase2_1_2_play))
        // The rod for the great fish is taken: where to cast is hinted as in the first lesson.
        AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::In, ArcadeTipsId::Basic_RodDirection).send();
}

void TutorialPlay::callbackRodSelectUICtrlMessage(AppRodSelectUICtrlMessage& message) {
    // The seat swings its rod: the Scout's words of where to cast and the hint that came with them have been followed,
    // and they leave the water before the line flies through it.
    if (message.ctrlType == AppRodSelectUICtrlMessage::CtrlType::HideUI && message.playerIndex == 0 &&
        (isStep(Step::Phase1_9_1_freePlay) || isStep(Step::Phase2_1_2_play))) {
        AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
        AppMobileTutorialUIMessage::sendMsg_HintOut();
    }
}

void TutorialPlay::callbackAppHitFishMessage(AppFishStateMessage& message) {
    // A hit counts in this step alone, so fish hooked later in the lesson do not move it.
    if (message.state == AppFishStateMessage::State::Hit && isStep(Step::Phase2_1_2_play))
        nextTutorialStep();
}

void TutorialPlay::callbackAppMobileTutorialStepMessage(AppMobileTutorialStepMessage& message) {
    // The message carries the name of lesson 1's step, and lesson 2 hears the same one. There it
    // moves nothing: it is noted, and the Scout's talk waits for the note.
    if (message.step != Step::Phase1_4_2_fish_hit_wait)
        return;
    if (isStep(Step::Phase1_4_2_fish_hit_wait))
        nextTutorialStep();
    else if (isStep(Step::Phase2_2_1_msg))
        _isHookShown = true;
}

void TutorialPlay::callbackAppPlayUIAnimationEventMessage(AppPlayUIAnimationEventMessage& message) {
    using enum AppPlayUIAnimationEventMessage::MsgType;
    // An animation counts in the step that waits for it and is ignored elsewhere; the class name
    // of a caught fish closes a step in lessons 1 and 3. Phase3_4_play has a second way out here,
    // next to the timer in its update. Phase4_4_1_play waits for a catch with the ultra skill no
    // longer full, so catches before that leave the step alone.
    if (message.msgType == Pf_FishGetGeneric_ClassName &&
        (isStep(Step::Phase1_6_1_get) || isStep(Step::Phase3_1_2_play)))
        nextTutorialStep();
    else if (message.msgType == Pf_FishDamage && isStep(Step::Phase2_2_3_msg))
        AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::NextSmallStep);
    else if ((message.msgType == Pf_Mobile_SPGauge_Up_ScreenF && isStep(Step::Phase3_1_2_not_play)) ||
             (message.msgType == Pf_Mobile_SPGauge_Max_ScreenF && isStep(Step::Phase3_3_1_special)) ||
             (message.msgType == Pf_UltStn && isStep(Step::Phase4_2_1_stone)) ||
             (message.msgType == Pf_Mobile_UltraGauge_Max_ScreenF && isStep(Step::Phase4_2_3_allStone)))
        nextTutorialStep();
    else if (message.msgType == Pf_FishGetNameAndMedal && isStep(Step::Phase3_4_play) && _host.isTutorialSpGaugeEnd())
        tutorial().setTutorialStep(Step::Phase3_5_msg);
    else if (message.msgType == Pf_FishGetNameAndMedal && isStep(Step::Phase4_4_1_play) && !_host.isUltraSkillMax())
        nextTutorialStep();
}

void TutorialPlay::callbackSpGaugeUICtrlMessage(AppSpecialGaugeUICtrlMessage&) {
    // The kind of gauge message does not matter: the first one to arrive in this step is enough.
    if (isStep(Step::Phase3_2_2_sp))
        nextTutorialStep();
}

void TutorialPlay::callbackAppUserMedalUIStateMessage(AppUserMedalUIStateMessage& message) {
    if (message.stateType != AppUserMedalUIStateMessage::StateType::EffectEnd)
        return;
    if (isStep(Step::Phase1_7_1_medal)) {
        // Raises 0 to 1 without going through a message. The update then takes two more frames
        // before it moves the step.
        ++_smallStep;
    } else if (isStep(Step::Phase1_9_1_freePlay)) {
        // Moves twice, so the step after the free play is passed without its entry being run:
        // `startTutorial_Step` first looks again when both moves are done.
        nextTutorialStep();
        nextTutorialStep();
    } else if (isStep(Step::Phase2_2_4_play)) {
        nextTutorialStep();
    }
}

void TutorialPlay::callbackAppFishingSkillButtonUICtrlMessage(AppFishingSkillButtonUIMessage& message) {
    if (message.msgType != AppFishingSkillButtonUIMessage::MsgType::StateClicked)
        return;
    // Pressed under the Scout's words that ask for the skill: the press closes them and is the one that the next step
    // waits for.
    if (isStep(Step::Phase2_2_1_msg) && _smallUpdateFlg && _preSmallStep == 1) {
        AppMobileTutorialUIMessage::sendMsg_MessageOut();
        // The step is now Phase2_2_2_tap, so the same press goes on into the part below and
        // completes that step too. It ends in Phase2_2_3_msg, two steps on from where it was made.
        endTalk();
    }
    if (!isStep(Step::Phase2_2_2_tap))
        return;
    // A press that comes before the step has made its entry, under the words or in the frame that closed them, has it
    // made now, with no hand and no words to ask for what is done: the step is passed before the seat acts on the
    // press, so that its blow is the lesson's critical one, over a lifted fade.
    _isSkillPressed = true;
    // Does nothing when the frame has already made the entry. The flag is up for this call alone,
    // so that the hand and the words are left out just when the press came early.
    startTutorial_Step();
    _isSkillPressed = false;
    AppMobileTutorialUIMessage::sendMsg_HandOut();
    AppFishingSkillButtonUIMessage::sendMsg_setupRevartCanvas();
    nextTutorialStep();
}

void TutorialPlay::callbackTutorialHelpCtrlMessage(AppTutorialCtrlMessage& message) {
    if (message.ctrlType != AppTutorialCtrlMessage::CtrlType::TutorialHelpOutAnime)
        return;
    // The end pages of lessons 2 to 4 move the step as they leave. In lesson 1 the page is tied to
    // the small steps, and without them its leaving changes nothing.
    if (isStep(Step::Phase1_end_tips) && _smallUpdateFlg)
        nextSmallStep();
    else if (isStep(Step::Phase2_end_tips) || isStep(Step::Phase3_end_tips) || isStep(Step::Phase4_end_tips))
        nextTutorialStep();
}

void TutorialPlay::callbackTutorialSkipButtonUIMessage(AppMobileTutorialSkipButtonUIMessage& message) {
    if (message.type == AppMobileTutorialSkipButtonUIMessage::MsgType::SkipClick && tutorial().isTutorialMode())
        tutorialSkip();
}

void TutorialPlay::callbackUserMedalUICtrlMessage(AppUserMedalUICtrlMessage& message) {
    // Kept until Phase1_2_1_msg takes it: the update there looks for it each frame and clears it.
    if (message.ctrlType == AppUserMedalUICtrlMessage::CtrlType::EmphasizeEnd)
        _isEndEmphasize = true;
}

void TutorialPlay::callbackAlertUIStateMessage(AppAlertUIStateMessage& message) {
    // Raises small step 1 to 2 in Phase2_1_1_msg, where the first line waits behind the alert. The
    // other checks keep the same alert in ordinary play from touching a talk.
    if (message.alertState == AppAlertUIStateMessage::AlertState::Ended &&
        message.alertType == AppAlertUICtrlMessage::AlertType::Great && tutorial().isTutorialMode() &&
        isStep(Step::Phase2_1_1_msg) && _smallUpdateFlg)
        nextSmallStep();
}

}  // namespace tide

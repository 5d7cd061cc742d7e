#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "data/ids/help_id.h"
#include "data/ids/stage_ids.h"
#include "data/ids/system_ids.h"
#include "data/text/labels/text_game_tutorial.h"
#include "data/tutorial_step.h"
#include "engine/core/ref.h"
#include "framework/util/fw_timer.h"

namespace tide {

class TutorialPlayHost;
class TutorialManager;
struct GuideLine;
struct GuideTalk;
class AppFishStateMessage;
struct AppAlertUIStateMessage;
struct AppFishingSkillButtonUIMessage;
struct AppInGameStartUIMessage;
struct AppMobileTutorialMessage;
struct AppMobileTutorialSkipButtonUIMessage;
struct AppMobileTutorialStepMessage;
struct AppMobileTutorialUIMessage;
struct AppPlayUIAnimationEventMessage;
struct AppRodSelectUICtrlMessage;
struct AppSpecialGaugeUICtrlMessage;
struct AppTutorialCtrlMessage;
struct AppUkiFishingMessage;
struct AppUkiObjCtrlMessage;
struct AppUserMedalUICtrlMessage;
struct AppUserMedalUIStateMessage;

/// The stage of a lesson, and the step that it starts at, with and without its opening words.
struct TutorialLesson {
    ArcadeStageId stage;
    TutorialStep start;
    TutorialStep replayStart;
};
/// The lesson played on a stage, or null for any other stage.
const TutorialLesson* tutorialLessonOf(ArcadeStageId stage);

/// The script of the four lessons that are plays: numbered steps that show the guides' words over a half fade, point at
/// the controls, decide when the seat may cast and which shadows swim, and move on with the taps and the events of
/// the play. The stage manager owns it and runs it in its two tutorial states.
class TutorialPlay final : public Object {
public:
    enum class TutorialTips { Phase1_1, Phase1_2, Phase2, Phase3, Phase4, Count };

    static constexpr float TutorialWaitTime = 1.0f;
    static constexpr float TutorialWaittimeCritical = 0.8f;
    static constexpr float TutorialWaittimeSpGaugeEnd = 0.1f;

    explicit TutorialPlay(TutorialPlayHost& host);
    ~TutorialPlay() override;

    // The stage manager's two tutorial states.
    void driveTutorial_Init(int& phase);
    void driveTutorial_Normal();

    void nextTutorialStep();
    /// Leaves the lesson for home, recording the four lessons of plays as finished in a first tutorial.
    void tutorialSkip();
    /// The help pages of a lesson: one for each of the first two, none for the others.
    std::vector<HelpId> getTutorialHelp(TutorialPhase phase) const;

    // What the script stands at, for the driver and tests.
    int getSmallStep() const { return _smallStep; }
    bool isSmallUpdate() const { return _smallUpdateFlg; }
    int getStartUIStep() const { return _tutorialStartUIStep; }

private:
    TutorialManager& tutorial() const;
    TutorialStep step() const;
    bool isStep(TutorialStep value) const { return step() == value; }
    bool isTutorialReplay() const;
    void setTutorialHelp();
    void setTutorial_Phase();

    /// Starts the lesson's opening, run a stage a frame by `tutorialStartUIUpdate`: its chapter card, unless the first
    /// lesson comes back for its stronger rod, and its fish sent away and brought anew for the shadows it names.
    void tutorialStartUIStart() { _tutorialStartUIStep = 0; }
    void tutorialStartUIUpdate();
    void startTutorial_Step();
    void updateTutorial_Step();
    void endTutorial_Step();
    /// The step methods of the four lessons, in phase order; runs the current phase's.
    using PhaseSteps = std::array<void (TutorialPlay::*)(TutorialStep), 4>;
    void runPhaseStep(const PhaseSteps& methods, TutorialStep at);

    void startTutorial_Phase1_Step(TutorialStep step);
    void updateTutorial_Phase1_Step(TutorialStep step);
    void endTutorial_Phase1_Step(TutorialStep step);
    void startTutorial_Phase2_Step(TutorialStep step);
    void updateTutorial_Phase2_Step(TutorialStep step);
    void endTutorial_Phase2_Step(TutorialStep step);
    void startTutorial_Phase3_Step(TutorialStep step);
    void updateTutorial_Phase3_Step(TutorialStep step);
    void endTutorial_Phase3_Step(TutorialStep step);
    void startTutorial_Phase4_Step(TutorialStep step);
    void updateTutorial_Phase4_Step(TutorialStep step);
    void endTutorial_Phase4_Step(TutorialStep step);
    /// Shows the lesson's help pages at its end, or goes on at once when it has none.
    /// The words after the blow are read: the play runs on, and REEL, enabled now, goes back to its place.
    void endWordsOfReelingIn();
    void startEndTips();
    /// Waits on the small step 1 until the wait timer has run out, then goes to small step 2.
    void waitTimerOnSmallStep();
    /// A control brought forward alone over the half fade for a moment (small step 1), then a talk about it from small
    /// step 2.
    void showThenTalk(const std::function<void()>& show, const GuideTalk& talk);

    // Small steps: a script acts once on each, unless it acts every frame.
    void onSmallStep();
    void offSmallStep() { _smallUpdateFlg = false; }
    /// The small step to act on now, once; -1 when it has been acted on.
    int takeSmallStep();
    void nextSmallStep() { ++_smallStep; }

    void messageIn(TutorialWindowTypeId windowType, TextGameTutorial text);
    /// A guide's words of what the hand points at, up while it points and gone with it; they take no tap.
    void hintIn(TutorialWindowTypeId windowType, TextGameTutorial text);
    /// Takes the small step and plays the talk on it; returns the small step taken (-1 for none), for the beats of
    /// the step's own before the talk's first line.
    int playTalk(const GuideTalk& talk);
    /// One guide's line for each small step, then on to the next step of the lesson.
    void playMessages(std::initializer_list<GuideLine> lines);
    /// The end of a talk: the small steps stop and the lesson moves on.
    void endTalk();
    /// The end of a talk over a half fade: `endTalk`, then the fade lifts.
    void closeTalk();
    /// The end of a talk after which the seat plays: `closeTalk`, then the seat's controls come back.
    void closeTalkToPlay();
    /// The first words of a lesson, over the seat and a half fade. Small step 0 starts the lesson's opening, its
    /// chapter card and its fish; the card's end moves on to the words, from small step 1.
    void playChapterTalk(std::initializer_list<GuideLine> lines, std::function<void()> exit);
    void startHalfFade(bool isPause);
    void endHalfFade();
    void dimWithCounter();
    bool replayTutorialEnd();
    /// The play ends with the lesson, its seat's panels already gone.
    void endLessonPlay();
    void hideRodsForTheEnd();
    void showSeatUI();

    void callbackTutorialMessage(AppMobileTutorialMessage& message);
    void callbackTutorialUIMessage(AppMobileTutorialUIMessage& message);
    void callbackAppInGameStartUIMessageMessage(AppInGameStartUIMessage& message);
    void callbackAppUkiFishingMessage(AppUkiFishingMessage& message);
    void callbackUkiObjCtrl(AppUkiObjCtrlMessage& message);
    void callbackRodSelectUICtrlMessage(AppRodSelectUICtrlMessage& message);
    void callbackAppHitFishMessage(AppFishStateMessage& message);
    void callbackAppMobileTutorialStepMessage(AppMobileTutorialStepMessage& message);
    void callbackAppPlayUIAnimationEventMessage(AppPlayUIAnimationEventMessage& message);
    void callbackAppUserMedalUIStateMessage(AppUserMedalUIStateMessage& message);
    void callbackAppFishingSkillButtonUICtrlMessage(AppFishingSkillButtonUIMessage& message);
    void callbackTutorialHelpCtrlMessage(AppTutorialCtrlMessage& message);
    void callbackTutorialSkipButtonUIMessage(AppMobileTutorialSkipButtonUIMessage& message);
    void callbackUserMedalUICtrlMessage(AppUserMedalUICtrlMessage& message);
    void callbackAlertUIStateMessage(AppAlertUIStateMessage& message);
    void callbackSpGaugeUICtrlMessage(AppSpecialGaugeUICtrlMessage& message);

    TutorialPlayHost& _host;
    FwTimer _tutorialWaitTimer;
    bool _isEndEmphasize = false;
    bool _isHookShown = false;            ///< The hook cut-in of the great fish has ended.
    bool _isSkillPressed = false;         ///< The skill button was pressed before its step made its entry.
    bool _isReelPressedInWords = false;   ///< REEL was pressed under the Sage's words of the first bite.
    bool _isReelHeldPastItsStep = false;  ///< That finger stayed on REEL, and the reel's step passed with no hand.
    bool _isReelHandLate = false;         ///< The hand came to REEL after that finger lifted, with the fish still on.
    std::array<HelpId, toIndex(TutorialTips::Count)> _helpList{};
    int _tutorialStartUIStep = -1;
    TutorialStep _preTutorialStep = TutorialStep::Phase5_end;
    bool _smallUpdateFlg = false;
    int _smallStep = 0;
    int _preSmallStep = -1;
    static constexpr int phase3CheckSmallStep = 1;
    static constexpr int reelInLineSmallStep =
        4;  ///< The small step of the words after the blow that say to hold REEL.
};

}  // namespace tide

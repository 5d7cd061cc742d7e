#include <gmock/gmock.h>

#include "framework/app/fw_app_manager.h"
#include "messages/hud/medal_messages.h"
#include "messages/play/float_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "play/tutorial/tutorial_play.h"
#include "play/tutorial/tutorial_play_host.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

using Step = TutorialStep;
using testing::ElementsAre;

/// A play that does at once whatever the lesson asks, and remembers the stage and how it ended.
struct FakeStage final : TutorialPlayHost {
    // The play both reads and writes this through the host, so a change of lesson shows up here as
    // a new stage id.
    ArcadeStageId stage = ArcadeStageId::tutorial1;
    bool isEnded = false;
    int inits = 0;
    // A balance, not a total: pausing adds one and resuming takes one off, so 0 means every pause
    // has been matched by a resume.
    int pauses = 0;
    bool isCasting = false;

    ArcadeStageId getStageID() const override { return stage; }
    void setTutorialStage(ArcadeStageId next) override { stage = next; }
    void changeStateTutorialInit() override { ++inits; }
    void changeStateTutorialNormal() override {}
    void endTutorialPlay() override { isEnded = true; }
    void setPauseNG(bool) override {}
    // The queries that answer true let a step waiting on the mask, the fish or the rod go on at
    // its first check, which is why the tests need only a handful of frames.
    bool isEndMask() const override { return true; }
    void startStageClock() override {}
    void setPlayerCtrl(bool isControlled) override { isCasting = isControlled; }
    void pauseGame() override { ++pauses; }
    void resumeGame() override { --pauses; }
    void showSeatUI(bool) override {}
    void resetTutorialMedal() override {}
    void freeFish() override {}
    bool isFreeFish() const override { return true; }
    void delFishMng() override {}
    void createFishMng() override {}
    void resetAppearShadowClass() override {}
    void setAppearShadowClass(FishStageShadowId) override {}
    bool isFishManagerReady() const override { return true; }
    void startFish() override {}
    // Echoes the last setPlayerCtrl() call: after setPlayerCtrl(true), asking for true gives true
    // and asking for false gives false. Before any call, asking for false already gives true.
    bool isAllPlayerCtrl(bool isControlled) const override { return isCasting == isControlled; }
    bool isTutorialSpGaugeEnd() const override { return false; }
    bool isSkillActive() const override { return false; }
    bool isReadyToCast() const override { return true; }
    bool isReelHeld() const override { return false; }
    bool isUltraSkillMax() const override { return false; }
    bool takeUltraStoneGetEffectEnd() override { return true; }
};

// Derives from Object as well so that the fixture itself can be given as the owner of the message
// listener.
class TutorialPlayTest : public GameTest, public Object {
protected:
    void SetUp() override {
        // A failed boot is fatal here, so GoogleTest skips the test body rather than running it
        // with a null tutorial.
        ASSERT_TRUE(bootInto());
        root().safeAddComponent<AppSaveDataManager>();
        tutorial = root().safeAddComponent<TutorialManager>();
        tutorial->setTutorialMode(true);
        FwMessagingSystemManager::attachListener<AppMobileTutorialUIMessage>(
            {this, [this](auto& message) {
                 // Other types of this message are ignored, so the size of words counts the texts
                 // shown, not the messages sent.
                 if (message.type == AppMobileTutorialUIMessage::MsgType::MessageIn)
                     words.push_back(message.text);
             }});
    }

    /// Starts the play as its screen does, and runs its first frames.
    void start() {
        // One phase variable serves all three init calls, and it begins again at 0 whenever
        // start() is called.
        int phase = 0;
        for (int frame = 0; frame < 3; ++frame)
            play.driveTutorial_Init(phase);
        frames(2);
    }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            play.driveTutorial_Normal();
    }
    /// What the guides' window does when the player taps it.
    void tapWindow() {
        AppMobileTutorialUIMessage::sendMsg_MessageOut();
        AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::NextSmallStep);
        frames(2);
    }

    FakeStage stage;
    // Has to stay below stage: members are built in order of declaration, and the play takes the
    // stage in its constructor.
    TutorialPlay play{stage};
    Ref<TutorialManager> tutorial;
    std::vector<std::string> words;
};

TEST_F(TutorialPlayTest, TheCaptainOpensTheFirstLessonAndEachTapBringsHisNextWords) {
    start();
    ASSERT_EQ(tutorial->getTutorialStep(), Step::Phase1_start);
    EXPECT_EQ(stage.pauses, 1);
    EXPECT_THAT(words, ElementsAre("Ahoy, and welcome to Tidecast harbour! I'm the Captain. Tap anywhere to go on."));
    tapWindow();
    // The opening words plus one text for each of these two taps make the three expected below;
    // the third tap then leaves the script and lifts the pause.
    tapWindow();
    EXPECT_EQ(words.size(), 3u);
    EXPECT_EQ(tutorial->getTutorialStep(), Step::Phase1_start) << "taps in a script move only its small steps";
    tapWindow();
    EXPECT_EQ(tutorial->getTutorialStep(), Step::Phase1_1_1_msg);
    EXPECT_EQ(stage.pauses, 0);
    frames(6);
    EXPECT_EQ(play.getStartUIStep(), -1) << "the start sequence has brought the fish";
    EXPECT_FALSE(stage.isCasting) << "the seat casts only once the rods have been shown";
}

TEST_F(TutorialPlayTest, APaidCatchInTheFreePlayPassesOverTheStepAfterIt) {
    start();
    tutorial->setTutorialStep(Step::Phase1_9_1_freePlay);
    frames(2);
    AppUserMedalUIStateMessage::sendMsg_setupEffectEnd();
    // No frame runs after the message, so the step has to move while the message is being handled.
    EXPECT_EQ(tutorial->getTutorialStep(), Step::Phase1_10_1_msg);
}

TEST_F(TutorialPlayTest, TheEndOfTheFirstLessonBringsTheSecondOnTheSameScreen) {
    start();
    tutorial->setTutorialStep(Step::Phase1_end_msg);
    frames(6);
    EXPECT_EQ(stage.stage, ArcadeStageId::tutorial2);
    EXPECT_EQ(stage.inits, 1);
    EXPECT_EQ(tutorial->getTutorialPhase(), TutorialPhase::Phase2);
    EXPECT_FALSE(stage.isEnded);
}

TEST_F(TutorialPlayTest, SkippingOrEndingTheSecondLessonGoesHomeWithTheLessonsRecorded) {
    for (const bool isSkipped : {true, false}) {
        tutorial->initialize();
        // Assigns over the same object, so the play keeps its host while the flags and counters of
        // the previous pass are cleared; without this, isEnded would still be true in the second
        // pass.
        stage = {};
        start();
        if (isSkipped) {
            AppMobileTutorialSkipButtonUIMessage::sendMsg_MessageTutorialSkipClick();
        } else {
            tutorial->setTutorialStep(Step::Phase2_end_msg);
            frames(6);
        }
        EXPECT_TRUE(stage.isEnded) << isSkipped;
        EXPECT_EQ(tutorial->getTutorialStep(), Step::Phase5_start) << isSkipped;
        EXPECT_EQ(tutorial->getTutorialPhase(), TutorialPhase::Phase5) << isSkipped;
    }
}

TEST_F(TutorialPlayTest, AReplayStartsWithoutTheOpeningAndEndsAtTheLessonsLastWords) {
    // Must come before start(), because the replay flag decides the first step: Phase1_1_1_msg
    // here, Phase1_start otherwise.
    tutorial->setReplay(true);
    start();
    EXPECT_EQ(tutorial->getTutorialStep(), Step::Phase1_1_1_msg);
    tutorial->setTutorialStep(Step::Phase1_end_msg);
    frames(2);
    EXPECT_TRUE(stage.isEnded);
    // The same end step leads on to the second lesson in a normal run; in a replay it stays where
    // it is and the play ends.
    EXPECT_EQ(tutorial->getTutorialStep(), Step::Phase1_end_msg);
}

// The third and fourth lessons have no help pages of their own: their end goes on without waiting for one.
TEST_F(TutorialPlayTest, TheLaterLessonsEndWithoutWaitingForAHelpPage) {
    start();
    // The fake stage is still tutorial1 at this point, so the move to tutorial4 follows from the
    // step alone.
    tutorial->setTutorialStep(Step::Phase3_end_tips);
    frames(2);
    EXPECT_EQ(stage.stage, ArcadeStageId::tutorial4);
    EXPECT_EQ(stage.inits, 1);
    EXPECT_FALSE(stage.isEnded);

    tutorial->setTutorialStep(Step::Phase4_end_tips);
    frames(3);
    EXPECT_TRUE(stage.isEnded);
    EXPECT_EQ(tutorial->getTutorialStep(), Step::Phase5_start);
}

TEST_F(TutorialPlayTest, ThePointingStepsMoveOnWithTheFloat) {
    start();
    using Order = AppUkiObjCtrlMessage::OrderType;
    // The inner lambda copies order because it runs later, from the table, when the outer call's
    // parameter no longer exists.
    const auto floatOrder = [](Order order) { return [order] { AppUkiObjCtrlMessage(order, 0).send(); }; };
    const auto reel = [] { AppUkiFishingMessage(0, nullptr, AppUkiFishingMessage::StateType::ReelClicked).send(); };
    const struct {
        Step at;
        std::function<void()> event;
        Step next;
    } cases[] = {{Step::Phase1_1_2_tap, floatOrder(Order::Create), Step::Phase1_2_1_msg},
                 {Step::Phase1_3_2_tap, floatOrder(Order::WaterLanding), Step::Phase1_3_3_msg},
                 {Step::Phase1_5_2_reel, reel, Step::Phase1_5_3_pull},
                 {Step::Phase1_3_2_tap, floatOrder(Order::Create), Step::Phase1_3_2_tap}};
    // The last row is the negative case: at Phase1_3_2_tap a Create order leaves the step alone,
    // while WaterLanding in the second row moves it to Phase1_3_3_msg.
    for (const auto& c : cases) {
        tutorial->setTutorialStep(c.at);
        // Gives the play one frame at the new step before the event arrives; the result is then
        // read with no further frame.
        frames(1);
        c.event();
        EXPECT_EQ(tutorial->getTutorialStep(), c.next) << enumName(c.at);
    }
}

}  // namespace
}  // namespace tide

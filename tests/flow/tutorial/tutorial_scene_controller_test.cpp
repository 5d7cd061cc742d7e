#include <gmock/gmock.h>

#include "engine/core/problems.h"
#include "flow/tutorial/help_window_ui.h"
#include "flow/tutorial/tutorial_panels.h"
#include "flow/tutorial/tutorial_scene_controller.h"
#include "framework/app/fw_app_manager.h"
#include "framework/scene/fw_scene_director_base.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/flow_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/save_data.h"
#include "support/game_test.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

using Ctrl = AppTutorialCtrlMessage;
using State = AppTutorialStateMessage::State;
using testing::ElementsAre;
using testing::IsEmpty;

TIDE_ENUM(TutorialTestScreen, int32_t, HelpOnly = 120);

/// A screen of the tutorial scene alone.
class HelpOnlyDirector final : public FwSceneDirectorBase {
    void processLoad() override { loadScenes({"BuildScn_Tutorial"}); }
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override {
        if (const Ref<TutorialSceneController> tutorial = controller.as<TutorialSceneController>())
            global<Ref<TutorialSceneController>>() = tutorial;
    }
};

constexpr HelpId Basics = HelpId::TipsMobile_000_ScreenO;  // three pages
constexpr HelpId Missions = HelpId::TipsMobile_007_ScreenO;
constexpr HelpId Roulette = HelpId::TipsMobile_011_ScreenO;
constexpr HelpId NoPages = HelpId::Mobile_Home;  // a help that the tips dictionary does not know

class TutorialHelpTest : public GameTest, public Object {
protected:
    void SetUp() override {
        root().getSceneDirectorDef().add<HelpOnlyDirector>(TutorialTestScreen::HelpOnly);
        ASSERT_TRUE(bootInto(TutorialTestScreen::HelpOnly));
        root().safeAddComponent<AppSaveDataManager>();
        FwMessagingSystemManager::attachListener<AppTutorialStateMessage>(
            {this, [this](AppTutorialStateMessage& message) { answers.push_back(message.state); }});
        FwMessagingSystemManager::attachListener<Ctrl>({this, [this](Ctrl& message) {
                                                            if (message.ctrlType ==
                                                                Ctrl::CtrlType::TutorialHelpOutAnime)
                                                                ++pagesClosed;
                                                        }});
        ASSERT_TRUE(controller());
    }

    static Ref<TutorialSceneController> controller() { return global<Ref<TutorialSceneController>>(); }
    static Ref<HelpWindowUI> window() { return controller()->getTutorialHelpUI()->getHelpWindow(); }

    /// Runs until the window shows its pages, or fails.
    [[nodiscard]] bool waitForPages() {
        return runUntil([] { return window()->isStay(); }, 120);
    }
    void closePage() {
        AppHelpWindowCloseButtonMessage::sendMsg_setupClicked();
        runSeconds(0.6f);
    }

    std::vector<State> answers;
    int pagesClosed = 0;
};

TEST_F(TutorialHelpTest, ShowsASequenceUnderOnePauseAndAnswersOnceAtTheEnd) {
    Ctrl::sendMsg_setupTutorialHelpStart({Missions, Roulette, Basics});
    ASSERT_TRUE(waitForPages());
    EXPECT_TRUE(FwGameTime::isPause());
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Missions));
    EXPECT_FALSE(UISDDef::sd_isVisitedHelp(Roulette));  // marked only as its turn comes

    closePage();
    ASSERT_TRUE(waitForPages());
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Roulette));
    closePage();
    ASSERT_TRUE(waitForPages());
    EXPECT_EQ(window()->getPageCount(), 3);
    EXPECT_FALSE(window()->isCloseButtonShown());  // only the last page brings the close button
    EXPECT_THAT(answers, IsEmpty());

    closePage();
    EXPECT_FALSE(controller()->isShowingHelp());
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded));
    EXPECT_EQ(pagesClosed, 3);
}

TEST_F(TutorialHelpTest, RefusesWhatIsNotToBeShown) {
    UISDDef::sd_supplyHelp(Roulette);
    const struct {
        const char* what;
        std::vector<HelpId> ids;
        bool isForced;
        bool isShown;
        std::vector<State> answers;
    } cases[] = {
        {"nothing asked", {}, false, false, {}},
        {"an arcade help", {HelpId::ArcadeGame_RodSelect}, false, false, {}},
        {"a page already read", {Roulette}, false, false, {State::TutorialHelpCancel}},
        {"a page read, but forced", {Roulette}, true, true, {}},
    };
    for (const auto& c : cases) {
        answers.clear();
        Ctrl::sendMsg_setupTutorialHelpStart(c.ids, c.isForced);
        runFrames(5);
        EXPECT_EQ(controller()->isShowingHelp(), c.isShown) << c.what;
        EXPECT_EQ(FwGameTime::isPause(), c.isShown) << c.what;
        EXPECT_EQ(answers, c.answers) << c.what;
        if (c.isShown)
            closePage();
    }
}

TEST_F(TutorialHelpTest, APageMarkedReadWithoutShowingIsLaterRefused) {
    Ctrl::sendMsg_setupTutorialHelpReed({Basics, HelpId::TipsMobile_002_ScreenO});
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Basics));
    Ctrl::sendMsg_setupTutorialHelpStart(Basics);
    runFrames(5);
    EXPECT_FALSE(controller()->isShowingHelp());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpCancel));
}

TEST_F(TutorialHelpTest, AHelpWithoutPagesEndsAtOnceAndLetsTheGameRun) {
    Problems::setEcho(false);
    Ctrl::sendMsg_setupTutorialHelpStart({NoPages, Missions});
    runFrames(5);
    EXPECT_EQ(pagesClosed, 1);
    ASSERT_TRUE(waitForPages());  // the next help is not held up
    closePage();
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded));
    EXPECT_TRUE(AppOpenGameEndPopupMessage::isButtonEnable());

    Ctrl::sendMsg_setupTutorialHelpStart(NoPages, true);
    runFrames(5);
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded, State::TutorialHelpEnded));
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("Mobile_Home")));
}

TEST_F(TutorialHelpTest, ARequestWhileAPageShowsWaitsItsTurn) {
    Ctrl::sendMsg_setupTutorialHelpStart(Missions);
    ASSERT_TRUE(waitForPages());
    Ctrl::sendMsg_setupTutorialHelpStart(Roulette);
    runFrames(5);
    EXPECT_TRUE(window()->isStay());  // the first page stays up
    EXPECT_EQ(controller()->getQueuedHelpCount(), 1u);

    closePage();
    ASSERT_TRUE(waitForPages());
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Roulette));
    closePage();
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded));
}

}  // namespace
}  // namespace tide

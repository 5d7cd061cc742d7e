/*
 * Runs a game through changes of screen and checks what happens, in which order, and what is left
 * afterwards. Small directors registered by the fixture stand behind the test screens, and they
 * and the framework's messages write into one shared diary, so that calls and messages can be
 * compared as a single sequence. Each test boots into a screen first, then asks for changes and
 * looks at the diary, the current screen, the problems reported or the objects still alive. A
 * second shared flag lets a test decide when one screen counts as complete.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_asset_request.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/scene/fw_scene_director_base.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

using FwSysDef::SceneMask;
using testing::ElementsAre;

// Values count up from 100, so WithoutDirector is 102, the number its test expects in the problem
// text.
TIDE_ENUM(TestScreen, int32_t, TwoScenes = 100, MissingScene, WithoutDirector, Late);

/// What has happened, each with the state that the mask was in.
struct Diary : Object {
    std::vector<std::string> lines;

    // "closed" is what remains when the mask is neither moving nor at its end, so a line such as
    // "MaskInEnded closed" means the screen is covered at that moment.
    void note(std::string_view event) {
        const Ref<FwUIManager> ui = FwUIManager::Instance();
        lines.push_back(fmt::format("{} {}", event,
                                    ui->isDuringMask() ? "moving"
                                    : ui->isEndMask()  ? "open"
                                                       : "closed"));
    }
    void hear(FwSceneDirectorMessage& message) { note(enumName(message.msgType)); }
};

class TwoScenesDirector final : public FwSceneDirectorBase {
    // The arrival list in the tests expects the two controllers to connect in the order given
    // here.
    void processLoad() override { loadScenes({"BuildScn_FwPlain", "BuildScn_FwLocalizationTest"}); }
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override {
        global<Diary>().note(controller->getSceneObjectName());
    }
    // At this point the controllers are loaded but not yet ready; they become ready by the time
    // the base processInitialize returns. The two overrides pin down that order.
    void callbackLoadFinish() override {
        FwSceneDirectorBase::callbackLoadFinish();
        EXPECT_TRUE(isSceneControllerLoaded());
        EXPECT_FALSE(isSceneControllerReady());
    }
    void processInitialize() override {
        FwSceneDirectorBase::processInitialize();
        EXPECT_TRUE(isSceneControllerReady());
    }
    void release() override { global<Diary>().note("release"); }
};

class MissingSceneDirector final : public FwSceneDirectorBase {
    // The scene that does not exist comes first, so the load has to get past it to reach the one
    // that does.
    void processLoad() override { loadScenes({"BuildScn_Nowhere", "BuildScn_FwPlain"}); }
};

/// A screen whose panels come in only when the test says so.
class LateDirector final : public FwSceneDirectorBase {
public:
    // Kept as a global so that a test can set it without holding the director, which is created
    // during the change.
    struct Whole {
        bool is = false;
    };

private:
    // The "ready" line tells a test that the screen has reached the point where only
    // isReadyToUncover() or the time limit decides when the mask lifts.
    void callbackReadyBehindMask() override {
        FwSceneDirectorBase::callbackReadyBehindMask();
        global<Diary>().note("ready");
    }
    bool isReadyToUncover() const override { return global<Whole>().is; }
};

class ScreenChangeTest : public GameTest {
protected:
    // Directors are registered before any test boots, since bootInto() may already ask for one of
    // them. WithoutDirector gets no entry, and the test of a screen without a director depends on
    // that.
    ScreenChangeTest() {
        root().getSceneDirectorDef().add<TwoScenesDirector>(TestScreen::TwoScenes);
        root().getSceneDirectorDef().add<MissingSceneDirector>(TestScreen::MissingScene);
        root().getSceneDirectorDef().add<LateDirector>(TestScreen::Late);
        FwMessagingSystemManager::attachListener(&global<Diary>(), &Diary::hear);
    }

    static FwSceneDirectorInitParam screen(FwSceneDirectorType type, SceneMask mask = SceneMask::Black) {
        FwSceneDirectorInitParam param(type);
        param.setSceneMask(mask);
        return param;
    }
    // Hands over the lines and leaves the diary empty, so the next check sees only what came after
    // this call.
    static std::vector<std::string> takeDiary() { return std::exchange(global<Diary>().lines, {}); }
};

TEST_F(ScreenChangeTest, TheOldScreenGoesAndTheNewOneComesBehindTheMask) {
    ASSERT_TRUE(bootInto(TestScreen::TwoScenes));
    const std::vector<std::string> arrival{"CreatedDirector closed", "DirectorLoadStarted closed",
                                           "PlainController closed", "LocalizationTestController closed",
                                           "MaskOutStarted moving",  "MaskOutEnded open"};
    EXPECT_EQ(takeDiary(), arrival);

    ASSERT_TRUE(changeScreen(screen(TestScreen::TwoScenes, SceneMask::White)));
    // The old screen is released only after the mask has closed, and the new director is created
    // after that; from there on the lines equal those of a first arrival.
    std::vector<std::string> change{"RequestEndSceneDirector open", "MaskInStarted open", "MaskInEnded closed",
                                    "release closed"};
    change.insert(change.end(), arrival.begin(), arrival.end());
    EXPECT_EQ(takeDiary(), change);
    EXPECT_EQ(currentScreen(), "TwoScenes");
}

TEST_F(ScreenChangeTest, TheMaskLiftsOnceTheScreenBehindItIsWholeOrAfterAFewSeconds) {
    ASSERT_TRUE(bootInto(TestScreen::TwoScenes));
    const auto has = [](std::string_view line) { return std::ranges::count(global<Diary>().lines, line) > 0; };
    const auto hasLifted = [&] { return has("MaskOutStarted moving"); };
    for (const bool comesWhole : {true, false}) {
        global<LateDirector::Whole>().is = false;
        // Booting, and the change at the end of each round, also write "MaskOutStarted moving".
        // Without emptying the diary, hasLifted() would be true from the start.
        takeDiary();
        FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(screen(TestScreen::Late));
        ASSERT_TRUE(runUntil([&] { return has("ready closed"); }));
        runFrames(120);
        EXPECT_FALSE(hasLifted()) << comesWhole;
        global<LateDirector::Whole>().is = comesWhole;
        // Whole, it is uncovered at once; else after three seconds behind the mask, with what it has.
        runFrames(comesWhole ? 3 : 40);
        // At 60 frames a second the limit is 180 frames. The incomplete screen has waited 120 + 40
        // = 160 here and is still covered; the 30 frames below bring it to 190, past the limit.
        EXPECT_EQ(hasLifted(), comesWhole);
        runFrames(comesWhole ? 0 : 30);
        EXPECT_TRUE(hasLifted()) << comesWhole;
        ASSERT_TRUE(runUntilUncovered());
        ASSERT_TRUE(changeScreen(screen(TestScreen::TwoScenes)));
    }
}

TEST_F(ScreenChangeTest, TheStartingFadeNeverMoves) {
    ASSERT_TRUE(bootInto());
    takeDiary();
    ASSERT_TRUE(changeScreen(screen(SysSceneDirectorType::Sample, SceneMask::StartingFade)));
    // With a mask that moves, the second line would read "MaskOutStarted moving"; here the state
    // is already "open" when the uncovering starts.
    EXPECT_THAT(takeDiary(),
                testing::AllOf(testing::Contains("MaskInEnded closed"), testing::Contains("MaskOutStarted open")));
}

TEST_F(ScreenChangeTest, TheLastRequestWinsAndItsTransferTakesItsPlace) {
    ASSERT_TRUE(bootInto(SysSceneDirectorType::Sample));
    // No frame runs between this request and the next, so the second replaces it before the change
    // begins. The game ends on the second one's transfer target, Dummy, and Sample stays the
    // previous screen: neither TwoScenes nor LocalizationTest is recorded in between.
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(screen(TestScreen::TwoScenes));
    FwSceneDirectorInitParam second = screen(SysSceneDirectorType::LocalizationTest);
    second.setTransferSceneDirector(std::make_shared<FwSceneDirectorInitParam>(screen(SysSceneDirectorType::Dummy)));
    ASSERT_TRUE(changeScreen(second));
    EXPECT_TRUE(root().isCurrentDummySceneDirector());
    EXPECT_EQ(root().getPrevSceneDirectorType(), SysSceneDirectorType::Sample);
}

TEST_F(ScreenChangeTest, AHundredChangesLeaveNothingBehind) {
    ASSERT_TRUE(bootInto(TestScreen::TwoScenes));
    runSeconds(3);  // The pool of sound sources is filled over the first frames.
    // Counts objects, components and asset requests together, so a leak in one of them shows up as
    // a difference in the tuple.
    const auto census = [] {
        return std::tuple(World::get().countObjects(), World::get().findComponents<Component>(true).size(),
                          FwAASManager::Instance()->getRequestCount());
    };
    // The first change takes the tap effect's spare instance with it.
    ASSERT_TRUE(changeScreen(screen(TestScreen::TwoScenes)));
    const auto before = census();
    const FwSceneDirectorType round[] = {SysSceneDirectorType::Sample, SysSceneDirectorType::Dummy,
                                         SysSceneDirectorType::LocalizationTest, TestScreen::TwoScenes};
    // A hundred changes are 25 full rounds of four, and the last, index 99, lands on TwoScenes.
    // That is the screen the first count was taken on, so the two can be compared; a number of
    // changes not divisible by four would end on another screen.
    for (size_t change = 0; change < 100; ++change)
        ASSERT_TRUE(changeScreen(screen(round[change % std::size(round)]))) << change;
    EXPECT_EQ(census(), before);
}

TEST_F(ScreenChangeTest, AProtectedAssetSurvivesOneChange) {
    ASSERT_TRUE(bootInto(SysSceneDirectorType::LocalizationTest));
    const auto panel =
        FwAASManager::Instance()->startLoad("download/_res_/ui/localizationtest/prefabs/pf_localizationtest");
    FwSceneDirectorInitParam protecting = screen(SysSceneDirectorType::Dummy);
    // The list holds the last part of the asset's path, not the whole path. It belongs to this one
    // request, so the next change, which carries no list, destroys the asset.
    protecting.setTempDontDestroyPathList({"pf_localizationtest"});
    ASSERT_TRUE(changeScreen(protecting));
    EXPECT_FALSE(panel->isDestroyed());
    ASSERT_TRUE(changeScreen(screen(SysSceneDirectorType::Dummy)));
    EXPECT_TRUE(panel->isDestroyed());
}

TEST_F(ScreenChangeTest, ANewScreenStartsUnpaused) {
    ASSERT_TRUE(bootInto());
    const ScriptKind kinds[] = {ScriptKind::Scene, ScriptKind::UI};
    // Paused twice with no resume in between: the change has to clear both, not just undo one.
    FwGameTime::pauseGame(kinds);
    FwGameTime::pauseGame(kinds);
    ASSERT_TRUE(changeScreen(screen(SysSceneDirectorType::Sample)));
    EXPECT_FALSE(FwGameTime::isPause());
}

TEST_F(ScreenChangeTest, ASceneAskedForAsTheScreenEndsDoesNotHoldUpTheChange) {
    ASSERT_TRUE(bootInto(SysSceneDirectorType::Sample));
    // Sent with no frame run before the change is asked for, so the load is still pending when the
    // screen starts to end.
    FwSceneDirectorMessage::sendMsg_setupRequestSceneLoad("BuildScn_FwLocalizationTest");
    EXPECT_TRUE(changeScreen(screen(SysSceneDirectorType::Dummy, SceneMask::StartingFade)));
}

TEST_F(ScreenChangeTest, AMissingSceneIsNamedAndPassedOver) {
    Problems::setEcho(false);
    ASSERT_TRUE(bootInto(TestScreen::MissingScene));
    // The problem names the scene in lower case, unlike the name passed to loadScenes().
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("buildscn_nowhere")));
}

TEST_F(ScreenChangeTest, AScreenWithoutADirectorEndsTheGameWithAReason) {
    Problems::setEcho(false);
    ASSERT_TRUE(bootInto());
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(screen(TestScreen::WithoutDirector));
    // The game stops by itself instead of waiting behind the mask, leaving a failure text and
    // exactly one problem.
    EXPECT_TRUE(runUntil([&] { return !engine().isRunning(); }));
    EXPECT_NE(Application::failure(), "");
    EXPECT_THAT(Problems::take(), ElementsAre("screen 102 has no director"));
}

}  // namespace
}  // namespace tide

/*
 * Checks pausing by levels and the fixed time step. Both work through static game time calls,
 * whose effect is read from scripts and from the engine's clock.
 */
#include "framework/script/fw_script_base.h"
#include "support/script_test.h"

namespace tide {
namespace {

class GameTimeTest : public ScriptTest {};

constexpr ScriptKind DefaultKind[] = {ScriptKind::Default};

TEST_F(GameTimeTest, APauseHoldsOnlyWhatWasRunningUntilEveryLevelIsResumed) {
    const auto fish = spawn<FwScriptBase>();
    runFrames(1);
    FwGameTime::pauseGame(DefaultKind, 0.5f);
    // A second level on top of the first. The menu spawned afterwards is not held by either.
    FwGameTime::pauseGame(DefaultKind, 0);
    const auto menu = spawn<FwScriptBase>();
    runFrames(1);
    EXPECT_FALSE(menu->isPaused());

    FwGameTime::setTimeScale(2);
    // Removes the inner level, so the outer one's 0.5 applies and not the 2 set during the pause.
    FwGameTime::resumeGame();
    EXPECT_TRUE(fish->isPaused());
    EXPECT_EQ(Time::timeScale(), 0.5f);

    FwGameTime::resumeGameAll();
    EXPECT_FALSE(fish->isPaused());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameTimeTest, AFixedStepAppliesFromTheNextFrameAndFollowsTheTimeScale) {
    FwGameTime::setTimeScale(2);
    FwGameTime::fixDeltaTime(0.5f);
    EXPECT_FALSE(FwGameTime::isDeltaTimeFixed());
    runFrames(2);
    EXPECT_EQ(FwGameTime::getUnscaledDeltaTime(), 0.5f);
    // Two frames of 0.5 seconds at time scale 2 make 2.
    EXPECT_EQ(FwGameTime::getTime(), 2);
}

}  // namespace
}  // namespace tide

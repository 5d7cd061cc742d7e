#include "support/game_test.h"

#include "app/game.h"
#include "framework/app/fw_app_manager.h"

namespace tide {

GameTest::GameTest(const HeadlessOptions& options) : EngineTest(options) {
    startGame();
}

FwAppManager& GameTest::root() {
    return *FwAppManager::Instance();
}

testing::AssertionResult GameTest::bootInto(FwSceneDirectorType screen) {
    root().setSceneDirectorTypeForGameStart(screen);
    return runUntilUncovered();
}

testing::AssertionResult GameTest::runUntilUncovered() {
    constexpr int MaxFrames = 3600;
    if (runUntil([] { return !isScreenCovered(); }, MaxFrames))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "still loading: " << testing::PrintToString(stillLoading());
}

}  // namespace tide

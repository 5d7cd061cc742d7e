/*
 * Starts the game on top of the engine fixture and waits, with a limit on frames, for screens and
 * sounds to be ready.
 */
#include "support/game_test.h"

#include "app/game.h"
#include "data/sound/sound_acc.h"
#include "framework/app/fw_app_manager.h"

namespace tide {

GameTest::GameTest(const HeadlessOptions& options) : EngineTest(options) {
    startGame();
}

FwAppManager& GameTest::root() {
    return *FwAppManager::Instance();
}

testing::AssertionResult GameTest::bootInto(FwSceneDirectorType screen) {
    // Chosen before any frame of this call runs, so that the start of the game finds it.
    root().setSceneDirectorTypeForGameStart(screen);
    return runUntilUncovered();
}

testing::AssertionResult GameTest::runUntilUncovered() {
    constexpr int MaxFrames = 3600;
    if (runUntil([] { return !isScreenCovered(); }, MaxFrames))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "still loading: " << testing::PrintToString(stillLoading());
}

testing::AssertionResult GameTest::loadEverySound() {
    // Every sheet is requested first and the frames run afterwards, so one limit of 600 frames
    // covers them all.
    for (const MwSoundData::CueSheet sheet : MwSoundData::allCueSheets())
        MwSoundAcc::loadCueSheet(sheet);
    if (runUntil([] { return SoundAcc::isLoadFinish(); }, 600))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the cue sheets never loaded";
}

}  // namespace tide

#pragma once

#include <string_view>

#include "framework/scene/fw_scene_director_message.h"
#include "support/engine_test.h"

namespace tide {

class FwAppManager;

/// Runs the real game, headless, from its entry scene and the baked content.
class GameTest : public EngineTest {
protected:
    explicit GameTest(const HeadlessOptions& options = {});

    static FwAppManager& root();

    /// Boots straight into a screen, and runs until it is uncovered.
    [[nodiscard]] testing::AssertionResult bootInto(FwSceneDirectorType screen = SysSceneDirectorType::Dummy);
    /// Leaves the current screen as its own code would, and runs until the next is uncovered.
    template <std::derived_from<FwSceneDirectorInitParam> Param>
    [[nodiscard]] testing::AssertionResult changeScreen(const Param& next) {
        FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(next);
        runFrames();
        return runUntilUncovered();
    }
    /// A failure lists what is still loading.
    [[nodiscard]] testing::AssertionResult runUntilUncovered();
    /// Loads every cue sheet until the next change of screen, as a screen loads those of its widgets: for a widget
    /// tested on an empty screen, whose own screen would have loaded its sounds.
    [[nodiscard]] testing::AssertionResult loadEverySound();
};

}  // namespace tide

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game.h"
#include "drive/sight.h"
#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/desktop/virtual_pad.h"
#include "engine/platform/headless/temporary_folder.h"

namespace tide {
namespace {

/// The whole game in a window of the desktop, as a developer runs it: on the display when there is one, else in memory.
class DeveloperMenuWindow : public testing::Test {
protected:
    DeveloperMenuWindow() {
        if (!std::getenv("DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The test's window may never have the focus, without which a pad is not heard.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 0);
        resetGlobals();
    }
    ~DeveloperMenuWindow() override { resetGlobals(); }

    /// Runs frames until the menu's cursor is on this line.
    static bool runUntilChosen(Engine& engine, const std::string& line, int maxFrames = 60) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (drive::seesText("> " + line))
                return true;
            engine.runFrame();
        }
        return drive::seesText("> " + line);
    }
    /// A key goes down and, a frame later, up.
    static void pressKey(Engine& engine, const char* key) {
        VirtualPad::pressKey(key, true);
        engine.runFrame();
        VirtualPad::pressKey(key, false);
        engine.runFrame();
    }
    static void pressButton(Engine& engine, VirtualPad& pad, PadControl button) {
        pad.setButton(button, true);
        engine.runFrame();
        pad.setButton(button, false);
        engine.runFrame();
    }

    TemporaryFolder _dataFolder;
};

TEST_F(DeveloperMenuWindow, AnswersTheKeyboardAndThenAControllerInItsPlace) {
    DesktopPlatform desktop({_dataFolder.path(), {}, 640, 360});
    // The window is drawn in memory where there is no display, so it always opens: a failure to open is a fault.
    ASSERT_TRUE(desktop.window().error().empty()) << desktop.window().error();
    {
        Engine engine(desktop);
        startGame();
        ASSERT_TRUE(startOnScreen("DeveloperMenu"));
        ASSERT_TRUE(runUntilChosen(engine, "Starting", 1200)) << "the menu never came up";

        // The arrows choose a line and Z, the key of A, opens the page; X, the key of B, closes it.
        pressKey(engine, "Down");
        EXPECT_TRUE(runUntilChosen(engine, "Fishing Arcade"));
        pressKey(engine, "Z");
        EXPECT_TRUE(runUntilChosen(engine, "StageID: "));
        pressKey(engine, "X");
        EXPECT_TRUE(runUntilChosen(engine, "Fishing Arcade"));

        {
            // A controller plugged in takes over from the keyboard.
            VirtualPad pad;
            ASSERT_TRUE(pad.isAttached());
            engine.runFrame();
            pressButton(engine, pad, PadControl::Down);
            EXPECT_TRUE(runUntilChosen(engine, "Title"));
            pressKey(engine, "Down");
            EXPECT_TRUE(runUntilChosen(engine, "Title")) << "the keyboard is no pad while a controller is";
            pressButton(engine, pad, PadControl::Up);
            EXPECT_TRUE(runUntilChosen(engine, "Fishing Arcade"));
            pressButton(engine, pad, PadControl::South);
            EXPECT_TRUE(runUntilChosen(engine, "StageID: "));
            pressButton(engine, pad, PadControl::East);
            EXPECT_TRUE(runUntilChosen(engine, "Fishing Arcade"));
        }
        // Unplugged, the keyboard is the pad again.
        engine.runFrame();
        pressKey(engine, "Up");
        EXPECT_TRUE(runUntilChosen(engine, "Starting"));
        engine.quit();
    }
}

}  // namespace
}  // namespace tide

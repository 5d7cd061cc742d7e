#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/desktop/desktop_window.h"
#include "engine/platform/desktop/file_storage.h"
#include "engine/platform/desktop/virtual_pad.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/platform/stored_settings.h"

namespace tide {
namespace {

/// The keys that this frame's events pass on to the game, by name.
std::vector<std::string> keysHeard(DesktopWindow& window) {
    std::vector<std::string> keys;
    for (const WindowEvent& event : window.takeEvents()) {
        if (const auto* press = std::get_if<KeyPress>(&event))
            keys.emplace_back(enumName(press->key));
    }
    return keys;
}

void press(std::string_view key, bool withAlt = false) {
    VirtualPad::pressKey(key, true, withAlt);
    VirtualPad::pressKey(key, false, withAlt);
}

// F11 and Alt+Enter each switch between the window and the full screen, and the game hears neither; Enter alone stays
// the game's. The window shows the game's icon, and the next window opens as the last was left.
TEST(DesktopWindow, F11AndAltEnterSwitchTheFullScreenWhichTheNextStartKeeps) {
    // The window is drawn in memory: its keys and its flags are real all the same.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TemporaryFolder folder;
    FailureSwitches failures;
    FileStorage storage(folder.path(), failures);
    {
        StoredSettings remembered(storage);
        DesktopWindow window(320, 200, &remembered);
        ASSERT_TRUE(window.error().empty()) << window.error();
        EXPECT_TRUE(window.hasIcon());
        EXPECT_FALSE(window.isFullScreen());

        const struct {
            const char* key;
            bool withAlt;
            bool isFullScreen;
            std::vector<std::string> heard;
        } presses[] = {
            {"F11", false, true, {}},           {"F11", false, false, {}},   {"Return", true, true, {}},
            {"Return", false, true, {"Enter"}}, {"Return", true, false, {}}, {"F11", false, true, {}},
        };
        for (const auto& p : presses) {
            SCOPED_TRACE(std::string(p.withAlt ? "Alt+" : "") + p.key);
            press(p.key, p.withAlt);
            EXPECT_EQ(keysHeard(window), p.heard);
            EXPECT_EQ(window.isFullScreen(), p.isFullScreen);
        }
    }
    StoredSettings remembered(storage);
    EXPECT_EQ(remembered.get(DesktopWindow::FullScreenSetting), "true") << "kept on the disk at once";
    DesktopWindow window(320, 200, &remembered);
    EXPECT_TRUE(window.isFullScreen());
    press("F11");
    window.takeEvents();
    DesktopWindow next(320, 200, &remembered);
    EXPECT_FALSE(next.isFullScreen());
}

}  // namespace
}  // namespace tide

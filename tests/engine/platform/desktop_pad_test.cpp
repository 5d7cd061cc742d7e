#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/desktop/desktop_window.h"
#include "engine/platform/desktop/virtual_pad.h"

namespace tide {
namespace {

/// The first pad's controls that this frame's events set, as "control=value" in order.
std::vector<std::string> padChanges(DesktopWindow& window) {
    std::vector<std::string> changes;
    for (const WindowEvent& event : window.takeEvents()) {
        if (const auto* change = std::get_if<PadChange>(&event))
            changes.push_back(fmt::format("{}:{}={}", change->pad, static_cast<int>(change->control), change->value));
        else if (const auto* connection = std::get_if<PadConnection>(&event))
            changes.push_back(fmt::format("{}:{}", connection->pad, connection->isConnected ? "plugged" : "unplugged"));
    }
    return changes;
}

std::string control(PadControl control, float value, int pad = 0) {
    return fmt::format("{}:{}={}", pad, static_cast<int>(control), value);
}

class DesktopPad : public testing::Test {
protected:
    DesktopPad() {
        // The window is drawn in memory: the events are real all the same.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // A window in memory never has the focus, without which a pad is not heard.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 0);
    }
};

TEST_F(DesktopPad, TheKeyboardIsTheFirstPadUntilAControllerIsPluggedIn) {
    DesktopWindow window(320, 200);
    // The window is drawn in memory where there is no display, so it always opens: a failure to open is a fault.
    ASSERT_TRUE(window.error().empty()) << window.error();

    VirtualPad::pressKey("Z", true);
    VirtualPad::pressKey("Up", true);
    VirtualPad::pressKey("Z", false);
    VirtualPad::pressKey("Escape", true);
    EXPECT_THAT(padChanges(window), testing::ElementsAre(control(PadControl::South, 1), control(PadControl::Up, 1),
                                                         control(PadControl::South, 0)))
        << "Escape stays the back key";

    // A name being typed keeps its letters.
    window.setTextInput(true);
    VirtualPad::pressKey("X", true);
    EXPECT_THAT(padChanges(window), testing::ElementsAre(control(PadControl::Up, 0)));
    VirtualPad::pressKey("X", false);
    window.setTextInput(false);
    EXPECT_THAT(padChanges(window), testing::IsEmpty());

    {
        VirtualPad pad;
        ASSERT_TRUE(pad.isAttached());
        VirtualPad::pressKey("Down", true);
        EXPECT_THAT(padChanges(window), testing::Contains("0:plugged"));
        VirtualPad::pressKey("Down", false);
        pad.setButton(PadControl::East, true);
        EXPECT_THAT(padChanges(window), testing::ElementsAre(control(PadControl::East, 1)))
            << "the keyboard has given way to the pad";
        pad.setButton(PadControl::East, false);
        EXPECT_THAT(padChanges(window), testing::ElementsAre(control(PadControl::East, 0)));
    }
    EXPECT_THAT(padChanges(window), testing::Contains("0:unplugged"));
    VirtualPad::pressKey("C", true);
    EXPECT_THAT(padChanges(window), testing::ElementsAre(control(PadControl::West, 1)));
    VirtualPad::pressKey("C", false);
}

}  // namespace
}  // namespace tide

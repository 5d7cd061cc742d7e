#include <gmock/gmock.h>

#include "ui/ui_input_def.h"

namespace tide {
namespace {

using FwInputDef::Button;
using FwInputDef::PadStyle;
using UIInputDef::Control;

// A desktop's pad is a whole pad: its A decides and its arrows move, as on a console held in both hands. The touch
// screen's player has no style, and a pad of no style answers nothing that depends on how it is held.
TEST(UIInputDef, AWholePadDecidesAndMovesAndHasNoSideButtons) {
    const struct {
        Control control;
        PadStyle style;
        Button expected;
    } cases[] = {
        {Control::Decide, PadStyle::FullKey, Button::A},
        {Control::Cancel, PadStyle::FullKey, Button::B},
        {Control::Up, PadStyle::FullKey, Button::StickLUp | Button::Up},
        {Control::ZR, PadStyle::FullKey, Button::ZR},
        {Control::SL, PadStyle::FullKey, Button::None},
        {Control::Decide, PadStyle::Handheld, Button::A},
        {Control::Decide, PadStyle::JoyLeft, Button::Right},
        {Control::Decide, PadStyle::None, Button::None},
        {Control::Left, PadStyle::None, Button::None},
        {Control::BtnLeft, PadStyle::None, Button::Left},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIInputDef::buttonsOf(c.control, c.style), c.expected)
            << static_cast<int>(c.control) << " on " << enumName(c.style);
    }
}

}  // namespace
}  // namespace tide

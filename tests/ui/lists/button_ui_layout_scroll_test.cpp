/*
 * Drives the scrolling button list by pad and finger and checks what the player sees against what
 * the list reports. Three numberings must be kept apart: the content (a place in the names), the
 * row (a place in the window) and the button (the object that shows a content). makeList() opens
 * the list and records decisions and selections by content, lit() answers buttons, and nameInRow()
 * reads the name at a row. They agree at the top of the list and drift apart once it scrolls.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/menu_pad_test.h"
#include "ui/cursor/menu_cursor_ui.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/lists/button_ui_layout_scroll.h"

namespace tide {
namespace {

using testing::ElementsAre;

/// The shipped list of ten rows, over names "Name 0", "Name 1", ..., with an owner that hears every decision.
class ButtonUILayoutScrollTest : public MenuPadTest {
protected:
    static constexpr float Pitch = 86;         ///< A row of 76 and a gap of 10.
    static constexpr float FirstRowTop = 424;  ///< Canvas units: half the list's height, less its top margin.

    // Names and events go in before startIn(), and the helper returns only when the list takes
    // input.
    void makeList(int contentCount) {
        list = make<ButtonUILayoutScroll>("layouts/pad_widgets/layout_scroll");
        std::vector<std::string> names;
        for (int i = 0; i < contentCount; ++i)
            names.push_back(fmt::format("Name {}", i));
        ButtonUIScrollEvent events;
        events.setEventDecided({list, [this](Ref<ButtonUIBase>, int content, int) { decided.push_back(content); }});
        events.setEventSelected({list, [this](Ref<ButtonUIBase>, int content, int) { selected.push_back(content); }});
        list->initScript(std::move(names), std::move(events));
        list->startIn(0.02f);
        ASSERT_TRUE(runUntil([&] { return list->isSelecting(); }));
        runFrames(2);
        // Drops the selections reported while the list opened, so that a test sees only those its
        // own moves cause.
        selected.clear();
    }
    // Waits until any slide is over, since the next push is meant for a list that is selecting
    // again. The result is not checked here; a list that stays busy shows up in the test's own
    // expectations.
    void push(PadControl control) {
        pushPad(control);
        runUntil([&] { return list->isSelecting(); }, 10);
    }
    std::vector<int> lit() const {
        std::vector<int> buttons;
        for (int i = 0; i < list->getButtonCount(); ++i) {
            // Buttons that are not of the cursor kind cast to null and are passed over.
            const auto* button = typeCast<CursorButtonUI>(list->getButtonUI(i).get());
            if (button && button->isSelected())
                buttons.push_back(i);
        }
        return buttons;
    }
    /// Where a row of the window stands, in pixels.
    Vec2 rowOnScreen(int row) const { return at(0, FirstRowTop - 38 - Pitch * static_cast<float>(row)); }
    /// The name that the player reads in a row: the button whose middle stands there.
    std::string nameInRow(int row) const {
        // Two pixels of tolerance are far below the pitch of 86, so a button matches one row at
        // most. Row 3, for example, has its middle at 424 - 38 - 258 = 128 above the canvas
        // centre, which is pixel 578.
        for (const ReachableButton& button : reachableButtons()) {
            if (std::abs(button.center.y - rowOnScreen(row).y) < 2)
                return button.text;
        }
        return "";
    }
    // Both the pair and the single arrow must be active; a list whose whole pair is hidden shows
    // neither.
    bool isArrowShown(int arrow) const {
        const Ref<MenuSelectArrowUI> arrows = list->object().getComponentInChildren<MenuSelectArrowUI>();
        return arrows && arrows->isSceneObjectActive() &&
               arrows->object().find(fmt::format("Arrow{}", arrow))->isActive();
    }

    Ref<ButtonUILayoutScroll> list;
    std::vector<int> decided, selected;
};

TEST_F(ButtonUILayoutScrollTest, AShortListHasNoArrowsGoesRoundAtOnceAndEnds) {
    makeList(3);
    EXPECT_FALSE(list->isScrollEnable());
    EXPECT_FALSE(isArrowShown(0) || isArrowShown(1));
    EXPECT_THAT(lit(), ElementsAre(0));
    push(PadControl::Down);
    push(PadControl::Down);
    EXPECT_EQ(list->getCurrentContentIndex(), 2);
    push(PadControl::Down);
    EXPECT_EQ(list->getCurrentContentIndex(), 0);
    EXPECT_THAT(lit(), ElementsAre(0));
    // The third push wraps from the last content to the first and is reported like any other move.
    EXPECT_THAT(selected, ElementsAre(1, 2, 0));

    pushPad(PadControl::South);
    ASSERT_TRUE(runUntil([&] { return list->isDecided(); }));
    EXPECT_THAT(decided, ElementsAre(0));
    list->cancelDecided();
    EXPECT_TRUE(list->isSelecting());

    EXPECT_FALSE(list->isEnd());
    list->startOut();
    EXPECT_TRUE(runUntil([&] { return list->isEnd(); })) << "an owner that waits for the end sees it";
}

TEST_F(ButtonUILayoutScrollTest, ALongListSlidesARowAtTheEdgeAndJumpsRoundAtItsEnds) {
    makeList(15);
    EXPECT_TRUE(list->isScrollEnable());
    EXPECT_FALSE(isArrowShown(0));
    EXPECT_TRUE(isArrowShown(1));
    for (int i = 0; i < 8; ++i)
        push(PadControl::Down);
    EXPECT_EQ(nameInRow(8), "Name 8");
    EXPECT_THAT(lit(), ElementsAre(8));
    // The upper arrow is shown although row 0 still holds "Name 0": the cursor has left the first
    // content, but the window has not moved yet.
    EXPECT_TRUE(isArrowShown(0));

    // From row 8 the rows slide up by one in 0.05 s, and the cursor stays on row 8.
    pushPad(PadControl::Down);
    EXPECT_FALSE(list->isSelecting());
    // 0.05 s is three frames at 60 a second, so a limit of 4 leaves one to spare.
    ASSERT_TRUE(runUntil([&] { return list->isSelecting(); }, 4));
    EXPECT_EQ(list->getCurrentContentIndex(), 9);
    EXPECT_EQ(nameInRow(8), "Name 9");
    EXPECT_EQ(nameInRow(0), "Name 1");
    EXPECT_THAT(lit(), ElementsAre(9));
    for (int i = 0; i < 4; ++i)
        push(PadControl::Down);
    EXPECT_EQ(nameInRow(8), "Name 13") << "the window has reached the end of the list";
    // With "Name 14" already in the last row there is nothing left to slide, so the cursor itself
    // steps from row 8 to row 9.
    push(PadControl::Down);
    EXPECT_EQ(nameInRow(9), "Name 14");
    EXPECT_FALSE(isArrowShown(1));

    push(PadControl::Down);
    EXPECT_EQ(list->getCurrentContentIndex(), 0);
    EXPECT_EQ(nameInRow(0), "Name 0");
    EXPECT_THAT(lit(), ElementsAre(0));
    push(PadControl::Up);
    EXPECT_EQ(list->getCurrentContentIndex(), 14) << "up on the first goes to the last, on the last row";
    EXPECT_EQ(nameInRow(9), "Name 14");
    // Row 9 is lit by button 10, so the list keeps more buttons than its ten rows and a button's
    // index cannot serve as its row.
    EXPECT_THAT(lit(), ElementsAre(10));
}

// Once the window has scrolled, a button's place among the buttons is no longer the content it shows.
TEST_F(ButtonUILayoutScrollTest, AFingerDecidesTheNameUnderItAndThePadGoesOnFromThere) {
    makeList(15);
    // Eight pushes reach row 8 and three more slide the window, so row 0 holds "Name 3" and row 3
    // holds "Name 6".
    for (int i = 0; i < 11; ++i)
        push(PadControl::Down);
    ASSERT_EQ(nameInRow(3), "Name 6");

    tap(rowOnScreen(3));
    ASSERT_TRUE(runUntil([&] { return list->isDecided(); }));
    EXPECT_THAT(decided, ElementsAre(6));
    EXPECT_EQ(list->getCurrentContentIndex(), 6);
    list->cancelDecided();

    // The pad goes on from the touched content 6 to 7, one row down, and not from content 11 where
    // the pad had left the cursor.
    push(PadControl::Down);
    EXPECT_EQ(list->getCurrentContentIndex(), 7);
    EXPECT_EQ(nameInRow(4), "Name 7");
    EXPECT_EQ(lit().size(), 1u) << "one row is lit after a touch and a pad move";
    EXPECT_THAT(lit(), ElementsAre(list->getSelectButtonUIIndex()));
}

TEST_F(ButtonUILayoutScrollTest, AHeldDirectionRepeatsAfterATenthOfASecondTwiceOver) {
    makeList(15);
    holdPad(PadControl::Down);
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 30; ++frame) {
        // The index is read after holdPad(), so the step made by the push itself is not counted.
        // The repeats fall near frames 12, 18, 24 and 30, which keeps the cursor above row 8,
        // where a slide would upset the pace.
        const int before = list->getCurrentContentIndex();
        runFrames(1);
        if (list->getCurrentContentIndex() != before)
            stepFrames.push_back(frame);
    }
    releasePad(PadControl::Down);
    // After the push, 0.2 s and then every 0.1 s.
    ASSERT_GE(stepFrames.size(), 3u);
    EXPECT_NEAR(stepFrames[0], 12, 1);
    EXPECT_NEAR(stepFrames[1] - stepFrames[0], 6, 1);
    EXPECT_NEAR(stepFrames[2] - stepFrames[1], 6, 1);
}

}  // namespace
}  // namespace tide

/*
 * Drives a scrolling button list by pad and touch and checks which content each row shows, where
 * the cursor stands and what the owner is told. The list reuses a fixed pool of buttons, so two
 * numberings run side by side: getCurrentButtonIndex gives a content, while getCurrentSelectIndex
 * and getButtonUI deal in pool slots. The owner's callbacks record what they receive, and the
 * helpers rebuild the visible window from button positions and that record. Tests on the fixture's
 * list call makeList first; the pad reaches the list through updateButtonSelecting, which push and
 * frames call.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "support/menu_pad_test.h"
#include "ui/cursor/menu_cursor_ui.h"
#include "ui/lists/button_ui_scroll.h"

namespace tide {
namespace {

using ScrollEvent = ButtonUIScroll::ScrollEvent;
using testing::ElementsAre;

/// A list of contents from its shipped layout, with an owner that writes each content's number on its button and
/// reads the pad once a frame.
class ButtonUIScrollTest : public MenuPadTest {
protected:
    static constexpr float Spacing = 85;
    static constexpr float TopMargin = 55;
    static constexpr float ListTop = 0;  ///< The list hangs from its top edge, at the canvas's centre.

    // The pool holds dispMaxCount + 2 * marginCount buttons. The defaults give 7 + 2 * 2 = 11, the
    // slot count that the loops in the helpers and tests are written for, so another window or
    // margin needs those loops changed too.
    void makeList(int contentCount, int dispMaxCount = 7, int marginCount = 2) {
        list = make<ButtonUIScroll>("layouts/pad_widgets/button_scroll", [&](ButtonUIScroll& fresh) {
            const Ref<ButtonUIScroll> owner(&fresh);
            fresh.initScript(dispMaxCount, marginCount, Spacing, TopMargin,
                             {owner, [this](Ref<ButtonUIBase>, int content) { selects.push_back(content); }},
                             {owner, [this](Ref<ButtonUIBase>, int content) { clicks.push_back(content); }},
                             {owner,
                              [this](Ref<ButtonUIBase> button, int content) {
                                  // Keyed by button and not by content: when a button is seated
                                  // again its old entry is overwritten, so the map holds what each
                                  // button shows now.
                                  shown[button.get()] = content;
                                  updates.push_back(content);
                                  button->setButtonName(fmt::format("Content {}", content));
                              }},
                             {owner, [this](ScrollEvent event) { events.push_back(event); }},
                             {owner, [this](Ref<ButtonUIBase>) { ++buttonsMade; }});
        });
        list->changeContentCount(contentCount, false);
        list->startIn();
        ASSERT_TRUE(runUntil([&] { return list->isSelecting(); }));
        // Dropped so that a test counts only what its own input causes, not what the list reports
        // while it is filled and comes in.
        clearReports();
    }
    void clearReports() {
        selects.clear();
        clicks.clear();
        updates.clear();
        events.clear();
    }
    /// Frames, in each of which the owner reads the pad after the list has run.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            runFrames(1);
            list->updateButtonSelecting();
        }
    }
    void push(PadControl control) {
        pushPad(control, [&] { list->updateButtonSelecting(); });
    }
    /// Pushes and lets the move finish.
    void step(PadControl control, int times = 1) {
        // Each push waits until the list is selecting again, so the given number of pushes makes
        // that many separate moves even when some of them slide.
        for (int i = 0; i < times; ++i) {
            push(control);
            ASSERT_TRUE(runUntil([&] { return list->isSelecting(); }));
        }
    }
    /// The content whose button stands in that row of the window, from the button's place and what it was told to
    /// show; -1 when no button stands there.
    int contentInRow(int row) const {
        // Rows hang downwards from the top margin: row 0 is at -55 and row 6 at -55 - 85 * 6 =
        // -565. The half unit of tolerance absorbs rounding and is far too small to reach a
        // neighbouring row.
        const float height = -TopMargin - Spacing * static_cast<float>(row);
        for (int slot = 0; slot < 11; ++slot) {
            const Ref<ButtonUIBase> button = list->getButtonUI(slot);
            // An active button that was never given a content makes shown.at throw, so it cannot
            // pass for an empty row.
            if (button && button->isSceneObjectActive() && std::abs(button->getLocalPosition().y - height) < 0.5f)
                return shown.at(button.get());
        }
        return -1;
    }
    std::vector<int> window(int rows = 7) const {
        std::vector<int> contents;
        for (int row = 0; row < rows; ++row)
            contents.push_back(contentInRow(row));
        return contents;
    }
    Vec2 rowOnScreen(int row) const { return at(0, ListTop - TopMargin - Spacing * static_cast<float>(row)); }
    const CursorButtonUI* selectedButton() const {
        return typeCast<CursorButtonUI>(list->getButtonUI(list->getCurrentSelectIndex()).get());
    }
    // Counts over the whole pool, spare buttons included, so a cursor left behind on a row that
    // has slid out of the window is counted as well.
    int cursorsShown() const {
        int count = 0;
        for (int slot = 0; slot < 11; ++slot) {
            const auto* button = typeCast<CursorButtonUI>(list->getButtonUI(slot).get());
            count += button && button->isSelected();
        }
        return count;
    }

    Ref<ButtonUIScroll> list;
    std::map<const ButtonUIBase*, int> shown;
    std::vector<int> selects, clicks, updates;
    std::vector<ScrollEvent> events;
    int buttonsMade = 0;
};

TEST_F(ButtonUIScrollTest, ThePadStepsInsideTheWindowAndThenSlidesTheContentsUnderTheCursor) {
    makeList(20);
    EXPECT_EQ(buttonsMade, 11);
    EXPECT_THAT(window(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(cursorsShown(), 1);

    step(PadControl::Down, 6);
    EXPECT_EQ(list->getCurrentButtonIndex(), 6);
    EXPECT_THAT(events, ElementsAre()) << "a move inside the window slides nothing";
    EXPECT_THAT(selects, ElementsAre(1, 2, 3, 4, 5, 6));

    // Each further step slides one row in 0.1 s, and the cursor stays on the last row. The spare buttons below cover
    // the first two; from the third on the topmost button comes round to the bottom, first with content 11.
    for (int expected = 7; expected <= 9; ++expected) {
        clearReports();
        push(PadControl::Down);
        // Three frames are 0.05 s at 60 frames a second, half of the slide, so the list must still
        // be busy here. The eight more allowed below leave room beyond the 0.1 s.
        frames(3);
        EXPECT_FALSE(list->isSelecting()) << "still sliding to " << expected;
        ASSERT_TRUE(runUntil([&] { return list->isSelecting(); }, 8));
        EXPECT_THAT(events, ElementsAre(ScrollEvent::ScrollNextStart, ScrollEvent::ScrollEnd));
        EXPECT_THAT(selects, ElementsAre(expected));
        EXPECT_EQ(contentInRow(6), expected);
        EXPECT_EQ(contentInRow(0), expected - 6);
        EXPECT_EQ(updates, expected < 9 ? std::vector<int>{} : std::vector<int>{11});
    }
    ASSERT_TRUE(selectedButton());
    EXPECT_TRUE(selectedButton()->isSelected());
    EXPECT_EQ(cursorsShown(), 1) << "one row wears the cursor";
    // Twenty contents in seven rows leave 20 - 7 = 13 rows to scroll, and content 3 is now at the
    // top, hence 3 / 13.
    EXPECT_FLOAT_EQ(list->calcCurrentScrollRate(), 3.f / 13);

    // Up moves inside the window back to the top row, and then slides back.
    step(PadControl::Up, 7);
    // Six of the seven pushes climb from content 9 to content 3 in the top row; the seventh slides
    // the window by one, so it begins at 2.
    EXPECT_THAT(window(), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(list->getCurrentButtonIndex(), 2);
}

TEST_F(ButtonUIScrollTest, APushPastEitherEndGoesRoundButAHeldDirectionStops) {
    // Twenty contents overflow the seven rows and have to slide; five fit, so their window stays
    // put and its last two rows are empty, which contentInRow gives as -1.
    const struct {
        int contents;
        int frames;  ///< Frames that the slide round takes, at most.
        std::vector<int> lastWindow;
    } cases[] = {{20, 20, {13, 14, 15, 16, 17, 18, 19}}, {5, 2, {0, 1, 2, 3, 4, -1, -1}}};
    for (const auto& c : cases) {
        makeList(c.contents);
        step(PadControl::Up);
        EXPECT_EQ(list->getCurrentButtonIndex(), c.contents - 1) << c.contents;
        EXPECT_THAT(window(), testing::ElementsAreArray(c.lastWindow)) << c.contents;
        // Going round is reported as a scroll even for the five contents that do not move, and the
        // direction is that of the push: Up from the first content is a Prev scroll although the
        // window jumps forward.
        EXPECT_THAT(events, ElementsAre(ScrollEvent::ScrollPrevStart, ScrollEvent::ScrollEnd)) << c.contents;

        clearReports();
        push(PadControl::Down);
        EXPECT_TRUE(runUntil([&] { return list->isSelecting(); }, c.frames)) << c.contents;
        EXPECT_EQ(list->getCurrentButtonIndex(), 0) << c.contents;
        EXPECT_EQ(list->getCurrentSelectIndex(), 0) << c.contents;
        EXPECT_THAT(window(5), ElementsAre(0, 1, 2, 3, 4)) << c.contents;
        EXPECT_THAT(events, ElementsAre(ScrollEvent::ScrollNextStart, ScrollEvent::ScrollEnd)) << c.contents;
        // Only the content where the cursor lands is reported, none of those passed on the way.
        EXPECT_THAT(selects, ElementsAre(0)) << c.contents;
        EXPECT_EQ(cursorsShown(), 1) << c.contents;

        // Held, the cursor runs to the end of the list and stays there.
        holdPad(PadControl::Down);
        list->updateButtonSelecting();
        // Six seconds are ample for nineteen repeats, so a list that went round while held would
        // have left the last content again.
        frames(360);
        releasePad(PadControl::Down);
        runFrames(10);
        EXPECT_EQ(list->getCurrentButtonIndex(), c.contents - 1) << c.contents;
        EXPECT_EQ(cursorsShown(), 1) << c.contents;
        list->object().destroy();
        // The map is keyed by address, and the next list's buttons may be given addresses that
        // these ones had. Stale entries would then answer for buttons that were never updated.
        shown.clear();
        runFrames(2);
    }
}

TEST_F(ButtonUIScrollTest, AHeldDirectionRepeatsEverFaster) {
    makeList(20, 7, 2);
    holdPad(PadControl::Down);
    // This read takes the push itself, before the loop starts to count, so the first recorded
    // frame belongs to the first repeat.
    list->updateButtonSelecting();
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 90; ++frame) {
        const int before = list->getCurrentButtonIndex();
        frames(1);
        if (list->getCurrentButtonIndex() != before)
            stepFrames.push_back(frame);
    }
    // 0.4 s, then 0.3125, 0.225, 0.1375 and 0.05 s apart; a step inside the window takes the list a frame.
    ASSERT_GE(stepFrames.size(), 4u);
    // Each gap is the delay in frames plus the one frame of the step: 0.4 * 60 + 1 = 25, 0.3125 *
    // 60 + 1 is about 20, then about 15 and 10. These four repeats reach content 5 at most, still
    // inside the window, so no slide lengthens them.
    EXPECT_NEAR(stepFrames[0], 25, 2);
    EXPECT_NEAR(stepFrames[1] - stepFrames[0], 20, 2);
    EXPECT_NEAR(stepFrames[2] - stepFrames[1], 15, 2);
    EXPECT_NEAR(stepFrames[3] - stepFrames[2], 10, 2);
}

// The buttons are seated again as the list scrolls, so a button's own number is no content index once it has.
TEST_F(ButtonUIScrollTest, AFingerSelectsAndClicksTheContentUnderItAfterTheListHasScrolled) {
    makeList(20);
    step(PadControl::Down, 15);
    ASSERT_THAT(window(), ElementsAre(9, 10, 11, 12, 13, 14, 15));

    clearReports();
    // Row 3 of a window that begins at 9 holds content 9 + 3 = 12.
    tap(rowOnScreen(3));
    runFrames(1);
    EXPECT_EQ(list->getCurrentButtonIndex(), 12);
    EXPECT_THAT(clicks, ElementsAre(12));
    EXPECT_THAT(selects, ElementsAre(12));
    EXPECT_THAT(window(), ElementsAre(9, 10, 11, 12, 13, 14, 15)) << "touching a shown row does not scroll";
    EXPECT_EQ(cursorsShown(), 1);

    EXPECT_EQ(list->decideButton(), 12);
    ASSERT_TRUE(runUntil([&] { return list->isDecided(); }));
    list->cancelDecided();
    EXPECT_TRUE(runUntil([&] { return list->isSelecting(); }));
    step(PadControl::Down);
    EXPECT_EQ(list->getCurrentButtonIndex(), 13) << "the pad goes on from where the finger left the cursor";
    EXPECT_EQ(cursorsShown(), 1);
}

TEST_F(ButtonUIScrollTest, AListThatDoesNotScrollOrHasNothingReportsNoScrollAndDecidesNothing) {
    makeList(5);
    EXPECT_FALSE(list->isScrollEnable());
    // Five contents in seven rows would give a negative scroll range, 5 - 7 = -2; the rate is 0
    // instead.
    EXPECT_EQ(list->calcCurrentScrollRate(), 0);
    for (int slot = 5; slot < 11; ++slot)
        EXPECT_TRUE(list->getButtonUI(slot)->isEnd()) << slot;

    list->changeContentCount(0, false);
    // Cleared after the count has changed, so the next check sees only what startIn reports.
    clearReports();
    list->startIn();
    EXPECT_THAT(selects, ElementsAre()) << "an empty list reports no selection";
    ASSERT_TRUE(runUntil([&] { return list->isSelecting(); }));
    EXPECT_EQ(list->calcCurrentScrollRate(), 0);
    EXPECT_EQ(list->decideButton(), -1);
    EXPECT_FALSE(list->isDecided());
    push(PadControl::Down);
    list->forceCurrentSelect(true);
    EXPECT_THAT(selects, ElementsAre());
}

TEST_F(ButtonUIScrollTest, DecidingPushesTheSelectedButtonUnlessItIsTonedDownAndOutEndsEveryButton) {
    makeList(8);
    step(PadControl::Down, 2);
    list->getButtonUI(list->getCurrentSelectIndex())->toneDown();
    // A refused decision gives -1 and leaves the list selecting, so the player can still move on.
    EXPECT_EQ(list->decideButton(), -1);
    EXPECT_TRUE(list->isSelecting());
    list->getButtonUI(list->getCurrentSelectIndex())->toneUp();
    EXPECT_EQ(list->decideButton(), 2);
    EXPECT_FALSE(list->isSelecting());
    // Pushed while the press may still be playing: the list has to ignore the pad from the
    // decision on, not just once isDecided holds.
    push(PadControl::Down);
    ASSERT_TRUE(runUntil([&] { return list->isDecided(); }));
    EXPECT_EQ(list->getCurrentButtonIndex(), 2) << "the pad does not move a decided list";

    list->startOut();
    EXPECT_TRUE(runUntil([&] { return list->isEnd(); }));
}

TEST_F(ButtonUIScrollTest, ANewCountCanKeepTheWindowAndSelectionWithoutSlides) {
    makeList(20);
    step(PadControl::Down, 9);
    // One step back puts the cursor on row 5, away from the edge. A window worked out afresh from
    // the selection alone could then differ from the one that must be kept.
    step(PadControl::Up, 1);
    ASSERT_THAT(window(), ElementsAre(3, 4, 5, 6, 7, 8, 9));
    ASSERT_EQ(list->getCurrentButtonIndex(), 8);
    clearReports();
    list->changeContentCount(20, true);
    EXPECT_THAT(window(), ElementsAre(3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(list->getCurrentButtonIndex(), 8);
    EXPECT_THAT(events, ElementsAre());

    list->changeContentCount(20, false);
    EXPECT_THAT(window(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list->getCurrentButtonIndex(), 0);
}

TEST_F(ButtonUIScrollTest, ACountGivenBeforeTheListHasLoadedIsTakenUpWhenItHas) {
    // The setup callback gives the count, the selection and the start before the list has loaded,
    // so the list must hold on to them until its buttons exist.
    const auto early = make<ButtonUIScroll>("layouts/pad_widgets/button_scroll", [](ButtonUIScroll& fresh) {
        fresh.initScript(7, 1, Spacing, TopMargin, {}, {}, {}, {});
        fresh.changeContentCount(3, true);
        fresh.forceSelect(2, true);
        fresh.startIn();
    });
    EXPECT_EQ(early->getContentCount(), 3);
    EXPECT_FALSE(early->isScrollEnable());
    EXPECT_TRUE(early->getButtonUI(2)->isSceneObjectActive());
    EXPECT_FALSE(early->getButtonUI(3)->isSceneObjectActive());
}

TEST(ButtonUIScrollRules, TheShiftSeatsEveryContentAndIndexesWrapIntoRange) {
    // The shift is the content in the topmost pooled button: scrollIndex - margin, kept between 0
    // and contents - (shown + 2 * margin). Index 3 gives 3 - 2 = 1; index 13 gives 11, cut to 20 -
    // 11 = 9; ten contents fit in eleven buttons, so nothing shifts.
    const struct {
        int scrollIndex, margin, contents, shown, expected;
    } shifts[] = {{0, 2, 20, 7, 0}, {2, 2, 20, 7, 0}, {3, 2, 20, 7, 1}, {13, 2, 20, 7, 9}, {3, 2, 10, 7, 0}};
    for (const auto& c : shifts)
        EXPECT_EQ(ButtonUIScroll::calcShiftCount(c.scrollIndex, c.margin, c.contents, c.shown), c.expected)
            << c.scrollIndex << " of " << c.contents;
    // Indexes wrap in both directions and by more than one round, as 12 of 5 gives 2. With no
    // contents there is nothing to wrap into, and the answer is -1.
    const struct {
        int index, contents, expected;
    } wraps[] = {{-1, 5, 4}, {5, 5, 0}, {12, 5, 2}, {3, 5, 3}, {0, 0, -1}};
    for (const auto& c : wraps)
        EXPECT_EQ(ButtonUIScroll::adjustButtonIndex(c.index, c.contents), c.expected)
            << c.index << " of " << c.contents;
}

}  // namespace
}  // namespace tide

/*
 * Plays the developers' pages and menus with a simulated pad and compares the text they show and
 * the callbacks they make. Each push goes into Input, a frame is run so that FwInputManager can
 * read it, and only then is the page or menu updated. Pages time a held direction by the game's
 * clock, while FwDebugMenu counts its updates, so the number of frames run and the number of
 * update calls both matter.
 */
#include <gmock/gmock.h>

#include "debug/menu/fw_debug_menu.h"
#include "debug/menu/fw_debug_page.h"
#include "engine/input/input.h"
#include "framework/input/fw_input_manager.h"
#include "support/script_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The first pad, as the developers' menus read it.
class DebugMenus : public ScriptTest {
protected:
    DebugMenus() {
        // The input manager must exist and have run before the first push, since the pages and
        // menus get the pad through it.
        spawn<FwInputManager>();
        runFrames(2);
    }

    /// Goes down or up, and lets a frame read it.
    void hold(PadControl control, bool isDown = true) {
        // As the engine starts each frame before it hands the frame's events on.
        Input::beginFrame();
        // Pad 0 is the first pad. A control that is down has the value 1 and a released one 0.
        Input::handle(PadChange{0, control, isDown ? 1.0f : 0.0f});
        runFrames(1);
    }
    void release(PadControl control) { hold(control, false); }
    /// A push and its release, with `update` called in the frame of each, as an owner does.
    template <class Menu>
    void press(Menu& menu, PadControl control) {
        hold(control);
        menu.update();
        // The menu has to see the release as well, or the next press of the same control would
        // look like a hold.
        release(control);
        menu.update();
    }
    /// Holds a control for that many frames, updating each; answers how many moves that made.
    template <class Menu>
    void holdFor(Menu& menu, PadControl control, int frames) {
        hold(control);
        menu.update();
        // Starts at 1 because the update after the push already counts as the first frame. The
        // update after the release comes on top. Callers find the number of moves by comparing the
        // menu's index before and after.
        for (int frame = 1; frame < frames; ++frame) {
            runFrames(1);
            menu.update();
        }
        release(control);
        menu.update();
    }

    // Every line, the last one too, must end in a newline, as the next start is taken from the
    // newline found. Empty contents give no lines.
    static std::vector<std::string> lines(const std::string& contents) {
        std::vector<std::string> result;
        for (size_t start = 0; start < contents.size();) {
            const size_t end = contents.find('\n', start);
            result.push_back(contents.substr(start, end - start));
            start = end + 1;
        }
        return result;
    }
};

// A page that notes each callback, so that a test can tell a reported decision or change from one
// that only shows in the text.
class RecordingPage final : public FwDeveloperPage {
public:
    // The items are named Item0, Item1 and so on, each with three values and starting at 0.
    // Without a count the page is empty until a test gives it items of its own.
    explicit RecordingPage(std::string title, int itemCount = 0) : FwDeveloperPage(std::move(title)) {
        std::vector<FwDebugPageItem> items;
        for (int item = 0; item < itemCount; ++item)
            items.emplace_back("Item" + std::to_string(item), 3, 0);
        setPageItems(std::move(items));
        // The callbacks hold a bare pointer to this page and are kept by the page itself, so it
        // must stay at its address. Sub-pages do so by being passed on in a unique_ptr.
        setOnItemDecided(Callback<void(int)>::unowned([this](int index) { decided.push_back(index); }));
        setOnItemValueChanged(
            Callback<void(int, int)>::unowned([this](int index, int value) { changed.emplace_back(index, value); }));
    }

    std::vector<int> decided;
    std::vector<std::pair<int, int>> changed;
};

TEST_F(DebugMenus, APageOfMoreThanSeventeenItemsScrollsWithTheCursorAndWrapsWithIt) {
    RecordingPage page("Long", 18);
    page.update();
    std::vector<std::string> shown = lines(page.createPageContents());
    ASSERT_EQ(shown.size(), 19u) << "17 items between two arrows";
    EXPECT_EQ(shown.front(), "   \u3000↑");
    EXPECT_EQ(shown[1], "<color=#FFA75B>> Item0: 0</color>");
    EXPECT_EQ(shown.back(), "   \u3000↓");

    // From the first item, up wraps to Item17. The window of 17 lines then begins at 18 - 17 = 1,
    // which puts Item1 below the upper arrow and Item17 in the last line.
    press(page, PadControl::Up);
    shown = lines(page.createPageContents());
    EXPECT_EQ(shown[1], "  Item1: 0") << "the window at its last place";
    EXPECT_EQ(shown[17], "<color=#FFA75B>> Item17: 0</color>");

    press(page, PadControl::Down);
    shown = lines(page.createPageContents());
    EXPECT_EQ(shown[1], "<color=#FFA75B>> Item0: 0</color>") << "back to the top, window and all";

    RecordingPage fits("Short", 17);
    fits.update();
    EXPECT_EQ(lines(fits.createPageContents()).size(), 17u) << "no arrows";
}

TEST_F(DebugMenus, AHeldDirectionRepeatsAfterAPauseThenFaster) {
    RecordingPage page("Long", 18);
    page.update();
    // 0.4 s, then every 0.09 s, by the game's clock at 60 frames a second.
    const struct { int frames, moves; } cases[] = {{1, 1}, {21, 1}, {27, 2}, {33, 3}, {38, 4}};
    for (const auto& c : cases) {
        // The runs continue from one another and make 1 + 1 + 2 + 3 + 4 = 11 moves. That stays
        // below 18 items, so the cursor never wraps and the difference of the indexes is the
        // number of moves. At 60 frames a second 0.4 s is 24 frames and 0.09 s is 5.4, so the
        // repeats come at about frames 25, 31 and 36.
        const int before = page.getItemIndex();
        holdFor(page, PadControl::Down, c.frames);
        EXPECT_EQ(page.getItemIndex() - before, c.moves) << c.frames << " frames";
        page.update();
    }
}

TEST_F(DebugMenus, SubPagesOpenOnDecideAndOneCancelClosesEveryLevel) {
    auto inner = std::make_unique<RecordingPage>("Inner", 2);
    auto middle = std::make_unique<RecordingPage>("Middle");
    // Each page is moved into the item that opens it, so top ends up owning both. These pointers
    // remain good for looking at the pages as long as top lives.
    RecordingPage* innerPage = inner.get();
    RecordingPage* middlePage = middle.get();
    {
        std::vector<FwDebugPageItem> items;
        items.emplace_back("Deeper", std::move(inner));
        middle->setPageItems(std::move(items));
    }
    RecordingPage top("Top");
    {
        std::vector<FwDebugPageItem> items;
        items.emplace_back("Open", std::move(middle));
        // Five values allow 0 to 4, so the starting value 9 is brought down to the 4 shown below.
        items.emplace_back("Plain", 5, 9);
        top.setPageItems(std::move(items));
    }
    top.update();
    EXPECT_THAT(lines(top.createPageContents()),
                ElementsAre("<color=#FFA75B>> Open</color> <color=#00BFFF>>></color>", "  Plain: 4"));

    press(top, PadControl::Right);
    press(top, PadControl::Left);
    EXPECT_THAT(top.changed, ElementsAre(std::pair(0, 0))) << "right passes over a page's item; left reports it";

    press(top, PadControl::South);
    press(top, PadControl::South);
    press(top, PadControl::South);
    EXPECT_EQ(top.getPageTitle(), "Top > Middle > Inner");
    press(top, PadControl::South);
    // The decision reaches the callback of the page that owns the item, and only once, while top
    // also counts as decided from two levels above.
    EXPECT_THAT(innerPage->decided, ElementsAre(0));
    EXPECT_TRUE(top.isDecided());
    EXPECT_THAT(lines(top.createPageContents()), ElementsAre("<color=#FFA75B>> Item0: 0</color>", "  Item1: 0"));

    press(top, PadControl::East);
    EXPECT_EQ(top.getPageTitle(), "Top") << "a decided page, and the one above it, close on one cancel";
    EXPECT_FALSE(top.isDecided());
    press(top, PadControl::South);
    EXPECT_EQ(top.getPageTitle(), "Top > Middle") << "reopened as it was left";
    // The reopened page can be used at once: it is back at choosing an item and not still decided.
    EXPECT_TRUE(middlePage->checkCurrentState(FwDebugPage::State::ItemSelect));
}

// A menu whose lines spell out their index and value, so that the state can be read from the text.
// It records decisions only; the other hooks must be there but do nothing.
class LineMenu final : public FwDebugMenu {
public:
    // The list gives the number of values for each line and not the starting values: every line
    // begins at 0.
    LineMenu(int lineCount, std::vector<int> values) : FwDebugMenu("Lines", lineCount, values) {}

    std::vector<std::pair<int, int>> decided;

protected:
    std::string createMenuString(int menuIdx, int menuVal) override {
        return "Line" + std::to_string(menuIdx) + "=" + std::to_string(menuVal);
    }
    void callbackDecide(int menuIdx, int menuVal) override { decided.emplace_back(menuIdx, menuVal); }
    void callbackCancel(int) override {}
    void lateUpdateMenuIndex(int) override {}
};

// With no lines or no items there is nothing to decide: the menus once read past their empty lists.
TEST_F(DebugMenus, AMenuOrPageWithNothingInItDecidesNothing) {
    RecordingPage empty("Empty");
    empty.update();
    press(empty, PadControl::Down);
    press(empty, PadControl::South);
    EXPECT_TRUE(empty.decided.empty());
    EXPECT_FALSE(empty.isDecided());
    EXPECT_EQ(empty.createPageContents(), "");

    LineMenu none(0, {});
    none.update();
    // On a menu with lines this would select one, change its value and apply it, which reports a
    // decision.
    for (const PadControl control : {PadControl::South, PadControl::Left, PadControl::South})
        press(none, control);
    EXPECT_TRUE(none.decided.empty());
    EXPECT_EQ(none.getMenuContentsString(), "");
}

TEST_F(DebugMenus, AMenuAdjustsALinesValueAndHeldKeysCountInFixedSteps) {
    LineMenu menu(3, {1, 20, 4});
    menu.update();
    EXPECT_THAT(lines(menu.getMenuContentsString()),
                ElementsAre("<color=#FFA75B>> Line0=0</color>", "  Line1=0", "  Line2=0"));

    // Held down: once at the push, again when 0.5 s of fixed steps (0.02 s an update) have been counted, then each 0.1
    // s.
    holdFor(menu, PadControl::Down, 24);
    EXPECT_EQ(menu.getMenuIndex(), 1);
    holdFor(menu, PadControl::Down, 26);
    EXPECT_EQ(menu.getMenuIndex(), 0) << "two moves, wrapping";
    press(menu, PadControl::Down);

    // Select, hold left, apply: the value steps at the push and, after the 25 updates of the wait, on every update.
    press(menu, PadControl::South);
    holdFor(menu, PadControl::Left, 28);
    press(menu, PadControl::South);
    EXPECT_THAT(menu.decided, ElementsAre(std::pair(1, 20 - 4)));
    EXPECT_EQ(lines(menu.getMenuContentsString())[1], "<color=#FFA75B>> Line1=16</color>");

    // Back leaves the value adjusted but reports nothing.
    press(menu, PadControl::South);
    press(menu, PadControl::Right);
    press(menu, PadControl::East);
    EXPECT_EQ(menu.decided.size(), 1u);
    // Right raised the applied 16 to 17, and leaving with East does not put it back.
    EXPECT_EQ(menu.getSubMenuIndex(1), 17);
}

TEST(FwDebugPageItem, ShowsItsValueInRangeOrItsLabelAlone) {
    // An item with no values has no number to show, so neither a colon nor a value follows the
    // label.
    EXPECT_EQ(FwDebugPageItem("Bare", 0).createItemStr(FwDebugPageItem("Bare", 0).createItemValueStr()), "Bare");
    FwDebugPageItem item("Count", 5, 9);
    EXPECT_EQ(item.createItemStr(item.createItemValueStr()), "Count: 4");
    // Stepping wraps, from 4, the last of five values, to 0, whereas setValue below stops at the
    // nearest end: -3 becomes 0 and not a value counted from the top.
    item.nextValue(1);
    EXPECT_EQ(item.getValue(), 0);
    item.setValue(-3);
    EXPECT_EQ(item.getValue(), 0);
}

}  // namespace
}  // namespace tide

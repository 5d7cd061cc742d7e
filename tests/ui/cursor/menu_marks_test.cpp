/*
 * Checks the small marks around a menu: arrows with button hints, the page number, and the cursor,
 * page and stick hints. Each test builds its widget from a short layout written in place, calls
 * the widget, and reads back sprites, texts or visibility from the child objects by their path.
 * Most checks follow the call with no frame between, so they also pin down that the change is
 * immediate.
 */
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "support/ui_test.h"
#include "ui/cursor/menu_cursor_ui.h"
#include "ui/cursor/menu_pad_hints.h"
#include "ui/cursor/menu_page_num_ui.h"
#include "ui/cursor/menu_select_arrow_ui.h"

namespace tide {
namespace {

using ButtonSetType = MenuSelectArrowUI::ButtonSetType;
using ArrowType = MenuSelectArrowUI::ArrowType;

class MenuMarks : public UiTest {
protected:
    /// Two arrows, each with a shoulder button beside it unless `withButtons` is false.
    Ref<MenuSelectArrowUI> showArrows(bool withButtons = true) {
        // This piece opens with a comma because it is spliced in after the last property of the
        // component. It is an argument and not the format text, so its braces would not need
        // doubling.
        const std::string buttons = withButtons ? R"(, _arrowButtonImages: ["Up/Button", "Down/Button"],
            _arrowButtonSprite: ["art/pad/l", "art/pad/r", "art/pad/zl", "art/pad/zr"])"
                                                : "";
        // fmt turns each doubled brace into a single one, and the lone {} takes the button
        // properties. Index 0 is "Up" and index 1 is "Down", by their order in _arrowImages.
        return show(fmt::format(R"({{rect: {{size: [120, 500]}}, components: [{{type: "MenuSelectArrowUI",
            _arrowImages: ["Up", "Down"], _isUpDown: true,
            _arrowSprite: ["art/pad/arrow_up", "art/pad/arrow_up_on", "art/pad/arrow_down", "art/pad/arrow_down_on"]
            {}}}], children: [
            {{name: "Up", rect: {{}}, components: [{{type: "Image"}}], children: [
              {{name: "Button", rect: {{}}, components: [{{type: "Image"}}]}}]}},
            {{name: "Down", rect: {{}}, components: [{{type: "Image"}}], children: [
              {{name: "Button", rect: {{}}, components: [{{type: "Image"}}]}}]}}]}})",
                                buttons))
            ->getComponent<MenuSelectArrowUI>();
    }
    static Ref<Image> image(const Component& widget, std::string_view path) {
        return widget.object().find(path)->getComponent<Image>();
    }
    // The expected names carry no folder: "art/pad/r" is read back as "r". A missing image or
    // sprite gives an empty name, so the check fails without a crash.
    static std::string spriteOf(const Component& widget, std::string_view path) {
        const Ref<Image> found = image(widget, path);
        return found && found->sprite ? std::string(found->sprite->getName()) : "";
    }
    static bool isShown(const Component& widget, std::string_view path) {
        return widget.object().find(path)->isActive();
    }
};

TEST_F(MenuMarks, ArrowsShowTheButtonsOfTheirSetBesideTheArrowsThatAreShown) {
    const auto arrows = showArrows();
    EXPECT_FALSE(arrows->isSceneObjectActive()) << "hidden until started";

    arrows->startIn(ButtonSetType::None);
    EXPECT_TRUE(arrows->isSceneObjectActive());
    EXPECT_FALSE(isShown(*arrows, "Up/Button") || isShown(*arrows, "Down/Button"));
    // Hiding the arrow and showing it again must not bring up a button that no set has asked for.
    arrows->setArrowDisp(1, false);
    arrows->setArrowDisp(1, true);
    EXPECT_FALSE(isShown(*arrows, "Down/Button")) << "without a set, only the arrow changes";
    EXPECT_TRUE(isShown(*arrows, "Down"));

    // The arrow is hidden before the start, so the set has to reach a button that is out of sight.
    // Its sprite is already "zr" when the arrow returns, and the button then appears with it.
    arrows->setArrowDisp(1, false);
    arrows->startIn(ButtonSetType::R_ZR);
    EXPECT_TRUE(isShown(*arrows, "Up/Button"));
    EXPECT_EQ(spriteOf(*arrows, "Up/Button"), "r");
    EXPECT_FALSE(isShown(*arrows, "Down/Button")) << "its arrow is hidden";
    EXPECT_EQ(spriteOf(*arrows, "Down/Button"), "zr");
    arrows->setArrowDisp(1, true);
    EXPECT_TRUE(isShown(*arrows, "Down/Button"));

    const struct {
        ButtonSetType set;
        std::string_view up, down;
    } sets[] = {{ButtonSetType::L_R, "l", "r"},
                {ButtonSetType::L_ZL, "l", "zl"},
                {ButtonSetType::R_ZR, "r", "zr"},
                {ButtonSetType::ZL_ZR, "zl", "zr"}};
    for (const auto& c : sets) {
        // Sets are swapped here without a new start. The first button of a set's name goes to the
        // upper arrow and the second to the lower.
        arrows->setupArrowButton(c.set);
        EXPECT_EQ(spriteOf(*arrows, "Up/Button"), c.up);
        EXPECT_EQ(spriteOf(*arrows, "Down/Button"), c.down);
    }
}

TEST_F(MenuMarks, AChosenArrowKeepsItsLookUntilTheNextStartAndArrowsWithoutButtonsKeepTheirSet) {
    const auto arrows = showArrows();
    arrows->startIn();
    EXPECT_EQ(spriteOf(*arrows, "Down"), "arrow_down");
    arrows->startSelect(ArrowType::DownOrRight);
    EXPECT_EQ(spriteOf(*arrows, "Down"), "arrow_down_on");
    EXPECT_EQ(spriteOf(*arrows, "Up"), "arrow_up");
    // Half a second passes to show that the chosen look does not run out with time; only the
    // startIn() after it restores the plain sprite.
    runFrames(30);
    EXPECT_EQ(spriteOf(*arrows, "Down"), "arrow_down_on");
    arrows->startIn();
    EXPECT_EQ(spriteOf(*arrows, "Down"), "arrow_down");

    // The layout sets _isUpDown, so the width given here is applied along the vertical axis.
    arrows->setArrowWidth(640);
    EXPECT_EQ(arrows->getRectTransHeight(), 640) << "up and down arrows stand apart by the height";

    const auto bare = showArrows(false);
    // L_R is asked for, but this layout names no button images or sprites, so the set stays None.
    bare->startIn(ButtonSetType::L_R);
    EXPECT_EQ(bare->getButtonSetType(), ButtonSetType::None);
}

TEST_F(MenuMarks, ThePageNumberWritesBothNumbersAndLeavesTheSlash) {
    // The order in _texts gives each child its part: current page, slash, total.
    const auto page = show(R"({rect: {}, components: [{type: "MenuPageNumUI", _texts: ["Current", "Slash", "Total"]}],
        children: [{name: "Current", rect: {}, components: [{type: "Text"}, {type: "FwRichTextUI"}]},
                   {name: "Slash", rect: {}, components: [{type: "Text", text: "/"}, {type: "FwRichTextUI"}]},
                   {name: "Total", rect: {}, components: [{type: "Text"}, {type: "FwRichTextUI"}]}]})")
                          ->getComponent<MenuPageNumUI>();
    const auto text = [&](std::string_view name) {
        return page->object().find(name)->getComponent<FwRichTextUI>()->getText();
    };
    const struct {
        int current, total;
        std::string_view shownCurrent, shownTotal;
    } cases[] = {{12, 40, "12", "40"}, {1, 1, "1", "1"}, {-3, 0, "-3", "0"}};
    // Numbers are written as they come: -3 of 0 is neither clamped nor hidden. The slash is read
    // after every change to show that neither setter touches it.
    for (const auto& c : cases) {
        page->setCurrentPageNumber(c.current);
        page->setTotalPageNumber(c.total);
        EXPECT_EQ(text("Current"), c.shownCurrent);
        EXPECT_EQ(text("Total"), c.shownTotal);
        EXPECT_EQ(text("Slash"), "/");
    }
}

TEST_F(MenuMarks, EachMarkShowsOnItsStartAndHidesAtOnceOnItsWayOut) {
    const Ref<SceneObject> marks = show(R"({rect: {}, children: [
        {name: "Cursor", rect: {}, components: [{type: "MenuCursorUI"}]},
        {name: "Pages", rect: {}, components: [{type: "MenuSelectZLZRUI"}]},
        {name: "Stick", rect: {}, components: [{type: "MenuStickRUI"}]}]})");
    const auto cursor = marks->find("Cursor")->getComponent<MenuCursorUI>();
    const auto pages = marks->find("Pages")->getComponent<MenuSelectZLZRUI>();
    const auto stick = marks->find("Stick")->getComponent<MenuStickRUI>();
    // The three marks are checked through their common base, whose visibility and end calls are
    // shared.
    for (const auto& [name, mark] : {std::pair<std::string_view, Ref<AppAnimUIBase>>("cursor", cursor),
                                     {"page hint", pages},
                                     {"stick hint", stick}})
        EXPECT_FALSE(mark->isSceneObjectActive()) << name << " is hidden until started";

    cursor->startIn();
    pages->startIn();
    stick->startIn();
    EXPECT_TRUE(cursor->isStay() && !cursor->isEnd() && !pages->isEnd() && !stick->isEnd());
    stick->startCtrl(true);
    EXPECT_TRUE(stick->isCtrl());
    stick->endCtrl(true);
    EXPECT_FALSE(stick->isCtrl());
    // Nothing is expected of this call except that it returns on a mark whose layout holds no
    // other component.
    pages->playZLZRAnimation(false);

    // No frame runs between these calls and the checks, so a mark has to end and hide within
    // startOut() itself. An owner that waits for isEnd() then goes on at once.
    cursor->startOut();
    pages->startOut();
    stick->startOut();
    EXPECT_TRUE(cursor->isEnd() && pages->isEnd() && stick->isEnd());
    EXPECT_FALSE(cursor->isSceneObjectActive() || pages->isSceneObjectActive() || stick->isSceneObjectActive());
}

}  // namespace
}  // namespace tide

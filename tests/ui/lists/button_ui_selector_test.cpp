/*
 * Checks a selector that moves one selection over a set of buttons by pad or finger and reports
 * each selection and click to its owner by index. The constructor shows five rows and the
 * selector, registerRow hands over the first few and brings them in, and tests then push, hold or
 * tap. Results are read twice: from the selector's own index, and from the buttons that wear the
 * cursor, since the two can differ. The pad acts through updateButtonSelecting, while touches
 * arrive through the buttons as frames run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/menu_pad_test.h"
#include "ui/buttons/button_ui_selector.h"
#include "ui/cursor/menu_cursor_ui.h"

namespace tide {
namespace {

using testing::ElementsAre;

/// A column of five buttons that wear the cursor while selected, 120 units apart from the top, and a selector over
/// them whose owner reads the pad once a frame.
class ButtonUISelectorTest : public MenuPadTest {
protected:
    static constexpr int Count = 5;

    ButtonUISelectorTest() {
        std::string rows;
        // Row i stands at y = 240 - 120 * i, so the five go from 240 down to -240; rowOnScreen
        // repeats this sum and has to change with it. Doubled braces are fmt's escape for single
        // ones.
        for (int i = 0; i < Count; ++i)
            rows += fmt::format(R"({}{{name: "Row{}", rect: {{}}, position: [0, {}],
                components: [{{type: "CursorButtonUI", _buttonEvent: "Touch", _cursor: "Cursor"}}],
                children: [{{name: "Touch", rect: {{}}, components: [{{type: "FwUIButton"}}]}},
                           {{name: "Cursor", rect: {{}}, components: [{{type: "MenuCursorUI"}}]}}]}})",
                                i ? "," : "", i, 240 - 120 * i);
        const Ref<SceneObject> shown = show(fmt::format(
            R"({{rect: {{}}, children: [{}, {{name: "Selector", components: [{{type: "ButtonUISelector"}}]}}]}})",
            rows));
        selector = shown->find("Selector")->getComponent<ButtonUISelector>();
        for (int i = 0; i < Count; ++i)
            buttons.push_back(shown->find(fmt::format("Row{}", i))->getComponent<CursorButtonUI>());
        selector->initScript({selector, [this](int index) { selects.push_back(index); }},
                             {selector, [this](int index) { clicks.push_back(index); }});
        selector->setCtrlVertical(true);
    }
    void registerRow(int count) {
        selector->registerButton({buttons.begin(), buttons.begin() + count});
        selector->startAllButtonIn(0);
        runFrames(2);
        // Forgets the selection made as the buttons come in, so tests see only their own. The
        // clicks are kept.
        selects.clear();
    }
    void push(PadControl control) {
        pushPad(control, [&] { selector->updateButtonSelecting(); });
    }
    // Looks at all five buttons, registered or not, and returns a list, so two cursors at once or
    // none show up as a failure.
    std::vector<int> cursors() const {
        std::vector<int> shown;
        for (int i = 0; i < Count; ++i) {
            if (buttons[i]->isSelected())
                shown.push_back(i);
        }
        return shown;
    }
    Vec2 rowOnScreen(int row) const { return at(0, 240 - 120.f * static_cast<float>(row)); }

    Ref<ButtonUISelector> selector;
    std::vector<Ref<CursorButtonUI>> buttons;
    std::vector<int> selects, clicks;
};

TEST_F(ButtonUISelectorTest, APushGoesRoundTheRowAndTheCursorShowsWhereThePadStands) {
    registerRow(3);
    EXPECT_THAT(cursors(), ElementsAre(0));
    push(PadControl::Down);
    push(PadControl::Down);
    EXPECT_THAT(cursors(), ElementsAre(2));
    push(PadControl::Down);
    EXPECT_EQ(selector->getCurrentSelectIndex(), 0) << "a push past the last goes round";
    push(PadControl::Up);
    EXPECT_EQ(selector->getCurrentSelectIndex(), 2);
    // One report for each push: down to 1 and 2, round to 0, and back round to 2.
    EXPECT_THAT(selects, ElementsAre(1, 2, 0, 2));
    EXPECT_THAT(cursors(), ElementsAre(2));

    selector->setCtrlVertical(false);
    push(PadControl::Down);
    EXPECT_EQ(selector->getCurrentSelectIndex(), 2) << "a row moves by left and right only";
    push(PadControl::Right);
    EXPECT_EQ(selector->getCurrentSelectIndex(), 0);
}

TEST_F(ButtonUISelectorTest, AHeldDirectionRepeatsAfterHalfASecondThenEveryTenthAndStopsAtTheEnd) {
    registerRow(5);
    holdPad(PadControl::Down);
    std::vector<int> stepFrames;
    for (int frame = 0; frame < 90; ++frame) {
        const int before = selector->getCurrentSelectIndex();
        // The pad is read before the frame runs, so the push itself is recorded as frame 0.
        selector->updateButtonSelecting();
        if (selector->getCurrentSelectIndex() != before)
            stepFrames.push_back(frame);
        runFrames(1);
    }
    releasePad(PadControl::Down);
    // 0.5 s, then 0.1 s apart, at 60 frames a second.
    ASSERT_EQ(stepFrames.size(), 4u);
    EXPECT_EQ(stepFrames[0], 0) << "the push";
    EXPECT_NEAR(stepFrames[1], 30, 1);
    EXPECT_NEAR(stepFrames[2] - stepFrames[1], 6, 1);
    EXPECT_NEAR(stepFrames[3] - stepFrames[2], 6, 1);
    EXPECT_EQ(selector->getCurrentSelectIndex(), 4);
    EXPECT_THAT(cursors(), ElementsAre(4));
}

TEST_F(ButtonUISelectorTest, AFingerSelectsAButtonAndItsClickReachesTheOwnerWhoDecides) {
    registerRow(5);
    tap(rowOnScreen(3));
    // The pad is not read here: the touch alone has to move the selection and raise the click.
    runFrames(1);
    EXPECT_EQ(selector->getCurrentSelectIndex(), 3);
    EXPECT_THAT(selects, ElementsAre(3));
    EXPECT_THAT(clicks, ElementsAre(3));
    EXPECT_THAT(cursors(), ElementsAre(3));

    // The click only tells the owner. Nothing is decided until decideButton is called, and
    // isPushed turns true once the press has played.
    EXPECT_EQ(selector->decideButton(), 3);
    EXPECT_TRUE(runUntil([&] { return selector->isPushed(); }));

    registerRow(5);
    EXPECT_FALSE(selector->isPushed()) << "a new row is a new choice";
    selector->toneDown(1);
    // Selecting a toned down button is allowed; deciding it is what fails, with -1 and no press
    // afterwards.
    selector->selectAnyButton(1, true);
    EXPECT_EQ(selector->decideButton(), -1);
    runFrames(2);
    EXPECT_FALSE(selector->isPushed());
}

TEST_F(ButtonUISelectorTest, SelectingOneButtonTakesTheSelectionFromAnyOther) {
    registerRow(5);
    selector->selectAnyButton(3, true);
    EXPECT_THAT(cursors(), ElementsAre(3));
    selector->selectButton(1, true);
    EXPECT_THAT(cursors(), ElementsAre(1));
    EXPECT_EQ(selector->getCurrentSelectIndex(), 3) << "selectButton shows a button but leaves the cursor";
    // Both 7 and -1 lie outside 0 to 4. They are ignored and do not clear the selection, so the
    // cursor stays on 1.
    selector->selectButton(7, true);
    selector->selectAnyButton(-1, true);
    EXPECT_THAT(cursors(), ElementsAre(1));

    selector->removeAllButton();
    // With no buttons left the old index must not be decided, so the answer is -1.
    EXPECT_EQ(selector->decideButton(), -1);
}

}  // namespace
}  // namespace tide

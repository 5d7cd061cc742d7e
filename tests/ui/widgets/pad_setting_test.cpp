/*
 * Tests the screens on which players choose how to hold their controllers, with simulated pads for
 * up to three players. The base fixture prepares the question window and gives each player a pad
 * style; its tests then press buttons or push sticks for one player and check that only the right
 * window or grip answers. HandPadSetting covers the screen of ready windows, and
 * PlayerSelectHandPad the choice between a half each, both halves and the attached console. Styles
 * are set before a widget is made, and time is run after most presses because the widgets animate
 * between states.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "menus/popups/popup_window_host.h"
#include "support/menu_pad_test.h"
#include "ui/widgets/hand_pad_setting_ui.h"
#include "ui/widgets/select_widgets.h"

namespace tide {
namespace {

using FwInputDef::PadStyle;

/// The pad widgets, with each player's pad held as asked, and the question window that they ask in.
class PadSettingTest : public MenuPadTest, public Object {
protected:
    // The order matters: the host component exists first, its resources are loaded next, and only
    // then is the window created from the finished pack. The last wait makes sure its script is
    // ready, so that a test can raise a question at once.
    PadSettingTest() {
        SceneObject::create("Popups")->addComponent<PopupWindowHost>();
        _popupPack.setup(PopupWindowHost::resources());
        EXPECT_TRUE(runUntil([&] { return _popupPack.isDone(); }));
        const Ref<SceneObject> window = PopupWindowHost::create(_popupPack);
        EXPECT_TRUE(runUntil([&] { return window && window->getComponent<FwScriptBase>()->isScriptReady(); }));
    }

    void holdStyles(std::initializer_list<PadStyle> styles) {
        // Players are numbered from 0 in the order of the list, so player 0 here is the one that
        // the test messages call player 1.
        int player = 0;
        for (const PadStyle style : styles)
            _input->setPadStyle(player++, style);
    }
    /// One player's press: down in one frame, up in the next.
    void press(int player, PadControl control) {
        // Both halves of the press are sent, so a later press of the same button counts as a new
        // one.
        send(PadChange{player, control, 1});
        send(PadChange{player, control, 0});
    }

    FwAssetRequestPack _popupPack;
};

class HandPadSetting : public PadSettingTest {
protected:
    // The counters receive the screen's outcome: canceled when the players give up, confirmed when
    // everyone's setting is accepted. The fourth argument is left empty because no test listens to
    // it. The second of running at the end lets the screen come in before a test presses anything.
    void open(int players, bool isInOrder, PadStyle style = PadStyle::JoyDual) {
        screen = make<HandPadSettingUI>("layouts/common/pad/hand_pad_setting", [&](HandPadSettingUI& setting) {
            setting.initScript(players, isInOrder, {this, [this] { ++canceled; }}, {},
                               {this, [this](const HandPadSettingResult&) { ++confirmed; }});
        });
        screen->startIn(style, false);
        runSeconds(1);
    }
    // An index past the last window throws instead of reading beyond the list.
    const Ref<HandPadSettingWindowUI>& window(size_t player) const { return screen->getWindows().at(player); }

    Ref<HandPadSettingUI> screen;
    int canceled = 0;
    int confirmed = 0;
};

TEST_F(HandPadSetting, PlayersInOrderTakeTheirTurnsAndCannotTakeTheirReadyBack) {
    holdStyles({PadStyle::JoyDual, PadStyle::JoyDual, PadStyle::JoyDual});
    open(3, true);
    ASSERT_EQ(screen->getWindows().size(), 3u);
    EXPECT_TRUE(window(0)->isSelecting());
    EXPECT_FALSE(window(1)->isSelecting() || window(2)->isSelecting());
    EXPECT_EQ(window(0)->getSettingItemCount(), 1) << "a controller held whole has no hand to choose";

    // The wait gives a wrongly accepted press time to show, so the check does not pass merely
    // because it came too early.
    press(1, PadControl::South);
    runSeconds(0.5f);
    EXPECT_FALSE(window(1)->isSettingDecided()) << "not player 2's turn yet";
    // This check comes straight after the press, before the push animation has run. The same
    // window is checked again a second later and must by then be selecting.
    press(0, PadControl::South);
    EXPECT_FALSE(window(1)->isSelecting()) << "the next turn waits for the ready button's push";
    runSeconds(1);
    EXPECT_TRUE(window(0)->isSettingDecided());
    EXPECT_TRUE(window(1)->isSelecting());

    press(0, PadControl::East);
    runSeconds(1);
    EXPECT_TRUE(window(0)->isSettingDecided()) << "in order, a ready is kept";
    EXPECT_TRUE(screen->isCancelChecking()) << "so B asks whether to give up";
    // Answering No has to return to the same point: player 1 stays ready and player 2 still has
    // the turn.
    tapButton("No");
    runSeconds(1);
    EXPECT_FALSE(screen->isCancelChecking());
    EXPECT_TRUE(window(1)->isSelecting());

    press(1, PadControl::South);
    runSeconds(1);
    press(2, PadControl::South);
    runSeconds(1);
    EXPECT_TRUE(screen->isSettingCinfirmed());
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(canceled, 0);
}

TEST_F(HandPadSetting, OneBPressTakesBackAReadyWithoutAlsoAskingToGiveUp) {
    holdStyles({PadStyle::JoyDual, PadStyle::JoyDual});
    open(2, false);
    EXPECT_TRUE(window(0)->isSelecting() && window(1)->isSelecting()) << "out of order, everyone chooses at once";
    press(0, PadControl::South);
    runSeconds(1);
    ASSERT_TRUE(window(0)->isSettingDecided());

    // With players out of order, B has two meanings that depend on the state. On a ready window it
    // undoes the ready, and on a window still choosing it raises the question. The two presses
    // below go through both in turn, and one press must not do both.
    press(0, PadControl::East);
    runSeconds(1);
    EXPECT_TRUE(window(0)->isSelecting()) << "the ready is taken back";
    EXPECT_FALSE(screen->isCancelChecking()) << "and that press asked nothing more";

    press(0, PadControl::East);
    runSeconds(1);
    ASSERT_TRUE(screen->isCancelChecking()) << "a B with no ready to take back asks";
    tapButton("Yes");
    runSeconds(1);
    EXPECT_EQ(canceled, 1);
}

TEST_F(HandPadSetting, APadHalfHeldAloneChoosesItsHandFirstWithItsOwnStick) {
    holdStyles({PadStyle::JoyLeft, PadStyle::JoyLeft});
    open(2, false, PadStyle::JoyLeft);
    ASSERT_EQ(window(1)->getSettingItemCount(), 2);
    EXPECT_EQ(window(1)->getSettingIndex(), 1) << "each window starts on its ready button";
    // The stick is pushed and released so that the selection moves one step, from the ready button
    // at index 1 up to the hand at index 0. Only then does the sideways push below change the
    // hand.
    send(PadChange{1, PadControl::LeftStickY, 1});
    send(PadChange{1, PadControl::LeftStickY, 0});
    EXPECT_EQ(window(1)->getSettingIndex(), 0);
    EXPECT_EQ(window(0)->getSettingIndex(), 1) << "player 1's window did not move";
    send(PadChange{1, PadControl::LeftStickX, 1});
    send(PadChange{1, PadControl::LeftStickX, 0});
    EXPECT_EQ(window(1)->getHandIndex(), 1);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Left", "Right", "Which hand holds the rod?"}));
}

TEST_F(PadSettingTest, EachGripFollowsItsOwnPlayersPad) {
    holdStyles({PadStyle::JoyLeft, PadStyle::JoyRight});
    std::array<Ref<CmnSelectGripPlayerUI>, 2> grips;
    // Each grip learns its player number while it is being made, before initButton and
    // startSelect, so that it follows that player's pad from the start.
    for (int player = 0; player < 2; ++player) {
        grips[player] = make<CmnSelectGripPlayerUI>("layouts/common/pad/choices/Pf_CmnSelectGripPlayer",
                                                    [&](CmnSelectGripPlayerUI& grip) { grip.setPlayerNumber(player); });
        grips[player]->initButton();
        grips[player]->startSelect();
    }
    runSeconds(1);
    using Hand = CmnSelectGripPlayerUI::HandType;
    EXPECT_EQ(grips[0]->getHandType(), Hand::JoyLL);
    EXPECT_EQ(grips[1]->getHandType(), Hand::JoyLR) << "a right half in the left hand";

    // Player 2's half held on its own: its stick turns the hands, its right button (the half's A) readies.
    send(PadChange{1, PadControl::RightStickX, 1});
    send(PadChange{1, PadControl::RightStickX, 0});
    EXPECT_EQ(grips[1]->getHandType(), Hand::JoyRR);
    EXPECT_TRUE(grips[0]->isLeftHand()) << "player 1's grip did not move";
    press(1, PadControl::South);
    runSeconds(1);
    EXPECT_TRUE(grips[1]->isDecide());
    EXPECT_FALSE(grips[0]->isDecide());
    // The left half has no South button of its own, so its arrow buttons stand in: Down cancels
    // here, where player 2's right half used South to decide.
    press(0, PadControl::Down);
    runSeconds(0.5f);
    EXPECT_TRUE(grips[0]->isCancel()) << "a left half's cancel is its bottom button";
}

class PlayerSelectHandPad : public PadSettingTest {
protected:
    void SetUp() override {
        holdStyles({PadStyle::JoyDual});
        choice = make<PlayerSelectHandPadUI>("layouts/common/pad/player_select");
    }
    Ref<PlayerSelectHandPadUI> choice;
};

TEST_F(PlayerSelectHandPad, TheFirstButtonIsAHalfEachWhenSeveralPlayAndTheConsoleWhenOneDoes) {
    using Support = PlayerSelectHandPadUI::SupportType;
    const struct {
        bool isMulti;
        int rightPresses;
        Support expected;
        const char* words;
    } cases[] = {{true, 0, Support::JoySide, "One half each"},
                 {false, 0, Support::Handheld, "Attached"},
                 {true, 1, Support::Dual, "Both halves"}};
    // One choice widget serves all cases, so each pass also shows that startIn works again after a
    // decision. The first button depends on the flag, and one press to the right moves from the
    // half each to both halves.
    for (const auto& c : cases) {
        choice->startIn(c.isMulti);
        runSeconds(1);
        EXPECT_THAT(buttonTexts(), testing::Contains(c.words));
        ASSERT_EQ(choice->getState(), PlayerSelectHandPadUI::State::Selecting);
        choice->startIn(!c.isMulti);
        EXPECT_EQ(choice->getState(), PlayerSelectHandPadUI::State::Selecting)
            << "a second startIn only takes the flag";
        // The flag was flipped by the call above and would otherwise decide what the first button
        // means, so it is put back before the choice is made.
        choice->startIn(c.isMulti);
        // The loop variable hides the fixture's press method, which is why the call inside goes
        // through this.
        for (int press = 0; press < c.rightPresses; ++press)
            this->press(0, PadControl::Right);
        press(0, PadControl::South);
        runSeconds(1);
        EXPECT_TRUE(choice->isEnd());
        EXPECT_EQ(choice->getResultType(), PlayerSelectHandPadUI::ResultType::Decide);
        EXPECT_EQ(choice->getSupportType(), c.expected) << c.words;
    }
}

TEST_F(PlayerSelectHandPad, ATapDecidesAndCancelLeavesWithoutAChoice) {
    choice->startIn(true);
    runSeconds(1);
    tapButton("Both halves");
    runSeconds(1);
    EXPECT_EQ(choice->getResultType(), PlayerSelectHandPadUI::ResultType::Decide);
    EXPECT_EQ(choice->getSupportType(), PlayerSelectHandPadUI::SupportType::Dual);

    // The same widget has just ended with Decide, so a result of Cancel below cannot be left over
    // from before.
    choice->startIn(false);
    runSeconds(1);
    press(0, PadControl::East);
    runSeconds(1);
    EXPECT_TRUE(choice->isEnd());
    EXPECT_EQ(choice->getResultType(), PlayerSelectHandPadUI::ResultType::Cancel);
}

TEST_F(PadSettingTest, TheProgressBoardAndTheChoiceButtonsShowWhatTheyAreGiven) {
    const Ref<CmnSelectProcessUI> board = make<CmnSelectProcessUI>("layouts/common/pad/choices/Pf_CmnSelectProcess");
    const struct {
        bool isCpu;
        int count;
        const char* shown;
    } cases[] = {{false, 3, "3"}, {true, 3, "1"}, {true, -2, "0"}};
    // The two counts have different limits: a player count of 3 is shown as it is, while a CPU
    // count of 3 shows 1 and one of -2 shows 0.
    for (const auto& c : cases) {
        c.isCpu ? board->setCpuCount(c.count) : board->setPlayerCount(c.count);
        runFrames(1);
        EXPECT_THAT(visibleTexts(), testing::Contains(c.shown)) << c.count;
    }
    board->setHandPadType(true);
    runFrames(1);
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("1")));

    const Ref<CmnSelectButtonUI> button = make<CmnSelectButtonUI>("layouts/common/pad/choices/Pf_CmnSelectButton");
    button->startIn();
    button->setButtonType(CmnSelectButtonUI::ButtonType::JoySingle);
    runSeconds(0.5f);
    EXPECT_THAT(buttonTexts(), testing::Contains("One half each"));
}

}  // namespace
}  // namespace tide

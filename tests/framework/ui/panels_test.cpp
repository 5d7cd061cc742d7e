/*
 * Drives the framework's UI through a headless screen: panels, buttons, the screen mask, clearing,
 * the safe area and the system window. Tests build objects from short layout texts, send touches
 * or start a transition, then advance frames or seconds and look at the resulting state. Because
 * transitions and input play out over time, how far the clock runs between two checks is part of
 * what is being tested.
 */
#include <gmock/gmock.h>

#include "engine/core/problems.h"
#include "framework/ui/fw_system_mask_object_ui.h"
#include "framework/ui/fw_system_window_ui.h"
#include "framework/ui/fw_ui_button.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using FwSysDef::SceneMask;
using testing::ElementsAre;

// Records the hooks a panel receives, in order. isClipOver stands in for the end of both the in
// and the out animation, so a test decides when a transition may finish.
class LoggingPanel final : public FwInOutUIBase<FwUIInParam, FwUIOutParam> {
public:
    std::string log;
    bool isClipOver = false;

private:
    bool isInEnd() override { return isClipOver; }
    bool isOutEnd() override { return isClipOver; }
    void onInStart(const FwUIInParam&) override { log += "in "; }
    void onStayStart() override { log += "stay "; }
    void onOutStart(const FwUIOutParam&) override { log += "out "; }
    void onStateOutEnded() override { log += "ended "; }
    void onForceEnd() override { log += "forced "; }
};

TEST_F(UiTest, PanelComesInStaysAndGoesOut) {
    const Ref<LoggingPanel> panel = show("{rect: {}}")->addComponent<LoggingPanel>();
    runFrames(1);
    EXPECT_FALSE(panel->isSceneObjectActive());
    panel->startIn();
    runFrames(2);
    EXPECT_TRUE(panel->isStateIn() && panel->isSceneObjectActive());
    // Ends the panel while it is still coming in; the log then shows "forced" and neither "out"
    // nor "ended".
    panel->forceEnd();

    panel->isClipOver = true;
    // With the clip already over, startIn passes through the in state and reaches stay within the
    // same call, with no frame between. startOut ends just as directly.
    panel->startIn();
    EXPECT_TRUE(panel->isStateStay());
    panel->startOut();
    EXPECT_TRUE(panel->isStateEnd() && !panel->isSceneObjectActive());
    EXPECT_EQ(panel->log, "in forced in stay out ended ");
}

TEST_F(UiTest, ButtonReportsPressesAndClicksOnlyWithoutADrag) {
    using enum FwUIButtonEvent;
    const auto button = show(R"({rect: {size: 400}, components: [{type: "FwUIButton"}]})")->getComponent<FwUIButton>();
    std::vector<FwUIButtonEvent> events;
    button->setButton({button, [&](FwUIButtonEvent event, uint32_t) { events.push_back(event); }}, 7);

    touchDown(at(0, 0));
    // Long enough for LongPress, which does not use up the press: the release still gives a Click.
    runSeconds(1.2f);
    touchUp();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Enter, Down, LongPress, Up, Click, Exit));

    // The button is 400 wide, so 90 units from its centre is still on it. The drag alone takes
    // away the Click.
    drag(at(0, 0), at(90, 0));
    touchUp();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Enter, Down, Up, Exit));

    touchDown(at(0, 0));
    // Switching the button off while it is held lets go of the press at once with Up and Exit but
    // no Click; the real release afterwards adds nothing.
    button->setSceneObjectActive(false);
    touchUp();
    runSeconds(1);
    EXPECT_THAT(events, ElementsAre(Enter, Down, Up, Exit));
}

TEST_F(UiTest, MaskCoversForItsTimeBlocksTouchesAndRefusesAnEarlyUncover) {
    show(R"({rect: {}, components: [{type: "Button"}]})");
    ui().startMaskIn(SceneMask::White, false, 0.5f);
    // Asked for while the cover is still coming in, and refused: after 0.4 of the 0.5 seconds the
    // mask is still on its way, and after 0.7 it stands whole instead of having left.
    ui().startMaskOut();
    runSeconds(0.4f);
    EXPECT_TRUE(ui().isDuringMask());
    runSeconds(0.3f);
    EXPECT_FALSE(ui().isDuringMask() || ui().isEndMask());
    // The button under the standing cover cannot be reached until the mask has gone out again.
    EXPECT_TRUE(reachableButtons().empty());

    ui().startMaskOut();
    runSeconds(0.4f);
    EXPECT_TRUE(ui().isEndMask());
    EXPECT_EQ(reachableButtons().size(), 1u);
}

// Taking over from a cover that is up must not fade in from clear: that would show the screen being left again. It
// stands whole within its first frames, and is waited for until then, so that a loading card that holds a while once it
// covers holds as long over another cover as over the screen.
TEST_F(UiTest, ForcedMaskChangeCoversAtOnceOnlyOverAnotherCover) {
    struct Case {
        bool isCoveredFirst;
        bool fadesIn;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.isCoveredFirst);
        if (c.isCoveredFirst) {
            ui().startMaskIn(SceneMask::White, false, 0.25f);
            ASSERT_TRUE(runUntil([] { return !ui().isDuringMask(); }));
        }
        ui().startMaskIn(SceneMask::Black, false, 0.5f, true);
        EXPECT_TRUE(ui().isDuringMask());
        // Three frames are far less than the fade of half a second, so a mask that fades in is
        // still under way here, while one that took over from another cover already stands.
        runFrames(3);
        EXPECT_EQ(ui().isDuringMask(), c.fadesIn);
        runSeconds(0.6f);
        EXPECT_FALSE(ui().isDuringMask() || ui().isEndMask());
        // Uncovers at once, so that the next case does not start under this one's mask.
        ui().startMaskOut(true, 0, true);
        ASSERT_TRUE(ui().isEndMask());
    }
}

TEST_F(UiTest, MissingMaskIsAProblemAndStillCovers) {
    ui().startMaskIn(SceneMask::SmallLoading);
    // The cover must still complete without its mask, or code that waits for the screen to be
    // covered would wait forever.
    EXPECT_TRUE(runUntil([] { return !ui().isDuringMask(); }));
    EXPECT_FALSE(ui().isEndMask());
    EXPECT_THAT(Problems::take(), ElementsAre(testing::HasSubstr("SmallLoading")));
}

TEST_F(UiTest, ClearingKeepsOnlyWhatIsMarkedToSurvive) {
    const int before = World::get().countObjects();
    show("{rect: {}}", CanvasType::WorldFront);
    const Ref<SceneObject> lifted = show(R"({name: "ShopCopy", rect: {}})");
    EXPECT_FALSE(ui().checkDrawTutorialCanvas());
    // Moving the object onto the tutorial canvas is what makes that canvas count as drawn.
    ui().changeTree(lifted, CanvasType::Tutorial, FwUIManager::Last, false, true);
    EXPECT_TRUE(ui().checkDrawTutorialCanvas());
    const Ref<SceneObject> popup = show(R"({rect: {}, components: [{type: "FwUIBase"}]})", CanvasType::System);
    // Registering the popup is what carries it through clearObject. The other two objects go,
    // which leaves one more than before the test.
    ui().registerCmnPopupSystemUI(popup->getComponent<FwUIBase>());

    ui().clearObject();
    runFrames(1);
    EXPECT_TRUE(popup && ui().isScriptReady());
    EXPECT_EQ(World::get().countObjects(), before + 1);
}

TEST_F(UiTest, SafeAreaInsetsPanelsAndItsInverseGrows) {
    const Ref<SceneObject> backdrop =
        show(R"({rect: {anchorMin: 0, anchorMax: 1, size: 0}, components: [{type: "FwUISafeAreaInverse"}]})");
    headless().window().setSafeArea({160, 0, 1440, 900});
    runFrames(1);
    EXPECT_NEAR(backdrop->rect()->getSize().x, 1440, 0.1f);
    // The inset of 160 on the left counts for both sides: (1440 + 2 * 160) / 1440 = 1.222.
    EXPECT_NEAR(backdrop->getLocalScale().x, 1.222f, 1e-3f);
}

TEST_F(UiTest, SystemWindowShowsAFreeTextForOneFrame) {
    const auto window = ui().instantiate<FwSystemWindowUI>(
        Assets::load<Template>("layouts/system/system_window")->root(), CanvasType::System);
    runFrames(2);
    // The text lasts for a single frame, so a caller that wants it to stay has to set it again
    // every frame.
    window->setSystemText(0.5f, 0.5f, "Depth 12");
    runFrames(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("Depth 12"));
    runFrames(1);
    EXPECT_THAT(visibleTexts(), ElementsAre());
}

}  // namespace
}  // namespace tide

/*
 * Exercises single widgets in small layouts written in the tests: buttons under touch, a collect
 * counter, a panel lifted to the tutorial canvas, the half fade and the loading bar. The button
 * tests share the Menu layout, tap the screen point where its button stands and compare a running
 * click count. The fade test sends messages to a manager and counts the end reports that come
 * back. The bar needs no scene, as its step is a static function.
 */
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "support/ui_test.h"
#include "ui/buttons/button_ui.h"
#include "ui/buttons/button_variants.h"
#include "ui/loading/loading_parts.h"
#include "ui/overlays/half_fade.h"

namespace tide {
namespace {

class Toolkit : public UiTest {
protected:
    // The button lands at x = 200 + 2 * 50 = 300 and y = 100 on screen, the point that the tests
    // touch; moving or scaling anything here moves that point. Before and After give the button
    // neighbours, so its place among them can be checked.
    static constexpr std::string_view Menu =
        R"({"name": "Menu", "rect": {}, "position": [200, 100], "scale": 2, "children": [
        {"name": "Before", "rect": {}},
        {"name": "Ok", "rect": {}, "position": [50, 0], "components": [{"type": "ButtonUI", "_buttonEvent": "Touch"}],
         "children": [{"name": "Touch", "rect": {}, "components": [{"type": "FwUIButton"}]}]},
        {"name": "After", "rect": {}}]})";

    Ref<ButtonUI> showButton() {
        const auto button = show(Menu)->getComponentInChildren<ButtonUI>();
        button->addButtonEventClickListner({button, [this](uint32_t, Ref<ButtonUIBase>) { ++clicks; }});
        return button;
    }
    // Returns the total since the test began, not the clicks of this tap, so an ignored tap shows
    // as an unchanged number. The two frames first let a change of state take hold.
    int clicksAfterTap() {
        runFrames(2);
        tap(at(300, 100));
        return clicks;
    }

    int clicks = 0;
};

TEST_F(Toolkit, AButtonClicksOnlyWhileItIsInEnabledAndNotTonedDown) {
    const auto button = showButton();
    // The button has not come in yet, so being shown is not enough to be clicked.
    EXPECT_EQ(clicksAfterTap(), 0);
    button->startIn();
    EXPECT_EQ(clicksAfterTap(), 1);
    button->toneDown();
    EXPECT_EQ(clicksAfterTap(), 1);
    EXPECT_FALSE(button->startPush());
    // Toned up again before the type changes, so that only the Inactive type can be what stops the
    // next click.
    button->toneUp();
    button->setButtonType(ButtonType::Inactive);
    EXPECT_EQ(clicksAfterTap(), 1);
    button->setButtonType(ButtonType::Positive);
    EXPECT_EQ(clicksAfterTap(), 2);
    button->startOut();
    EXPECT_EQ(clicksAfterTap(), 2);
    EXPECT_TRUE(button->isEnd());
}

TEST_F(Toolkit, AButtonIsPressedOnlyWhileAFingerRestsOnItEvenIfDisabledMeanwhile) {
    const auto button = showButton();
    button->startIn();
    runFrames(2);
    const struct {
        const char* finger;
        bool isDisabledWhileDown;
    } cases[] = {{"lifted", false}, {"lifted", true}, {"slid off", true}};
    for (const auto& c : cases) {
        touchDown(at(300, 100));
        runFrames(1);
        EXPECT_TRUE(button->isPressed()) << c.finger;
        // Disabled with the finger still down. The press must end all the same, or the button
        // would stay pressed with no touch left to release it.
        if (c.isDisabledWhileDown)
            button->setButtonEnable(false);
        // Compared as a string_view because == on two char pointers compares addresses, not text.
        if (std::string_view(c.finger) == "slid off") {
            touchMove(at(600, 400));
            runFrames(1);
            EXPECT_FALSE(button->isPressed()) << c.finger;
        }
        touchUp();
        runFrames(1);
        EXPECT_FALSE(button->isPressed()) << c.finger << (c.isDisabledWhileDown ? ", disabled meanwhile" : "");
        // The same button serves the next case, which must find it enabled again.
        button->setButtonEnable(true);
    }
}

TEST_F(Toolkit, ACollectButtonTurnsGoldOnlyOnceAllAreFound) {
    const auto button = show(R"({rect: {}, components: [{type: "ButtonCollectUI", _text: "Name",
        _textUIs: ["Current", "Slash", "Max"], _fishIconSprites: ["art/icons/medal", "art/ui/sparkle"],
        _fishIconImage: "Icon"}], children: [
        {name: "Name", rect: {}, components: [{type: "Text"}, {type: "FwRichTextUI"}]},
        {name: "Current", rect: {}, components: [{type: "Text"}, {type: "FwRichTextUI"}]},
        {name: "Slash", rect: {}, components: [{type: "Text", text: "/"}, {type: "FwRichTextUI"}]},
        {name: "Max", rect: {}, components: [{type: "Text"}, {type: "FwRichTextUI"}]},
        {name: "Icon", rect: {}, components: [{type: "Image"}]}]})")
                            ->getComponent<ButtonCollectUI>();
    const auto text = [&](std::string_view name) { return button->object().find(name)->getComponent<FwRichTextUI>(); };
    const auto icon = button->object().find("Icon")->getComponent<Image>();
    // The full count comes first and the same button is used again, so the later cases also show
    // that gold and sparkle are taken back.
    const struct {
        int current, max;
        Color color;
        std::string_view sprite;
    } cases[] = {
        {3, 3, ButtonCollectUI::COLLECTED_COLOR, "sparkle"},
        {2, 3, ButtonCollectUI::NOT_COLLECTED_COLOR, "medal"},
        {0, 12, ButtonCollectUI::NOT_COLLECTED_COLOR, "medal"},
    };
    for (const auto& c : cases) {
        button->setupCollectButton("Reef fish", {c.current, c.max});
        EXPECT_EQ(text("Name")->getText(), "Reef fish");
        EXPECT_EQ(text("Current")->getText(), std::to_string(c.current));
        EXPECT_EQ(text("Max")->getText(), std::to_string(c.max));
        // The slash keeps its text but has to take the colour of the numbers around it.
        for (const std::string_view name : {"Current", "Slash", "Max"})
            EXPECT_EQ(text(name)->getTextColor(), c.color) << c.current << " of " << c.max << ": " << name;
        ASSERT_TRUE(icon->sprite);
        EXPECT_EQ(icon->sprite->getName(), c.sprite) << c.current << " of " << c.max;
    }
}

TEST_F(Toolkit, ALiftedPanelKeepsItsPlaceOnScreenAndComesBackAmongItsSiblings) {
    const auto button = showButton();
    const auto menu = button->getParent();
    // Counted before the lift and compared after the return, so any helper object that the lift
    // adds must be gone by then.
    const int objects = World::get().countObjects();
    button->startIn();
    button->setTutorialCanvas();
    EXPECT_TRUE(ui().checkDrawTutorialCanvas());
    // The same screen point is tapped while lifted and after the return, so a panel that shifted
    // or changed scale enough to leave it would miss a click.
    EXPECT_EQ(clicksAfterTap(), 1);

    button->revertParent();
    EXPECT_EQ(clicksAfterTap(), 2);
    // Index 1 is between Before and After; a button simply attached again at the end would be at
    // 2.
    EXPECT_EQ(menu->getChild(1), button->getSceneObject());
    EXPECT_FALSE(ui().checkDrawTutorialCanvas());
    EXPECT_EQ(World::get().countObjects(), objects);
}

// A world canvas poses what it shows for its own camera; lifted, the panel stands on the tutorial canvas as the
// screen shows it, not somewhere off it.
TEST_F(Toolkit, APanelLiftedFromAWorldCanvasStaysWhereThePlayerSawIt) {
    // The quarter turn about x sends the button's height of 100 into depth, so its world position
    // is near y = -900. Carried over unchanged, that would put it far from (300, 100), where the
    // tap expects it.
    const std::string posed = fmt::format(R"({{"name": "Pose", "rect": {{}}, "position": [0, -900, 0],
        "rotation": [90, 0, 0], "children": [{}]}})",
                                          Menu);
    const auto button = show(posed, CanvasType::WorldFront)->getComponentInChildren<ButtonUI>();
    button->addButtonEventClickListner({button, [this](uint32_t, Ref<ButtonUIBase>) { ++clicks; }});
    button->startIn();
    button->setTutorialCanvas(true);
    EXPECT_EQ(clicksAfterTap(), 1);
}

TEST_F(Toolkit, AHalfFadeReportsTheEndOfEachFadeThatItMakes) {
    const auto manager = SceneObject::create("Services")->addComponent<HalfFadeManager>();
    ASSERT_TRUE(runUntil([&] { return manager->isScriptReady(); }));
    int ends = 0;
    // Counts EndAnim messages alone; the other message types add 0.
    FwMessagingSystemManager::attachListener<AppHalfFadeMessage>({manager, [&](AppHalfFadeMessage& message) {
                                                                      ends += message.msgType ==
                                                                              AppHalfFadeMessage::MsgType::EndAnim;
                                                                  }});
    const auto endsAfterASecond = [&] {
        runFrames(60);
        return ends;
    };
    AppHalfFadeMessage::sendMsg_setupRequestAllOut();
    // With no fade showing, a request to fade out has nothing to end and reports nothing.
    EXPECT_EQ(endsAfterASecond(), 0);
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::Main);
    EXPECT_EQ(endsAfterASecond(), 1);
    AppHalfFadeMessage::sendMsg_setupRequestAllOut();
    EXPECT_EQ(endsAfterASecond(), 2);
    AppHalfFadeMessage::sendMsg_setupRequestIn();
    // Sent before a frame has run, so the fade in is cut off at its start. Hiding is no fade, and
    // neither request adds to the count.
    AppHalfFadeMessage::sendMsg_setupRequestAllHide();
    EXPECT_EQ(endsAfterASecond(), 2);
}

TEST(LoadingBar, GlidesTowardsItsTargetAndNeverBack) {
    // A gap of 0.3 closes by 0.1 and one of 0.05 by only 0.01. A target behind the bar leaves it
    // at 0.5, and a target of 1.5 is reached in one step without being cut to 1.
    const struct {
        float current, target, expected;
    } cases[] = {{0.2f, 0.5f, 0.3f}, {0.45f, 0.5f, 0.46f}, {0.5f, 0.2f, 0.5f}, {0, 1.5f, 1.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LoadingBarUI::stepTowards(c.current, c.target), c.expected) << c.current << " to " << c.target;
}

}  // namespace
}  // namespace tide

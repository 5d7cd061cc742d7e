/*
 * Drives the input and touch managers with simulated fingers, wheel, pads and back key, and checks
 * what they report. The fixture puts both managers on one object beside a component that steps the
 * scripts, then runs a few frames before a test begins. Touch verdicts come back as messages,
 * which the fixture gathers into one string; everything else is asked of the managers directly.
 * Most checks depend on the frame in which an event arrives, so the order of sends and frame steps
 * matters throughout.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/input/fw_vibration.h"
#include "framework/script/fw_script_manager.h"
#include "support/engine_test.h"

namespace tide {
namespace {

using Button = FwInputDef::Button;

/// Steps the scripts, as the application root does.
class ScriptPump final : public Component {
    void onAwake() override { requestFrameCalls(); }
    void onUpdate() override {
        // Newly reserved scripts are registered first, so that they are in place before this
        // frame's prepare and update passes.
        FwScriptManager::Instance().registerReserveScript();
        FwScriptManager::Instance().updateScriptPrepare();
        FwScriptManager::Instance().callUpdate(UpdateType::Update);
    }
    void onLateUpdate() override { FwScriptManager::Instance().callUpdate(UpdateType::LastUpdate); }
};

// Also an Object, so that it can be the owner of the touch listener and of the actions given to
// the input manager.
class InputTest : public EngineTest, public Object {
protected:
    // The member initializers below run before this body, so root and both managers already exist
    // when the pump and the listener are added.
    InputTest() {
        root->addComponent<ScriptPump>();
        FwMessagingSystemManager::attachListener(this, &InputTest::onTouch);
        runFrames(3);
    }

    void onTouch(FwTouchMessage& message) {
        // Keeps final verdicts and skips other touch messages. Each name gets a trailing space, so
        // two verdicts in a row would read as "SingleTap SingleTap ".
        if (message.msgType == FwTouchMessage::MsgType::TouchResultJudged)
            judged += std::string(enumName(message.fingerResult.result)) + " ";
    }

    // Moves the whole distance in one step and then holds still. The press and the move count as
    // two of the frames, so 18 leaves 16 to wait, and frames must be at least 2.
    void stroke(Vec2 distance, int frames) {
        const Vec2 start(600, 300);
        touchDown(start);
        touchMove(start + distance);
        runFrames(frames - 2);
        touchUp();
    }

    // Declared before the managers because their initializers add them to it.
    Ref<SceneObject> root = SceneObject::create("Root");
    Ref<FwInputManager> input = root->addComponent<FwInputManager>();
    Ref<FwTouchManager> touch = root->addComponent<FwTouchManager>();
    std::string judged;
};

TEST_F(InputTest, GesturesAreJudgedByDistanceAndTime) {
    // A positive y is up, and the diagonal (100, 100) counts as up rather than right. A move of
    // 128 is a flick in 18 frames but nothing in 36, and 64 is too short in 18. In the last case
    // the quick tap before the flick leaves no verdict of its own.
    const struct {
        std::vector<std::pair<Vec2, int>> strokes;
        const char* expected;
    } cases[] = {
        {{{{0, 0}, 9}}, "SingleTap "},
        {{{{0, 0}, 3}, {{0, 0}, 3}}, "DoubleTap "},
        {{{{-128, 20}, 18}}, "FlickLeft "},
        {{{{100, 100}, 18}}, "FlickUp "},
        {{{{-128, 0}, 36}}, ""},
        {{{{64, 0}, 18}}, ""},
        {{{{0, 0}, 2}, {{0, -200}, 2}}, "FlickDown "},
    };
    for (const auto& c : cases) {
        judged.clear();
        for (const auto& [distance, frames] : c.strokes)
            stroke(distance, frames);
        // A tap is judged late, since a second stroke may still change its meaning. The pause lets
        // the verdict arrive and keeps this case's tap from pairing with the next case's.
        runSeconds(0.3f);
        EXPECT_EQ(judged, c.expected);
        EXPECT_FALSE(touch->isTouchResultSuccess());
    }
}

TEST_F(InputTest, FiveFingersAreFollowedAndPinchNothingOverOpenWater) {
    // Six fingers go down, numbered 0 to 5, and the sixth is not counted. A lifted finger reads as
    // position (0, 0).
    for (int finger = 0; finger < 6; ++finger)
        touchDown({100 * finger, 50}, finger);
    EXPECT_EQ(touch->getFingerCount(), 5);
    EXPECT_EQ(touch->getFingerPosition(2), Vec2(200, 50));
    EXPECT_FALSE(touch->isPinch());
    touchUp(2);
    EXPECT_EQ(touch->getFingerPosition(2), Vec2(0, 0));
}

TEST_F(InputTest, TwoFingersOrTheWheelPinchOverTheUI) {
    const Ref<SceneObject> page = SceneObject::create("Page");
    page->addComponent<RectTransform>();
    // The pinch needs UI under the fingers, so the page gets a canvas with a camera and an image
    // to be hit.
    page->addComponent<Canvas>()->camera = SceneObject::create("Camera")->addComponent<Camera>();
    page->addComponent<Image>();
    runFrames();
    const auto pinch = [&] { return std::tuple(touch->isPinch(), touch->getPinchRatio(), touch->getPinchDelta()); };

    touchDown({500, 300}, 0);
    touchDown({500, 300}, 1);
    EXPECT_EQ(pinch(), std::tuple(false, 1, 0)) << "fingers on one spot have no distance to compare with";
    touchMove({600, 300}, 1);
    // The first distance above zero, here 100, becomes the base, so the ratio starts at 1.
    EXPECT_EQ(pinch(), std::tuple(true, 1, 0));
    touchMove({650, 300}, 1);
    touchMove({700, 300}, 1);
    // The distances 150 and 200 against the base of 100 give ratios of 1.5 and then 2. The delta
    // is the last step alone, 0.5, not the whole change since the pinch began.
    EXPECT_EQ(pinch(), std::tuple(true, 2, 0.5f));
    touchUp(1);
    EXPECT_EQ(pinch(), std::tuple(false, 1, 0));

    // The wheel pinches without a second finger, and a negative turn gives a negative delta.
    send(WheelTurn{-1, {500, 300}});
    EXPECT_TRUE(touch->isPinch());
    EXPECT_LT(touch->getPinchDelta(), 0);
}

TEST_F(InputTest, PadButtonsHaveEdgesAndSticksHaveEnds) {
    // Reads push, hold and release of one pad together. Player number 1 and PadId::No2 name the
    // same pad.
    const auto edges = [&] {
        return std::tuple(input->isPushed(1, Button::A), input->isAnyPressed(Button::A | Button::B),
                          input->isReleased(FwInputDef::PadId::No2, Button::A));
    };
    // The fixture's send also steps a frame, which is why the push can be read right after it.
    send(PadChange{1, PadControl::South, 1});
    EXPECT_EQ(edges(), std::tuple(true, true, false));
    EXPECT_FALSE(input->isPressed(0, Button::A) || input->isPressed(7, Button::A));
    EXPECT_FALSE(input->isPressed(1, FwInputDef::SingleButton::Right, false));
    runFrames();
    EXPECT_EQ(edges(), std::tuple(false, true, false));
    send(PadChange{1, PadControl::South, 0});
    EXPECT_EQ(edges(), std::tuple(false, false, true));

    // A key tapped quicker than a frame is still a press, let go of at the next frame.
    headless().window().send(PadChange{1, PadControl::South, 1});
    // The press above went to the window without a frame step, so press and release meet in this
    // one frame. The release is then reported one frame later.
    send(PadChange{1, PadControl::South, 0});
    EXPECT_EQ(edges(), std::tuple(true, true, false));
    runFrames();
    EXPECT_EQ(edges(), std::tuple(false, false, true));
    runFrames();
    EXPECT_EQ(edges(), std::tuple(false, false, false));

    // Values close to zero read as 0 and values close to an end read as a full 1 or -1, while 0.5
    // passes unchanged. A stick pushed to the left also counts as the button StickLLeft.
    for (const auto& [raw, read] : {std::pair(0.0005f, 0.f), {0.96f, 1.f}, {0.5f, 0.5f}, {-0.97f, -1.f}}) {
        send(PadChange{0, PadControl::LeftStickX, raw});
        EXPECT_EQ(input->getStickLX(0), read);
        EXPECT_EQ(input->isPressed(0, Button::StickLLeft), raw < 0);
    }
}

// A pad of the desktop gives its player a style from its first press, or from being plugged in; a touch takes it
// away, so that the phone's screens look as they do for touch again.
TEST_F(InputTest, APadHasAStyleWhileItIsPlayedByAndTheFirstPressStillCounts) {
    using FwInputDef::PadStyle;
    std::vector<std::tuple<int, PadStyle, PadStyle>> changes;
    input->addOnChangedPadStyle({this, [&](int player, FwInputDef::PadId, PadStyle before, PadStyle now) {
                                     changes.emplace_back(player, before, now);
                                 }});
    EXPECT_EQ(input->getFirstPadStyle(), PadStyle::None);

    send(PadChange{0, PadControl::South, 1});
    EXPECT_EQ(input->getPadStyle(0), PadStyle::FullKey);
    EXPECT_TRUE(input->isPushed(0, Button::A)) << "the press that brought the style";
    send(PadChange{0, PadControl::South, 0});
    // The stick moves while the pad still has its style, so the touch that follows has a pad in
    // use to take over from.
    send(PadChange{0, PadControl::LeftStickX, 0.2f});
    touchDown({600, 300});
    EXPECT_EQ(input->getPadStyle(0), PadStyle::None);
    touchUp();
    send(PadChange{0, PadControl::LeftStickX, 0.3f});
    EXPECT_EQ(input->getPadStyle(0), PadStyle::None) << "a stick that drifts at rest is no press";

    send(PadConnection{2, true});
    EXPECT_EQ(input->getPadStyle(2), PadStyle::FullKey);
    EXPECT_EQ(input->getFirstPadStyle(), PadStyle::FullKey);
    send(PadConnection{2, false});
    EXPECT_FALSE(input->isValidPadStyle(2));
    // Exactly four changes: the drifting stick adds none, and player 2 gets and loses the style by
    // the plug alone, without a press.
    EXPECT_EQ(changes, (std::vector<std::tuple<int, PadStyle, PadStyle>>{{0, PadStyle::None, PadStyle::FullKey},
                                                                         {0, PadStyle::FullKey, PadStyle::None},
                                                                         {2, PadStyle::None, PadStyle::FullKey},
                                                                         {2, PadStyle::FullKey, PadStyle::None}}));
}

TEST_F(InputTest, TheBackKeyRemembersOneEarlierHandler) {
    std::string called;
    for (const char name : {'A', 'B', 'C'})
        input->setOnAndroidBackKeyPressedListener({this, [&, name] { called += name; }});
    pressBack();
    runFrames();
    // C goes back to B. A was forgotten when C was set, so the second call has nothing earlier to
    // return to and B stays.
    input->setPreAndroidBackKey();
    input->setPreAndroidBackKey();
    pressBack();
    // A guard that answers true holds the press back, so the third press adds no letter.
    input->setBackKeyGuard({this, [] { return true; }});
    pressBack();
    EXPECT_EQ(called, "CB");
}

// A page that opened the menu again as it closed lets go of the key only after the new menu has taken it: the menu
// keeps the key, and nothing hands it back later to the page that let it go.
TEST_F(InputTest, AHandlerGivesTheBackKeyBackOnlyWhileItHoldsIt) {
    std::string called;
    const auto handler = [&](char name) { return Action{this, [&, name] { called += name; }}; };
    const Action screen = handler('S'), page = handler('P'), menu = handler('M');
    input->setOnAndroidBackKeyPressedListener(screen);
    input->setOnAndroidBackKeyPressedListener(page);
    input->setOnAndroidBackKeyPressedListener(menu);
    // The page is no longer the holder, so the call returns false, yet it also drops the page as
    // the menu's earlier handler. After setPreAndroidBackKey the second press therefore adds
    // neither P nor S.
    EXPECT_FALSE(input->releaseBackKey(page));
    pressBack();
    input->setPreAndroidBackKey();
    pressBack();
    EXPECT_EQ(called, "M") << "the menu keeps the key, and the page is not its way back";

    called.clear();
    input->setOnAndroidBackKeyPressedListener(screen);
    input->setOnAndroidBackKeyPressedListener(page);
    EXPECT_TRUE(input->releaseBackKey(page));
    pressBack();
    EXPECT_EQ(called, "S") << "still holding it, the page gives it back";
}

// The data holds a single value. The first read gives it in both cases, and a second read has a
// value only when looping.
TEST(FwVibrationData, EndsUnlessItLoops) {
    for (const bool loops : {false, true}) {
        FwVibrationData data;
        data.setVibrationValue(FwVibrationValue{0.5f}, loops);
        EXPECT_EQ(data.nextVibrationValue()->low, 0.5f);
        EXPECT_EQ(data.nextVibrationValue().has_value(), loops);
    }
}

}  // namespace
}  // namespace tide

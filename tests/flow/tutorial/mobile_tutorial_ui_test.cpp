#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/menus/menu_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"
#include "support/screen_place.h"
#include "ui/overlays/cmn_tap_screen_ui.h"

namespace tide {
namespace {

using UI = AppMobileTutorialUIMessage;

TEST(TutorialWindowLook, EachPlaceHasItsGuideAndSide) {
    using Pos = MobileTutorialUI::CharaPosType;
    using Chara = MobileTutorialSetCharaUI::CharaType;
    const struct {
        Pos pos;
        Chara chara;
        bool isRight;
    } cases[] = {
        {Pos::Captain_Right, Chara::Captain, true}, {Pos::Scout_Right, Chara::Scout, true},
        {Pos::Sage_Left, Chara::Sage, false},       {Pos::Elder_Left, Chara::Elder, false},
        {Pos::System, Chara::None, false},
    };
    for (const auto& c : cases) {
        const TutorialWindowLook look = tutorialWindowLook(c.pos);
        EXPECT_EQ(look.chara, c.chara) << toIndex(c.pos);
        EXPECT_EQ(look.isRight, c.isRight) << toIndex(c.pos);
    }
}

class MobileTutorialUITest : public GameTest, public Object {
protected:
    explicit MobileTutorialUITest(const HeadlessOptions& options = {}) : GameTest(options) {}

    void SetUp() override {
        ASSERT_TRUE(bootInto());
        root().safeAddComponent<AppSaveDataManager>();
        root().safeAddComponent<TutorialManager>()->setTutorialMode(true);
        _pack.setup({{"download/_res_/ui/mobile/tutorial/prefabs/Pf_Mobile_Tutorial", "Pf_Mobile_Tutorial"}});
        ASSERT_TRUE(runUntil([&] { return _pack.isDone(); }));
        window = _pack.instantiateUIByMainAsset<MobileTutorialUI>(0, CanvasType::Tutorial);
        ASSERT_TRUE(window);
        ASSERT_TRUE(runUntil([&] { return window->isScriptReady(); }));
        FwMessagingSystemManager::attachListener<UI>({this, [this](UI& message) { heard.push_back(message.type); }});
        FwMessagingSystemManager::attachListener<AppMobileTutorialMessage>(
            {this, [this](AppMobileTutorialMessage&) { ++smallSteps; }});
    }

    /// Opens a guide's words and measures where their box stands once it is in: its bottom and its height.
    std::pair<float, float> openAndMeasure(TutorialWindowTypeId type, const char* text) {
        const Ref<SceneObject> words = window->getSceneObject()->find("Talk/Message");
        EXPECT_TRUE(words);
        if (!words)
            return {};
        UI::sendMsg_MessageIn(type, text);
        EXPECT_TRUE(runUntil([&] { return window->isStay(); }, 60)) << text;
        const auto corners = words->rect()->getWorldCorners();
        return {corners[0].y, corners[1].y - corners[0].y};
    }

    FwAssetRequestPack _pack;
    Ref<MobileTutorialUI> window;
    std::vector<UI::MsgType> heard;
    int smallSteps = 0;
};

TEST_F(MobileTutorialUITest, ATapIsTakenOnlyOnceTheWindowHasStoodAMoment) {
    UI::sendMsg_MessageIn(TutorialWindowTypeId::captain_r, "Ahoy!");
    AppTapScreenUIMessage::sendMsg_setupTapped();  // still coming in
    ASSERT_TRUE(runUntil([&] { return window->isStay(); }, 60));
    AppTapScreenUIMessage::sendMsg_setupTapped();  // too soon after it settled
    EXPECT_EQ(smallSteps, 0);

    runSeconds(0.3f);
    AppTapScreenUIMessage::sendMsg_setupTapped();
    EXPECT_THAT(heard, testing::ElementsAre(UI::MsgType::MessageIn, UI::MsgType::MessageOut));
    EXPECT_EQ(smallSteps, 1);
    EXPECT_TRUE(runUntil([&] { return window->isEnd(); }, 60));
    EXPECT_FALSE(window->isSceneObjectActive());
}

TEST_F(MobileTutorialUITest, ASystemWindowLeavesTheAnswerToItsButtons) {
    UI::sendMsg_MessageIn(TutorialWindowTypeId::System, "Skip the lesson?");
    ASSERT_TRUE(runUntil([&] { return window->isStay(); }, 60));
    runSeconds(0.5f);
    AppTapScreenUIMessage::sendMsg_setupTapped();
    EXPECT_EQ(smallSteps, 0);
    EXPECT_THAT(heard, testing::ElementsAre(UI::MsgType::MessageIn));
}

// Words that go with the hand leave the screen's taps to the controls and end no step: they go when the hand goes,
// while a guide's usual words stay until they are tapped.
TEST_F(MobileTutorialUITest, AHintTakesNoTapAndLeavesWithTheHand) {
    const Ref<CmnTapScreenUI> tap = window->getSceneObject()->find("Tap")->getComponent<CmnTapScreenUI>();
    ASSERT_TRUE(tap);
    UI::sendMsg_HintIn(TutorialWindowTypeId::captain_r, "Tap the rod!");
    ASSERT_TRUE(runUntil([&] { return window->isStay(); }, 60));
    runSeconds(0.5f);
    EXPECT_FALSE(tap->isSceneObjectActive()) << "nothing over the controls takes their press";
    AppTapScreenUIMessage::sendMsg_setupTapped();
    UI::sendMsg_HandOut();
    EXPECT_TRUE(runUntil([&] { return window->isEnd(); }, 60));
    EXPECT_EQ(smallSteps, 0);
    EXPECT_THAT(heard, testing::ElementsAre(UI::MsgType::MessageIn, UI::MsgType::HandOut));

    UI::sendMsg_MessageIn(TutorialWindowTypeId::captain_r, "Well done!");
    ASSERT_TRUE(runUntil([&] { return window->isStay(); }, 60));
    UI::sendMsg_HandOut();
    runSeconds(0.5f);
    EXPECT_TRUE(window->isStay()) << "a guide's words wait for their tap";
}

TEST_F(MobileTutorialUITest, AWindowOfNoKnownTypeNeverOpens) {
    for (const uint32_t type : {0u, 10u})
        UI::sendMsg_MessageIn(static_cast<TutorialWindowTypeId>(type), "Nobody speaks");
    runFrames(10);
    EXPECT_FALSE(window->isSceneObjectActive());
    EXPECT_THAT(heard, testing::IsEmpty());
}

// While a catch is shown at the seat, its card lies at the foot of the screen: the words open above it, and once the
// net has gone they open at the foot again.
TEST_F(MobileTutorialUITest, TheWordsOpenAboveACatchBeingShown) {
    const auto openAndMeasure = [&](const char* text) {
        return this->openAndMeasure(TutorialWindowTypeId::captain_r, text);
    };
    const auto [usual, height] = openAndMeasure("Ahoy!");
    AppNetStateMessage(0, AppNetStateMessage::NetState::StorageInEnd).send();
    EXPECT_GT(openAndMeasure("Your first catch!").first, usual + 2 * height) << "above the card and the fish";
    AppNetStateMessage(0, AppNetStateMessage::NetState::StorageOutFinish).send();
    EXPECT_NEAR(openAndMeasure("Off you go.").first, usual, height / 100);
}

// While a fish is on the line it fights over the lower water and is reeled to the net at the foot, between the reel
// and the skill button: the words open above them all, and open at the foot again once the fish is landed or lost.
TEST_F(MobileTutorialUITest, TheWordsOpenAboveAFishOnTheLine) {
    const auto openAndMeasure = [&](const char* text) {
        return this->openAndMeasure(TutorialWindowTypeId::scout_r, text);
    };
    const auto [usual, height] = openAndMeasure("Cast!");
    using State = AppFishStateMessage::State;
    for (const State end : {State::Get, State::Lost}) {
        AppFishStateMessage(0, State::Hit, FishId{}).send();
        EXPECT_GT(openAndMeasure("It's on!").first, usual + 2 * height) << "above the fish and the controls";
        AppFishStateMessage(0, end, FishId{}).send();
        EXPECT_NEAR(openAndMeasure("Cast again.").first, usual, height / 100) << toIndex(end);
    }
}

/// The window on screens of every shape: as wide as a phone held sideways, wider, and as narrow as a tablet's.
class TutorialWindowOnScreensTest : public MobileTutorialUITest,
                                    public testing::WithParamInterface<std::pair<int, int>> {
protected:
    TutorialWindowOnScreensTest()
        : MobileTutorialUITest(HeadlessOptions{.width = GetParam().first, .height = GetParam().second}) {}

    /// Opens a guide's words and waits until the guide has slid in and the arrow that asks for a tap shows.
    testing::AssertionResult open(TutorialWindowTypeId type, const std::string& text) {
        UI::sendMsg_MessageIn(type, text);
        if (!runUntil([&] { return window->isStay(); }, 60))
            return testing::AssertionFailure() << text << ": the window never settles";
        runSeconds(0.5f);
        return testing::AssertionSuccess();
    }

    /// The pixels of the one guide in sight.
    std::optional<Rect> guidePlace() const {
        std::optional<Rect> place;
        for (const char* side : {"GuideLeft/CharaLeft", "GuideRight/CharaRight"})
            if (const Ref<SceneObject> guide = window->getSceneObject()->find(side); guide->isActiveInHierarchy())
                place = screenPlaceOf(*guide);
        return place;
    }
};

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialWindowOnScreensTest,
                         testing::Values(std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)));

// Each guide is a bust, cut off at its foot, and sits on its box with the cut hidden, on either side and on screens of
// every shape: with the words at the foot of the screen, raised over a catch, or over a bar of buttons at the foot, it
// stands behind the box's end and shows over its top, clear of the name plate and of the screen's lower corners. It
// never floats off by itself, nor leaves the screen.
TEST_P(TutorialWindowOnScreensTest, EachGuideSitsOnItsBox) {
    const auto [width, height] = GetParam();
    const Ref<SceneObject> words = window->getSceneObject()->find("Talk/Message");
    const Ref<SceneObject> plate = words->find("Plate");
    const float slack = 6;  // the guides bob a little as they wait
    const struct {
        const char* name;
        std::function<void(bool)> set;
    } places[] = {
        {"at the foot", [](bool) {}},
        {"over a catch",
         [](bool isOn) {
             using State = AppNetStateMessage::NetState;
             AppNetStateMessage(0, isOn ? State::StorageInEnd : State::StorageOutFinish).send();
         }},
        {"over a footer", [&](bool isOn) { window->setOverFooter(isOn); }},
    };
    for (const auto& place : places) {
        place.set(true);
        for (const auto type : {TutorialWindowTypeId::captain_r, TutorialWindowTypeId::scout_r,
                                TutorialWindowTypeId::sage_l, TutorialWindowTypeId::elder_l}) {
            const std::string name = fmt::format("{}x{}, {}, window {}", width, height, place.name, toIndex(type));
            ASSERT_TRUE(open(type, "Ahoy!")) << name;
            const std::optional<Rect> guide = guidePlace();
            ASSERT_TRUE(guide) << name;
            const Rect box = screenPlaceOf(*words);
            EXPECT_TRUE(guide->x >= -slack && guide->max().x <= float(width) + slack &&
                        guide->max().y <= float(height) + slack)
                << name << ": on the screen";
            EXPECT_TRUE(guide->x >= box.x - slack && guide->max().x <= box.max().x + slack)
                << name << ": within the box's width, " << guide->x << "-" << guide->max().x << " over " << box.x << "-"
                << box.max().x;
            EXPECT_TRUE(guide->y > box.y + slack && guide->y < box.max().y - slack)
                << name << ": its cut behind the box, at " << guide->y << " over " << box.y << "-" << box.max().y;
            EXPECT_GT(guide->max().y, box.max().y + guide->height / 2) << name << ": its head over the box";
            EXPECT_FALSE(overlap(*guide, screenPlaceOf(*plate))) << name << ": the name plate over the guide";
            AppTapScreenUIMessage::sendMsg_setupTapped();
            ASSERT_TRUE(runUntil([&] { return window->isEnd(); }, 60)) << name;
        }
        place.set(false);
    }
}

// A hint low at the foot, as over an open book, stands along the screen's very foot, lower than any other words, on
// screens of every shape and over home's footer too; its guide still sits on the box, its cut hidden, and it leaves
// with the hand.
TEST_P(TutorialWindowOnScreensTest, AHintLowAtTheFootStandsAlongTheScreensFootWithItsGuideOnIt) {
    const auto [width, height] = GetParam();
    const Ref<SceneObject> words = window->getSceneObject()->find("Talk/Message");
    const float slack = 6;  // the guides bob a little as they wait
    window->setOverFooter(true);
    for (const auto type : {TutorialWindowTypeId::elder_l, TutorialWindowTypeId::scout_r}) {
        const std::string name = fmt::format("{}x{}, window {}", width, height, toIndex(type));
        UI::sendMsg_HintIn(type, "Your new fish left medals here.");
        ASSERT_TRUE(runUntil([&] { return window->isStay(); }, 60)) << name;
        runSeconds(0.5f);
        const Rect aside = screenPlaceOf(*words);
        UI::sendMsg_HintOut();
        ASSERT_TRUE(runUntil([&] { return window->isEnd(); }, 60)) << name;

        UI::sendMsg_HintIn(type, "Your new fish left medals here.", true);
        ASSERT_TRUE(runUntil([&] { return window->isStay(); }, 60)) << name;
        runSeconds(0.5f);
        const Rect box = screenPlaceOf(*words);
        const std::optional<Rect> guide = guidePlace();
        ASSERT_TRUE(guide) << name;
        EXPECT_TRUE(box.y >= 0 && box.y < float(height) / 20) << name << ": at the foot, at " << box.y;
        EXPECT_LT(box.max().y, aside.max().y) << name << ": lower than other hints there";
        EXPECT_TRUE(box.x >= 0 && box.max().x <= float(width)) << name << ": on the screen";
        EXPECT_TRUE(guide->x >= box.x - slack && guide->max().x <= box.max().x + slack) << name << ": on the box";
        EXPECT_TRUE(guide->y > box.y + slack && guide->y < box.max().y - slack) << name << ": its cut behind the box";
        EXPECT_GT(guide->max().y, box.max().y) << name << ": its head over the box";
        UI::sendMsg_HintOut();
        ASSERT_TRUE(runUntil([&] { return window->isEnd(); }, 60)) << name;
    }
    window->setOverFooter(false);
}

// The arrow that asks for a tap stands in the box's corner, clear of the words, even when they fill both of the box's
// lines to their ends, at either end of its bob.
TEST_P(TutorialWindowOnScreensTest, TheArrowThatAsksForATapCoversNoLetter) {
    const Ref<SceneObject> words = window->getSceneObject()->find("Talk/Message");
    const Ref<Text> text = words->find("Words")->getComponent<Text>();
    const Ref<SceneObject> arrow = window->getSceneObject()->find("Tap/Prompt/Arrow");
    ASSERT_TRUE(text && arrow);
    // As many words as the box's two lines hold.
    std::string full = "Ahoy!";
    for (std::string more = full + " Ahoy!"; (text->text = more, text->getLayout().lineCount) <= 2; more += " Ahoy!")
        full = more;
    for (const std::string& line : {full, std::string("See the dark shadows in the water? Those are fish. Next, you "
                                                      "cast your float.")}) {
        ASSERT_TRUE(open(TutorialWindowTypeId::sage_l, line));
        ASSERT_EQ(text->getLayout().lineCount, 2) << line;
        for (int frame = 0; frame < 60; frame += 5) {
            ASSERT_TRUE(arrow->isActiveInHierarchy()) << line;
            const Rect place = screenPlaceOf(*arrow);
            for (size_t index = 0; index < text->getLayout().characters.size(); ++index) {
                if (text->getLayout().characters[index].code == U' ')
                    continue;
                EXPECT_FALSE(overlap(place, letterPlaceOf(*text, index)))
                    << line << ": letter " << index << ", frame " << frame;
            }
            runFrames(5);
        }
        AppTapScreenUIMessage::sendMsg_setupTapped();
        ASSERT_TRUE(runUntil([&] { return window->isEnd(); }, 60));
    }
}

// The hand goes under what it points at and back again; a hand without a parent stands at the place it is given on
// its own canvas, so the ring of the first cast is over the water and not where the hand pointed last. A plain hand
// leaves no ring to take the press from the control under it.
TEST_F(MobileTutorialUITest, TheHandStandsWhereItIsToldAndLeavesNoRingOverWhatItPoints) {
    FwAssetRequestPack pack;
    pack.setup({{"download/_res_/ui/mobile/tutorial/prefabs/Pf_Mobile_Tutorial_Hand", "Pf_Mobile_Tutorial_Hand"}});
    ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
    const auto hand = pack.instantiateUIByMainAsset<MobileTutorialSetHandUI>(0, CanvasType::Tutorial);
    ASSERT_TRUE(hand);
    ASSERT_TRUE(runUntil([&] { return hand->isScriptReady(); }));
    const Ref<SceneObject> ring = hand->getSceneObject()->find("Ring");
    const Ref<SceneObject> home = hand->getParent();
    const Ref<SceneObject> target = SceneObject::create("Target", home);
    target->setLocalPosition({300, -200, 0});
    using Hand = MobileTutorialSetHandUIInitParam;

    UI::sendMsg_HandIn({Hand::HandType::HandOnly, Hand::HandAngleType::LeftDown, target});
    EXPECT_EQ(hand->getParent(), target);
    EXPECT_FALSE(ring->isActive());
    UI::sendMsg_HandOut();
    EXPECT_EQ(hand->getParent(), home);

    UI::sendMsg_HandIn({Hand::HandType::HandRing, Hand::HandAngleType::LeftUp});
    EXPECT_EQ(hand->getParent(), home);
    EXPECT_EQ(hand->getSceneObject()->getLocalPosition(), Vec3(0));
    EXPECT_TRUE(ring->isActive());

    UI::sendMsg_HandIn({Hand::HandType::HandOnly, Hand::HandAngleType::LeftDown, target});
    EXPECT_FALSE(ring->isActive()) << "the ring of the cast stays behind over the next control";
    UI::sendMsg_HandOut();

    // The hint on the reel button is the same hand, asked for by the reel.
    AppMobileReelHandUIMessage::sendMsg_HandIn({Hand::HandType::HandReel, Hand::HandAngleType::LeftDown, target});
    EXPECT_EQ(hand->getParent(), target);
    EXPECT_FALSE(hand->isEnd());
    AppMobileReelHandUIMessage::sendMsg_HandOut();
    EXPECT_TRUE(hand->isEnd());
    EXPECT_EQ(hand->getParent(), home);
}

}  // namespace
}  // namespace tide

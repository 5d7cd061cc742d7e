/*
 * Checks what is drawn over a stage in play, such as its timers, banners, medals, buttons and
 * missions. The first tests call plain functions, often with a table of inputs. The others use a
 * fixture that builds a panel from a baked layout or a small inline scene, and can record one
 * field of each message of a class in the order sent. A recorder hears only what is sent after it
 * is attached, so it must come before the action it watches. Much of what is compared is that
 * order, because the stage waits on these messages before it goes on.
 */
#include "arcade/extras/missions/mission_board_ui.h"
#include "arcade/hud/stage/arcade_number_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/hud/stage/monster_mission_effect_ui.h"
#include "arcade/hud/stage/play_banners.h"
#include "arcade/hud/stage/remain_time_ui.h"
#include "arcade/hud/stage/rod_confirm_ui.h"
#include "arcade/hud/stage/seat_notices.h"
#include "arcade/hud/stage/special_time_ui.h"
#include "arcade/hud/stage/stage_fade_ui.h"
#include "arcade/hud/stage/stage_timer_ui.h"
#include "arcade/hud/stage/tips_icon_ui.h"
#include "arcade/hud/stage/ultra_stone_get_ui.h"
#include "data/catalogue.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/ingame_mission_tables.h"
#include "engine/core/problems.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/ui_test.h"
#include "ui/ui_def.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

// CountDownEnd doubles as the answer for a second without a call, as at 31, 29, 11 and -1. The
// case of 3 casts the number itself, so the enumerators of the last seconds must keep the values
// of their seconds.
TEST(CountdownAnnouncements, CallOutThirtyAndTheLastTenSeconds) {
    const struct {
        int seconds;
        AnnounceType expected;
    } cases[] = {{31, AnnounceType::CountDownEnd}, {30, AnnounceType::CountDown30}, {29, AnnounceType::CountDownEnd},
                 {11, AnnounceType::CountDownEnd}, {10, AnnounceType::CountDown10}, {3, static_cast<AnnounceType>(3)},
                 {0, AnnounceType::CountDown0},    {-1, AnnounceType::CountDownEnd}};
    for (const auto& c : cases)
        EXPECT_EQ(announceTypeOf(c.seconds), c.expected) << c.seconds;
}

// Padding uses the full-width space, so that the digits keep their places as the time falls. Three
// places are a minimum and not a limit: 1000 keeps its four digits. A negative number loses its
// sign, so -5 reads like 5.
TEST(RemainTimeDigits, AreFullWidthAndRightAlignedInThreePlaces) {
    const struct {
        int seconds;
        std::string_view expected;
    } cases[] = {{5, "\u3000\u3000\uFF15"},
                 {90, "\u3000\uFF19\uFF10"},
                 {120, "\uFF11\uFF12\uFF10"},
                 {1000, "\uFF11\uFF10\uFF10\uFF10"},
                 {-5, "\u3000\uFF15"}};
    for (const auto& c : cases)
        EXPECT_EQ(remainTimeDigits(c.seconds), c.expected) << c.seconds;
    // Digits and spaces are widened and other characters dropped: the letter and the hyphen go,
    // leaving the digit and one wide space.
    EXPECT_EQ(ConvertToFullWidth("a1 -"), "\uFF11\u3000");

    // Counting down to a moment leaves whole days out, and stops at it.
    const int64_t now = TimeSpan::fromDays(400).ticks;
    // Hours and minutes are folded into the seconds: 3725 is one hour, two minutes and five
    // seconds. Two days and five seconds give 5, and a moment already past gives 0 instead of a
    // negative number.
    EXPECT_EQ(secondsUntil(now, now + TimeSpan::fromSeconds(3725).ticks), 3725);
    EXPECT_EQ(secondsUntil(now, now + TimeSpan::fromDays(2).ticks + TimeSpan::fromSeconds(5).ticks), 5);
    EXPECT_EQ(secondsUntil(now, now - TimeSpan::fromSeconds(5).ticks), 0);
}

// The pairs 19 and 20, and 29 and 30, pin the edges where one sheet gives way to the next.
TEST(ArcadeDigits, TakeTheirSheetAndStyleFromTheNumberType) {
    using Atlas = ArcadeNumberUI::AtlasType;
    const struct {
        int numberType;
        Atlas atlas;
    } cases[] = {{0, Atlas::Normal}, {19, Atlas::Normal}, {20, Atlas::Time},
                 {29, Atlas::Time},  {30, Atlas::Event},  {49, Atlas::Menu}};
    for (const auto& c : cases)
        EXPECT_EQ(ArcadeNumberUI::atlasOf(c.numberType), c.atlas) << c.numberType;
    EXPECT_EQ(ArcadeNumberUI::atlasLabel(Atlas::Event),
              "download/_res_/ui/shared/arcade/arcadenumber/textures/atlas_number02");
    EXPECT_EQ(ArcadeNumberUI::spriteCount(Atlas::Time), 14);
    // The board draws small digits, the pop-up large ones, in each colour.
    EXPECT_EQ(stageTimerNumberType(StageTimerUIBase::ColorType::Blue, true), 21);
    EXPECT_EQ(stageTimerNumberType(StageTimerUIBase::ColorType::Gold, false), 26);
}

// The area is not symmetric: x runs from -720 to 670 and y from -450 to 250. Each axis is held
// separately, so (10, -900) keeps its x and only y moves to -450.
TEST(DamageBadge, StaysOnTheFrontCanvasAndSharesTheClipOfTheLargestDamages) {
    const struct {
        Vec2 point, expected;
    } cases[] = {{{2000, 0}, {670, 0}}, {{-2000, 900}, {-720, 250}}, {{10, -900}, {10, -450}}, {{5, 5}, {5, 5}}};
    for (const auto& c : cases)
        EXPECT_EQ(FishDamageUI::clampToDispArea(c.point), c.expected) << c.point.x << ", " << c.point.y;
    using Damage = FishDamageUI::DamageType;
    EXPECT_EQ(FishDamageUI::clipOf(Damage::Dmg20), 1);
    for (const Damage damage : {Damage::Dmg50, Damage::Dmg100, Damage::Dmg999})
        EXPECT_EQ(FishDamageUI::clipOf(damage), 2);
}

TEST(FlyingMedals, ShrinkOverTheLastQuarterAndLandWithoutDividingByZero) {
    const Vec3 start(0, 0, 0), target(100, 0, 0);
    // The scale depends on the share of the way that is left. At 50 of 100 half is left, more than
    // the last quarter, so the size is full. At 87.5 an eighth is left, which is half of that
    // quarter, so the scale is 0.5.
    EXPECT_EQ(medalShrinkScale(start, {50, 0, 0}, target, 0.25f), 1);
    EXPECT_FLOAT_EQ(medalShrinkScale(start, {87.5f, 0, 0}, target, 0.25f), 0.5f);
    // A flight of no length has no share to work out; it gives 0 and counts as landed below, so it
    // ends at once.
    EXPECT_EQ(medalShrinkScale(start, start, start, 0.25f), 0);
    EXPECT_FALSE(isMedalLanded(start, {50, 10, 0}, target));
    EXPECT_TRUE(isMedalLanded(start, target, target));
    EXPECT_TRUE(isMedalLanded(start, start, start));
    // The middle point is a control point that the curve bends towards but does not reach: half
    // way, it weighs one half and the two ends a quarter each, which gives (50, 50, 0).
    EXPECT_EQ(medalCurvePoint(start, {50, 100, 0}, target, 0.5f), Vec3(50, 50, 0));

    // A skill sends a single medal however many are won. Otherwise the number of medals flies, up
    // to the limit of 50 passed in, and none for 0.
    const struct {
        bool isSkill;
        int medals, expected;
    } counts[] = {{false, 30, 30}, {false, 80, 50}, {true, 80, 1}, {false, 0, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(medalFlightCount(c.isSkill, c.medals, 50), c.expected) << c.medals;
}

TEST(FlyingPrizes, BowToTheSideAndShrinkToAFifth) {
    const Vec3 start(0, 0, 0), target(0, 4, 0);
    EXPECT_EQ(prizeFlightPoint(start, target, 0), start);
    // Compared with a tolerance, since the sideways bow need not cancel to an exact 0 in floating
    // point.
    EXPECT_NEAR(prizeFlightPoint(start, target, 1).x, 0, 1e-6f);
    // Half way along a path 4 long the prize stands 1 to the side of the straight line.
    EXPECT_EQ(prizeFlightPoint(start, target, 0.5f), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(prizeFlightScale(1), 0.2f);
}

TEST(TipsBoard, GrowsWithItsTextItsIconAndItsMargin) {
    // A text 300 wide with no icon and no margin gives 360, so 60 is added in any case. An icon
    // and a margin of 20 add another 70 together.
    EXPECT_EQ(tipsBoardWidth(300, false, 0), 360);
    EXPECT_EQ(tipsBoardWidth(300, true, 20), 430);
}

TEST(RankPoints, FollowTheClassOfTheCatch) {
    // A class without an animation gives an empty result, as MONSTER does below, so this is
    // checked before it is read. An id of 0 is a real value, as KEY shows: callers must test the
    // result itself and not the id.
    ASSERT_TRUE(MobileRankPointGetUI::animTexOf(FishGetClassId::GREAT));
    EXPECT_EQ(MobileRankPointGetUI::animTexOf(FishGetClassId::GREAT)->_outAnimId, 5);
    EXPECT_EQ(MobileRankPointGetUI::animTexOf(FishGetClassId::KEY)->_inAnimId, 0);
    EXPECT_FALSE(MobileRankPointGetUI::animTexOf(FishGetClassId::MONSTER));
}

// The tables are loaded before each test. A test that puts its own rows in a table, as the mission
// board's does, has to do so after this.
class StageOverlays : public UiTest {
protected:
    void SetUp() override { DataTableCatalogue::loadNow(); }

    /// One of the play's baked panels, loaded as the play loads it.
    template <class T>
    Ref<T> make(std::string_view path) {
        // The component is looked up on the root object only. If the layout or the component is
        // absent the result is null, and the expectation below fails with the path instead of
        // calling into a null panel.
        const Ref<SceneObject> made = ui().instantiate(Assets::load<Template>(path)->root(), CanvasType::Front);
        const Ref<T> panel = made ? made->getComponent<T>() : nullptr;
        EXPECT_TRUE(panel && runUntil([&] { return panel->isScriptReady(); })) << path;
        return panel;
    }

    /// The countdown of a phase's last seconds, with its text.
    Ref<CountLimitUI> showCountdown() {
        return show(R"({rect: {}, components: [{type: "CountLimitUI", _countText: "Count"}],
            children: [{name: "Count", rect: {size: [600, 200]}, components: [{type: "Text"}, {type: "FwRichTextUI"}]}]})")
            ->getComponentInChildren<CountLimitUI>(true);
    }

    /// Every message of a class from now on, by the value that `field` reads.
    template <class Message, class Field>
    std::shared_ptr<std::vector<Field>> record(Field Message::*field) {
        // The list is shared between the test and the listener, which goes on writing to it after
        // this method has returned.
        auto seen = std::make_shared<std::vector<Field>>();
        // A reference, so that the object created on first use is stored in the member and serves
        // the test's later recorders too.
        auto& owner = _listener;
        if (!owner)
            owner = SceneObject::create("Listener");
        FwMessagingSystemManager::attachListener<Message>(
            {owner, [seen, field](Message& message) { seen->push_back(message.*field); }});
        // The same list that the listener fills: the test sees new entries without asking again,
        // and may clear it between steps.
        return seen;
    }

private:
    // Owns the listeners of all recorders in a test.
    Ref<SceneObject> _listener;
};

TEST_F(StageOverlays, TheTimePillTakesTheRecordOfEachNewStart) {
    const auto pill = show(R"({rect: {size: [300, 80]}, components: [{type: "RemainTimeUI", _textUIs: ["Text"]}],
        children: [{name: "Text", rect: {size: [300, 80]}, components: [{type: "Text"}, {type: "FwRichTextUI"}]}]})")
                          ->getComponent<RemainTimeUI>();
    // The pill holds the record and not a copy of its number: the test writes to the record, and
    // the pill shows the new value after the next frame.
    auto first = std::make_shared<StageTimerParam>(StageTimerParam{90});
    pill->startIn({._stageTimerParam = first});
    runFrames(1);
    EXPECT_THAT(pill->getText(), testing::HasSubstr("\uFF19\uFF10"));

    // The stage starts again with a record of its own; the old one is left behind.
    auto second = std::make_shared<StageTimerParam>(StageTimerParam{60});
    pill->startIn({._stageTimerParam = second});
    // Both records change, so that a pill still tied to the first would show 89 and be found out.
    first->timeSecond = 89;
    second->timeSecond = 59;
    runFrames(1);
    EXPECT_THAT(pill->getText(), testing::HasSubstr("\uFF15\uFF19"));
}

TEST_F(StageOverlays, TheCountdownReportsItsEndOnlyAfterZero) {
    const auto countdown = showCountdown();
    // Attached before the countdown starts, so that the report of the start is heard as well.
    const auto reports = record(&AppCountLimitUIEndMessage::msgType);
    auto timer = std::make_shared<StageTimerParam>(StageTimerParam{31});
    countdown->setLimitTime(timer);
    countdown->startIn();
    runFrames(2);
    const auto text = countdown->getSceneObject()->find("Count")->getComponent<FwTextUIBase>();
    // 29 is not called out, so the 30 before it stays on show for that step. This agrees with
    // announceTypeOf.
    for (const int seconds : {30, 29, 3, 1}) {
        timer->timeSecond = seconds;
        runFrames(1);
        EXPECT_THAT(text->getText(), testing::HasSubstr(std::to_string(seconds == 29 ? 30 : seconds))) << seconds;
    }
    // One report for the whole run from 31 down to 1: the call-outs themselves send none.
    EXPECT_EQ(reports->size(), 1u);
    timer->timeSecond = 0;
    // The end comes some frames after the timer reaches 0, and it also switches the panel off.
    runFrames(3);
    ASSERT_EQ(reports->size(), 2u);
    EXPECT_EQ(reports->back(), AppCountLimitUIEndMessage::MsgType::End);
    EXPECT_FALSE(countdown->isSceneObjectActive());
}

TEST_F(StageOverlays, TheCountdownEndsAPhaseWhoseTimeRanOutDuringAPause) {
    const auto countdown = showCountdown();
    const auto reports = record(&AppCountLimitUIEndMessage::msgType);
    // The timer reads 0 at the start of both rounds: first from here, then as the round before
    // left it. So the countdown starts with its time seemingly up already.
    auto timer = std::make_shared<StageTimerParam>(StageTimerParam{0});
    countdown->setLimitTime(timer);
    // As a new phase begins: its timer is set a moment after the countdown starts again, and a page of tips pauses
    // the panels while the phase's whole time runs out.
    for (const bool isFirstPhase : {true, false}) {
        countdown->startIn();
        FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS, 1.0f);
        // The panel is paused through all of these values and sees none of them. After the game
        // resumes, the only reading left to it is 0, from which it must still report the end, or
        // the phase would not finish.
        for (const int seconds : {40, 12, 5, 0}) {
            timer->timeSecond = seconds;
            runFrames(2);
        }
        FwGameTime::resumeGame();
        runFrames(3);
        EXPECT_EQ(reports->back(), AppCountLimitUIEndMessage::MsgType::End) << isFirstPhase;
    }
}

TEST_F(StageOverlays, TheStageFadeReportsCoveredAndOverAndLeavesNoCover) {
    using State = AppStageFadeUIStateMessage::FadeState;
    const auto fade = make<StageFadeUI>("layouts/hud_stage/signals/Pf_StageFade");
    const auto states = record(&AppStageFadeUIStateMessage::fadeState);
    fade->startIn();
    ASSERT_TRUE(runUntil([&] { return fade->isEnd(); }));
    // The whole list is compared, so an extra or repeated report fails as well. FadeInFinish is
    // the moment when the screen is covered.
    EXPECT_EQ(*states, (std::vector{State::FadeInStart, State::FadeInFinish, State::FadeEnd}));
    // Being clear is checked apart from being switched off: an opaque cover would hide the stage
    // as soon as its object was switched on again.
    EXPECT_EQ(fade->getComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(fade->isSceneObjectActive());
}

TEST_F(StageOverlays, TheBannersTellTheStageWhenItMayGoOn) {
    const auto start = make<MobileInGameStartUI>("layouts/hud_stage/banners/Pf_Mobile_InGame_ScreenX");
    start->startIn();
    // The stage learns of each step by asking the message class and not the banner, so the test
    // waits in the same way.
    ASSERT_TRUE(runUntil([] { return AppInGameStartUIMessage::isEnd(); }));
    // The banner waits, shown, until fishing may start.
    runSeconds(1);
    EXPECT_TRUE(start->isSceneObjectActive());
    // The second half of the banner needs this call; the way in does not lead to it by itself.
    start->startFishing();
    ASSERT_TRUE(runUntil([] { return AppInGameStartUIMessage::isFishingInEnd(); }));
    EXPECT_TRUE(runUntil([&] { return start->isEnd(); }));

    const auto finish = make<MobileInGameFinishUI>("layouts/hud_stage/banners/Pf_Mobile_FinishText_ScreenF");
    const auto kinds = record(&AppInGameFinishUIMessage::msgType);
    finish->startIn();
    ASSERT_TRUE(runUntil([] { return AppInGameFinishUIMessage::isFinishEnd(); }));
    using Kind = AppInGameFinishUIMessage::MsgType;
    // The wait is asked for first and released last. A stage that heard only the request would
    // stand still.
    EXPECT_EQ(*kinds, (std::vector{Kind::RequestWait, Kind::StateEnded}));
}

TEST_F(StageOverlays, MedalsFlyAtMostFiftyAtATimeAndThenTheWinShows) {
    const auto counter = make<MobileUserMedalUI>("layouts/hud_stage/top_bar/Pf_Mobile_Medal_ScreenF");
    const auto ends = record(&AppCmnMedalRankUICtrlMessage::state);
    const auto effects = record(&AppUserMedalUIStateMessage::stateType);
    counter->startIn(true);
    // Counted before the flight and compared after it, to show that the flown medals are removed
    // again.
    const int objects = World::get().countObjects();
    const auto flight = counter->getSceneObject()->find("Flight");
    counter->setMedalGetEffectAndAddMedal(counter->getPos(MobileUserMedalUI::PosObjType::Get),
                                          counter->getPos(MobileUserMedalUI::PosObjType::MedalBox), false, 80, false);
    runFrames(1);
    // One child is there before the flight. Of the 80 medals only 50 are given an object, the same
    // limit as medalFlightCount applies.
    EXPECT_EQ(flight->getChildCount(), 1 + 50);
    ASSERT_TRUE(runUntil([&] { return !effects->empty(); }));
    // One flight gives one End, not one for each medal.
    EXPECT_EQ(*ends, std::vector{AppCmnMedalRankUICtrlMessage::State::End});
    EXPECT_EQ(World::get().countObjects(), objects);
    EXPECT_EQ(counter->getMedalText(), "0");

    // Nothing to fly still ends the flight, and says so.
    counter->setMedalGetEffect({}, {}, false, 0, false);
    runFrames(5);
    EXPECT_EQ(ends->size(), 2u);
}

TEST_F(StageOverlays, TheReelButtonIsHeldFromItsPressToItsRelease) {
    const auto reel = make<ReelButtonUI>("layouts/hud_stage/buttons/Pf_ReelButton");
    const auto presses = record(&AppFishingReelButtonUIMessage::msgType);
    reel->startIn();
    runFrames(2);
    tap(at(0, 0));
    using Kind = AppFishingReelButtonUIMessage::MsgType;
    // An ASSERT, since the first and last element of an empty list must not be read.
    ASSERT_FALSE(presses->empty());
    EXPECT_EQ(presses->front(), Kind::StateClicked);
    EXPECT_EQ(presses->back(), Kind::StateReleased);
    // The whole button, face and word and handle, is faint until the reel turns, bright in every frame that it turns,
    // and faint again once it stands still: a reel that only flickers under the thumb is not being held.
    const auto button = reel->getComponent<CanvasGroup>();
    ASSERT_TRUE(button);
    // The parts must have no group of their own: the one on the root then fades them together, and
    // a second one would let a part fade apart from the rest.
    for (const char* part : {"Face", "Handle", "Label"})
        EXPECT_FALSE(reel->getSceneObject()->find(part)->getComponent<CanvasGroup>()) << part << " fades with it";
    EXPECT_EQ(button->alpha, ReelButtonUI::ReelAlpha) << "before the reel has turned";
    // The brightness does not grow with the speed: half speed is as bright as full speed.
    for (const float speed : {0.5f, 1.f}) {
        reel->addReelHandlePower(speed, false);
        runFrames(1);
        EXPECT_EQ(button->alpha, 1) << "turning at " << speed;
    }
    // A speed of 0 dims it at once, in the very frame that the float reports it, with no hold after the last turn.
    reel->addReelHandlePower(0, false);
    // Checked before a frame is run, so the change has to happen inside the call itself and not in
    // the next update.
    EXPECT_EQ(button->alpha, ReelButtonUI::ReelAlpha) << "standing still";
    runFrames(1);
    EXPECT_EQ(button->alpha, ReelButtonUI::ReelAlpha) << "still standing";
    reel->addReelHandlePower(1, false);
    runFrames(1);
    EXPECT_EQ(button->alpha, 1) << "turning again";

    // Its place is asked for whether it is up or not: a touch there is for the reel, never a cast.
    for (const bool isShown : {true, false}) {
        if (!isShown)
            reel->startOut();
        // The message comes back with the reel's answer in it. In the second round the reel is on
        // its way out, and the answer must be the same in both places.
        EXPECT_TRUE(FwMessage::ask(AppReelButtonPlaceMessage(at(0, 0))).isOnPlace) << "shown: " << isShown;
        EXPECT_FALSE(FwMessage::ask(AppReelButtonPlaceMessage(at(0, 300))).isOnPlace) << "shown: " << isShown;
    }
}

// A finger that rests on the reel while the button takes no touch presses it once it takes one again, as often as the
// button is shut and opened under it, and lifting the finger lets the reel go.
TEST_F(StageOverlays, AFingerRestingOnTheReelPressesItEachTimeItTakesTouchesAgain) {
    // The scene gets a touch manager here, which the tests with a plain tap do without.
    SceneObject::create("Input")->addComponent<FwTouchManager>();
    const auto reel = make<ReelButtonUI>("layouts/hud_stage/buttons/Pf_ReelButton");
    const Ref<Image> touchArea = reel->getSceneObject()->find("Touch")->getComponent<Image>();
    ASSERT_TRUE(touchArea);
    const auto presses = record(&AppFishingReelButtonUIMessage::msgType);
    using Kind = AppFishingReelButtonUIMessage::MsgType;
    reel->startIn();
    runFrames(2);
    for (int round = 0; round < 2; ++round) {
        // Shut before the finger goes down, so that the touch begins on a button that does not
        // take it.
        touchArea->raycastTarget = false;
        runFrames(2);
        touchDown(at(0, 0));
        runFrames(2);
        ASSERT_TRUE(presses->empty()) << "round " << round << ": the button takes no touch";
        // The finger does not move or lift here; opening the button under it is all that leads to
        // the press.
        touchArea->raycastTarget = true;
        runFrames(2);
        EXPECT_THAT(*presses, testing::ElementsAre(Kind::StateClicked)) << "round " << round;
        touchUp();
        runFrames(2);
        EXPECT_THAT(*presses, testing::ElementsAre(Kind::StateClicked, Kind::StateReleased)) << "round " << round;
        // The list has to be empty for the next round, which begins by checking that no press has
        // come.
        presses->clear();
    }
}

// A lesson may shut the reel while a finger holds it: the lift is still heard, or the seat would reel on with no
// finger. A press that begins while it is shut is not.
TEST_F(StageOverlays, AReelShutByTheLessonUnderAFingerStillHearsItLift) {
    const Ref<SceneObject> managers = SceneObject::create("Managers");
    managers->addComponent<AppSaveDataManager>();
    managers->addComponent<TutorialManager>();
    // The managers get a frame to start before the singleton is used.
    runFrames(1);
    TutorialManager::Instance()->setTutorialMode(true);
    const auto reel = make<ReelButtonUI>("layouts/hud_stage/buttons/Pf_ReelButton");
    const auto presses = record(&AppFishingReelButtonUIMessage::msgType);
    using Kind = AppFishingReelButtonUIMessage::MsgType;
    reel->startIn();
    runFrames(2);
    touchDown(at(0, 0));
    runFrames(2);
    // The button is shut between the press and the lift, which is the order that matters: the
    // press has been reported and still needs its release.
    reel->setReelButtonEnable(false);
    touchUp();
    runFrames(2);
    ASSERT_FALSE(presses->empty());
    EXPECT_EQ(presses->front(), Kind::StateClicked);
    EXPECT_EQ(presses->back(), Kind::StateReleased) << "the lift is heard";

    // Cleared so that what follows can only come from the new tap.
    presses->clear();
    tap(at(0, 0));
    runFrames(2);
    EXPECT_THAT(*presses, testing::IsEmpty()) << "the shut reel takes no new press";
}

// A skill's damage badge plays to its end and goes with its blow in a lesson, even when a guide's words stop the play
// before it has: it is not left frozen over the fish through his lines. A real play's menu holds it as it holds the
// rest of the play.
TEST_F(StageOverlays, TheDamageBadgeGoesWithItsBlowUnderALessonsWordsButWaitsOutAPlaysMenu) {
    const Ref<SceneObject> managers = SceneObject::create("Managers");
    managers->addComponent<AppSaveDataManager>();
    managers->addComponent<TutorialManager>();
    runFrames(1);
    const auto badge = make<FishDamageUI>("layouts/hud_stage/seat_notices/Pf_FishDamage");
    // The lesson comes first, because the second round marks the tutorial as skipped and the test
    // does not undo that.
    for (const bool isLesson : {true, false}) {
        if (!isLesson)
            TutorialManager::Instance()->setTutorialSkip();  // the lessons are behind the player
        TutorialManager::Instance()->setTutorialMode(isLesson);
        // Makes sure that the mode really changed, as otherwise both rounds would test the same
        // case.
        ASSERT_EQ(TutorialManager::Instance()->isTutorialMode(), isLesson);
        badge->startIn(FishDamageUI::DamageType::Dmg100, Vec3(0));
        // Long enough to be under way and short enough not to be over, so the pause catches the
        // badge in the middle.
        runSeconds(0.4f);
        ASSERT_FALSE(badge->isEnd()) << isLesson;
        FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS, 1.0f);
        // More time than the badge has left. In a lesson it ends and switches itself off despite
        // the pause; in a real play it stands where it was.
        runSeconds(1.5f);
        EXPECT_EQ(badge->isEnd(), isLesson) << isLesson;
        EXPECT_EQ(badge->isSceneObjectActive(), !isLesson) << isLesson;
        // Also needed for the next round, which would otherwise begin paused. In a real play the
        // badge now runs through the time that it still had.
        FwGameTime::resumeGame();
        runSeconds(1.5f);
        EXPECT_TRUE(badge->isEnd()) << isLesson;
    }
}

TEST_F(StageOverlays, SpecialTimeReportsItsOpeningAndItsEndButNotAForcedEnd) {
    using State = AppSpetialTimeUIStateMessage::SpecialTimeState;
    const auto show = make<SpecialTimeUIController>("layouts/hud_stage/special_time/Pf_SPTimeController");
    const auto states = record(&AppSpetialTimeUIStateMessage::specialTimeState);
    show->startSPTime(false);
    // The later steps wait for the report of the opening, as the seat does.
    ASSERT_TRUE(runUntil([&] { return !states->empty(); }));
    // Neither of these two steps sends a report, so the list below holds only the opening and the
    // end.
    show->startMiddle();
    show->startLow();
    show->endSPTime();
    ASSERT_TRUE(runUntil([&] { return show->isEnd(); }));
    EXPECT_EQ(*states, (std::vector{State::SPTimeStartProductEnd, State::SPTimeEnd}));

    show->startSPTime(true);
    runFrames(3);
    show->forceEnd();
    // Time enough for a late report to turn up. The size stays at 2, so the run that was cut short
    // added neither an opening nor an end.
    runSeconds(2);
    EXPECT_EQ(states->size(), 2u);
    EXPECT_FALSE(show->isSceneObjectActive());
}

TEST_F(StageOverlays, TheMissionBoardLeavesInTheOrderAskedAndOnlyOnce) {
    const auto board = make<MissionUI>("layouts/hud_stage/missions/Pf_Mobile_Mission_List_ScreenF");
    // A play without missions shows no board.
    board->startIn();
    runFrames(2);
    EXPECT_TRUE(board->isEnd());

    // Sango with one kind of fish, and two missions to draw.
    const auto fill = [](auto& slot, std::string_view rows) {
        slot.remove();
        slot.initFromJson(fmt::format(R"({{"records": [{}]}})", rows));
    };
    // These rows must be in place before the lineup is drawn. The stage, its fish and its missions
    // are tied together by the ids "Sango" and "akae00".
    fill(DataTableArcadeStagePattern::slot(), R"({"id": "Sango"})");
    fill(DataTableFish::slot(), R"({"id": "akae00", "class_id": "NORMAL"})");
    fill(DataTableArcadeStageFishEntry::slot(), R"({"stage_pattern_id": "Sango", "fish_id": "akae00"})");
    fill(DataTableIngameMission::slot(), R"(
        {"id": 1, "level": 0, "type": "FishNum", "condition_num": 3, "stage_id": "Sango", "stage_level": 1},
        {"id": 2, "level": 1, "type": "SuccessContinueNum", "condition_num": 5, "stage_id": "Sango", "stage_level": 1})");
    // The mission manager is reached through the save data manager, so that one has to exist
    // first. The lineup is then settled, and only after that can the progress group be built from
    // it and given to the board.
    SceneObject::create("Managers")->addComponent<AppSaveDataManager>();
    AppSaveDataManager::getIngameMissionManager()->settingMissionLineup(ArcadeStageId::Sango, false);
    board->init(MissionProgressParamGroup::createMissionProgressParamGroup(ArcadeStageId::Sango));
    // A reference to the board's own list, so it is still good after the board has started.
    const auto& plates = board->getBoardList()->getPlates();
    ASSERT_FALSE(plates.empty());
    EXPECT_FALSE(plates[0]->getText(MissionBoardUI::TextType::Missiontext).empty());
    EXPECT_THAT(plates[0]->getText(MissionBoardUI::TextType::MissionProgress), testing::StartsWith("0/"));
    board->startIn();
    runFrames(2);
    EXPECT_TRUE(board->isStay());
    // Two missions of different levels give two plates.
    ASSERT_EQ(plates.size(), 2u);
    // y grows upwards, so the first plate, with the larger y, stands on top.
    EXPECT_GT(plates[0]->getPosition().y, plates[1]->getPosition().y) << "the plates stand one under the other";
    // The plates go first; a plain way out within the wait takes only the title, which has stayed.
    board->startOutBoard();
    runSeconds(0.5f);
    // Only the list has ended at this point. The board itself waits for its own way out, which the
    // next call gives.
    EXPECT_TRUE(board->getBoardList()->isEnd());
    board->startOut();
    runFrames(2);
    EXPECT_TRUE(board->isEnd());
    // Asking again on a board that has ended must not bring it back.
    board->startOutBoard();
    runFrames(2);
    EXPECT_TRUE(board->isEnd());
}

TEST_F(StageOverlays, ARodOutsideTheSixShowsNoNameAndBreaksNothing) {
    const auto confirm = make<MobileRodConfirmSelectUI>("layouts/hud_stage/widgets/RodConfirm");
    const auto name = confirm->getSceneObject()->find("Plate/Name")->getComponent<FwTextUIBase>();
    const auto icon = confirm->getSceneObject()->find("Plate/Rod")->getComponent<Image>();
    // A rod with a name goes first, so the empty text in the loop shows that an old name is
    // cleared and not merely that none was set.
    confirm->setSelectRod(AppDef::RodType::Super);
    EXPECT_FALSE(name->getText().empty());
    const auto rods = {AppDef::RodType::Monster, AppDef::RodType::Invalid, AppDef::RodType::NotSelect};
    for (const AppDef::RodType rod : rods) {
        confirm->setSelectRod(rod);
        EXPECT_EQ(name->getText(), "") << enumName(rod);
    }
    // The picture is cleared together with the name.
    EXPECT_FALSE(icon->sprite);

    // A cancel button that has no rod yet can still be toned down.
    const auto cancel =
        show(R"({rect: {}, components: [{type: "MobileRodCancelButtonUI"}]})")->getComponent<MobileRodCancelButtonUI>();
    cancel->changeTone(false);
    cancel->changeRod(AppDef::RodType::Devil, 30, false);
    EXPECT_EQ(cancel->getRodType(), AppDef::RodType::Devil);
}

TEST_F(StageOverlays, SpecialTimeWithoutItsPartsStillTellsTheSeatToGoOn) {
    using State = AppSpetialTimeUIStateMessage::SpecialTimeState;
    // The local variable hides the fixture's method of the same name, already in its own
    // initialiser, so the method is called through this.
    const auto show = this->show(R"({rect: {}, components: [{type: "SpecialTimeUIController"}]})")
                          ->getComponent<SpecialTimeUIController>();
    // The controller reports five problems, as its object has no parts. It goes on working without
    // them.
    EXPECT_EQ(Problems::take().size(), 5u);
    const auto states = record(&AppSpetialTimeUIStateMessage::specialTimeState);
    show->startSPTime(false);
    show->endSPTime();
    runFrames(2);
    // Both reports come in their usual order although there is nothing to play. A seat that waits
    // for them is therefore not held up by a broken layout.
    EXPECT_EQ(*states, (std::vector{State::SPTimeStartProductEnd, State::SPTimeEnd}));
}

}  // namespace
}  // namespace tide

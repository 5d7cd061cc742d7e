#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "arcade/extras/missions/mission_board_ui.h"
#include "arcade/hud/casting/casting_widgets.h"
#include "arcade/hud/seat/player_gold_float_tab_ui.h"
#include "arcade/hud/seat/player_main_ui.h"
#include "arcade/hud/seat/player_net_ui.h"
#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/seat/player_special_gauge_ui.h"
#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/hud/stage/fishing_notice_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/hud/stage/play_banners.h"
#include "arcade/hud/stage/rod_confirm_ui.h"
#include "arcade/hud/stage/seat_notices.h"
#include "arcade/hud/stage/stage_timer_ui.h"
#include "arcade/hud/stage/tips_icon_ui.h"
#include "arcade/hud/stage/ultra_stone_get_ui.h"
#include "arcade/menu/game_end_popup_open_btn.h"
#include "arcade/presentation/alert_ui.h"
#include "arcade/presentation/cut_in_give_way_ui.h"
#include "arcade/presentation/fish_get_mission_clear_ui.h"
#include "arcade/presentation/fish_get_ui_controller.h"
#include "arcade/presentation/fish_get_widgets.h"
#include "arcade/presentation/fish_hit_ui.h"
#include "arcade/result/result_ui.h"
#include "data/tables/fish/fish_tables.h"
#include "data/text/data_table_text_manager.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_queries.h"
#include "engine/web/web_view.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_system_mask_object_ui.h"
#include "messages/hud/notice_messages.h"
#include "messages/tutorial/help_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_window_ui.h"
#include "services/adverts/loading_ad_ui.h"
#include "support/screen_place.h"

namespace tide {
namespace {

const std::pair<int, int> ScreenShapes[] = {{960, 720}, {1280, 720}, {1680, 720}};

/// The object of the only live component of that kind.
template <typename T>
Ref<SceneObject> onlyOne() {
    const auto found = World::get().findComponents<T>(true);
    return found.size() == 1 ? found[0]->getSceneObject() : nullptr;
}

/// A square of `side` pixels around the middle of a place.
Rect around(const Rect& place, float side) {
    return {place.x + place.width / 2 - side / 2, place.y + place.height / 2 - side / 2, side, side};
}

/// Where a UI object comes in the order of drawing: its camera, then the layer and order of the canvas it draws on.
std::tuple<float, SortingLayer, int> drawPlaceOf(const SceneObject& object) {
    Ref<Canvas> canvas = object.getComponentInParent<Canvas>();
    while (canvas && !canvas->overrideSorting && &canvas->rootCanvas() != canvas.get())
        canvas = canvas->getSceneObject()->getParent()->getComponentInParent<Canvas>();
    if (!canvas)
        return {};
    return {canvas->rootCanvas().camera->depth, canvas->sortingLayer, canvas->sortingOrder};
}

/// Reads the first play's help pages on until the hint over the rods shows, and lets it pop in.
bool showRodHint(drive::Driver& driver) {
    bool hinted = false;
    for (int tries = 0; tries < 60 && !hinted; ++tries) {
        hinted = driver.run(fmt::format("until text \"{}\" 10", localText("Tips_Basic_RodSelect")))["ok"].asBool();
        if (!hinted && !driver.run("tap Next")["ok"].asBool())
            driver.run("tap Close");
    }
    driver.run("wait 20");
    return hinted;
}

/// What a play needs reached before its layout is looked at.
enum class Until { ThePlay, TheRodHint };

/// Starts a play of the coral reef and waits for it (and for the hint over the rods, if asked): true once there.
bool startThePlay(drive::Driver& driver, Until until = Until::ThePlay) {
    return drive::startInStage(driver.session(), "Sango").empty() &&
           driver.run("until screen FishingArcade")["ok"].asBool() && (until == Until::ThePlay || showRodHint(driver));
}

/// Runs `check` in a play of the coral reef started (up to `until`) on each screen shape, each traced by its size.
template <typename Check>
void onEveryScreenShape(Until until, const Check& check) {
    for (const auto& [width, height] : ScreenShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver, until));
        check(driver);
    }
}

/// Runs the play, closing its tips as they come, so that its clock and the cut-ins' clips run.
void playClosingTips(drive::Driver& driver, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (const char* button : {"Close", "Next"}) {
            if (drive::findButton(button))
                driver.run(std::string("tap ") + button);
        }
        driver.run("wait 1");
    }
}

/// Spans two places on the screen.
Rect hull(const Rect& a, const Rect& b) {
    return Rect::fromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Runs the play until its mission board shows at least two plates, all of them up; false if they don't come.
bool missionPlatesComeIn(drive::Driver& driver, MissionUI& missions) {
    return driver.session().waitUntil(
        [&] {
            const auto& plates = missions.getBoardList()->getPlates();
            return plates.size() >= 2 && std::ranges::all_of(plates, [](const Ref<MissionBoardUI>& plate) {
                       return plate && plate->isActiveInHierarchy();
                   });
        },
        600);
}

// The great fish's banner runs across the middle of the water; the board of ultra stones stands clear of its words on
// every screen shape, so that both can be read while the banner stays.
TEST(HudLayout, TheUltraStoneBoardLeavesTheGreatFishsWordsClear) {
    for (const auto& [width, height] : ScreenShapes) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver)) << width;
        const auto boards = World::get().findComponents<PlayerUltraStoneBoardUI>(true);
        const auto alerts = World::get().findComponents<AlertGreatUI>(true);
        ASSERT_EQ(boards.size(), 1u) << width;
        ASSERT_EQ(alerts.size(), 1u) << width;
        const Ref<SceneObject> words = alerts[0]->getSceneObject()->find("Body/Great");
        ASSERT_TRUE(words) << width;
        EXPECT_FALSE(overlap(screenPlaceOf(*boards[0]->getSceneObject()), screenPlaceOf(*words)))
            << width << "x" << height;
    }
}

// The notice that something waits outside the play slides in against the right edge, between the stone board and the
// reel button, and reads clear of every board on every screen shape while it stays.
TEST(HudLayout, TheFishingNoticeKeepsOffTheBoards) {
    onEveryScreenShape(Until::ThePlay, [&](drive::Driver& driver) {
        const Ref<SceneObject> notice = onlyOne<ArcadeFishingNoticeUI>(), missions = onlyOne<MissionUI>(),
                               medals = onlyOne<MobileUserMedalUI>(), stoneBoard = onlyOne<PlayerUltraStoneBoardUI>(),
                               gauge = onlyOne<PlayerSpecialGaugeUI>(), reel = onlyOne<ReelButtonUI>(),
                               skill = onlyOne<SkillButtonUI>(), rods = onlyOne<PlayerRodSelectUI>(),
                               menu = onlyOne<GameEndPopupOpenBtn>();
        ASSERT_TRUE(notice && missions && medals && stoneBoard && gauge && reel && skill && rods && menu);
        AppArcadeFishingNoticeUICtrlMessage(ArcadeFishingNoticeType::CardPack).send();
        // Asked for as the play opens, it waits for the opening banners to leave the water.
        ASSERT_TRUE(driver.session().waitUntil([&] { return notice->isActiveInHierarchy(); }, 300));
        driver.run("wait 30");
        ASSERT_TRUE(notice->isActiveInHierarchy());
        const std::pair<const char*, Rect> boards[] = {{"missions", screenPlaceOf(*missions->find("Plates"))},
                                                       {"medals", screenPlaceOf(*medals->find("Box"))},
                                                       {"stone board", screenPlaceOf(*stoneBoard)},
                                                       {"special gauge", screenPlaceOf(*gauge)},
                                                       {"reel", screenPlaceOf(*reel)},
                                                       {"skill", screenPlaceOf(*skill)},
                                                       {"rods", screenPlaceOf(*rods)},
                                                       {"menu", screenPlaceOf(*menu)}};
        for (const char* part : {"Board", "Board/Words", "Board/Bell"}) {
            const Rect place = screenPlaceOf(*notice->find(part));
            for (const auto& [board, boardPlace] : boards)
                EXPECT_FALSE(overlap(place, boardPlace)) << part << " and " << board;
        }
    });
}

// The great fish's banner holds for five seconds: its band, badge and words stay in the open water, clear of the
// missions (three of them, as in a monster's time), the medal counter, the stone board and the special gauge, which are
// drawn in front of it and would cut through its words.
TEST(HudLayout, TheGreatFishsBannerKeepsOffTheBoards) {
    onEveryScreenShape(Until::ThePlay, [&](drive::Driver&) {
        const Ref<SceneObject> alert = onlyOne<AlertGreatUI>(), missions = onlyOne<MissionUI>(),
                               medals = onlyOne<MobileUserMedalUI>(), stoneBoard = onlyOne<PlayerUltraStoneBoardUI>(),
                               gauge = onlyOne<PlayerSpecialGaugeUI>();
        ASSERT_TRUE(alert && missions && medals && stoneBoard && gauge);
        const std::pair<const char*, Rect> boards[] = {{"missions", screenPlaceOf(*missions->find("Plates"))},
                                                       {"medals", screenPlaceOf(*medals->find("Box"))},
                                                       {"stone board", screenPlaceOf(*stoneBoard)},
                                                       {"special gauge", screenPlaceOf(*gauge)}};
        for (const char* part : {"Body/Band", "Body/Sign", "Body/Great", "Body/More"}) {
            const Rect place = screenPlaceOf(*alert->find(part));
            for (const auto& [board, boardPlace] : boards)
                EXPECT_FALSE(overlap(place, boardPlace))
                    << part << " and " << board << ": " << place.x << ".." << place.max().x << " against "
                    << boardPlace.x << ".." << boardPlace.max().x;
        }
    });
}

// What a play calls out over the water keeps off the boards that the player reads meanwhile, on every screen shape:
// the countdown of the last seconds, at any of its places, off the missions, the medal counter, the stone board, the
// special gauge and the two big buttons, and at its first place off a stone won just then in the middle, whose words
// stand under the medal counter; the
// mission-cleared title under the medal counter, which takes the reward, and the window's title and coins inside its
// board, so that nothing of it runs over the boards around it.
TEST(HudLayout, TheCallsOfAPlayLeaveItsBoardsClear) {
    for (const auto& [width, height] : ScreenShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver));
        const Ref<SceneObject> countdown = onlyOne<CountLimitUI>(), missions = onlyOne<MissionUI>(),
                               medals = onlyOne<MobileUserMedalUI>(), stoneBoard = onlyOne<PlayerUltraStoneBoardUI>(),
                               gauge = onlyOne<PlayerSpecialGaugeUI>(), skill = onlyOne<SkillButtonUI>(),
                               reel = onlyOne<ReelButtonUI>(), stoneShow = onlyOne<UltraStoneGetUI>(),
                               cleared = onlyOne<FishGetMissionClearUI>();
        ASSERT_TRUE(countdown && missions && medals && stoneBoard && gauge && skill && reel && stoneShow && cleared);
        const Ref<SceneObject> count = countdown->find("Count");
        const Ref<CutInGiveWayUI> countGivesWay = count->getComponent<CutInGiveWayUI>();
        ASSERT_TRUE(countGivesWay);
        ASSERT_EQ(countGivesWay->getPlaces().size(), 4u);

        const Rect medalBox = screenPlaceOf(*medals->find("Box"));
        // The stone swells by half again as it lands in the middle.
        const Rect stone =
            around(screenPlaceOf(*stoneShow->find("Middle")), 1.5f * screenPlaceOf(*stoneShow->find("Flying")).width);
        struct Pair {
            std::string what;
            Rect a, b;
        };
        std::vector<Pair> pairs = {
            {"countdown and stone", screenPlaceOf(*count), stone},
            {"countdown and the stone's words", screenPlaceOf(*count), screenPlaceOf(*stoneShow->find("Caption"))},
            {"the stone's words and medals", screenPlaceOf(*stoneShow->find("Caption")), medalBox},
            {"cleared title and medals", screenPlaceOf(*cleared->find("Board/Title")), medalBox}};
        for (size_t place = 0; place < countGivesWay->getPlaces().size(); ++place) {
            count->rect()->setAnchoredPosition(countGivesWay->getPlaces()[place]);
            const Rect at = screenPlaceOf(*count);
            const std::string countdownAt = fmt::format("countdown at place {} and ", place);
            pairs.insert(pairs.end(), {{countdownAt + "missions", at, screenPlaceOf(*missions->find("Plates"))},
                                       {countdownAt + "medals", at, medalBox},
                                       {countdownAt + "stone board", at, screenPlaceOf(*stoneBoard)},
                                       {countdownAt + "special gauge", at, screenPlaceOf(*gauge)},
                                       {countdownAt + "skill button", at, screenPlaceOf(*skill)},
                                       {countdownAt + "reel button", at, screenPlaceOf(*reel)}});
        }
        count->rect()->setAnchoredPosition(countGivesWay->getPlaces()[0]);
        for (const auto& [what, a, b] : pairs)
            EXPECT_FALSE(overlap(a, b)) << what << ": " << a.x << "," << a.y << " " << a.width << "x" << a.height
                                        << " against " << b.x << "," << b.y << " " << b.width << "x" << b.height;

        const Rect board = screenPlaceOf(*cleared->find("Board"));
        for (const char* part : {"Board/Title", "Board/Coins/Left", "Board/Coins/Right"})
            EXPECT_TRUE(inside(screenPlaceOf(*cleared->find(part)), board)) << "the mission-cleared " << part;
    }
}

// A bite's cut-in stands at the float and is read first. The countdown that it covers steps to another of its places,
// or, when the cut-in covers them all, fades where it stands; the great fish's banner and a mission's plate fade under
// it. Each comes back once the cut-in has gone.
TEST(HudLayout, ACallGivesWayToABitesCutIn) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver));
    const Ref<SceneObject> countdown = onlyOne<CountLimitUI>(), alert = onlyOne<AlertGreatUI>(),
                           director = onlyOne<FishHitUIController>();
    ASSERT_TRUE(countdown && alert && director);
    const Ref<SceneObject> count = countdown->find("Count"), banner = alert->find("Body");
    const auto plates = World::get().findComponents<MissionBoardUI>(true);
    ASSERT_FALSE(plates.empty());
    const Ref<SceneObject> plate = plates[0]->getSceneObject()->find("Back");
    const Ref<CutInGiveWayUI> countGivesWay = count->getComponent<CutInGiveWayUI>();
    ASSERT_TRUE(countGivesWay && banner->getComponent<CutInGiveWayUI>() && plate->getComponent<CutInGiveWayUI>());
    const Rect home = screenPlaceOf(*count);

    // A fish bites right where the countdown stands: the seats' cut-ins report where the cut-in is.
    const Ref<SceneObject> target = SceneObject::create("Float");
    target->setPosition(count->getPosition());
    director->getComponent<FishHitUIController>()->start(FishClassId::NORMAL, target);
    driver.run("wait 2");
    const std::vector<Rect> cutIns = showingHookCutInPlaces(findHookCutInDirectors());
    ASSERT_EQ(cutIns.size(), 1u);
    ASSERT_TRUE(overlap(cutIns[0], home));

    const auto alphaOf = [](const SceneObject& object) { return object.getComponent<CanvasGroup>()->alpha; };
    const struct {
        const char* what;
        std::vector<Rect> cutIns;
        bool atHome;
        bool faded;
    } cases[] = {{"the cut-in over the countdown", cutIns, false, false},
                 {"a cut-in over all its places", {Rect{0, 0, 1280, 720}}, true, true},
                 {"no cut-in", {}, true, false}};
    for (const auto& c : cases) {
        for (int frame = 0; frame < 30; ++frame)
            countGivesWay->giveWay(c.cutIns, 1.f / 60);
        const Rect at = screenPlaceOf(*count);
        EXPECT_EQ(at.y == home.y, c.atHome)
            << c.what << ": the countdown at " << at.y << ", its first place " << home.y;
        for (const Rect& cutIn : c.cutIns)
            EXPECT_TRUE(c.faded || !overlap(at, cutIn)) << c.what;
        EXPECT_EQ(alphaOf(*count) < 0.5f, c.faded) << c.what;
    }

    for (const Ref<SceneObject>& call : {banner, plate}) {
        const Ref<CutInGiveWayUI> givesWay = call->getComponent<CutInGiveWayUI>();
        const Rect place = screenPlaceOf(*call);
        for (int frame = 0; frame < 30; ++frame)
            givesWay->giveWay({place}, 1.f / 60);
        EXPECT_LT(alphaOf(*call), 0.5f) << call->getObjectName() << " under the cut-in";
        EXPECT_EQ(screenPlaceOf(*call).y, place.y) << call->getObjectName() << " stays where it is";
        for (int frame = 0; frame < 30; ++frame)
            givesWay->giveWay({}, 1.f / 60);
        EXPECT_EQ(alphaOf(*call), 1.f) << call->getObjectName() << " once the cut-in has gone";
    }

    driver.run("wait 90");
    EXPECT_TRUE(showingHookCutInPlaces(findHookCutInDirectors()).empty()) << "the cut-in has gone";
    target->destroy();
}

// The countdown keeps off what comes up beside the boards while it counts: the count of ultra skills under a full stone
// board, the words that name a stone just won, and the medals that a catch adds under the medal counter, where its last
// place is, on every screen shape. Standing at the place where one comes, it steps to another, and stays there while
// the count, the words or the medals show.
TEST(HudLayout, TheCountdownStepsOffTheUltraCountAndTheMedalsAdded) {
    std::map<std::string, int> meetings;  ///< Of each with a place of the countdown, over the screen shapes.
    for (const auto& [width, height] : ScreenShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));  // Its tips read, the play runs.
        const Ref<SceneObject> countdown = onlyOne<CountLimitUI>(), medals = onlyOne<MobileUserMedalUI>(),
                               stones = onlyOne<PlayerUltraStoneBoardUI>();
        ASSERT_TRUE(countdown && medals && stones);
        const Ref<SceneObject> count = countdown->find("Count");
        const Ref<CutInGiveWayUI> countGivesWay = count->getComponent<CutInGiveWayUI>();
        const Ref<MobileUserMedalAdd> added = medals->find("Added")->getComponent<MobileUserMedalAdd>();
        const Ref<PlayerUltraStoneBoardUI> board = stones->getComponent<PlayerUltraStoneBoardUI>();
        const Ref<PlayerUltraGaugeMaxUI> ultraCount = board->getUltraGaugeMaxUI();
        const Ref<SceneObject> stoneShow = onlyOne<UltraStoneGetUI>();
        ASSERT_TRUE(countGivesWay && added && ultraCount && stoneShow);
        const Ref<UltraStoneGetUI> stoneWon = stoneShow->getComponent<UltraStoneGetUI>();
        const Ref<SceneObject> stoneWords = stoneWon->getCaption();
        ASSERT_TRUE(stoneWords);
        ASSERT_TRUE(driver.session().waitUntil(
            [&] { return stones->isActiveInHierarchy() && !countGivesWay->isPaused(); }, 600))
            << "the stone board comes in, and the play runs";
        const struct {
            const char* what;
            std::function<void()> show;
            Ref<SceneObject> shown;
        } cases[] = {
            {"the ultra count",
             [&] {
                 board->setUltraRemainCount(1);
                 board->setUltraGageMaxShow();
             },
             ultraCount->getSceneObject()},
            {"the stone's words",
             [&] {
                 // Named in the middle, the stone flies on to the board, which takes no stone from a test.
                 stoneWon->startGetMoveAnimation(AppDef::UltraStoneType::Red, Vec3(0), stones->getPosition(), nullptr);
                 driver.session().waitUntil([&] { return stoneWords->getComponent<CanvasGroup>()->alpha > 0.5f; }, 300);
             },
             stoneWords},
            {"the medals added", [&] { added->startIn(25); }, added->getSceneObject()}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.show();
            driver.run("wait 20");
            // A full stone board brings its tips, which hold the play: they are read to their end.
            for (int page = 0; page < 10 && countGivesWay->isPaused(); ++page) {
                if (!driver.run("tap Next")["ok"].asBool())
                    driver.run("tap Close");
                driver.run("wait 30");
            }
            ASSERT_FALSE(countGivesWay->isPaused());
            ASSERT_TRUE(c.shown->isActiveInHierarchy());
            const Rect shown = screenPlaceOf(*c.shown);
            // The countdown shows, standing at the place nearest to what has come.
            countdown->setActive(true);
            countdown->getComponent<CanvasGroup>()->alpha = 1;
            const auto& places = countGivesWay->getPlaces();
            const auto nearest = std::ranges::min_element(places, {}, [&](Vec2 place) {
                count->rect()->setAnchoredPosition(place);
                const Rect at = screenPlaceOf(*count);
                return glm::length(at.min() + at.size() * 0.5f - (shown.min() + shown.size() * 0.5f));
            });
            count->rect()->setAnchoredPosition(*nearest);
            // On a narrow screen the ultra count may stand clear of every place.
            if (!overlap(screenPlaceOf(*count), shown)) {
                countdown->setActive(false);
                continue;
            }
            ++meetings[c.what];
            for (int frame = 0; frame < 4; ++frame) {
                countdown->getComponent<CanvasGroup>()->alpha = 1;
                driver.run("wait 1");
            }
            const Rect at = screenPlaceOf(*count);
            EXPECT_FALSE(overlap(at, shown))
                << "the countdown at " << at.x << "," << at.y << " " << at.width << "x" << at.height << ", it at "
                << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
            countdown->setActive(false);
        }
    }
    EXPECT_GT(meetings["the ultra count"], 0);
    EXPECT_GT(meetings["the stone's words"], 0);
    EXPECT_GT(meetings["the medals added"], 0);
}

// The last seconds are counted clear of what the player is watching: the float with the fish fighting on its line,
// and the power gauge of a cast by pad while it charges.
TEST(HudLayout, TheCountdownKeepsOffTheFishOnTheLineAndTheCastGauge) {
    drive::Driver driver({.seed = 1});
    ASSERT_TRUE(startThePlay(driver));
    ASSERT_TRUE(driver.run("autoplay until text \"10 seconds to go!\" 20000")["ok"].asBool());
    const Ref<SceneObject> countdown = onlyOne<CountLimitUI>();
    const Ref<SceneObject> gauge = onlyOne<CastingGaugeUI>();
    ASSERT_TRUE(countdown && gauge);
    const Ref<SceneObject> count = countdown->find("Count");
    const struct {
        const char* what;
        std::function<std::optional<Rect>()> place;
    } cases[] = {
        {"the fish on the line", [] { return showingFloatPlace(); }},
        {"the cast gauge",
         [&]() -> std::optional<Rect> {
             gauge->getComponent<CastingGaugeUI>()->startIn();
             driver.run("wait 10");
             return screenPlaceOf(*gauge);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Rect> place = c.place();
        ASSERT_TRUE(place);
        driver.run("wait 4");
        ASSERT_TRUE(count->isActiveInHierarchy());
        const Rect at = screenPlaceOf(*count);
        EXPECT_FALSE(overlap(at, *place))
            << "the count at " << at.x << "," << at.y << ", it at " << place->x << "," << place->y;
    }
}

// The medal counter swells as medals come in, most of all in the first lesson: its caption stays under the top of the
// screen, and the amount added stays below the swollen pill.
TEST(HudLayout, TheSwellingMedalCounterKeepsItsCaptionOnTheScreen) {
    constexpr int Height = 720;
    drive::Driver driver(HeadlessOptions{.width = 1280, .height = Height});
    ASSERT_TRUE(startThePlay(driver));
    const Ref<SceneObject> counter = onlyOne<MobileUserMedalUI>();
    ASSERT_TRUE(counter);
    // Its clips: the count going up, medals come in, and the same in the first lesson.
    const Ref<FwPlayableAnimator> clips = counter->getComponent<FwPlayableAnimator>();
    ASSERT_TRUE(clips);
    const Ref<SceneObject> caption = counter->find("Box/Caption"), added = counter->find("Added");
    ASSERT_TRUE(caption && added);
    for (int clip = 0; clip < 3; ++clip) {
        clips->play(clip);
        float highest = 0, lowest = 1e9f;
        for (int frame = 0; frame < 20; ++frame) {
            driver.run("wait 1");
            highest = std::max(highest, screenPlaceOf(*caption).max().y);
            lowest = std::min(lowest, screenPlaceOf(*counter->find("Box")).y);
        }
        EXPECT_LE(highest, static_cast<float>(Height)) << "clip " << clip << ": the caption reaches " << highest;
        EXPECT_GE(lowest, screenPlaceOf(*added).max().y)
            << "clip " << clip << ": the pill swells onto the amount added";
    }
}

// "Got away!" holds its bolt and word in the lower half of its box: what it covers, for the calls that give way, is
// those, so that the stone's words won just above it stay whole.
TEST(HudLayout, SnappedCoversOnlyItsBoltAndWord) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver));
    const Ref<SceneObject> director = onlyOne<FishHitUIController>(), snapped = onlyOne<FishHitFailedUI>();
    ASSERT_TRUE(director && snapped);
    const Ref<SceneObject> target = SceneObject::create("Float");
    director->getComponent<FishHitUIController>()->start(FishClassId::Invalid, target);
    driver.run("wait 10");
    const std::vector<Rect> cutIns = showingHookCutInPlaces(findHookCutInDirectors());
    ASSERT_EQ(cutIns.size(), 1u);
    const Rect box = screenPlaceOf(*snapped), word = screenPlaceOf(*snapped->find("Word")),
               bolt = screenPlaceOf(*snapped->find("Icon"));
    EXPECT_TRUE(inside(word, cutIns[0]));
    EXPECT_TRUE(inside(bolt, cutIns[0]));
    EXPECT_LT(cutIns[0].max().y, box.y + box.height * 0.6f)
        << "the upper half of its box, " << box.y << ".." << box.max().y << ", is left free";
    target->destroy();
}

// A catch's card names the fish just landed, and a fight is watched at the net: the countdown steps clear of the card
// and of the net with the fish's way in below it, and the great fish's banner fades over the card. Once the card has
// gone, nothing covers them.
TEST(HudLayout, TheCallsGiveWayToACatchsCardAndTheCountdownToAFight) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    const Ref<SceneObject> countdown = onlyOne<CountLimitUI>(), alert = onlyOne<AlertGreatUI>(),
                           catches = onlyOne<FishGetUIController>(), seat = onlyOne<PlayerMainUI>();
    ASSERT_TRUE(countdown && alert && catches && seat);
    const Ref<SceneObject> count = countdown->find("Count"), banner = alert->find("Body");
    const Ref<CutInGiveWayUI> countGivesWay = count->getComponent<CutInGiveWayUI>(),
                              bannerGivesWay = banner->getComponent<CutInGiveWayUI>();
    ASSERT_TRUE(countGivesWay && bannerGivesWay);
    const auto alphaOf = [](const SceneObject& object) { return object.getComponent<CanvasGroup>()->alpha; };
    const auto giveWay = [](CutInGiveWayUI& call, const std::vector<Rect>& covers) {
        for (int frame = 0; frame < 30; ++frame)
            call.giveWay(covers, 1.f / 60);
    };
    const Rect home = screenPlaceOf(*count), bannerPlace = screenPlaceOf(*banner);

    // A fight: the net comes up over the middle, and the fish is brought in from below.
    const Ref<PlayerNetUI> net = seat->getComponent<PlayerMainUI>()->getNetUI();
    ASSERT_TRUE(net);
    EXPECT_TRUE(showingNetPlaces(findNets()).empty()) << "no net before a bite";
    net->startIn(FishClassId::NORMAL);
    driver.run("wait 20");
    const std::vector<Rect> nets = showingNetPlaces(findNets());
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_TRUE(inside(screenPlaceOf(*net->getSceneObject()), nets[0]));
    EXPECT_EQ(nets[0].y, 0.f) << "the way in reaches the foot of the screen";
    // The net waits at the foot of the screen; wherever the countdown's first place lies, it ends clear of the net.
    giveWay(*countGivesWay, nets);
    const Rect inAFight = screenPlaceOf(*count);
    EXPECT_FALSE(overlap(inAFight, nets[0])) << "the countdown at " << inAFight.x << "," << inAFight.y;
    EXPECT_EQ(alphaOf(*count), 1.f);

    // The fish lands: its card comes up over the net.
    const FishGetParam landed(FishClassId::NORMAL, 4, {"Clownfish"}, {1}, 30, 1, 0, 0, "Clownfish", false, 4,
                              DataTableFish::getAllRecord().front().id);
    net->startStorage(landed);
    catches->getComponent<FishGetUIController>()->start(landed);
    driver.run("wait 30");
    const std::vector<Rect> cards = showingCatchPlaces(findCatchDirectors());
    ASSERT_EQ(cards.size(), 1u);
    const auto shown = World::get().findComponents<FishGetCommonUI>(false);
    ASSERT_EQ(shown.size(), 1u) << "one card up";
    EXPECT_TRUE(inside(screenPlaceOf(*shown[0]->getSceneObject()), cards[0])) << "the card is within what it covers";
    ASSERT_TRUE(overlap(cards[0], home)) << "the countdown's first place is under the card";
    const bool bannerOverCard = overlap(cards[0], bannerPlace);

    count->rect()->setAnchoredPosition(countGivesWay->getPlaces()[0]);
    giveWay(*countGivesWay, cards);
    const Rect stepped = screenPlaceOf(*count);
    EXPECT_FALSE(overlap(stepped, cards[0])) << "the countdown at " << stepped.y << ", the catch from " << cards[0].y;
    EXPECT_EQ(alphaOf(*count), 1.f) << "the countdown stepped aside reads whole";
    giveWay(*bannerGivesWay, cards);
    if (bannerOverCard)
        EXPECT_LT(alphaOf(*banner), 0.5f) << "the banner under the card";
    else
        EXPECT_EQ(alphaOf(*banner), 1.f) << "the banner clear of the card reads whole";

    catches->getComponent<FishGetUIController>()->forceEnd();
    EXPECT_TRUE(showingCatchPlaces(findCatchDirectors()).empty()) << "the card has gone";
    giveWay(*bannerGivesWay, {});
    EXPECT_EQ(alphaOf(*banner), 1.f);
}

// A monster's alert and a gold monster's banner come while the seat's "A monster is coming!" stands at the foot of
// the screen (it goes only once the monster has come): their words and badges stand above it, on every screen shape.
TEST(HudLayout, TheMonstersAlertsLeaveTheSeatsNoticeInSight) {
    onEveryScreenShape(Until::ThePlay, [&](drive::Driver&) {
        const Ref<SceneObject> alert = onlyOne<AlertMonsterUI>(), banner = onlyOne<AlertGoldAppearUI>(),
                               notice = onlyOne<InfoWaitingUI>();
        ASSERT_TRUE(alert && banner && notice);
        const Rect board = screenPlaceOf(*notice->find("Body"));
        const std::pair<const char*, Ref<SceneObject>> parts[] = {
            {"the alert's words", alert->find("Words/Say")},
            {"the alert's small badge", alert->find("Words/Badge")},
            {"the alert's sign", alert->find("Sign/Badge")},
            {"the banner's words", banner->find("Banner/Say")},
            {"the banner's small badge", banner->find("Banner/Badge")},
            {"the banner's sign", banner->find("Sign/Badge")}};
        for (const auto& [what, part] : parts) {
            ASSERT_TRUE(part) << what;
            const Rect place = screenPlaceOf(*part);
            EXPECT_FALSE(overlap(place, board)) << what << " at " << place.y << ".." << place.max().y
                                                << ", the notice at " << board.y << ".." << board.max().y;
        }
    });
}

// A bite's cut-in stands at the float, which may be under the missions or the medal counter: it is drawn in front of
// both, so that "Got away!" reads whole.
TEST(HudLayout, ABitesCutInIsDrawnInFrontOfTheBoards) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver));
    const Ref<SceneObject> lostWord = onlyOne<FishHitFailedUI>(), missions = onlyOne<MissionUI>(),
                           medals = onlyOne<MobileUserMedalUI>();
    ASSERT_TRUE(lostWord && missions && medals);
    EXPECT_GT(drawPlaceOf(*lostWord), drawPlaceOf(*missions));
    EXPECT_GT(drawPlaceOf(*lostWord), drawPlaceOf(*medals));
}

// A bite's cut-in stands in front of the boards, but a window over the play stands in front of it: the tips and the
// menus, which hold the play, and the time's-up offer, which dims what the play shows, "Got away!" left over from the
// last fish too, which once stood over its words. The tips, which hold the play while they are read and may come with
// the offer as the special gauge fills in the last second, stand in front of it and take the touch, or else their pages
// could not be turned and the play would never go on.
TEST(HudLayout, AWindowOverThePlayStandsInFrontOfTheCutIns) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    const Ref<SceneObject> director = onlyOne<FishHitUIController>(), lostWord = onlyOne<FishHitFailedUI>(),
                           medals = onlyOne<MobileUserMedalUI>(), offers = onlyOne<AdWindowUI>();
    ASSERT_TRUE(director && lostWord && medals && offers);
    const Ref<SceneObject> target = SceneObject::create("Float");
    director->getComponent<FishHitUIController>()->start(FishClassId::Invalid, target);
    driver.run("wait 6");
    ASSERT_TRUE(lostWord->isActiveInHierarchy());
    EXPECT_GT(drawPlaceOf(*lostWord), drawPlaceOf(*medals)) << "with no window, in front of the medal counter";

    // Any window that holds the play, as the tips do, stands in front of it; once they are read it is in front again.
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId{0x2000B}, true, true);
    ASSERT_TRUE(driver.run("until button Next 120")["ok"].asBool());
    EXPECT_LT(drawPlaceOf(*lostWord), drawPlaceOf(*medals)) << "under the tips";
    for (int page = 0; page < 10 && FwGameTime::isPause(); ++page) {
        if (!driver.run("tap Next")["ok"].asBool())
            driver.run("tap Close");
        driver.run("wait 30");
    }
    ASSERT_FALSE(FwGameTime::isPause());
    EXPECT_GT(drawPlaceOf(*lostWord), drawPlaceOf(*medals)) << "once the tips are read";

    const Ref<AdWindowUI> offer = offers->getComponent<AdWindowUI>();
    offer->extendStartIn(false);
    ASSERT_TRUE(driver.run("until button GetGauge 120")["ok"].asBool());
    EXPECT_LT(drawPlaceOf(*lostWord), drawPlaceOf(*offers)) << "under the offer";

    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId{0x2000B}, true, true);
    EXPECT_TRUE(driver.run("until button Next 120")["ok"].asBool()) << "the tips can be read on over the offer";
    target->destroy();
}

// A fish that flees may take the float to the top of the screen, and "Got away!" is then pressed against the top, under
// the medal counter: its bolt and its word keep below the counter, on every screen shape. So do the words of a bite's
// cut-in at a float up by the counter, or beyond the top.
TEST(HudLayout, TheCutInsAtTheTopOfTheScreenKeepBelowTheMedalCounter) {
    for (const auto& [width, height] : ScreenShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver));
        const Ref<SceneObject> director = onlyOne<FishHitUIController>(), lostWord = onlyOne<FishHitFailedUI>(),
                               medals = onlyOne<MobileUserMedalUI>();
        ASSERT_TRUE(director && lostWord && medals);
        const Ref<FishHitUIController> hits = director->getComponent<FishHitUIController>();
        const Rect counter = screenPlaceOf(*medals->find("Box"));
        const Ref<SceneObject> target = SceneObject::create("Float");
        for (const Vec3 at : {Vec3(0, 100, 100), medals->find("Box")->getPosition()}) {
            for (const FishClassId fishClass :
                 {FishClassId::Invalid, FishClassId::NORMAL, FishClassId::SUPER, FishClassId::MONSTER}) {
                SCOPED_TRACE(testing::Message() << enumName(fishClass) << " at a float at " << at.y);
                target->setPosition(at);
                hits->start(fishClass, target);
                driver.run("wait 12");  // Once the word has dropped in, or "Hit!" has shrunk to its size.
                const Ref<FishHitUIBase> cutIn = hits->getShowingHitUI();
                ASSERT_TRUE(cutIn);
                if (fishClass == FishClassId::Invalid) {
                    const Rect word = screenPlaceOf(*lostWord->findChildRecursion("Word"));
                    EXPECT_GT(word.max().y, float(height) * 0.75f) << "not at the top";
                }
                for (const Ref<Text>& words : cutIn->getSceneObject()->getComponentsInChildren<Text>()) {
                    const Rect place = screenPlaceOf(*words->getSceneObject());
                    EXPECT_FALSE(overlap(place, counter)) << words->getPlainText() << " at " << place.y << ".."
                                                          << place.max().y << ", counter from " << counter.y;
                }
                for (const char* sign : {"Bolt", "Badge"}) {
                    if (const Ref<SceneObject> part = cutIn->getSceneObject()->findChildRecursion(sign);
                        part && part->isActiveInHierarchy())
                        EXPECT_FALSE(overlap(screenPlaceOf(*part), counter)) << sign;
                }
                driver.run("wait 90");
            }
        }
        target->destroy();
    }
}

// "Hit!" comes in big and shrinks onto the float, under the class's name: a pause that holds the cut-in in any of its
// first frames, as the play's menu does, holds no word of it over another.
TEST(HudLayout, ABitesCutInComesInClearOfItsClassName) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    const Ref<SceneObject> director = onlyOne<FishHitUIController>();
    ASSERT_TRUE(director);
    const Ref<SceneObject> target = SceneObject::create("Float");
    for (const FishClassId fishClass : {FishClassId::NORMAL, FishClassId::SUPER, FishClassId::MONSTER}) {
        director->getComponent<FishHitUIController>()->start(fishClass, target);
        for (int frame = 0; frame < 20; ++frame) {
            driver.run("wait 1");
            for (const TextOverlap& overlap : overlappingTexts())
                ADD_FAILURE() << enumName(fishClass) << " at frame " << frame << ": \"" << overlap.upper << "\" over \""
                              << overlap.lower << "\"";
        }
        driver.run("wait 60");
    }
    target->destroy();
}

// The call over a slipping fish follows its float: above it in open water, below it when the float is up under the
// medal counter, inside the screen at the net, and off the mission plates, the stone board and the special gauge when
// the float is near them, on every screen shape; it steps aside while a cut-in stands there.
TEST(HudLayout, TheCallOverASlippingFishStaysInSightAndOffTheMedalCounter) {
    const struct {
        const char* where;
        Vec3 at;
    } floats[] = {{"in the middle", Vec3(0, 0, 0)},
                  {"far beyond the top", Vec3(0, 100, 100)},
                  {"far below the bottom", Vec3(0, -100, -100)}};
    for (const auto& [width, height] : ScreenShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver));
        const Ref<SceneObject> director = onlyOne<FishHitUIController>(), call = onlyOne<FishHitWarningUI>(),
                               medals = onlyOne<MobileUserMedalUI>();
        ASSERT_TRUE(director && call && medals);
        const Ref<FishHitUIController> hits = director->getComponent<FishHitUIController>();
        const Rect counter = screenPlaceOf(*medals->find("Box"));
        for (const auto& spot : floats) {
            SCOPED_TRACE(spot.where);
            const Ref<SceneObject> target = SceneObject::create("Float");
            target->setPosition(spot.at);
            hits->warn(FishEscapeReason::Unhooked, target);
            driver.run("wait 3");
            ASSERT_TRUE(call->isActiveInHierarchy());
            EXPECT_TRUE(drive::seesText("It's slipping! Use SKILL!"));
            const Rect place = screenPlaceOf(*call->find("Word"));
            EXPECT_TRUE(inside(place, Rect{0, 0, float(width), float(height)}))
                << place.x << "," << place.y << " " << place.width << "x" << place.height;
            EXPECT_FALSE(overlap(place, counter)) << "the call at " << place.y << ".." << place.max().y;
            const Vec3 floatOnScreen =
                FwCameraManager::Instance()->getFwCamera(CameraType::Front)->worldToScreenPoint(spot.at);
            if (spot.at.z == 0)
                EXPECT_GT(place.y, floatOnScreen.y) << "above the float, clear of the fish's mouth";
            target->destroy();
            driver.run("wait 2");
            EXPECT_FALSE(call->isActiveInHierarchy()) << "a float that has gone takes its call with it";
        }
        // A bite's cut-in is read first: the call waits out of sight, and comes back once it has gone.
        const Ref<SceneObject> target = SceneObject::create("Float");
        hits->warn(FishEscapeReason::Slack, target);
        hits->start(FishClassId::NORMAL, target);
        driver.run("wait 3");
        EXPECT_FALSE(call->isActiveInHierarchy());
        ASSERT_TRUE(driver.session().waitUntil([&] { return call->isActiveInHierarchy(); }, 120));
        EXPECT_TRUE(drive::seesText("Keep reeling!"));
        hits->warn(FishEscapeReason::None, target);
        driver.run("wait 2");
        EXPECT_FALSE(call->isActiveInHierarchy());
        target->destroy();
        // Near the boards, the words keep off them, whichever call it is.
        const Ref<MissionUI> missions = onlyOne<MissionUI>()->getComponent<MissionUI>();
        const Ref<PlayerUltraStoneBoardUI> stones =
            onlyOne<PlayerUltraStoneBoardUI>()->getComponent<PlayerUltraStoneBoardUI>();
        ASSERT_TRUE(missions && missions->getBoardList() && stones);
        ASSERT_TRUE(missionPlatesComeIn(driver, *missions)) << "the mission plates come in";
        // A full board shows the count of ultra skills under it.
        stones->setUltraRemainCount(1);
        stones->setUltraGageMaxShow();
        driver.run("wait 20");
        const Ref<SceneObject> ultraCount = stones->getUltraGaugeMaxUI()->getSceneObject();
        ASSERT_TRUE(ultraCount->isActiveInHierarchy());
        // The medals that a catch adds show under the medal counter a while.
        const Ref<MobileUserMedalAdd> added = medals->find("Added")->getComponent<MobileUserMedalAdd>();
        ASSERT_TRUE(added);
        std::vector<std::pair<std::string, Ref<SceneObject>>> boards = {
            {"the stone board", stones->getSceneObject()},
            {"the count of ultra skills", ultraCount},
            {"the medals added", added->getSceneObject()},
            {"the special gauge", onlyOne<PlayerSpecialGaugeUI>()}};
        for (const Ref<MissionBoardUI>& plate : missions->getBoardList()->getPlates())
            boards.emplace_back(fmt::format("mission plate {}", boards.size() - 1), plate->getSceneObject());
        ASSERT_GE(boards.size(), 6u) << "two missions at least";
        const Ref<Text> words = call->find("Word")->getComponent<Text>();
        for (const auto& [near, board] : boards) {
            // The medals added stand just under the counter's band: a float up in the band, above them, has its call
            // below it.
            std::vector<Vec2> edges = {Vec2(0.5f, 0.5f), Vec2(0.95f, 0.2f), Vec2(0.05f, 0.8f)};
            if (board == added->getSceneObject())
                edges = {Vec2(0.5f, 0.5f), Vec2(0.5f, 2.f), Vec2(0.5f, 3.f)};
            for (const Vec2 edge : edges) {
                for (const FishEscapeReason reason : {FishEscapeReason::Unreeled, FishEscapeReason::Unhooked}) {
                    SCOPED_TRACE(testing::Message() << "a float on " << near << " at " << edge.x << "," << edge.y
                                                    << ", " << enumName(reason));
                    const Rect own = board->rect()->getRect();
                    const Ref<SceneObject> onBoard = SceneObject::create("Float");
                    onBoard->setPosition(board->transformPoint(Vec3(own.min() + own.size() * edge, 0)));
                    added->startIn(25);
                    hits->warn(reason, onBoard);
                    driver.run("wait 3");
                    ASSERT_TRUE(call->isActiveInHierarchy());
                    ASSERT_FALSE(added->isEnd());
                    const Rect letters = lettersPlaceOf(*words);
                    EXPECT_TRUE(inside(letters, Rect{0, 0, float(width), float(height)}));
                    for (const auto& [what, other] : boards)
                        EXPECT_FALSE(overlap(letters, screenPlaceOf(*other)))
                            << "the words at " << letters.x << "," << letters.y << " " << letters.width << "x"
                            << letters.height << " cross " << what;
                    EXPECT_FALSE(overlap(letters, counter)) << "the words at " << letters.y << ".." << letters.max().y;
                    hits->warn(FishEscapeReason::None, onBoard);
                    onBoard->destroy();
                    driver.run("wait 2");
                }
            }
        }
    }
}

// A reward of three figures, as the golden monster's mission pays, keeps its letters inside the plate's rim.
TEST(HudLayout, AMissionsRewardOfThreeFiguresStaysInsideItsPlate) {
    onEveryScreenShape(Until::ThePlay, [&](drive::Driver& driver) {
        const Ref<MissionUI> missions = onlyOne<MissionUI>()->getComponent<MissionUI>();
        ASSERT_TRUE(missions && missions->getBoardList());
        const auto& plates = missions->getBoardList()->getPlates();
        ASSERT_TRUE(missionPlatesComeIn(driver, *missions)) << "the mission plates come in";
        driver.run("wait 30");
        for (const Ref<MissionBoardUI>& plate : plates) {
            const Ref<Text> reward = plate->getSceneObject()->find("Back/Reward")->getComponent<Text>();
            ASSERT_TRUE(reward);
            reward->text = "100";
            driver.run("wait 2");
            const Rect outer = screenPlaceOf(*plate->getSceneObject()->find("Back"));
            // The card's white rim lies a little inside its rectangle, past the soft shadow round it.
            const float rim = outer.height * 12 / 96;
            const Rect within{outer.x + rim, outer.y + rim, outer.width - 2 * rim, outer.height - 2 * rim};
            const Rect letters = lettersPlaceOf(*reward);
            EXPECT_TRUE(inside(letters, within))
                << "the reward ends at " << letters.max().x << ", the rim at " << within.max().x;
        }
    });
}

// The special-time lesson sends the player to the gauge "at the bottom left": on every screen shape that is where it
// stands, with its middle in the left third of the screen and in its lower half.
TEST(HudLayout, TheSpecialGaugeStandsWhereItsLessonSays) {
    onEveryScreenShape(Until::ThePlay, [&](drive::Driver& driver) {
        EXPECT_THAT(localText("Phase3_1_1_1"), testing::HasSubstr("at the bottom left"));
        const Ref<SceneObject> gauge = onlyOne<PlayerSpecialGaugeUI>();
        ASSERT_TRUE(gauge);
        driver.run("wait 30");
        const Vec2 middle = screenPlaceOf(*gauge).center();
        EXPECT_LT(middle.x, Screen::width() / 3.0f) << "the gauge's middle is at x " << middle.x;
        EXPECT_LT(middle.y, Screen::height() / 2.0f) << "the gauge's middle is at y " << middle.y << " from the foot";
    });
}

// "Got away!" stands where the float was, but a float by a mission plate, the stone board or the special gauge would
// put its words over the board: it stands clear of them instead, on every screen shape, for the whole time it is up,
// and no mission plate fades under it.
TEST(HudLayout, TheLostFishsWordStandsClearOfTheBoardsAndHidesNoMission) {
    onEveryScreenShape(Until::ThePlay, [&](drive::Driver& driver) {
        const Ref<SceneObject> director = onlyOne<FishHitUIController>(), lostWord = onlyOne<FishHitFailedUI>();
        const Ref<MissionUI> missions = onlyOne<MissionUI>()->getComponent<MissionUI>();
        const Ref<SceneObject> stones = onlyOne<PlayerUltraStoneBoardUI>(), gauge = onlyOne<PlayerSpecialGaugeUI>();
        ASSERT_TRUE(director && lostWord && missions && missions->getBoardList() && stones && gauge);
        const Ref<FishHitUIController> hits = director->getComponent<FishHitUIController>();
        const auto& plates = missions->getBoardList()->getPlates();
        ASSERT_TRUE(missionPlatesComeIn(driver, *missions)) << "the mission plates come in";
        // A full stone board shows the count of ultra skills below it.
        const Ref<PlayerUltraStoneBoardUI> board = stones->getComponent<PlayerUltraStoneBoardUI>();
        const Ref<PlayerUltraGaugeMaxUI> ultraCount = board ? board->getUltraGaugeMaxUI() : nullptr;
        ASSERT_TRUE(ultraCount);
        board->setUltraRemainCount(1);
        board->setUltraGageMaxShow();
        std::vector<std::pair<std::string, Ref<SceneObject>>> boards = {
            {"the stone board", stones},
            {"the special gauge", gauge},
            {"the ultra count", ultraCount->getSceneObject()}};
        for (const Ref<MissionBoardUI>& plate : plates)
            boards.emplace_back(fmt::format("mission plate {}", boards.size() - 1), plate->getSceneObject());
        // The strip of rods rises under the word as soon as the fish has got away: it keeps clear of where the rods,
        // their prices and names will stand. A bite's cut-in keeps clear of the other boards.
        const Ref<SceneObject> rods = onlyOne<PlayerMainUI>()->find("Main/RodReach");
        ASSERT_TRUE(rods);
        const size_t biteBoards = boards.size();
        boards.emplace_back("the strip of rods", rods);
        const auto plateLight = [](const Ref<MissionBoardUI>& plate) {
            return plate->getSceneObject()->findChildRecursion("Back")->getComponent<CanvasGroup>()->alpha;
        };
        // A cut-in held at the screen's edge stands on it, to a rounding.
        const Rect screen{-0.5f, -0.5f, float(Screen::width()) + 1, float(Screen::height()) + 1};
        const auto play = [&](int frames) { playClosingTips(driver, frames); };
        for (const auto& [near, board] : boards) {
            for (const Vec2 edge : {Vec2(0.5f, 0.5f), Vec2(0.95f, 0.2f), Vec2(0.05f, 0.8f)}) {
                SCOPED_TRACE(testing::Message() << "a float on " << near << " at " << edge.x << "," << edge.y);
                const Rect own = board->rect()->getRect();
                const Ref<SceneObject> target = SceneObject::create("Float");
                target->setPosition(board->transformPoint(Vec3(own.min() + own.size() * edge, 0)));
                hits->start(FishClassId::Invalid, target, FishEscapeReason::Unreeled);
                // Through the two seconds that it stands, the word dropping in and sinking as it fades.
                int frames = 0;
                for (; frames < 300 && lostWord->isActiveInHierarchy(); frames += 10) {
                    const std::vector<Rect> words = showingHookCutInPlaces(findHookCutInDirectors());
                    ASSERT_EQ(words.size(), 1u) << "at frame " << frames;
                    EXPECT_TRUE(inside(words[0], screen))
                        << "at frame " << frames << " the words at " << words[0].x << "," << words[0].y << " "
                        << words[0].width << "x" << words[0].height;
                    for (const auto& [what, other] : boards)
                        EXPECT_FALSE(overlap(words[0], screenPlaceOf(*other)))
                            << "at frame " << frames << " the words at " << words[0].x << "," << words[0].y << " "
                            << words[0].width << "x" << words[0].height << " cross " << what;
                    for (const Ref<MissionBoardUI>& plate : plates)
                        EXPECT_EQ(plateLight(plate), 1.f) << "at frame " << frames << " a mission faded";
                    play(10);
                }
                EXPECT_FALSE(lostWord->isActiveInHierarchy()) << "the word has gone after " << frames << " frames";
                if (board != rods) {
                    // "Super Hit!" at a float high on the water stood over the stone board.
                    hits->start(FishClassId::SUPER, target, FishEscapeReason::None);
                    const std::vector<Rect> bite = showingHookCutInPlaces(findHookCutInDirectors());
                    ASSERT_EQ(bite.size(), 1u);
                    for (size_t other = 0; other < biteBoards; ++other)
                        EXPECT_FALSE(overlap(bite[0], screenPlaceOf(*boards[other].second)))
                            << "the bite's cut-in crosses " << boards[other].first;
                    play(90);
                }
                target->destroy();
            }
        }
    });
}

// A fish lost with an ultra stone leaves "Got away!" and its line where the float was while the stone is named in the
// middle: a float where the stone's words stand, or where the stone stops, sends the words under the stone, clear of
// the lost fish's, so that both read, on every screen shape; and the countdown of the last seconds steps off them
// there.
TEST(HudLayout, AStoneWonWithALostFishIsNamedClearOfGotAway) {
    onEveryScreenShape(Until::TheRodHint, [&](drive::Driver& driver) {
        const Ref<SceneObject> director = onlyOne<FishHitUIController>(), stoneShow = onlyOne<UltraStoneGetUI>(),
                               stones = onlyOne<PlayerUltraStoneBoardUI>(), countdown = onlyOne<CountLimitUI>();
        ASSERT_TRUE(director && stoneShow && stones && countdown);
        const Ref<FishHitUIController> hits = director->getComponent<FishHitUIController>();
        const Ref<UltraStoneGetUI> stoneWon = stoneShow->getComponent<UltraStoneGetUI>();
        const Ref<SceneObject> caption = stoneWon->getCaption(), count = countdown->find("Count");
        ASSERT_TRUE(caption && count);
        const Ref<SceneObject> words = caption->find("Label");
        ASSERT_TRUE(words);
        const auto play = [&](int frames) { playClosingTips(driver, frames); };
        const Vec3 wordsHome = words->getPosition(), stoneStop = stoneShow->find("Middle")->getPosition();
        for (const auto& [where, at] : {std::pair{"the stone's words", wordsHome}, {"the stone's stop", stoneStop}}) {
            SCOPED_TRACE(testing::Message() << "a float at " << where);
            const Ref<SceneObject> target = SceneObject::create("Float");
            target->setPosition(at);
            hits->start(FishClassId::Invalid, target, FishEscapeReason::Unreeled);
            stoneWon->startGetMoveAnimation(AppDef::UltraStoneType::Red, at, stones->getPosition(), nullptr);
            int frames = 0;
            for (; frames < 120 && caption->getComponent<CanvasGroup>()->alpha < 0.9f; ++frames)
                play(1);
            play(10);
            const std::vector<Rect> lost = showingHookCutInPlaces(findHookCutInDirectors());
            ASSERT_EQ(lost.size(), 1u) << "\"Got away!\" still stands";
            const Rect named = screenPlaceOf(*words);
            EXPECT_FALSE(overlap(named, lost[0]))
                << "the words at " << named.x << "," << named.y << ", \"Got away!\" at " << lost[0].x << ","
                << lost[0].y << " " << lost[0].width << "x" << lost[0].height;
            EXPECT_EQ(words->getComponent<CanvasGroup>()->alpha, 1.f) << "the words read";
            // The countdown, at its first place, steps off the words where they stand now, or fades where "Got away!",
            // the rods that rise after it and the words leave it no place.
            countdown->setActive(true);
            count->rect()->setAnchoredPosition(count->getComponent<CutInGiveWayUI>()->getPlaces()[0]);
            for (int frame = 0; frame < 4; ++frame) {
                countdown->getComponent<CanvasGroup>()->alpha = 1;
                driver.run("wait 1");
            }
            EXPECT_TRUE(!overlap(screenPlaceOf(*count), screenPlaceOf(*words)) ||
                        count->getComponent<CanvasGroup>()->alpha < 0.5f)
                << "the countdown over the words";
            countdown->setActive(false);
            play(90);
            target->destroy();
        }
    });
}

/// One frame of a play in which the play's tips are closed as they come, so that a cut-in's clip runs.
void closeTipsAndRunAFrame(drive::Driver& driver) {
    for (const char* button : {"Close", "Next"}) {
        if (drive::findButton(button))
            driver.run(std::string("tap ") + button);
    }
    driver.run("wait 1");
}

// The skill button comes up just after a bite's cut-in, as the fight begins: a bite at a float where the button will
// stand puts the cut-in clear of it, so that "Hit!" never lies over the button and its price.
TEST(HudLayout, ABitesCutInKeepsOffTheSkillButtonThatComesWithTheFight) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));  // Its tips read, the play runs.
    const Ref<SceneObject> director = onlyOne<FishHitUIController>(), skill = onlyOne<SkillButtonUI>();
    ASSERT_TRUE(director && skill);
    const Ref<FishHitUIController> hits = director->getComponent<FishHitUIController>();
    for (const FishClassId fishClass : {FishClassId::NORMAL, FishClassId::SUPER}) {
        SCOPED_TRACE(testing::Message() << "a fish of class " << static_cast<int>(fishClass));
        skill->setActive(true);
        const Rect button = screenPlaceOf(*skill);
        skill->setActive(false);
        const Ref<SceneObject> target = SceneObject::create("Float");
        target->setPosition(skill->getPosition());
        hits->start(fishClass, target);
        // Once "Hit!" has dropped in, through the time that it stands; the play's tips are closed as they come, so
        // that the cut-in's clip runs.
        for (int frame = 1; frame <= 25; ++frame) {
            closeTipsAndRunAFrame(driver);
            if (frame < 10 || frame % 5 != 0)
                continue;
            const std::vector<Rect> cutIns = showingHookCutInPlaces(findHookCutInDirectors());
            ASSERT_EQ(cutIns.size(), 1u);
            EXPECT_FALSE(overlap(cutIns[0], button))
                << "at frame " << frame << " the cut-in at " << cutIns[0].x << "," << cutIns[0].y << " "
                << cutIns[0].width << "x" << cutIns[0].height << ", the button at " << button.x << "," << button.y;
        }
        driver.run("wait 90");
        target->destroy();
    }
}

// A bite by the boards on the right is named beside them, not across them: "Hit!" and its class keep off the plate of
// the rod in hand and the words over the stone board that say its stones were kept.
TEST(HudLayout, ABitesCutInKeepsOffTheRodInHandAndTheStonesKept) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    const Ref<SceneObject> director = onlyOne<FishHitUIController>(), seat = onlyOne<PlayerMainUI>(),
                           stones = onlyOne<PlayerUltraStoneBoardUI>();
    ASSERT_TRUE(director && seat && stones);
    const Ref<FishHitUIController> hits = director->getComponent<FishHitUIController>();
    const Ref<MobileRodConfirmSelectUI> rodInHand = seat->getComponent<PlayerMainUI>()->getRodInHandUI();
    ASSERT_TRUE(rodInHand);
    const struct {
        const char* what;
        Ref<SceneObject> board;
    } cases[] = {{"the rod in hand", rodInHand->getSceneObject()}, {"the stones kept", stones->find("Kept")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.board);
        const Ref<SceneObject> target = SceneObject::create("Float");
        for (int frame = 1; frame <= 25; ++frame) {
            c.board->setActive(true);
            if (const Ref<CanvasGroup> group = c.board->getComponent<CanvasGroup>())
                group->alpha = 1;
            if (frame == 1) {
                target->setPosition(c.board->getPosition());
                hits->start(FishClassId::NORMAL, target);
            }
            closeTipsAndRunAFrame(driver);
            if (frame < 10 || frame % 5 != 0)
                continue;
            const Rect board = screenPlaceOf(*c.board);
            const std::vector<Rect> cutIns = showingHookCutInPlaces(findHookCutInDirectors());
            ASSERT_EQ(cutIns.size(), 1u);
            EXPECT_FALSE(overlap(cutIns[0], board))
                << "at frame " << frame << " the cut-in at " << cutIns[0].x << "," << cutIns[0].y << " "
                << cutIns[0].width << "x" << cutIns[0].height << ", the board at " << board.x << "," << board.y;
        }
        c.board->setActive(false);
        driver.run("wait 90");
        target->destroy();
    }
}

// What a catch adds to the special gauge rises from it: nowhere on its way does it cross the gauge's caption, where a
// menu opened as it rises would hold the two one over the other.
TEST(HudLayout, TheSpecialGaugesRiseKeepsOffItsCaption) {
    onEveryScreenShape(Until::TheRodHint, [&](drive::Driver& driver) {
        const Ref<SceneObject> rise = onlyOne<PlayerSpecialGaugeEffectUI>();
        ASSERT_TRUE(rise);
        const Ref<PlayerSpecialGaugeEffectUI> up = rise->getComponent<PlayerSpecialGaugeEffectUI>();
        up->setAddNum(10);
        up->startAnimation(0.5f, nullptr);
        int frames = 0;
        for (; frames < 90 && !up->isEnd() && rise->isActiveInHierarchy(); ++frames) {
            for (const TextOverlap& overlap : overlappingTexts())
                EXPECT_FALSE(overlap.upper == "+10%" || overlap.lower == "+10%")
                    << "at frame " << frames << ": \"" << overlap.upper << "\" over \"" << overlap.lower << "\"";
            driver.run("wait 1");
        }
        EXPECT_GT(frames, 10) << "it rose for a while";
    });
}

// A bite's burst flares white: the class's name ("Super", "Rare", ...) is drawn after it, on top, or it is lost in it.
TEST(HudLayout, ABitesBurstLiesUnderTheClassName) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver));
    const Ref<SceneObject> cutIns[] = {onlyOne<FishHit0UI>(), onlyOne<FishHit1UI>()};
    for (const Ref<SceneObject>& cutIn : cutIns) {
        ASSERT_TRUE(cutIn);
        // Children are drawn in order, depth first.
        std::vector<std::string> order;
        for (const auto& graphic : cutIn->getComponentsInChildren<Graphic>(true))
            order.push_back(graphic->getSceneObject()->getObjectName());
        const auto burst = std::ranges::find(order, "Glow"), name = std::ranges::find(order, "Words");
        ASSERT_TRUE(burst != order.end() && name != order.end()) << cutIn->getObjectName();
        EXPECT_LT(burst - order.begin(), name - order.begin()) << cutIn->getObjectName();
    }
}

// The hint over the rod strip stands over the whole strip: nothing of it hangs below its board, where it would point
// into the gap between two rods.
TEST(HudLayout, TheRodHintPointsAtNoGap) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    const Ref<SceneObject> tips = onlyOne<TipsIconUI>();
    ASSERT_TRUE(tips);
    const Rect board = screenPlaceOf(*tips->find("Board"));
    for (const auto& graphic : tips->getComponentsInChildren<Graphic>(false))
        EXPECT_GE(screenPlaceOf(*graphic->getSceneObject()).y, board.y - 1)
            << graphic->getSceneObject()->getObjectName();
}

// The last seconds are called out while the player picks a rod: the countdown stands above the hint over the rods, on
// every screen shape, apart from it by a good part of its own height, so that the two read as two lines and not as
// one.
TEST(HudLayout, TheCountdownKeepsOffTheRodHint) {
    onEveryScreenShape(Until::TheRodHint, [&](drive::Driver&) {
        const Ref<SceneObject> countdown = onlyOne<CountLimitUI>(), tips = onlyOne<TipsIconUI>();
        ASSERT_TRUE(countdown && tips);
        const Rect count = screenPlaceOf(*countdown->find("Count")), hint = screenPlaceOf(*tips->find("Board"));
        EXPECT_FALSE(overlap(count, hint)) << "countdown from " << count.y << ", hint up to " << hint.max().y;
        EXPECT_GE(count.y - hint.max().y, count.height / 3)
            << "countdown from " << count.y << ", " << count.height << " high; hint up to " << hint.max().y;
    });
}

// The tab of the rod in hand shows from the moment a rod is picked, while the strip of rods is still up: it stands
// apart from every rod of the strip (a tab half under a rod reads as a second rod), and off the special gauge, where
// the skill button comes up to cover it in a fight.
TEST(HudLayout, TheRodInHandsTabStandsClearOfTheStrip) {
    onEveryScreenShape(Until::TheRodHint, [&](drive::Driver&) {
        const Ref<SceneObject> tab = onlyOne<PlayerRodTabUI>(), gauge = onlyOne<PlayerSpecialGaugeUI>();
        ASSERT_TRUE(tab && gauge);
        // Its glow, for a gold rod, reaches furthest.
        const Rect place = hull(screenPlaceOf(*tab->find("Tab")), screenPlaceOf(*tab->find("Shine")));
        const auto rods = World::get().findComponents<PlayerRodSelectIconUI>(false);
        ASSERT_GE(rods.size(), 3u);
        for (const auto& rod : rods)
            EXPECT_FALSE(overlap(screenPlaceOf(*rod->getSceneObject()), place))
                << "rod at " << screenPlaceOf(*rod->getSceneObject()).x << ", tab from " << place.x << " to "
                << place.max().x;
        EXPECT_FALSE(overlap(screenPlaceOf(*gauge), place));
    });
}

// The strip of rods may still be up as the time runs out, after a pause or an offer declined: "Time up!" then stands
// above it, clear of every rod's price and name, on every screen shape; in its longer words it reaches the missions'
// plates up there, which fade under it, so that no reward is read through it.
TEST(HudLayout, TimeUpStandsClearOfTheStripOfRodsAndTheMissions) {
    const std::pair<const char*, const char*> Languages[] = {{"en", "Time up!"}, {"ja", "タイムアップ！"}};
    for (const auto& [language, words] : Languages) {
        for (const auto& [width, height] : ScreenShapes) {
            SCOPED_TRACE(testing::Message() << language << " " << width << "x" << height);
            drive::Driver driver(HeadlessOptions{.language = language, .width = width, .height = height});
            ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
            const Ref<SceneObject> missions = onlyOne<MissionUI>();
            ASSERT_TRUE(missions);
            ASSERT_TRUE(missionPlatesComeIn(driver, *missions->getComponent<MissionUI>()));
            const std::vector<Rect> strips = showingRodStripPlaces(findRodStrips());
            ASSERT_EQ(strips.size(), 1u);
            const Ref<SceneObject> finish = onlyOne<MobileInGameFinishUI>();
            ASSERT_TRUE(finish);
            finish->getComponent<MobileInGameFinishUI>()->startIn();
            driver.run("wait 40");
            ASSERT_TRUE(drive::seesText(words));
            const Rect letters = lettersPlaceOf(*finish->find("Finish")->getComponent<Text>());
            EXPECT_FALSE(overlap(letters, strips[0]))
                << "the words at " << letters.y << ".." << letters.max().y << ", the rods up to " << strips[0].max().y;
            // Where the words reach a mission's plate, the plate has faded under them.
            for (const Ref<MissionBoardUI>& plate : missions->getComponent<MissionUI>()->getBoardList()->getPlates()) {
                const Ref<SceneObject> face = plate->getSceneObject()->find("Back");
                const Rect at = screenPlaceOf(*face);
                if (overlap(letters, at))
                    EXPECT_LT(face->getComponent<CanvasGroup>()->alpha, 0.2f)
                        << "the words " << letters.x << ".." << letters.max().x << " by " << letters.y << ".."
                        << letters.max().y << ", a plate " << at.x << ".." << at.max().x << " by " << at.y << ".."
                        << at.max().y;
            }
        }
    }
}

// "Time's up! Keep fishing?" comes at the last tick of the clock, and the offer of medals when a rod is tapped with too
// few: a player still tapping at the rods must not press a button of the offer by it. On every screen shape, none of
// its buttons lies where a rod of the strip stood.
TEST(HudLayout, TheOffersButtonsLieClearOfTheRods) {
    onEveryScreenShape(Until::TheRodHint, [&](drive::Driver& driver) {
        std::vector<Rect> rods;
        for (const auto& rod : World::get().findComponents<PlayerRodSelectIconUI>(false))
            rods.push_back(screenPlaceOf(*rod->getSceneObject()));
        ASSERT_GE(rods.size(), 3u);
        const auto offers = World::get().findComponents<AdWindowUI>(true);
        ASSERT_EQ(offers.size(), 1u);
        const Ref<SceneObject> window = offers[0]->getSceneObject()->find("Window");
        ASSERT_TRUE(window);
        const auto expectClear = [&](const char* offer, std::initializer_list<const char*> buttons) {
            for (const char* name : buttons) {
                const Rect button = screenPlaceOf(*window->find(name));
                for (const Rect& rod : rods)
                    EXPECT_FALSE(overlap(button, rod))
                        << offer << ": " << name << " at " << button.y << ".." << button.max().y << ", a rod at "
                        << rod.y << ".." << rod.max().y;
            }
        };
        offers[0]->extendStartIn(false);
        driver.run("wait 60");
        expectClear("more time", {"GetGauge", "Skip"});
        offers[0]->reliefStartIn(AdWindowUI::Scene::Ingame);
        driver.run("wait 60");
        expectClear("medals", {"End", "Get"});
    });
}

/// The player unit of the only seat of the play.
PlayerUnit* theSeat() {
    const Ref<StageManager> stage = World::get().findComponent<StageManager>();
    return stage ? stage->getPlayerUnit(0) : nullptr;
}

/// The seat's fight is over: its fish was landed (Event) or lost with a stone (EventUltra).
bool theFightIsOver() {
    const PlayerUnit::State state = theSeat()->getState();
    return state == PlayerUnit::State::Event || state == PlayerUnit::State::EventUltra;
}

/// The autoplayer casts until a fish bites, then fights it until the fight is over; `watch` looks at each step of
/// the fight.
testing::AssertionResult autoplayOneFight(drive::Driver& driver, const std::function<void()>& watch = {}) {
    if (!driver.session().waitUntil(
            [&] {
                driver.run("autoplay until result 6");
                return theSeat()->isHooking();
            },
            6000))
        return testing::AssertionFailure() << "no fish bit";
    if (!driver.session().waitUntil(
            [&] {
                driver.run("autoplay until result 1");
                if (watch)
                    watch();
                return theFightIsOver();
            },
            3000))
        return testing::AssertionFailure() << "the fight did not end";
    return testing::AssertionSuccess();
}

// Most fights end at the float's home, under the net, where the fish is drawn in and "Caught!" or "Got away!" shows:
// the plate that names the rod in hand, drawn over a fighting fish, stands clear of the net and of its way up from the
// bottom of the screen past the float's home, and off every board and button of the seat and what a play calls out
// over the water (the countdown at each of its places), on every screen shape.
TEST(HudLayout, TheRodPlateLeavesTheFloatsHomeAndTheNetInSight) {
    const std::pair<int, int> shapes[] = {{960, 540}, {1280, 720}, {1680, 720}, {960, 720}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));

        // A rod picked: the strip is still up, and the tab of the rod in hand comes in.
        ASSERT_TRUE(driver.run("tap rod_icon")["ok"].asBool());
        ASSERT_TRUE(driver.session().waitUntil(
            [] { return theSeat() && theSeat()->getState() == PlayerUnit::State::RodConfirmThrow; }, 120));
        driver.run("wait 20");
        const Ref<SceneObject> tab = onlyOne<PlayerRodTabUI>();
        ASSERT_TRUE(tab);
        std::vector<std::pair<std::string, Rect>> others = {
            {"the rod tab", hull(screenPlaceOf(*tab->find("Tab")), screenPlaceOf(*tab->find("Shine")))}};
        for (const auto& rod : World::get().findComponents<PlayerRodSelectIconUI>(false))
            others.emplace_back("a rod of the strip", screenPlaceOf(*rod->getSceneObject()));
        ASSERT_GE(others.size(), 4u);

        // The cast: the plate comes up as the float lands, and the net rises under a hooked fish.
        driver.session().tap(Vec2(float(width) / 2, float(height) * 0.3f));
        ASSERT_TRUE(driver.session().waitUntil([] { return theSeat()->getState() == PlayerUnit::State::Reel; }, 240));
        driver.run("wait 2");
        const Ref<SceneObject> plate = onlyOne<MobileRodConfirmSelectUI>(), seat = onlyOne<PlayerMainUI>(),
                               reel = onlyOne<ReelButtonUI>(), skill = onlyOne<SkillButtonUI>(),
                               gauge = onlyOne<PlayerSpecialGaugeUI>(), missions = onlyOne<MissionUI>(),
                               stoneBoard = onlyOne<PlayerUltraStoneBoardUI>(), medals = onlyOne<MobileUserMedalUI>(),
                               goldFloats = onlyOne<PlayerGoldFloatTabUI>(), countdown = onlyOne<CountLimitUI>(),
                               alert = onlyOne<AlertGreatUI>();
        ASSERT_TRUE(plate && seat && reel && skill && gauge && missions && stoneBoard && medals && goldFloats &&
                    countdown && alert);
        ASSERT_TRUE(plate->isActiveInHierarchy()) << "the plate is up while the float is out";
        const Ref<PlayerNetUI> net = seat->getComponent<PlayerMainUI>()->getNetUI();
        ASSERT_TRUE(net);
        net->startIn(FishClassId::NORMAL);
        driver.run("wait 20");

        const Rect netPlace = screenPlaceOf(*net->getSceneObject());
        const Rect wayIn = Rect::fromMinMax(Vec2(netPlace.x, 0), netPlace.max());
        const Vec3 home =
            FwCameraManager::Instance()->getFwCamera(CameraType::Front)->worldToScreenPoint(theSeat()->getUkiHomePos());
        ASSERT_TRUE(inside(Rect{home.x, home.y, 0, 0}, wayIn))
            << "the float rests at " << home.x << "," << home.y << ", under the net";
        others.insert(others.end(), {{"the net and its way in", wayIn},
                                     {"the reel button", screenPlaceOf(*reel)},
                                     {"the skill button", screenPlaceOf(*skill)},
                                     {"the special gauge", screenPlaceOf(*gauge)},
                                     {"the missions", screenPlaceOf(*missions->find("Plates"))},
                                     {"the stone board", screenPlaceOf(*stoneBoard)},
                                     {"the medal counter", screenPlaceOf(*medals->find("Box"))},
                                     {"the gold floats", screenPlaceOf(*goldFloats)},

                                     {"the great fish's banner", screenPlaceOf(*alert->find("Body/Band"))}});

        // The countdown at each of the places where it gives way to a bite's cut-in.
        const Ref<SceneObject> count = countdown->find("Count");
        const Ref<CutInGiveWayUI> countGivesWay = count->getComponent<CutInGiveWayUI>();
        ASSERT_TRUE(countGivesWay);
        for (const Vec2 countPlace : countGivesWay->getPlaces()) {
            count->rect()->setAnchoredPosition(countPlace);
            others.emplace_back("the countdown", screenPlaceOf(*count));
        }
        count->rect()->setAnchoredPosition(countGivesWay->getPlaces()[0]);

        const Rect place = screenPlaceOf(*plate->find("Plate"));
        EXPECT_TRUE(inside(place, Rect{0, 0, float(width), float(height)}));
        for (const auto& [what, other] : others)
            EXPECT_FALSE(overlap(place, other))
                << what << " at " << other.x << "," << other.y << " " << other.width << "x" << other.height
                << ", the plate at " << place.x << "," << place.y << " " << place.width << "x" << place.height;
    }
}

// The plate that names the rod in hand stands over the water beside the reel button, where a player may well cast: a
// float cast under it shows through it, and one cast elsewhere leaves it whole.
TEST(HudLayout, TheRodPlateFadesOverAFloatCastUnderIt) {
    const struct {
        const char* what;
        bool underThePlate;
    } casts[] = {{"a cast under the plate", true}, {"a cast up the middle", false}};
    for (const auto& cast : casts) {
        SCOPED_TRACE(cast.what);
        drive::Driver driver(HeadlessOptions{});
        ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
        const Ref<SceneObject> plate = onlyOne<MobileRodConfirmSelectUI>();
        ASSERT_TRUE(plate);
        const Ref<SceneObject> face = plate->find("Plate");
        const Ref<CanvasGroup> fade = face ? face->getComponent<CanvasGroup>() : nullptr;
        ASSERT_TRUE(fade);
        const Rect place = screenPlaceOf(*face);
        ASSERT_GT(place.width, 0.f);

        ASSERT_TRUE(driver.run("tap rod_icon")["ok"].asBool());
        ASSERT_TRUE(driver.session().waitUntil(
            [] { return theSeat() && theSeat()->getState() == PlayerUnit::State::RodConfirmThrow; }, 120));
        const Vec2 target = cast.underThePlate ? place.center() : Vec2(Screen::size().x / 2, Screen::size().y * 0.7f);
        // Places on the screen count from the bottom, touches from the top.
        driver.session().tap(Vec2(target.x, Screen::size().y - target.y));
        ASSERT_TRUE(driver.session().waitUntil([] { return theSeat()->getState() == PlayerUnit::State::Reel; }, 240));
        driver.run("wait 20");
        ASSERT_TRUE(plate->isActiveInHierarchy()) << "the plate is up while the float is out";
        ASSERT_EQ(theSeat()->getState(), PlayerUnit::State::Reel) << "nothing has bitten yet";

        const Vec3 lies =
            FwCameraManager::Instance()->getFwCamera(CameraType::Main)->worldToScreenPoint(theSeat()->getUkiPos());
        EXPECT_EQ(inside(Rect{lies.x, lies.y, 0, 0}, place), cast.underThePlate)
            << "the float lies at " << lies.x << "," << lies.y << ", the plate spans " << place.x << "," << place.y
            << " " << place.width << "x" << place.height;
        EXPECT_EQ(fade->alpha < 0.5f, cast.underThePlate) << "the plate's alpha is " << fade->alpha;
    }
}

// The net rises under a hooked fish and waits for it: where a reeled fish is landed lies inside the net, in its mesh
// below the rim, on every screen shape, so that the fish comes into the net and not below it.
TEST(HudLayout, AReeledFishComesIntoTheNet) {
    const std::pair<int, int> shapes[] = {{960, 540}, {1280, 720}, {1680, 720}, {960, 720}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver));
        const Ref<SceneObject> seat = onlyOne<PlayerMainUI>();
        ASSERT_TRUE(seat);
        const Ref<PlayerNetUI> net = seat->getComponent<PlayerMainUI>()->getNetUI();
        ASSERT_TRUE(net);

        // The autoplayer fishes and reels until a fish is landed; the float is followed to its last place on the line.
        Vec3 landing{};
        Rect mesh{};
        for (int cast = 0; cast < 5 && !(theFightIsOver() && theSeat()->getState() == PlayerUnit::State::Event);
             ++cast) {
            ASSERT_TRUE(autoplayOneFight(driver, [&] {
                if (theSeat()->isHooking() && net->getSceneObject()->isActiveInHierarchy()) {
                    landing = FwCameraManager::Instance()
                                  ->getFwCamera(CameraType::Main)
                                  ->worldToScreenPoint(theSeat()->getUkiPos());
                    const Rect place = screenPlaceOf(*net->getSceneObject());
                    // The rim takes the top quarter of the net.
                    mesh = Rect{place.x, place.y, place.width, place.height * 0.75f};
                }
            }));
        }
        ASSERT_EQ(theSeat()->getState(), PlayerUnit::State::Event) << "no fish was landed";
        EXPECT_TRUE(inside(Rect{landing.x, landing.y, 0, 0}, mesh))
            << "the fish was landed at " << landing.x << "," << landing.y << ", the net's mesh spans " << mesh.x << ","
            << mesh.y << " to " << mesh.max().x << "," << mesh.max().y << " up from the bottom";
    }
}

/// Plays the coral reef to its result without fishing: the tips and the monster's tip are closed, and the clock runs
/// out. True once the result waits for its tap.
bool playToTheResult(drive::Driver& driver) {
    if (!startThePlay(driver))
        return false;
    for (const char* line :
         {"until button Close 300", "wait 30", "tap Close", "wait 60", "tap Next", "until button Close 300", "wait 20",
          "tap Close", "until text \"monster\" 20000", "until button Next 6000", "wait 30", "tap Next",
          "until button Close 300", "wait 20", "tap Close"})
        driver.run(line);
    return driver.run("until text \"Tap to go on\" 20000")["ok"].asBool() && driver.run("wait 10")["ok"].asBool();
}

float alphaOf(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.getComponent<CanvasGroup>();
    return group ? group->alpha : 1.f;
}

/// The advert's loading screen, whole and over the whole screen.
bool advertLoadingCovers() {
    const auto screens = World::get().findComponents<LoadingAdUI>(false);
    if (screens.size() != 1 || alphaOf(*screens[0]->getSceneObject()) < 1)
        return false;
    const Ref<SceneObject> backdrop = screens[0]->getSceneObject()->find("Backdrop");
    return backdrop && backdrop->isActiveInHierarchy() &&
           inside(Rect{1, 1, float(Screen::size().x) - 2, float(Screen::size().y) - 2}, screenPlaceOf(*backdrop));
}

/// The loading card of a change of screens, whole.
bool loadingCardCovers() {
    return std::ranges::any_of(World::get().findComponents<FwSystemMaskObjectUI>(false), [](const auto& card) {
        return card->isActiveInHierarchy() && alphaOf(*card->getSceneObject()) == 1;
    });
}

// A play that ends in an advert goes from its result straight to the advert's loading screen: in every frame from the
// tap on the result until the advert plays, the whole result or the whole loading screen covers the play's water.
TEST(PlayEnd, TheResultGivesWayToTheAdvertsScreenWithNoFrameOfThePlayBetween) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(playToTheResult(driver));

    const auto resultCovers = [&] {
        const Ref<SceneObject> result = onlyOne<ResultUI>();
        return result && result->isActiveInHierarchy() && alphaOf(*result) == 1 && alphaOf(*result->find("Bg")) == 1;
    };
    ASSERT_TRUE(resultCovers());
    driver.run("tap 640 400");
    bool sawTheLoadingScreen = false;
    int frame = 0;
    for (; frame < 600 && AdManager::Instance()->getState() != AdManager::State::AdPlaying; ++frame) {
        sawTheLoadingScreen = sawTheLoadingScreen || advertLoadingCovers();
        ASSERT_TRUE(resultCovers() || advertLoadingCovers()) << "the play shows " << frame << " frames after the tap";
        driver.run("wait 1");
    }
    EXPECT_TRUE(sawTheLoadingScreen);
    EXPECT_LT(frame, 600) << "no advert played";
}

// Once the advert after a play is closed, or the player has read that there is none to show, the harbour's loading
// card takes its place whole: from the frame the finger lifts until the harbour is up, the advert, its loading screen
// or the loading card covers the whole screen, and neither the dimmed water nor an empty frame comes between.
TEST(PlayEnd, TheAdvertGivesWayToTheHarboursLoadingCardWithNoFrameOfThePlayBetween) {
    const struct {
        const char* what;
        bool failing;
        const char* button;
    } ends[] = {{"an advert watched to its end", false, "AdvertClose"}, {"no advert to show", true, "Button1"}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        drive::Driver driver(HeadlessOptions{});
        ASSERT_TRUE(playToTheResult(driver));
        if (end.failing)
            driver.run("fail adverts on");
        driver.run("tap 640 400");
        ASSERT_TRUE(driver.run(fmt::format("until button {} 3000", end.button))["ok"].asBool());
        driver.run("wait 10");
        const std::optional<drive::SeenButton> button = drive::findButton(end.button);
        ASSERT_TRUE(button);

        driver.session().down(button->position);
        driver.session().up();
        bool sawTheCard = false;
        int frame = 0;
        for (; frame < 900; ++frame) {
            const Value state = driver.run("state");
            if (state["screen"].asString() == "Home" && !state["covered"].asBool())
                break;
            sawTheCard = sawTheCard || loadingCardCovers();
            ASSERT_TRUE(WebViews::coversScreen() || advertLoadingCovers() || loadingCardCovers() ||
                        state["screen"].asString() == "Home")
                << "the screen is not covered " << frame << " frames after the finger lifts";
            driver.run("wait 1");
        }
        EXPECT_TRUE(sawTheCard);
        EXPECT_LT(frame, 900) << "the harbour did not come";
    }
}

// Each rod of the strip says its name on the plate under its badge, where the names of its neighbours do not run
// into it.
TEST(RodStrip, NamesEachRodOnItsPlate) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    std::vector<Rect> names;
    for (const auto& rod : World::get().findComponents<PlayerRodSelectIconUI>(false)) {
        const std::string name = rodNameText(rod->getRodType());
        const auto texts = rod->getSceneObject()->getComponentsInChildren<FwTextUIBase>();
        const auto named = std::ranges::find(texts, name, &FwTextUIBase::getText);
        ASSERT_NE(named, texts.end()) << name << " is not on its rod";
        const Ref<SceneObject> text = (*named)->getSceneObject();
        EXPECT_TRUE(text->isActiveInHierarchy()) << name;
        EXPECT_TRUE(inside(screenPlaceOf(*text), screenPlaceOf(*text->getParent()))) << name << " leaves its plate";
        names.push_back(screenPlaceOf(*text));
    }
    ASSERT_EQ(names.size(), 4u);
    for (size_t one = 0; one < names.size(); ++one)
        for (size_t other = one + 1; other < names.size(); ++other)
            EXPECT_FALSE(overlap(names[one], names[other])) << one << " and " << other;
}

// After a fish is landed or lost the strip of rods comes back: a tap where a rod rests picks it from the first frame
// that the strip is drawn in, although the strip is still on its way in.
TEST(RodStrip, TakesATapWhereARodRestsFromTheFirstFrameItIsDrawn) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    const auto strips = World::get().findComponents<PlayerRodSelectUI>(false);
    ASSERT_EQ(strips.size(), 1u);
    const Ref<SceneObject> strip = strips[0]->getSceneObject();
    const Ref<CanvasGroup> fade = strip->getComponent<CanvasGroup>();
    const Ref<PlayerRodSelectIconUI> rod = strips[0]->getRodSelectIcon(AppDef::RodType::Normal);
    ASSERT_TRUE(fade && rod);
    const Rect rest = screenPlaceOf(*rod->getSceneObject());

    // The autoplayer fishes until its fish is landed or lost, and lifts its finger.
    ASSERT_TRUE(autoplayOneFight(driver));
    driver.session().up();
    ASSERT_TRUE(driver.session().waitUntil(
        [&] { return !theFightIsOver() && strip->isActiveInHierarchy() && fade->alpha > 0; }, 600))
        << "the strip comes back";

    const int64_t medals = driver.run("state")["medals"].asInteger();
    const float below = rest.y - screenPlaceOf(*rod->getSceneObject()).y;
    // Places on the screen count from the bottom, touches from the top.
    driver.session().tap(Vec2(rest.x + rest.width / 2, Screen::size().y - (rest.y + rest.height / 2)));
    EXPECT_TRUE(
        driver.session().waitUntil([] { return theSeat()->getState() == PlayerUnit::State::RodConfirmThrow; }, 60))
        << "the rod was drawn " << below << " pixels below its rest, " << rest.height << " high";
    EXPECT_EQ(theSeat()->getRodType(), AppDef::RodType::Normal);
    EXPECT_LT(driver.run("state")["medals"].asInteger(), medals) << "the rod was paid for";
}

// A cast that comes home with nothing on it leaves the rod paid for: the strip comes back with that rod already picked
// and lit, none of the others, and the next cast takes no medal.
TEST(EmptyCast, BringsTheStripBackWithTheHeldRodLitAndTheNextCastFree) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    const auto inState = [](PlayerUnit::State state) { return theSeat() && theSeat()->getState() == state; };
    const auto medals = [&] { return driver.run("state")["medals"].asInteger(); };

    // Not the cheapest rod, which the strip would pick by itself.
    ASSERT_TRUE(driver.run("tap 5")["ok"].asBool());
    ASSERT_TRUE(driver.session().waitUntil([&] { return inState(PlayerUnit::State::RodConfirmThrow); }, 120));
    const AppDef::RodType held = theSeat()->getRodType();
    ASSERT_EQ(held, AppDef::RodType::Super);
    const int64_t paid = medals();

    // The reel held from the moment it comes up brings the float home before anything bites.
    driver.session().tap(Vec2(640, 250));
    ASSERT_TRUE(driver.session().waitUntil([] { return drive::findButton("Pf_ReelButton").has_value(); }, 120));
    driver.session().down(drive::findButton("Pf_ReelButton")->position);
    ASSERT_TRUE(driver.session().waitUntil([&] { return inState(PlayerUnit::State::RodConfirmThrow); }, 600));
    driver.session().up();
    driver.run("wait 30");

    const auto rods = World::get().findComponents<PlayerRodSelectIconUI>(false);
    ASSERT_GE(rods.size(), 3u) << "the strip is back";
    for (const auto& rod : rods) {
        const Ref<SceneObject> glow = rod->getSceneObject()->find(fmt::format("Glow{}", toIndex(rod->getRodType())));
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->isActiveInHierarchy(), rod->getRodType() == held) << enumName(rod->getRodType());
    }
    EXPECT_EQ(medals(), paid);

    driver.session().tap(Vec2(640, 250));
    ASSERT_TRUE(driver.session().waitUntil([&] { return inState(PlayerUnit::State::Reel); }, 240));
    EXPECT_EQ(theSeat()->getRodType(), held);
    EXPECT_EQ(medals(), paid) << "the second cast took medals";
}

// After a fish is landed or lost the seat holds no rod: the strip comes back with none of its rods lit and waits for a
// tap, however long, and no medal goes until a rod is picked.
TEST(RodStrip, AfterAFightWaitsForATapWithNoRodTakenOrPaid) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(startThePlay(driver, Until::TheRodHint));
    ASSERT_TRUE(autoplayOneFight(driver));
    driver.session().up();
    ASSERT_TRUE(driver.session().waitUntil([] { return theSeat()->getState() == PlayerUnit::State::RodSelect; }, 600))
        << "the strip comes back";
    // The catch's medals are paid as the strip comes up.
    driver.run("wait 30");
    const int64_t medals = driver.run("state")["medals"].asInteger();

    driver.run("wait 600");
    EXPECT_EQ(theSeat()->getState(), PlayerUnit::State::RodSelect);
    EXPECT_EQ(driver.run("state")["medals"].asInteger(), medals) << "a rod was paid for without a tap";
    for (const auto& rod : World::get().findComponents<PlayerRodSelectIconUI>(false)) {
        const Ref<SceneObject> glow = rod->getSceneObject()->find(fmt::format("Glow{}", toIndex(rod->getRodType())));
        ASSERT_TRUE(glow);
        EXPECT_FALSE(glow->isActiveInHierarchy()) << enumName(rod->getRodType()) << " is lit";
    }
}

}  // namespace
// The dimming under the play's tips, as under a lesson's words, covers the whole window at every shape: at one nearly
// square it left bright bands at the top and the bottom.
TEST(HudLayout, TheDimUnderTheTipsCoversTheWholeWindowAtEveryShape) {
    for (const auto& [width, height] : {std::pair(900, 860), std::pair(960, 720), std::pair(1680, 720)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(startThePlay(driver));
        ASSERT_TRUE(driver.run("until button Close 300")["ok"].asBool()) << "the play's tips";
        driver.run("wait 20");
        const Rect window{0, 0, float(Screen::width()), float(Screen::height())};
        int dims = 0;
        for (const Ref<Image>& image : World::get().findComponents<Image>()) {
            const Ref<SceneObject> dim = image->getSceneObject();
            // The screen's dims, not a plate's own shade of the same name.
            if (dim->getObjectName() != "Dim" || !dim->isActiveInHierarchy() || !dim->rect() ||
                dim->rect()->getSizeDelta().x < 2000)
                continue;
            ++dims;
            EXPECT_TRUE(inside(window, screenPlaceOf(*dim))) << dim->getPath();
        }
        EXPECT_GT(dims, 0) << "the tips dim the play";
    }
}

}  // namespace tide

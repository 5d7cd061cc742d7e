#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/presentation/alert_ui.h"
#include "arcade/presentation/fish_get_widgets.h"
#include "data/particles/particle_acc.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "fish/manager/fish_manager.h"
#include "fish/model/fish_model.h"
#include "fish/tutorial/fish_tutorial_manager.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_system_mask_object_ui.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"
#include "tackle/uki_unit.h"

namespace tide {
namespace {

/// The pixels that the hooked fish of the lesson covers, through the camera that draws it; none without one.
std::optional<Rect> hookedFishPlace() {
    const Ref<FishTutorialManager> fish = World::get().findComponent<FishTutorialManager>();
    const Ref<FishModel> model =
        fish && !fish->getHitFishes().empty() ? fish->getHitFishes()[0]->getFishModel() : Ref<FishModel>();
    return model ? screenPlaceOfFish(*model) : std::nullopt;
}

// The first fish of the lesson fights in full sight: all of it on the screen and none of it under the medal counter,
// from its bite until it is reeled in, on screens of every shape.
TEST(LessonSight, TheFirstHookedFishStaysWhollyInSight) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase1_4_2_fish_hit_wait 8000"}))
            << width;
        const auto counters = World::get().findComponents<MobileUserMedalUI>();
        ASSERT_EQ(counters.size(), 1u) << width;
        const Rect counter = screenPlaceOf(*counters[0]->getSceneObject());
        int seen = 0;
        for (int frame = 0; frame < 400; frame += 10) {
            ASSERT_TRUE(runLines(driver, {"wait 10"})) << width;
            const std::optional<Rect> fish = hookedFishPlace();
            if (!fish)
                continue;
            ++seen;
            EXPECT_TRUE(fish->x >= 0 && fish->y >= 0 && fish->max().x <= float(width) && fish->max().y <= float(height))
                << width << "x" << height << " frame " << frame;
            EXPECT_FALSE(overlap(*fish, counter)) << width << "x" << height << " frame " << frame;
        }
        EXPECT_GT(seen, 10) << width;
    }
}

// While a guide speaks of the fish on the line, of reeling it and of the skill, his words and his picture leave the
// middle of the fish in sight, and they stand off the reel and the skill button in the corners, whether the fish
// fights in the upper water or the lower, on screens of every shape.
TEST(LessonSight, TheGuidesLeaveTheHookedFishAndTheControlsInSight) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson)) << width;
        for (const char* step : {"Phase1_5_1_msg", "Phase1_5_2_reel", "Phase2_2_1_msg", "Phase2_2_3_msg"}) {
            const std::string name = fmt::format("{} wide, {}", width, step);
            ASSERT_TRUE(runLines(driver, {fmt::format("autoplay until step {} 20000", step)})) << name;
            // The Scout's words of the great fish wait for its bite to be shown.
            std::vector<Ref<MobileTutorialUI>> windows;
            for (int frame = 0; frame < 600 && (windows.empty() || !windows[0]->isStay()); frame += 5) {
                ASSERT_TRUE(runLines(driver, {"wait 5"})) << name;
                windows = World::get().findComponents<MobileTutorialUI>();
            }
            ASSERT_TRUE(!windows.empty() && windows[0]->isStay() && runLines(driver, {"wait 20"}))
                << name << ": a guide speaks";
            const std::optional<Rect> fish = hookedFishPlace();
            ASSERT_TRUE(fish) << name;
            std::vector<Rect> covers{screenPlaceOf(*windows[0]->getSceneObject()->find("Talk/Message"))};
            std::vector<Rect> guides;
            for (const auto& guide : World::get().findComponents<MobileTutorialSetCharaUI>())
                if (guide->getSceneObject()->isActiveInHierarchy())
                    guides.push_back(screenPlaceOf(*guide->getSceneObject()));
            ASSERT_EQ(guides.size(), 1u) << name;
            covers.push_back(guides[0]);
            for (const Rect& cover : covers)
                EXPECT_FALSE(cover.contains(fish->center())) << name << ": the middle of the fish is covered, fish at "
                                                             << fish->center().x << " " << fish->center().y;
            for (const Rect& cover : covers) {
                const std::string what = &cover == &covers[0] ? "words" : "guide";
                for (const auto& control : World::get().findComponents<ReelButtonUI>())
                    EXPECT_FALSE(overlap(cover, screenPlaceOf(*control->getSceneObject())))
                        << name << ": " << what << " over the reel, " << cover.x << " " << cover.y << " "
                        << cover.max().x << " " << cover.max().y << ", reel "
                        << screenPlaceOf(*control->getSceneObject()).x << " "
                        << screenPlaceOf(*control->getSceneObject()).max().y;
                for (const auto& control : World::get().findComponents<SkillButtonUI>())
                    if (control->getSceneObject()->isActiveInHierarchy())
                        EXPECT_FALSE(overlap(cover, screenPlaceOf(*control->getSceneObject())))
                            << name << ": " << what << " over the skill button";
            }
        }
    }
}

// Before any fish is on the line, while the guides speak of the rod picked, the shadows and the float, neither the
// words nor the guide stand over the picked rod's skill button or the reel in the corners, on screens of every shape.
TEST(LessonSight, TheGuidesStandOffTheCornersButtonsBeforeABite) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson)) << width;
        size_t checked = 0;
        for (const char* step : {"Phase1_2_1_msg", "Phase1_3_1_msg", "Phase1_3_3_msg", "Phase1_4_1_msg"}) {
            const std::string name = fmt::format("{} wide, {}", width, step);
            ASSERT_TRUE(runLines(driver, {fmt::format("autoplay until step {} 20000", step), "wait 40"})) << name;
            const auto windows = World::get().findComponents<MobileTutorialUI>();
            ASSERT_TRUE(!windows.empty() && windows[0]->isStay()) << name << ": a guide speaks";
            std::vector<std::pair<const char*, Rect>> covers{
                {"words", screenPlaceOf(*windows[0]->getSceneObject()->find("Talk/Message"))}};
            for (const auto& guide : World::get().findComponents<MobileTutorialSetCharaUI>())
                if (guide->getSceneObject()->isActiveInHierarchy())
                    covers.emplace_back("guide", screenPlaceOf(*guide->getSceneObject()));
            ASSERT_EQ(covers.size(), 2u) << name << ": one guide";
            std::vector<Rect> controls;
            for (const auto& control : World::get().findComponents<SkillButtonUI>())
                if (control->getSceneObject()->isActiveInHierarchy())
                    controls.push_back(screenPlaceOf(*control->getSceneObject()));
            for (const auto& control : World::get().findComponents<ReelButtonUI>())
                if (control->getSceneObject()->isActiveInHierarchy())
                    controls.push_back(screenPlaceOf(*control->getSceneObject()));
            checked += controls.size();
            for (const auto& [what, cover] : covers)
                for (const Rect& control : controls)
                    EXPECT_FALSE(overlap(cover, control))
                        << name << ": the " << what << " over a button at " << control.x << " " << control.y;
        }
        EXPECT_GT(checked, 0u) << width << ": the buttons in the corners are up while the guides speak";
    }
}

// The words that ask for the first cast stand with the ring on the water, whole and clear of it and of the medal
// counter at the top, on screens of every shape.
TEST(LessonSight, TheWordsOfTheRingLeaveItInSight) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase1_3_2_tap 6000",
                                      "until text \"Tap the ring on the water to cast!\" 30", "wait 15"}))
            << width;
        const auto windows = World::get().findComponents<MobileTutorialUI>();
        const auto hands = World::get().findComponents<MobileTutorialSetHandUI>();
        const auto counters = World::get().findComponents<MobileUserMedalUI>();
        ASSERT_TRUE(windows.size() == 1 && hands.size() == 1 && counters.size() == 1) << width;
        const Ref<SceneObject> words = windows[0]->getSceneObject()->find("Talk/Message");
        const Ref<SceneObject> ring = hands[0]->getSceneObject()->find("Ring");
        ASSERT_TRUE(words && ring && ring->isActiveInHierarchy()) << width;
        const Rect box = screenPlaceOf(*words);
        // The ring turns with the hand: its gold rim is a circle at nine tenths of its picture's half width.
        const Camera& camera = *ring->getComponentInParent<Canvas>()->rootCanvas().camera;
        const auto onScreen = [&](Vec2 local) {
            return Vec2(camera.worldToScreenPoint(Vec3(ring->localToWorld() * Vec4(local, 0, 1))));
        };
        const Vec2 middle = onScreen({0, 0});
        const float rim = 0.9f * glm::length(onScreen({ring->rect()->getSize().x / 2, 0}) - middle);
        EXPECT_GT(box.y, middle.y + rim) << width << "x" << height << ": the words' foot over the ring's top";
        EXPECT_FALSE(overlap(box, screenPlaceOf(*counters[0]->getSceneObject()))) << width << "x" << height;
    }
}

/// The box of the guides' words and the catch's card, once both stand on the screen, each alone of its kind.
struct FirstCatchsWords {
    Ref<SceneObject> words, card;
};

FirstCatchsWords seeTheFirstCatchsWords() {
    const auto windows = World::get().findComponents<MobileTutorialUI>();
    const auto cards = World::get().findComponents<FishGetCommonUI>();
    if (windows.size() != 1 || cards.size() != 1)
        return {};
    return {windows[0]->getSceneObject()->find("Talk/Message"), cards[0]->getSceneObject()};
}

/// Plays the first lesson up to the Captain's words over its first catch.
testing::AssertionResult toTheFirstCatchsWords(drive::Driver& driver) {
    if (const auto started = runLines(driver, IntoTheFirstLesson); !started)
        return started;
    return runLines(driver, {"autoplay until step Phase1_6_2_msg 8000", "until button TapScreen 300", "wait 30"});
}

// When the Captain hails the first catch, its card, with the fish's name, weight and medals, is in sight above the
// guides' feet and below their words, on screens of every shape.
TEST(LessonSight, TheCaptainsWordsLeaveTheFirstCatchsCardInSight) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(toTheFirstCatchsWords(driver)) << width;
        const auto [words, card] = seeTheFirstCatchsWords();
        ASSERT_TRUE(words && card) << width;
        EXPECT_FALSE(overlap(screenPlaceOf(*words), screenPlaceOf(*card))) << width << "x" << height;
    }
}

// Over the first catch the Captain stands beside his raised words, not at the foot of the screen: level with the box,
// clear of the catch's card and of the skip button, on screens of every shape.
TEST(LessonSight, TheCaptainStandsBesideHisWordsOverTheFirstCatch) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(toTheFirstCatchsWords(driver)) << width;
        const auto [words, card] = seeTheFirstCatchsWords();
        const auto skips = World::get().findComponents<MobileTutorialSkipButtonUI>();
        ASSERT_TRUE(words && card) << width;
        ASSERT_EQ(skips.size(), 1u) << width;
        std::vector<Rect> guides;
        for (const auto& guide : World::get().findComponents<MobileTutorialSetCharaUI>())
            if (guide->getSceneObject()->isActiveInHierarchy())
                guides.push_back(screenPlaceOf(*guide->getSceneObject()));
        ASSERT_EQ(guides.size(), 1u) << width;
        const Rect guide = guides[0];
        const Rect box = screenPlaceOf(*words);
        EXPECT_TRUE(guide.y < box.max().y && box.y < guide.max().y) << width << "x" << height << ": level with the box";
        EXPECT_GE(guide.y, box.y - box.height / 4) << width << "x" << height << ": not below the box";
        EXPECT_LT(std::max(box.x - guide.max().x, guide.x - box.max().x), guide.width / 2)
            << width << "x" << height << ": by the box, not off at the edge of the screen";
        EXPECT_FALSE(overlap(guide, screenPlaceOf(*card))) << width << "x" << height;
        EXPECT_FALSE(overlap(guide, screenPlaceOf(*skips[0]->getSceneObject()))) << width << "x" << height;
        EXPECT_TRUE(guide.x >= 0 && guide.max().x <= float(width) && guide.max().y <= float(height))
            << width << "x" << height;
    }
}

// The second lesson's great fish is the only shadow in the water from its bite until it is landed, so the shadow that
// shone gold is the fish on the line and no other shines while it is reeled in. Once it is landed the water stays
// empty while the guides speak of the catch: a fresh shadow there would be taken for the catch still swimming.
TEST(LessonSight, TheGreatFishHookedIsTheLessonsOnlyShadow) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson));
    int checked = 0;
    for (const char* step : {"Phase2_2_1_msg", "Phase2_2_2_tap", "Phase2_2_3_msg", "Phase2_2_4_play"}) {
        ASSERT_TRUE(runLines(driver, {fmt::format("autoplay until step {} 12000", step)})) << step;
        for (int frame = 0; frame < 120; frame += 20) {
            const Ref<FishTutorialManager> fish = World::get().findComponent<FishTutorialManager>();
            ASSERT_TRUE(fish) << step;
            if (fish->getHitFishes().empty())
                break;
            ++checked;
            EXPECT_TRUE(fish->getSwimFishes().empty()) << step << " frame " << frame;
            ASSERT_TRUE(runLines(driver, {"wait 20"})) << step;
        }
    }
    EXPECT_GT(checked, 10);

    // A finger held on REEL brings the fish in; from the frame it is landed, through the count of its medals and into
    // the guides' words on the catch, there is no shadow.
    const std::optional<drive::SeenButton> reel = drive::findButton("Pf_ReelButton");
    ASSERT_TRUE(reel.has_value());
    driver.session().down(reel->position);
    bool isHeld = true;
    int landedFrames = 0;
    std::optional<int> firstShadow;
    for (int frame = 0; frame < 2400 && landedFrames < 600; ++frame) {
        const Ref<FishTutorialManager> fish = World::get().findComponent<FishTutorialManager>();
        if (fish && fish->getHitFishes().empty()) {
            if (std::exchange(isHeld, false))
                driver.session().up();
            ++landedFrames;
            if (!fish->getSwimFishes().empty() && !firstShadow)
                firstShadow = landedFrames;
        }
        driver.session().wait();
    }
    EXPECT_EQ(landedFrames, 600) << "the great fish was landed";
    EXPECT_FALSE(firstShadow) << "a shadow swims " << *firstShadow << " frames after the catch";
    EXPECT_TRUE(runLines(driver, {"expect tutorialStep == \"Phase2_3_1_msg\""}));
}

// When the Captain says that the medals paid for the first rod come off the counter, they have flown and the counter
// shows what is left, while his words are still up.
TEST(LessonSight, TheCounterShowsThePaidMedalsGoneWhileTheCaptainSpeaksOfThem) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase1_1_2_tap 6000", "wait 30", "tap rod_icon",
                                  "until text \"Well done! The medals you paid come off your counter up there.\" 120",
                                  "wait 60", "expect tutorialStep == \"Phase1_2_1_msg\""}));
    const auto counters = World::get().findComponents<MobileUserMedalUI>();
    ASSERT_EQ(counters.size(), 1u);
    const int64_t left = driver.run("state")["medals"].asInteger();
    EXPECT_LT(left, 100) << "the rod was paid for";
    EXPECT_EQ(counters[0]->getMedalText(), std::to_string(left));
    for (const auto& flight : World::get().findComponents<MobileUserMedalGetUI>())
        EXPECT_EQ(flight->getFlyingCount(), 0) << "a medal stopped in mid-air";
}

/// Whether an effect is going on: its script runs and none of its particle systems is held.
bool isPlayingOn(const FwParticle& effect) {
    const auto systems = effect.object().getComponentsInChildren<ParticleSystem>();
    return !effect.isPaused() && std::ranges::none_of(systems, [](const auto& system) { return system->isPaused(); });
}

/// Whether a point of the world lies over the water that a fish's model covers, seen from above.
bool isOverTheFish(const FishModel& model, Vec3 point) {
    const Bounds body = model.getLocalBounds().transformed(model.object().localToWorld());
    return point.x >= body.min().x && point.x <= body.max().x && point.z >= body.min().z && point.z <= body.max().z;
}

/// Plays on to the Scout's line that shows the second lesson's great fish, and gives its fish manager.
Ref<FishTutorialManager> untilTheScoutShowsTheGreatFish(drive::Driver& driver) {
    if (!runLines(driver, IntoTheFirstLesson) ||
        !runLines(driver, {"autoplay until step Phase2_1_1_msg 12000",
                           "until text \"A great fish has come! Gold sparkles mark its shadow.\" 600"}))
        return {};
    return World::get().findComponent<FishTutorialManager>();
}

// While the Scout stops the game to say that gold sparkles mark the great fish's shadow, the fish swims on, and its
// shine goes on sparkling over it rather than where the fish was when he began.
TEST(LessonSight, TheGreatFishsShineSwimsWithItWhileTheScoutSpeaksOfIt) {
    drive::Driver driver(HeadlessOptions{});
    const Ref<FishTutorialManager> fish = untilTheScoutShowsTheGreatFish(driver);
    ASSERT_TRUE(fish && fish->getSwimFishes().size() == 1u);
    const SwimFish& great = *fish->getSwimFishes()[0];
    const Ref<FishModel> model = great.getFishModel();
    const Ref<FwParticle> shine = ParticleAcc::getParticle(great.getTwinkleParticleHandleId());
    ASSERT_TRUE(model && shine) << "the great fish shines";
    const Vec3 from = great.getPosition();
    for (int frame = 0; frame <= 240; frame += 20) {
        ASSERT_TRUE(FwGameTime::isPause()) << "the Scout's words stop the game, frame " << frame;
        EXPECT_TRUE(isPlayingOn(*shine)) << frame;
        EXPECT_TRUE(isOverTheFish(*model, shine->getPosition())) << "frame " << frame;
        ASSERT_TRUE(runLines(driver, {"wait 20"}));
    }
    const Vec3 swum = great.getPosition() - from;
    EXPECT_GT(glm::length(Vec2(swum.x, swum.z)), 2.f) << "the fish swam on";
}

// The great fish's shadow stands for the fish that bites: the humphead wrasse hooked from it is as long as its shadow
// was, measured along the body in the water's space, with the scale that each is drawn at.
TEST(LessonSight, TheGreatFishsShadowIsAsLongAsTheFishHookedFromIt) {
    drive::Driver driver(HeadlessOptions{});
    const Ref<FishTutorialManager> fish = untilTheScoutShowsTheGreatFish(driver);
    ASSERT_TRUE(fish && fish->getSwimFishes().size() == 1u);
    const auto lengthOf = [](const FishBase& one) {
        const Vec3 size = one.getFishModel()->getLocalBounds().size * one.getFishModelScale();
        return std::max({size.x, size.y, size.z});
    };
    const SwimFish& shadow = *fish->getSwimFishes()[0];
    const FishId great = shadow.getFishIdByUint();
    const float shadowLength = lengthOf(shadow);
    ASSERT_TRUE(runLines(driver, {"autoplay until step Phase2_2_1_msg 12000"}));
    ASSERT_EQ(fish->getHitFishes().size(), 1u);
    const HitFish& hooked = *fish->getHitFishes()[0];
    EXPECT_EQ(hooked.getFishIdByUint(), great);
    EXPECT_NEAR(shadowLength / lengthOf(hooked), 1, 0.1f) << "the shadow " << shadowLength << " long";
}

// The great fish swims on while the Scout speaks of it, and then until the player casts; however slowly the player
// reads and picks a rod, it keeps to the open water between the coral banks and never leaves it empty.
TEST(LessonSight, TheGreatFishKeepsToTheOpenWaterUntilItIsCastAt) {
    drive::Driver driver(HeadlessOptions{});
    const Ref<FishTutorialManager> fish = untilTheScoutShowsTheGreatFish(driver);
    ASSERT_TRUE(fish);
    const Rect water = FishTutorialManager::calcGreatFishWater(fish->getAreas());
    const auto expectInTheWater = [&](const std::string& when, bool isIn) {
        ASSERT_EQ(fish->getSwimFishes().size(), 1u) << when;
        const SwimFish& great = *fish->getSwimFishes()[0];
        const Vec3 at = great.getPivotPosition(0);
        EXPECT_TRUE(!isIn || water.contains({at.x, at.z})) << when << ": the great fish at " << at.x << " " << at.z;
        EXPECT_NE(great.getCurrentState(), SwimFish::Disappear) << when;
    };
    // Each of the Scout's three lines is read for five seconds, and the rods are looked at for half a minute. In the
    // first two seconds the fish may still be coming in from where it rose.
    for (int line = 0; line < 3; ++line) {
        for (int frame = 0; frame < 300; frame += 20) {
            expectInTheWater(fmt::format("line {}, frame {}", line, frame), line > 0 || frame >= 120);
            ASSERT_TRUE(runLines(driver, {"wait 20"}));
        }
        ASSERT_TRUE(runLines(driver, {"tap TapScreen", "wait 30"})) << line;
    }
    ASSERT_TRUE(runLines(driver, {"expect tutorialStep == \"Phase2_1_2_play\""}));
    for (int frame = 0; frame < 1800; frame += 20) {
        expectInTheWater(fmt::format("rods up, frame {}", frame), true);
        ASSERT_TRUE(runLines(driver, {"wait 20"}));
    }
}

// The second lesson's card and its alert of the great fish come one after the other: the alert never stands under the
// card, and it does come once the card has gone, before the Scout speaks of the fish.
TEST(LessonSight, TheGreatFishsAlertFollowsTheLessonsCard) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) && runLines(driver, {"autoplay until step Phase2_1_1_msg 12000"}));
    const auto shown = [](const auto& panels) {
        return std::ranges::any_of(panels, [](const auto& panel) { return panel->isSceneObjectActive(); });
    };
    bool wasCard = false, wasAlert = false;
    for (int frame = 0; frame < 600 && !showsExactly(driver, "A great fish has come! Gold sparkles mark its shadow.");
         frame += 2) {
        const bool isCard = shown(World::get().findComponents<MobileTutorialChapterUI>());
        const bool isAlert = shown(World::get().findComponents<AlertGreatUI>());
        EXPECT_FALSE(isCard && isAlert) << "frame " << frame;
        EXPECT_FALSE(isCard && wasAlert) << "the card came back, frame " << frame;
        wasCard |= isCard;
        wasAlert |= isAlert;
        ASSERT_TRUE(runLines(driver, {"wait 2"}));
    }
    EXPECT_TRUE(wasCard && wasAlert);
}

// The Scout's three lines on the great fish speak of it while it swims: it rises in the open water and keeps its
// middle there, on the screen and above his words and his picture, on screens of every shape, however slowly the
// lines are read.
TEST(LessonSight, TheGreatFishSwimsInSightAboveTheScoutsWords) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        const Ref<FishTutorialManager> fish = untilTheScoutShowsTheGreatFish(driver);
        ASSERT_TRUE(fish) << width;
        for (int line = 0; line < 3; ++line) {
            for (int frame = 0; frame < 180; frame += 15) {
                const std::string when = fmt::format("{}x{}, line {}, frame {}", width, height, line, frame);
                const auto windows = World::get().findComponents<MobileTutorialUI>();
                ASSERT_TRUE(fish->getSwimFishes().size() == 1u && windows.size() == 1u) << when;
                const std::optional<Rect> body = screenPlaceOfFish(*fish->getSwimFishes()[0]->getFishModel());
                ASSERT_TRUE(body) << when;
                const Vec2 middle = body->center();
                const Rect words = screenPlaceOf(*windows[0]->getSceneObject()->find("Talk/Message"));
                EXPECT_TRUE(middle.x > 0 && middle.x < float(width) && middle.y < float(height))
                    << when << ": the fish's middle off the screen, at " << middle.x << " " << middle.y;
                EXPECT_GT(middle.y, words.max().y) << when << ": the fish's middle at " << middle.x << " " << middle.y;
                for (const auto& guide : World::get().findComponents<MobileTutorialSetCharaUI>())
                    if (guide->getSceneObject()->isActiveInHierarchy())
                        EXPECT_FALSE(screenPlaceOf(*guide->getSceneObject()).contains(middle)) << when;
                ASSERT_TRUE(runLines(driver, {"wait 15"}));
            }
            ASSERT_TRUE(runLines(driver, {"tap TapScreen", "wait 30"})) << line;
        }
    }
}

// Outside the lessons the play's menu holds the fish and what shows where they are alike: the fish on the line and the
// effects of its bite keep still until the menu is closed.
TEST(LessonSight, ARealPlaysMenuHoldsTheFishOnTheLineAndItsEffectsTogether) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(runLines(driver, {"until screen FishingArcade"}));
    const auto seat = [] { return World::get().findComponent<StageManager>()->getPlayerUnit(0); };
    ASSERT_TRUE(playUntilHooked(driver, [&] { return seat()->isHooking(); }));
    ASSERT_TRUE(runLines(driver, {"back", "wait 30"}));
    ASSERT_TRUE(FwGameTime::isPause()) << "the menu is open";
    const auto hooked = World::get().findComponent<FishManager>()->getHitFishes();
    ASSERT_EQ(hooked.size(), 1u);
    const Vec3 held = hooked[0]->getPosition();
    std::vector<Ref<FwParticle>> effects;
    for (const auto& effect : World::get().findComponents<FwParticle>()) {
        if (effect->isParticlePlaying())
            effects.push_back(effect);
    }
    ASSERT_FALSE(effects.empty()) << "the bite has its effects";
    ASSERT_TRUE(runLines(driver, {"wait 60"}));
    EXPECT_EQ(hooked[0]->getPosition(), held);
    for (const auto& effect : effects)
        EXPECT_FALSE(isPlayingOn(*effect)) << effect->getSceneObjectName();
}

/// Watches the hooked fish for 90 frames of a guide's words: every splash it throws is born over it and spreads on,
/// and the float keeps to its mouth.
void checkTheHookedFishsMarksKeepToIt(drive::Driver& driver) {
    const Ref<FishTutorialManager> fish = World::get().findComponent<FishTutorialManager>();
    const Ref<UkiUnit> float_ = World::get().findComponent<UkiUnit>();
    ASSERT_TRUE(fish && fish->getHitFishes().size() == 1u && float_);
    const HitFish& hooked = *fish->getHitFishes()[0];
    const Ref<FishModel> model = hooked.getFishModel();
    ASSERT_TRUE(model);
    const Vec3 from = hooked.getPosition();
    std::set<uint32_t> known;
    std::vector<Ref<FwParticle>> splashes;
    // Those thrown before the words came are only watched to spread on.
    for (const auto& effect : World::get().findComponents<FwParticle>())
        if (!effect->isParticleEnd() && effect->getSceneObjectName().find("Splash") == 0 &&
            known.insert(effect->getHandleId()).second)
            splashes.push_back(effect);
    const size_t before = splashes.size();
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_TRUE(FwGameTime::isPause()) << "the guide's words stop the game, frame " << frame;
        const Vec3 mouth = hooked.getUkiPosition();
        EXPECT_LT(glm::length(Vec2(float_->getUkiPos().x - mouth.x, float_->getUkiPos().z - mouth.z)), 0.1f)
            << "the float stays at the fish's mouth, frame " << frame;
        for (const auto& effect : World::get().findComponents<FwParticle>()) {
            if (effect->isParticleEnd() || effect->getSceneObjectName().find("Splash") != 0 ||
                !known.insert(effect->getHandleId()).second)
                continue;
            splashes.push_back(effect);
            EXPECT_TRUE(isOverTheFish(*model, effect->getPosition()))
                << "a splash is born over the fish, frame " << frame;
        }
        for (const auto& splash : splashes)
            if (!splash->isParticleEnd())
                EXPECT_TRUE(isPlayingOn(*splash)) << "a splash spreads on, frame " << frame;
        ASSERT_TRUE(runLines(driver, {"wait 1"}));
    }
    EXPECT_GE(splashes.size() - before, 4u) << "the fish splashes every half second";
    const Vec3 swum = hooked.getPosition() - from;
    EXPECT_GT(glm::length(Vec2(swum.x, swum.z)), 1.f) << "the fish fought on";
}

// While a guide stops the game to speak of the fish on the line (of the first bite, and of the great fish of the
// second lesson, whose words wait for its bite to be shown), the fish fights on, and what marks it keeps to it as in a
// play that runs: the splashes it throws are born over it and spread, and the float, where the line ends, stays at its
// mouth.
TEST(LessonSight, TheHookedFishsSplashesAndFloatKeepToItWhileAGuideSpeaks) {
    for (const char* step : {"Phase1_5_1_msg", "Phase2_2_1_msg"}) {
        SCOPED_TRACE(step);
        drive::Driver driver(HeadlessOptions{});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {fmt::format("autoplay until step {} 12000", step), "until button TapScreen 900",
                                      "wait 20"}));
        checkTheHookedFishsMarksKeepToIt(driver);
    }
}

// The last words of the lesson stand over the seat, which has gone back to its strip of rods. From then until the
// play's screen goes, the strip is never in sight: not as the words leave, nor under the loading card as it comes in.
TEST(LessonSight, TheRodStripStaysOutOfSightFromTheLessonsLastWordsToItsEnd) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_TRUE(runLines(driver, {"autoplay until step Phase2_end_msg 12000"}));
    const auto wordsStand = [] {
        return std::ranges::any_of(World::get().findComponents<MobileTutorialUI>(),
                                   [](const auto& words) { return words->isStay(); });
    };
    const auto cardCovers = [] {
        return std::ranges::any_of(World::get().findComponents<FwSystemMaskObjectUI>(), [](const auto& card) {
            const Ref<CanvasGroup> group = card->getSceneObject()->template getComponent<CanvasGroup>();
            return !group || group->alpha == 1;
        });
    };
    int framesUncovered = 0;
    for (int frame = 0; frame < 300 && driver.run("state")["screen"].asString() == "FishingArcade"; ++frame) {
        const bool isCovered = wordsStand() || cardCovers();
        framesUncovered += !isCovered;
        EXPECT_TRUE(isCovered || World::get().findComponents<PlayerRodSelectUI>().empty())
            << "the strip of rods shows " << frame << " frames after the last words began";
        ASSERT_TRUE(runLines(driver, {"wait 1"}));
    }
    EXPECT_GT(framesUncovered, 2) << "the water stood bare a moment between the words and the card";
    EXPECT_NE(driver.run("state")["screen"].asString(), "FishingArcade") << "the lesson's screen went";
}

}  // namespace
}  // namespace tide

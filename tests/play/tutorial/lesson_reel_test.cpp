#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drive/driver.h"
#include "engine/scene/world.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// Where the lesson's hand points, as a touch would find it.
std::optional<std::pair<int64_t, int64_t>> handPlace(drive::Driver& driver) {
    const Value state = driver.run("state");
    for (const Value& button : state["buttons"].items())
        if (button["name"].asString() == "Ring")
            return std::pair(button["x"].asInteger(), button["y"].asInteger());
    return std::nullopt;
}

// The first lesson tells the player to keep a finger on the reel and turn it. Doing just that lands the first fish,
// whether the finger rests or turns, well before a player would give up.
TEST(LessonReel, AFingerKeptOnTheReelLandsTheFirstFish) {
    const struct {
        const char* name;
        int turnPixels;  ///< How far the finger moves to and fro each frame.
    } cases[] = {{"resting", 0}, {"turning", 10}};
    for (const auto& c : cases) {
        drive::Driver driver;
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase1_5_2_reel 6000", "wait 20"}))
            << c.name;
        const auto place = handPlace(driver);
        ASSERT_TRUE(place) << c.name << ": the hand shows on the reel";
        const auto [x, y] = *place;
        ASSERT_TRUE(runLines(driver, {"down " + std::to_string(x) + " " + std::to_string(y)})) << c.name;
        // Five seconds of reeling, at most.
        bool isLanded = false;
        for (int frame = 0; frame < 300 && !isLanded; ++frame) {
            const int side = frame % 2 == 0 ? c.turnPixels : -c.turnPixels;
            ASSERT_TRUE(runLines(driver, {"move " + std::to_string(x + side) + " " + std::to_string(y)})) << c.name;
            isLanded = runLines(
                driver, {"expect tutorialStep != \"Phase1_6_1_get\"", "expect tutorialStep != \"Phase1_5_2_reel\""});
        }
        EXPECT_TRUE(isLanded) << c.name;
        EXPECT_TRUE(runLines(driver, {"up", "until text \"Your very first catch!\" 300"})) << c.name;
    }
}

// The second lesson asks for a tap on the skill button. A mouse click can press and release it within one frame; the
// skill must still go off and cost its medal, as a slower tap does.
TEST(LessonSkill, AQuickClickOnTheSkillButtonUsesTheSkill) {
    for (const std::string press : {"tap", "click"}) {
        drive::Driver driver;
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase2_2_2_tap 20000", "wait 30"}))
            << press;
        const Value before = driver.run("state");
        std::optional<std::pair<int64_t, int64_t>> skill;
        for (const Value& button : before["buttons"].items())
            if (button["name"].asString() == "Pf_SkillBtn")
                skill = std::pair(button["x"].asInteger(), button["y"].asInteger());
        ASSERT_TRUE(skill) << press << ": the skill button can be pressed";
        ASSERT_TRUE(runLines(driver, {press + " " + std::to_string(skill->first) + " " + std::to_string(skill->second),
                                      "wait 30", "expect tutorialStep != \"Phase2_2_2_tap\""}))
            << press;
        EXPECT_EQ(driver.run("state")["medals"].asInteger(), before["medals"].asInteger() - 1)
            << press << ": the skill costs its medal";
    }
}

// A press that lands on the lesson's hand over the reel holds the reel, and lifting that finger lets it go again.
TEST(LessonReel, LiftingTheFingerFromTheHandLetsTheReelGo) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase1_5_2_reel 6000", "wait 20"}));
    const auto place = handPlace(driver);
    ASSERT_TRUE(place) << "the hand shows on the reel";
    const auto seat = [] {
        const Ref<StageManager> stage = World::get().findComponent<StageManager>();
        return stage ? stage->getPlayerUnit(0) : nullptr;
    };
    ASSERT_TRUE(runLines(driver, {fmt::format("down {} {}", place->first, place->second), "wait 1"}));
    ASSERT_TRUE(seat());
    EXPECT_TRUE(seat()->isReelButtonPress());
    ASSERT_TRUE(runLines(driver, {"up", "wait 2"}));
    EXPECT_FALSE(seat()->isReelButtonPress());
}

}  // namespace
}  // namespace tide

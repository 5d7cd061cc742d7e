#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "fish/manager/fish_manager.h"
#include "fish/model/fish_model.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// The landed fish that has lain in the net for a moment, once the play has one; none otherwise.
HitFish* fishInTheNet() {
    for (const auto& manager : World::get().findComponents<FishManager>())
        for (HitFish* fish : manager->getHitFishes())
            if (fish && fish->getCurrentState() == HitFishBase::Catch && fish->getFishModel())
                return fish;
    return nullptr;
}

// A landed fish is shown lying in the net above its card, with its flank to the camera above the water, as a fish is
// pictured: not seen from its back, where a deep-bodied fish is a thin sliver. So it is in a lesson and in a real play.
TEST(FishInTheNet, ShowsItsFlank) {
    const struct {
        const char* name;
        std::function<testing::AssertionResult(drive::Driver&)> start;
    } plays[] = {
        {"the first lesson", [](drive::Driver& driver) { return runLines(driver, IntoTheFirstLesson); }},
        {"a play on the reef",
         [](drive::Driver& driver) {
             const std::string failure = drive::startInStage(driver.session(), "Sango");
             return failure.empty() ? runLines(driver, {"until screen FishingArcade"})
                                    : testing::AssertionFailure() << failure;
         }},
    };
    for (const auto& play : plays) {
        drive::Driver driver(HeadlessOptions{});
        ASSERT_TRUE(play.start(driver)) << play.name;
        HitFish* landed = nullptr;
        for (int turn = 0; turn < 300 && !landed; ++turn) {
            driver.run("autoplay until result 30");  // each turn ends on its own, with or without a result
            landed = fishInTheNet();
        }
        ASSERT_TRUE(landed) << play.name << ": a fish is landed";
        ASSERT_TRUE(runLines(driver, {"wait 15"})) << play.name;
        ASSERT_EQ(landed, fishInTheNet()) << play.name << ": it still lies in the net";
        const Ref<SceneObject> body = landed->getFishModel()->object().findChildRecursion("bone_Root");
        ASSERT_TRUE(body) << play.name;
        // The fish's flank faces along its body's side axis; the camera looks straight down on the water.
        const Vec3 side = body->getRotation() * Vec3(1, 0, 0);
        EXPECT_GT(std::abs(side.y), 0.85f)
            << play.name << ": the flank turned " << side.x << " " << side.y << " " << side.z;
    }
}

}  // namespace
}  // namespace tide

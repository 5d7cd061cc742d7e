#include <gtest/gtest.h>

#include <functional>

#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "fish/manager/fish_manager.h"
#include "fish/model/fish_model.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "support/screen_place.h"

namespace tide {
namespace {

constexpr int Width = 1280, Height = 720;
/// The dearest rod of the coral reef, whose casts the large fish take and the small ones hardly notice.
constexpr const char* Reel = "autoplay until result 6 rod 3";

Ref<StageManager> stage() {
    return World::get().findComponent<StageManager>();
}

Ref<FishManager> fishes() {
    return World::get().findComponent<FishManager>();
}

/// Where a finger touches a place on the water, in pixels from the top left.
std::optional<Vec2> touchOf(Vec3 water) {
    const Ref<FwCameraManager> cameras = FwCameraManager::Instance();
    const Ref<FwCamera> camera = cameras ? cameras->getFwCamera(CameraType::Main) : nullptr;
    return camera ? std::optional(drive::flipped(Vec2(camera->worldToScreenPoint(water)))) : std::nullopt;
}

/// A play of the coral reef in which the player casts right at the fish that the stage's clock has brought.
class FightSightTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        // The help pages of the first play are read, and the seat fishes.
        driver.run("autoplay until result 600 rod 3");
    }

    /// Casts at a swimming fish of the class wanted whenever the rod is ready, and plays on as a plain player
    /// otherwise, until such a fish fights on the line.
    HitFish* hook(const std::function<bool(FishClassId)>& isWanted) {
        for (int frame = 0; frame < 60 * 60; frame += 6) {
            const std::vector<HitFish*>& hooked = fishes()->getHitFishes();
            if (!hooked.empty() && isWanted(hooked.front()->getFishClassId()) &&
                hooked.front()->getCurrentState() == HitFishBase::StateType::Battle)
                return hooked.front();
            if (stage()->getPlayerUnit(0)->getState() == PlayerUnit::State::RodConfirmThrow) {
                for (const SwimFish* swimming : fishes()->getSwimFishes()) {
                    const FishParameter* parameter = swimming->getFishParameter();
                    const std::optional<Vec2> touch = touchOf(swimming->getFishBasePosition());
                    if (parameter && isWanted(parameter->fishClassId) && touch &&
                        Rect{0, 100, float(Width), float(Height) - 300}.contains(*touch)) {
                        driver.session().tap(*touch);
                        break;
                    }
                }
            }
            driver.run(Reel);
        }
        return nullptr;
    }

    drive::Driver driver{HeadlessOptions{.seed = 3, .width = Width, .height = Height}};
};

// A great fish or a monster comes in tail first. While the fight holds it near the net, before it may be landed, its
// body stops at the foot of the screen instead of trailing below it; one deeper than the screen keeps its head and at
// least half of itself in sight. Held there, it still spends its forced pulls, and a fish whose catch is granted is
// landed in the end.
TEST_F(FightSightTest, ABigFishHeldNearTheNetStaysInSightAndIsLandedInTheEnd) {
    const struct {
        const char* fish;
        std::function<float()> clock;
        std::function<bool(FishClassId)> isWanted;
    } cases[] = {
        {"a great fish", [] { return float(fishes()->getStartTimeGreat()); },
         [](FishClassId id) { return id == FishClassId::GREAT; }},
        {"a monster", [] { return float(stage()->GetFinishTime()); }, &FishBase::isMonsterClass},
    };
    for (const auto& c : cases) {
        stage()->changeTimer(c.clock());
        fishes()->setStageTime(c.clock());
        HitFish* fish = hook(c.isWanted);
        ASSERT_TRUE(fish) << c.fish << " was hooked";
        // As a skill may grant it.
        fish->catchAllow();
        const int landed = stage()->getPlayerUnit(0)->getFishIndex();
        int heldFrames = 0;
        while (stage()->getPlayerUnit(0)->isHooking()) {
            if (fish->getCurrentState() == HitFishBase::StateType::Battle && !fish->isCatchEnabled() &&
                fish->getFishModel()) {
                const std::optional<Rect> place = screenPlaceOfFish(*fish->getFishModel());
                ASSERT_TRUE(place) << c.fish;
                // The hold lifts the fish on the frame that the reel drew it down: a few pixels of give.
                const float give = 8;
                if (place->height <= float(Height)) {
                    EXPECT_GE(place->y, -give) << c.fish << ": its near end is below the screen";
                    EXPECT_LE(place->max().y, float(Height) + give) << c.fish;
                } else {
                    const float shown = std::min(place->max().y, float(Height)) - std::max(place->y, 0.f);
                    EXPECT_GE(shown, place->height / 2) << c.fish;
                }
                // By the net at the foot of the screen.
                heldFrames += place->y < 60;
            }
            driver.run(Reel);
        }
        EXPECT_GT(heldFrames, 0) << c.fish << " was held near the net";
        EXPECT_EQ(stage()->getPlayerUnit(0)->getFishIndex(), landed + 1) << c.fish << " was landed";
    }
}

}  // namespace
}  // namespace tide

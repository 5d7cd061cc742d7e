#include <gtest/gtest.h>
#include <map>

#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "fish/manager/fish_manager.h"
#include "fish/model/fish_math.h"
#include "fish/model/fish_model.h"
#include "fish/units/swim_fish.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/script/fw_game_time.h"
#include "play/stage/stage_manager.h"
#include "support/play_panels.h"

namespace tide {
namespace {

Ref<StageManager> stage() {
    return World::get().findComponent<StageManager>();
}

Ref<FishManager> fishManager() {
    return World::get().findComponent<FishManager>();
}

/// Points spread over a swimming fish's body, as pixels from the bottom left.
std::vector<Vec2> bodyPoints(const SwimFish& fish) {
    const Ref<FishModel> model = fish.getFishModel();
    if (!model)
        return {};
    const Bounds bounds = model->getLocalBounds();
    const float scale = fish.getFishModelScale();
    const Vec3 forward = FishMath::flatDirection(fish.getForward());
    const Vec3 side{forward.z, 0, -forward.x};
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Main);
    std::vector<Vec2> points;
    constexpr int Across = 5, Along = 11;
    for (int i = 0; i < Across; ++i)
        for (int j = 0; j < Along; ++j) {
            const float x = bounds.min().x + (bounds.max().x - bounds.min().x) * (i + 0.5f) / Across;
            const float z = bounds.min().z + (bounds.max().z - bounds.min().z) * (j + 0.5f) / Along;
            const Vec3 at = fish.getPosition() + scale * (x * side + z * forward);
            points.push_back(Vec2(camera->worldToScreenPoint(at)));
        }
    return points;
}

/// How a big fish's body showed over one play of its time.
struct Sight {
    int frames = 0;          ///< Looked at while some of its body was on the screen.
    float meanHidden = 0;    ///< Share of its body on the screen that the panels covered, on the average.
    float mostlyHidden = 0;  ///< Share of those frames in which the panels covered more than half of it.
    std::map<std::string, int> under;
};

enum class Time { Great, Monster };

Sight watchBigFish(int width, int height, uint64_t seed, Time time) {
    Sight sight;
    drive::Driver driver(HeadlessOptions{.seed = seed, .width = width, .height = height});
    EXPECT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    EXPECT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
    const auto closeHelp = [&] {
        for (const char* button : {"AdvertClose", "Close", "Next", "TapScreen"})
            if (drive::findButton(button))
                driver.run(std::string("tap ") + button);
    };
    EXPECT_TRUE(driver.session().waitUntil(
        [&] {
            closeHelp();
            return stage() && stage()->getState() == StageManager::State::normal && !FwGameTime::isPause();
        },
        6000));
    if (time == Time::Monster)
        stage()->changeTimer(static_cast<float>(stage()->GetFinishTime()));
    else
        stage()->changeTimer(static_cast<float>(fishManager()->getStartTimeGreat()));
    int mostly = 0;
    float hiddenSum = 0;
    for (int frame = 0; frame < 60 * 60; frame += 5) {
        closeHelp();
        driver.session().wait(5);
        if (!fishManager())
            break;
        const auto panels = thePlayBoards();
        for (const SwimFish* fish : fishManager()->getSwimFishes()) {
            if (!fish->isBossClass() || fish->getCurrentState() == SwimFishBase::Disappear)
                continue;
            int seen = 0, hidden = 0;
            for (const Vec2 point : bodyPoints(*fish)) {
                if (point.x < 0 || point.y < 0 || point.x > float(width) || point.y > float(height))
                    continue;
                ++seen;
                for (const auto& [what, place] : panels)
                    if (inside(Rect{point.x, point.y, 0, 0}, place)) {
                        ++hidden;
                        ++sight.under[what];
                        break;
                    }
            }
            if (seen == 0)
                continue;
            ++sight.frames;
            hiddenSum += float(hidden) / float(seen);
            mostly += hidden * 2 > seen;
        }
    }
    sight.meanHidden = hiddenSum / float(std::max(sight.frames, 1));
    sight.mostlyHidden = float(mostly) / float(std::max(sight.frames, 1));
    return sight;
}

/// Watches the great fish's or the monster's time on every screen shape over a few seeds: on the average the boards
/// hide little of the body, and in hardly a moment most of it.
void expectInSight(Time time) {
    const std::pair<int, int> shapes[] = {{960, 720}, {1280, 720}, {1680, 720}};
    constexpr int Seeds = 3;
    for (const auto& [width, height] : shapes) {
        float meanHidden = 0, mostlyHidden = 0;
        for (uint64_t seed = 1; seed <= Seeds; ++seed) {
            const Sight sight = watchBigFish(width, height, seed, time);
            ASSERT_GT(sight.frames, 100) << width << "x" << height << " seed " << seed << ": the fish hardly showed";
            meanHidden += sight.meanHidden / Seeds;
            mostlyHidden += sight.mostlyHidden / Seeds;
        }
        EXPECT_LT(meanHidden, 0.15f) << width << "x" << height << ": share of the body under the boards";
        EXPECT_LT(mostlyHidden, 0.02f) << width << "x" << height << ": share of the time with most of it under them";
    }
}

}  // namespace

// A great fish or a monster is what a player casts at. It keeps to the open water between the boards and the buttons
// of the play for most of its time, on every screen shape, so that the player sees where to cast.
TEST(SwimFishOpenWater, AGreatFishSwimsWhereTheBoardsLeaveItInSight) {
    expectInSight(Time::Great);
}

TEST(SwimFishOpenWater, AMonsterSwimsWhereTheBoardsLeaveItInSight) {
    expectInSight(Time::Monster);
}

}  // namespace tide

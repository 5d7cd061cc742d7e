#include <gtest/gtest.h>

#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/presentation/alert_ui.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "support/screen_place.h"

namespace tide {
namespace {

// The great fish's banner runs across the middle of the water; the board of ultra stones stands clear of its words on
// every screen shape, so that both can be read while the banner stays.
TEST(HudLayout, TheUltraStoneBoardLeavesTheGreatFishsWordsClear) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "") << width;
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool()) << width;
        const auto boards = World::get().findComponents<PlayerUltraStoneBoardUI>(true);
        const auto alerts = World::get().findComponents<AlertGreatUI>(true);
        ASSERT_EQ(boards.size(), 1u) << width;
        ASSERT_EQ(alerts.size(), 1u) << width;
        const Ref<SceneObject> words = alerts[0]->getSceneObject()->find("Great");
        ASSERT_TRUE(words) << width;
        EXPECT_FALSE(overlap(screenPlaceOf(*boards[0]->getSceneObject()), screenPlaceOf(*words)))
            << width << "x" << height;
    }
}

}  // namespace
}  // namespace tide

/*
 * Runs the fish test screen in the app and checks the current stage pattern before, during and
 * after it. The pattern must be known while the scene lives and invalid on both sides, so that
 * nothing of the scene is left behind.
 */
#include <gtest/gtest.h>

#include "data/tables/play/arcade_stage_tables.h"
#include "debug/fish_test_screen.h"
#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "fish/manager/current_arcade_stage_pattern.h"
#include "fish/manager/fish_manager.h"
#include "fish/manager/fish_manager_test_scene_controller.h"
#include "framework/app/fw_app_manager.h"
#include "messages/screens/director_params.h"
#include "support/game_test.h"

namespace tide {
namespace {

using FishTestScene = GameTest;

// The reef's fish swim for a minute with no stage around them; while they do, the reef's pattern is the current one,
// and once the scene has gone there is none.
TEST_F(FishTestScene, TheReefsFishSwimWithNoStageAndThePatternIsKnownOnlyWhileTheyDo) {
    EXPECT_EQ(CurrentArcadeStagePattern::getId(), StagePatternId::Invalid);
    ASSERT_TRUE(bootInto(FishTestScreenType::FishTest));
    const Ref<FishManagerTestSceneController> scene = World::get().findComponent<FishManagerTestSceneController>();
    ASSERT_TRUE(scene);
    const Ref<FishManager> fish = scene->getFishManager();
    ASSERT_TRUE(fish);
    const StagePatternId pattern = CurrentArcadeStagePattern::getId();
    EXPECT_EQ(pattern, fish->getStagePatternId());
    ASSERT_TRUE(DataTableArcadeStagePattern::find(pattern));
    // Clearing the low byte leaves the stage's id: 0x03000001 would become 0x03000000.
    EXPECT_EQ(rawId(pattern) & 0xFFFFFF00, rawId(ArcadeStageId::Sango)) << "a pattern of the reef";

    // Fish come and go, so the highest of sixty samples counts and not the number at one moment.
    size_t most = 0;
    for (int second = 0; second < 60; ++second) {
        runSeconds(1);
        most = std::max(most, fish->getSwimFishes().size());
    }
    EXPECT_GE(most, 3u) << "the reef's fish came and swam";
    // Asked before leaving, so that a problem of the swimming minute is reported here and not as
    // one of the way out.
    EXPECT_TRUE(Problems::take().empty());

    pressBack();
    runFrames(120);
    EXPECT_EQ(root().getCurrentSceneDirectorType(), FwSceneDirectorType(AppSceneDirectorType::DeveloperMenu));
    EXPECT_EQ(CurrentArcadeStagePattern::getId(), StagePatternId::Invalid);
    EXPECT_TRUE(Problems::take().empty());
}

}  // namespace
}  // namespace tide

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fish/manager/fish_manager.h"
#include "support/game_test.h"

namespace tide {

namespace {

class FishManagerTest : public GameTest {
protected:
    FishManagerTest() { EXPECT_TRUE(bootInto()); }

    Ref<FishManager> loadStage(ArcadeStageId stage, uint32_t seed = 1) {
        auto manager = SceneObject::create("Stage")->addComponent<FishManager>();
        manager->setRandomSeed(seed);
        manager->load(stage);
        EXPECT_TRUE(runUntil([&] { return !manager->isLoading(); }, 600)) << "the stage's fish never loaded";
        return manager;
    }
};

}  // namespace

// The reef as it is authored: its fish, shadows and motions load, the models it can show at once are made before play,
// and its shadows come and go on the water without a model being made during play.
TEST_F(FishManagerTest, TheReefLoadsItsModelsBeforePlayAndFillsTheWater) {
    auto manager = loadStage(ArcadeStageId::Sango);
    const int shadows = manager->getPooledShadowModelCount();
    EXPECT_GT(manager->getPooledFishModelCount(), 0);
    EXPECT_GT(shadows, 0);

    manager->startNormalFishTime();
    runSeconds(30);
    const auto& fish = manager->getSwimFishes();
    EXPECT_GE(fish.size(), 5u);
    for (const SwimFish* swimmer : fish)
        EXPECT_TRUE(swimmer->getFishModel()) << enumName(swimmer->getFishIdByUint());
    EXPECT_EQ(manager->getPooledShadowModelCount() + static_cast<int>(fish.size()), shadows)
        << "every shadow on the water came from the pool";
    EXPECT_EQ(manager->getLastTime(), 180);

    // The golden puffer comes towards the middle, with a gold glow over it.
    runSeconds(45);
    const auto golden = std::ranges::find(fish, FishId::hugu54, &SwimFish::getFishIdByUint);
    ASSERT_NE(golden, fish.end());
    EXPECT_TRUE((*golden)->getFishLightModel());
    EXPECT_EQ(manager->getExtensionTime(), 60);
}

}  // namespace tide

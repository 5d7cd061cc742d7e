#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/tables/fish/fish_performance_tables.h"
#include "fish/manager/fish_manager.h"
#include "support/game_test.h"

namespace tide {

namespace {

class FishManagerTest : public GameTest {
protected:
    /// `beforeBoot` may give tables rows of its own.
    explicit FishManagerTest(void (*beforeBoot)() = nullptr) {
        if (beforeBoot)
            beforeBoot();
        EXPECT_TRUE(bootInto());
        EXPECT_TRUE(loadEverySound());
    }
    // The test's floats have no model of their own: the one problem that may come up.
    ~FishManagerTest() override {
        for (const std::string& problem : Problems::take())
            if (problem.find("float_abpack") == std::string::npos)
                ADD_FAILURE() << "problem: " << problem;
    }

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

// The reef's balance: a float cast beside a shadow is bitten within a few seconds.
TEST_F(FishManagerTest, ACastNearAShadowIsBittenWithinAFewSeconds) {
    auto manager = loadStage(ArcadeStageId::Sango, 5);
    manager->startNormalFishTime();
    runSeconds(5);
    int hits = 0;
    FwMessagingSystemManager::attachListener<AppFishStateMessage>(Callback<void(AppFishStateMessage&)>::unowned(
        [&](AppFishStateMessage& message) { hits += message.state == AppFishStateMessage::State::Hit; }));
    for (int cast = 0; cast < 5; ++cast) {
        ASSERT_FALSE(manager->getSwimFishes().empty());
        const Vec3 near = manager->getSwimFishes().front()->getPosition() + Vec3{1, 0, 0};
        auto uki = SceneObject::create("Float")->addComponent<UkiUnit>();
        uki->setLocalPosition({near.x, 0, near.z});
        uki->setCanEat(true);
        AppUkiFishingMessage(0, uki, AppUkiFishingMessage::StateType::Move, AppDef::RodType::Normal).send();
        EXPECT_TRUE(runUntil([&] { return hits > cast; }, 60 * 6)) << "cast " << cast;
        AppUkiFishingMessage(0, uki, AppUkiFishingMessage::StateType::PutAway).send();
        manager->forceDisappearFish();
        manager->startNormalFishTime();
        uki->destroySelfSceneObject();
        runSeconds(2);
    }
}

namespace {

/// The reef with a monster performance of its own: the Reef King comes on at 1 s and opens its mission at 2 s.
class FishPerformanceTest : public FishManagerTest {
protected:
    FishPerformanceTest() : FishManagerTest(&setRows) {}

    static void setRows() {
        const uint32_t sango = rawId(ArcadeStageId::Sango);
        DataTableFishPerformanceStage::slot().initFromJson(
            fmt::format(R"({{"records": [{{"id": 1, "stage_id": {}, "length": 4, "is_gold": false}}]}})", sango));
        DataTableFishPerformanceStageFish::slot().initFromJson(R"({"records": [{"id": 1, "performance_stage_id": 1,
            "timing": 1, "performance_fish_id": 7}]})");
        DataTableFishPerformanceFish::slot().initFromJson(fmt::format(
            R"({{"records": [{{"id": 7, "fish_id": {}, "animation_number": 1, "length": 3, "model_scale": 1}}]}})",
            rawId(FishId::shrk00)));
        DataTableFishPerformanceFishCommand::slot().initFromJson(R"({"records": [{"id": 1, "performance_fish_id": 7,
            "timing": 1, "performance_fish_command_type_id": 11}]})");
    }
};

}  // namespace

TEST_F(FishPerformanceTest, TheMonstersPerformanceBringsItsFishAndOpensItsMissionOnTime) {
    auto manager = loadStage(ArcadeStageId::Sango);
    manager->startPerformance(FishManager::MonsterStageType::Monster);
    EXPECT_FLOAT_EQ(manager->getPerformanceDuration(AppDef::StagePhase::Monster), 4);
    runSeconds(0.5f);
    EXPECT_FALSE(manager->isHittingFishExists());
    EXPECT_FALSE(manager->isPerformanceMonsterMission());
    runSeconds(1);
    EXPECT_TRUE(manager->isHittingFishExists()) << "the Reef King came on";
    EXPECT_FALSE(manager->isPerformanceMonsterMission());
    runSeconds(1);
    EXPECT_TRUE(manager->isPerformanceMonsterMission());
    EXPECT_FALSE(manager->isPerformanceEnd());
    runSeconds(2);
    EXPECT_TRUE(manager->isPerformanceEnd());
}

}  // namespace tide

/*
 * Hands pools of scene objects to a bridge and steps it frame by frame, checking how many models
 * are left and which phase it has reached. The tests keep their own references to the same models,
 * so they can still count them after the hand-over.
 */
#include <gtest/gtest.h>

#include "fish/manager/fish_manager_bridge.h"
#include "support/script_test.h"

namespace tide {

namespace {

class FishManagerBridgeTest : public ScriptTest {
protected:
    // Spreads the models over keys 0 to 2: 25 models make pools of 9, 8 and 8, so a batch of ten
    // has to span pools.
    static FishManagerBridgeRoot::ModelPoolTable models(int count, std::vector<Ref<SceneObject>>& all) {
        FishManagerBridgeRoot::ModelPoolTable pools;
        for (int index = 0; index < count; ++index) {
            all.push_back(SceneObject::create("Model"));
            pools[static_cast<uint32_t>(index % 3)].push_back(all.back());
        }
        return pools;
    }
    static int alive(const std::vector<Ref<SceneObject>>& all) {
        return static_cast<int>(std::ranges::count_if(all, [](const auto& model) { return bool(model); }));
    }
};

}  // namespace

TEST_F(FishManagerBridgeTest, DestroysTenModelsAFrameThenUnloads) {
    auto bridge = spawn<FishManagerBridgeRoot>("Bridge");
    runFrames(1);
    std::vector<Ref<SceneObject>> fish, shadows;
    bridge->startDestroy(models(25, fish), models(12, shadows), {});
    using Phase = FishManagerBridgeRoot::DestroyPhase;
    // Each row is the state after one frame. The third frame destroys the last five fish and moves
    // the phase on, yet all 12 shadows stay until the next frame.
    const struct {
        int fish, shadows;
        Phase phase;
    } frames[] = {{15, 12, Phase::FishModel},     {5, 12, Phase::FishModel}, {0, 12, Phase::FishShadowModel},
                  {0, 2, Phase::FishShadowModel}, {0, 0, Phase::Unload},     {0, 0, Phase::UnloadWait},
                  {0, 0, Phase::Finish}};
    for (const auto& frame : frames) {
        EXPECT_TRUE(bridge->isDestroying());
        runFrames(1);
        EXPECT_EQ(alive(fish), frame.fish);
        EXPECT_EQ(alive(shadows), frame.shadows);
        EXPECT_EQ(bridge->getDestroyPhase(), frame.phase);
    }
    EXPECT_FALSE(bridge->isDestroying());
}

TEST_F(FishManagerBridgeTest, ASecondHandOverDestroysTheRestOfTheFirstAtOnce) {
    auto bridge = spawn<FishManagerBridgeRoot>("Bridge");
    runFrames(1);
    std::vector<Ref<SceneObject>> first, second;
    bridge->startDestroy(models(25, first), {}, {});
    runFrames(1);
    // Fifteen of the first models are still alive here, more than one frame's batch of ten.
    bridge->startDestroy(models(4, second), {}, {});
    runFrames(1);
    EXPECT_EQ(alive(first), 0);
    EXPECT_EQ(alive(second), 0);
}

}  // namespace tide

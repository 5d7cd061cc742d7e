/*
 * Checks the pack and asset names built for fish and fish shadow models, then a loader that has
 * loaded nothing. The names come from static functions, so the first test needs no loader.
 */
#include <gtest/gtest.h>

#include "fish/manager/fish_model_loader.h"

namespace tide {

TEST(FishModelLoader, NamesPacksInLowerCaseAndShadowsInUpperCase) {
    EXPECT_EQ(FishModelLoader::assetPackPathOf("Shrk00"), "download/_res_/model/fish/shrk00_abpack");
    EXPECT_EQ(FishShadowModelLoader::assetPackPathOf("GSshk"), "download/_res_/model/fishshadow/fish_gsshk_abpack");
    EXPECT_EQ(FishShadowModelLoader::mainAssetNameOf("GSshk"), "FISH_GSSHK");
}

TEST(FishModelLoader, IsNotFinishedWithNothingLoadedAndForgetsItsPacksWhenCleared) {
    FishModelLoader loader;
    EXPECT_FALSE(loader.isLoadFinish());
    loader.clear();
    std::vector<std::string> paths;
    loader.getLoadedAssetPaths(paths);
    EXPECT_TRUE(paths.empty());
    EXPECT_FALSE(loader.isLoadFinish());
    // With nothing loaded, asking for a model must give an empty result instead of failing.
    EXPECT_FALSE(loader.instantiateModel(FishId::kakr00, ModelLayerType::Main));
}

}  // namespace tide

/*
 * Drives the two loaders of fish assets, one for animation clips by motion and one for attached
 * lights, with the game booted first. A load takes several frames: the ids or indexes asked for
 * are known at once, but clips and instances are null until isLoadFinish answers true, so the
 * tests run frames until then before they read results.
 */
#include "data/tables/fish/fish_movement_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "engine/core/problems.h"
#include "fish/model/fish_animation_loader.h"
#include "fish/model/fish_attach_model_loader.h"
#include "fish/model/fish_light_model.h"
#include "support/game_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ModelType = FishAttachModelLoader::ModelType;

class FishLoadersTest : public GameTest {
protected:
    // An EXPECT, as gtest's ASSERT macros return from the function and so can't stand in a
    // constructor.
    FishLoadersTest() { EXPECT_TRUE(bootInto()); }
};

TEST_F(FishLoadersTest, EachMotionOfAStagesFishLoadsOnceAndAnswersItsClips) {
    std::vector<FishId> fish;
    for (const auto& record : DataTableFish::getAllRecord())
        fish.push_back(record.id);
    const std::vector<FishShadowId> shadows{FishShadowId::NML, FishShadowId::SHOAL};

    FishAnimationLoader loader;
    loader.load(fish, shadows, 0);
    EXPECT_FALSE(loader.getFishAnimationClipList(loader.getFishMotionIds().front())) << "nothing before the end";
    EXPECT_TRUE(runUntil([&] { return loader.isLoadFinish(); }));
    // The ids hold each motion once, however many of the fish or shadows lead to it; a repeated
    // one would push the count past the table's.
    EXPECT_EQ(loader.getFishMotionIds().size(), DataTableFishMotion::getAllRecord().size());

    const FishMotionId nml = FishAnimationLoader::getFishMotionIdFromFishShadow(FishShadowId::NML);
    const Ref<FishAnimationClipList> clips = loader.getFishAnimationClipList(nml);
    ASSERT_TRUE(clips);
    ASSERT_TRUE((*clips)[FishAnimationType::SwimB]);
    EXPECT_EQ((*clips)[FishAnimationType::SwimB]->getAnimationClip(), loader.getAnimationClip(nml, "SwimB"));
    EXPECT_EQ(loader.getAnimationClipFromFishShadow(FishShadowId::NML, "TurnR180"),
              (*clips)[FishAnimationType::TurnR180]->getAnimationClip());
    EXPECT_FALSE(loader.getAnimationClip(nml, "NoSuchClip"));

    std::vector<std::string> paths;
    loader.getLoadedAssetPaths(paths);
    EXPECT_EQ(paths.size(), loader.getFishMotionIds().size());
    loader.clear();
    EXPECT_FALSE(loader.isLoadFinish());
    EXPECT_FALSE(loader.getFishAnimationClipList(nml));
}

TEST_F(FishLoadersTest, AMotionWithoutARowIsAProblemAndTheRestStillLoad) {
    FishAnimationLoader loader;
    // The first id has no row, which is reported during load itself; the second must still arrive.
    const FishMotionId motions[] = {FishMotionId{0xFFFE}, DataTableFishMotion::getAllRecord().front().id};
    loader.load(motions, 3);
    EXPECT_THAT(Problems::take(), ElementsAre(HasSubstr("no such row")));
    EXPECT_FALSE(loader.isLoadFinish());
    EXPECT_TRUE(runUntil([&] {
        // With 3 given to load, the counter is moved on in each pass of the wait; the load with 0
        // above finishes without this call.
        loader.counterUpdate();
        return loader.isLoadFinish();
    }));
    EXPECT_TRUE(loader.getFishAnimationClipList(motions[1]));
}

TEST(FishAssetNames, AMotionsNameIsSpeltOneWayWhateverItsCapital) {
    for (const char* label : {"sshrk", "Sshrk"}) {
        EXPECT_EQ(FishAnimationLoader::assetPackPathOf(label), "download/_res_/model/animation/sshrk_abpack");
        EXPECT_EQ(FishAnimationLoader::mainAssetNameOf(label), "FAnimList_Sshrk");
    }
    EXPECT_EQ(FishAnimationLoader::convFirstLetterUpper(""), "");
}

TEST_F(FishLoadersTest, EachLightLoadsOnceAndComesWithBothItsColours) {
    FishAttachModelLoader loader;
    // The repeated AnkoLight leaves the indexes as they are: each type keeps the place of its
    // first mention.
    const ModelType types[] = {ModelType::AnkoLight, ModelType::FishLight, ModelType::AnkoLight};
    loader.load(types);
    EXPECT_EQ(loader.indexOf(ModelType::AnkoLight), 0);
    EXPECT_EQ(loader.indexOf(ModelType::FishLight), 1);
    EXPECT_FALSE(loader.instantiate<FishLightModel>(ModelType::FishLight, ModelLayerType::Main));
    ASSERT_TRUE(runUntil([&] { return loader.isLoadFinish(); }));

    const Ref<AnkoLightModel> lure = loader.instantiate<AnkoLightModel>(ModelType::AnkoLight, ModelLayerType::Main);
    const Ref<FishLightModel> glow = loader.instantiate<FishLightModel>(ModelType::FishLight, ModelLayerType::Main);
    ASSERT_TRUE(lure && glow);
    EXPECT_FLOAT_EQ(glow->getDefaultAlpha(), 0.8f);
    glow->setColorType(FishLightModel::ColorType::Red);
    // A fade of no time is complete at once, so the tint read after lateUpdate has the full
    // default alpha, 0.8 * 1.
    glow->setVisible(true, 0);
    glow->lateUpdate(0);
    const FwRendererController& disc = glow->getAllRendererController().front();
    EXPECT_EQ(disc.getSharedMaterial(0)->getTexture(Property::MainTex)->getName(), "TexFcm_FishLight1");
    EXPECT_FLOAT_EQ(disc.getColor(0, Property::TintColor).a, 0.8f);
    // The lights must not share a material, or colouring one would colour the other.
    EXPECT_NE(disc.getSharedMaterial(0), lure->getAllRendererController().front().getSharedMaterial(0));
}

}  // namespace
}  // namespace tide

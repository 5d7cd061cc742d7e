/*
 * Loads fish models into one detail slot and follows the slot from loading through the viewer and
 * back, into a failed load, and from one fish to the next. Loading takes frames, so a test calls
 * show and then runs frames, up to a limit, until the slot reports that it stays or has ended;
 * only then is the model examined.
 */
#include <gtest/gtest.h>

#include "engine/core/problems.h"
#include "engine/scene/template.h"
#include "fish/model/fish_animator.h"
#include "fish/model/fish_model.h"
#include "fish_book/model/view_box_model.h"
#include "fish_book/units/home_book_fish_unit_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

/// A fish slot of a detail page, which loads a fish's 3D model in its box.
class FishBookModel : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        unit = FwUIManager::Instance()->instantiate<HomeBookFishUnitUI>(
            Assets::load<Template>("layouts/fish_book/fish_unit")->root(), CanvasType::Main);
        // A fatal failure in SetUp makes gtest skip the test body, so no test calls show on a slot
        // that never became ready.
        ASSERT_TRUE(runUntil([&] { return unit->isScriptReady(); }));
    }

    void show(FishId fish) {
        FishBookUIParam::FishBookFishData data;
        data._fishId = fish;
        unit->startIn(HomeBookFishUnitUI::ResourceType::Model, data);
    }

    Ref<HomeBookFishUnitUI> unit;
};

TEST_F(FishBookModel, AFishGrowsInItsBoxSwimmingAndTheViewerTurnsAndZoomsItAndPutsItBack) {
    show(FishId::kakr00);
    ASSERT_TRUE(runUntil([&] { return unit->isStay(); }, 300));
    const Ref<ViewBoxModel> box = unit->getModelLoader().getViewBoxModel();
    const Ref<FishModel> fish = unit->getModelLoader().getFishModel();
    ASSERT_TRUE(box && fish);
    EXPECT_EQ(unit->getShownModel().get(), box.get());
    EXPECT_EQ(box->getSceneObject()->getLocalScale(), Vec3(1));
    // The fish hangs below the box, so the scale and turn that the viewer puts on the box carry
    // the fish along.
    EXPECT_EQ(fish->getSceneObject()->getParent().get(), box->getSceneObject()->getChild(0).get());
    // Its clips came with it, so it is posed in the box's swim and not standing still.
    ASSERT_TRUE(fish->getFishAnimator()->getFishAnimationClip());
    EXPECT_EQ(fish->getFishAnimator()->getFishAnimationClip().get(),
              (*fish->getFishAnimationClipList())[FishAnimationType::SwimA].get());

    EXPECT_FALSE(unit->isViewer());
    ASSERT_TRUE(unit->startViewer());
    unit->setModelScale(1.5f);
    unit->setModelRotate(1, 0, 0, 0.5f);
    EXPECT_EQ(box->getSceneObject()->getLocalScale(), Vec3(1.5f));
    EXPECT_NE(box->getSceneObject()->getLocalRotation(), Quat(1, 0, 0, 0));

    unit->startViewerOut();
    // Leaving the viewer drops the box to nothing at once; it then grows back to full size,
    // unturned, before the slot stays again.
    EXPECT_EQ(box->getSceneObject()->getLocalScale(), Vec3(0));
    ASSERT_TRUE(runUntil([&] { return unit->isStay(); }, 60));
    EXPECT_EQ(box->getSceneObject()->getLocalScale(), Vec3(1));
    EXPECT_EQ(box->getSceneObject()->getLocalRotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(unit->getModelScale(), 1);
}

TEST_F(FishBookModel, AFishThatCannotBeShownEndsItsSlotAtOnceAndSaysWhy) {
    Problems::setEcho(false);
    // Taking the problems here discards earlier ones, so the check below sees just those of this
    // fish.
    Problems::take();
    show(FishId{0x03FFFFFE});
    EXPECT_TRUE(runUntil([&] { return unit->isEnd(); }, 30));
    EXPECT_FALSE(unit->startViewer());
    EXPECT_FALSE(unit->getShownModel());
    EXPECT_FALSE(Problems::take().empty());
    Problems::setEcho(true);
}

TEST_F(FishBookModel, ASecondFishTakesThePlaceOfTheFirst) {
    show(FishId::kakr00);
    ASSERT_TRUE(runUntil([&] { return unit->isStay(); }, 300));
    const Ref<FishModel> first = unit->getModelLoader().getFishModel();
    show(FishId::nyoh00);
    runFrames();
    // The reference held here does not keep the model alive: it turns false once the slot has let
    // the first fish go.
    EXPECT_FALSE(first);
    ASSERT_TRUE(runUntil([&] { return unit->isStay(); }, 300));
    EXPECT_EQ(unit->getModelLoader().getFishModel()->getModelId(), rawId(FishId::nyoh00));
}

}  // namespace
}  // namespace tide

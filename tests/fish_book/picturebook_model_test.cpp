/*
 * Takes the picture book's model from loading to its exit and checks the camera and light set up
 * for it. The loader gives a model once isLoadEnd is true; the model then goes through startIn,
 * startOpen, startClose and startOut, with isStay, isWait and isEnd telling when a step is over.
 */
#include <gtest/gtest.h>

#include "fish_book/model/picturebook_model.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

class PicturebookModelTest : public GameTest {};

TEST_F(PicturebookModelTest, TheBookComesInOpensClosesAndGoesOutByItsOwnClips) {
    ASSERT_TRUE(bootInto());
    ASSERT_TRUE(loadEverySound());
    PicturebookModelLoader loader;
    loader.startLoad(PicturebookModelLoader::BookType::PictureBook);
    // Asked too early, the loader answers an empty reference instead of waiting.
    EXPECT_FALSE(loader.instantiate(ModelLayerType::Front));
    ASSERT_TRUE(runUntil([&] { return loader.isLoadEnd(); }));
    const Ref<PicturebookModel> book = loader.instantiate(ModelLayerType::Front);
    ASSERT_TRUE(book);
    ASSERT_TRUE(runUntil([&] { return book->isScriptReady(); }));
    EXPECT_FALSE(book->isSceneObjectActive());

    book->startIn();
    book->startOpen();  // before it has come in: straight to opening
    ASSERT_TRUE(runUntil([&] { return book->isStay(); }, 120));
    book->startClose();
    // Checked at once, so that the wait below cannot pass on a state left from before the close.
    EXPECT_FALSE(book->isWait());
    ASSERT_TRUE(runUntil([&] { return book->isWait(); }, 120));
    book->startOut();
    ASSERT_TRUE(runUntil([&] { return book->isEnd(); }, 120));
    EXPECT_FALSE(book->isSceneObjectActive());
}

TEST_F(PicturebookModelTest, TheCameraLooksInPerspectiveAndTheLightIsMadeOnceHoweverOftenItIsSetUp) {
    ASSERT_TRUE(bootInto());
    PicturebookModel::setupPicturebookCamera();
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Front);
    EXPECT_FALSE(camera->isCameraOrthographic());
    EXPECT_EQ(camera->getCameraPosition(), Vec3(0, 0, 35));
    EXPECT_EQ(camera->getCameraFOV(), 20);

    const std::string name(PicturebookModel::PICTUREBOOK_LIGHT_NAME);
    PicturebookModel::setupPicturebookLight();
    // Empty at this point, because the light is not there until frames have run. The second setup
    // therefore arrives while the first is still pending, the case in which a light could be made
    // twice.
    const Ref<FwLight> first = FwLightManager::Instance()->getCreatedLight(name);
    PicturebookModel::setupPicturebookLight();
    runFrames();
    const Ref<FwLight> second = FwLightManager::Instance()->getCreatedLight(name);
    ASSERT_TRUE(second);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->getLightIntensity(), 3);
    // Removal takes effect at once: the lookup by name finds nothing without another frame.
    PicturebookModel::removePicturebookLight();
    EXPECT_FALSE(FwLightManager::Instance()->getCreatedLight(name));
}

}  // namespace
}  // namespace tide

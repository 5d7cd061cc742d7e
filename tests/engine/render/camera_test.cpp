/*
 * Checks a camera's conversions between world, screen and local points, the extent of its view and
 * its visibility answers, without drawing a frame. Most tests start from one orthographic camera
 * that looks straight down from ten units up, then change its turn, viewport or layers. Expected
 * values are in pixels of a 1280 x 720 screen, with the distance from the camera as the third
 * coordinate.
 */
#include "engine/render/camera.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace tide {
namespace {

using CameraTest = EngineTest;

Ref<Camera> cameraOverTheWater() {
    const auto camera = SceneObject::create("Camera")->addComponent<Camera>();
    camera->orthographic = true;
    camera->object().setPosition(0, 10, 0);
    camera->object().setRotationByEuler(90, 0, 0);
    return camera;
}

// The view is 10 units high on 720 pixels, so 72 pixels a unit: x = 1 lands at 640 + 72 = 712, z =
// 5 at 360 + 360 = 720, and y = -130 is 140 below the camera.
TEST_F(CameraTest, ShowsXToTheRightAndZUpwardsFromAbove) {
    const auto camera = cameraOverTheWater();
    EXPECT_TRUE(isNear(camera->worldToScreenPoint({0, 0, 0}), {640, 360, 10}));
    EXPECT_TRUE(isNear(camera->worldToScreenPoint({1, -130, 5}), {712, 720, 140}));
}

TEST_F(CameraTest, ConversionsAgreeForEitherProjectionInAViewport) {
    const auto camera = cameraOverTheWater();
    camera->object().setRotationByEuler(70, 20, 5);
    camera->viewport = {0.5f, 0, 0.5f, 0.8f};
    const auto board = SceneObject::create("Board");
    board->setRotationByEuler(80, 0, 30);
    // With no scale in depth the board's matrix has no inverse, yet the pixel must still lead back
    // to the local point.
    board->setLocalScale(0.5f, 0.5f, 0);
    const Vec3 point = board->transformPoint({2, -1, 0});

    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 pixel = camera->worldToScreenPoint(point);
        EXPECT_TRUE(isNear(camera->screenToWorldPoint(pixel), point));
        EXPECT_TRUE(isNear({camera->screenPointToLocalPoint(*board, pixel).value(), 0}, {2, -1, 0}));
        EXPECT_TRUE(camera->screenPointToRay(pixel).hitSphere(point, 0.09f));
        // Forty pixels off on both axes must miss, or the hit above would prove little.
        EXPECT_FALSE(camera->screenPointToRay(Vec2(pixel) + 40.f).hitSphere(point, 0.09f));
    }
}

// Told to keep its width below 16:9, a perspective camera in a narrower view sees as far across as it does at 16:9,
// and more height; at 16:9 and wider it sees what its field of view says. A point at the edge of what it sees is
// drawn at the edge of the view.
TEST_F(CameraTest, KeepsItsWidthInAViewNarrowerThanTheAspectItWasGiven) {
    const auto camera = SceneObject::create("Camera")->addComponent<Camera>();
    camera->fieldOfView = 20;
    camera->fitWidthBelowAspect = 16.f / 9.f;
    const float heightAt16By9 = 2 * 35 * std::tan(glm::radians(10.f));
    const struct {
        float width, height;  ///< Of the viewport, as a part of the 1280 x 720 screen.
        Vec2 seen;            ///< At 35 units.
    } cases[] = {{1, 1, {heightAt16By9 * 16 / 9, heightAt16By9}},
                 {1, 0.5f, {heightAt16By9 * 32 / 9, heightAt16By9}},
                 {0.75f, 1, {heightAt16By9 * 16 / 9, heightAt16By9 * 4 / 3}},
                 {0.5f, 0.9f, {heightAt16By9 * 16 / 9, heightAt16By9 * 16 / 9 * 648 / 640}}};
    // At 0.75 by 1 the viewport is 960 x 720, or 4:3: the width stays that of 16:9, so the height
    // grows by 16/9 over 4/3, which is 4/3.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.height);
        camera->viewport = {0, 0, c.width, c.height};
        EXPECT_TRUE(isNear(Vec3(camera->viewSizeAt(35), 0), Vec3(c.seen, 0)));
        // The camera stands unturned at the origin, so half the seen size at depth 35 is the
        // view's top right corner.
        EXPECT_TRUE(
            isNear(camera->worldToScreenPoint(Vec3(c.seen / 2.f, 35)), Vec3(camera->pixelRect().max(), 35), 0.02f));
    }
}

TEST_F(CameraTest, KnowsWhatItSeesWithoutDrawing) {
    cameraOverTheWater()->cullingMask = 1 << 10;
    const auto renderer = SceneObject::create("Float")->addComponent<MeshRenderer>();
    renderer->sharedMesh = Assets::load<Mesh>("plane");
    const struct {
        Vec3 position;
        int layer;
        bool isVisible;
    } cases[] = {{{0, -400, 0}, 10, true}, {{0, 0, 5.4f}, 10, true},  {{0, 0, 5.6f}, 10, false},
                 {{0, 11, 0}, 10, false},  {{0, -991, 0}, 10, false}, {{0, 0, 0}, 15, false}};
    // The view ends at z = 5, so the plane still reaches in at 5.4 and no longer at 5.6. At y = 11
    // it is behind the camera, at -991 it is 1001 units away and too far, and layer 15 is not in
    // the mask.
    for (const auto& c : cases) {
        renderer->object().setPosition(c.position);
        renderer->object().setLayer(c.layer);
        EXPECT_EQ(renderer->isVisible(), c.isVisible) << c.position.y << ", " << c.position.z << " on " << c.layer;
    }
}

}  // namespace
}  // namespace tide

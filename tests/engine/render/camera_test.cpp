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
    board->setLocalScale(0.5f, 0.5f, 0);
    const Vec3 point = board->transformPoint({2, -1, 0});

    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 pixel = camera->worldToScreenPoint(point);
        EXPECT_TRUE(isNear(camera->screenToWorldPoint(pixel), point));
        EXPECT_TRUE(isNear({camera->screenPointToLocalPoint(*board, pixel).value(), 0}, {2, -1, 0}));
        EXPECT_TRUE(camera->screenPointToRay(pixel).hitSphere(point, 0.09f));
        EXPECT_FALSE(camera->screenPointToRay(Vec2(pixel) + 40.f).hitSphere(point, 0.09f));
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
    for (const auto& c : cases) {
        renderer->object().setPosition(c.position);
        renderer->object().setLayer(c.layer);
        EXPECT_EQ(renderer->isVisible(), c.isVisible) << c.position.y << ", " << c.position.z << " on " << c.layer;
    }
}

}  // namespace
}  // namespace tide

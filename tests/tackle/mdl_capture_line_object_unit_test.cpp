/*
 * Checks how a line piece is laid between two points and how its texture runs. The fixture hangs a
 * mesh under the piece, and the mesh shares the fixture's own material, so the test reads texture
 * scale and offset straight from that member. Points given to setPos() show in the pose once
 * frames have run.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/near.h"
#include "support/script_test.h"
#include "tackle/mdl_capture_line_object_unit.h"

namespace tide {
namespace {

/// A spare line piece over a mesh of its own.
class MdlCaptureLineObjectUnitTest : public ScriptTest {
protected:
    MdlCaptureLineObjectUnitTest() {
        const Ref<SceneObject> mesh = SceneObject::create("Mesh");
        mesh->addComponent<MeshRenderer>()->sharedMaterials = {&material};
        mesh->setParent(line->getSceneObject(), false);
        // Uneven width and height show that stretching replaces only z: (2, 3, 1) becomes (2, 3,
        // 5).
        line->setLocalScale(Vec3(2, 3, 1));
        runFrames(1);
    }

    Material material;
    Ref<MdlCaptureLineObjectUnit> line = spawn<MdlCaptureLineObjectUnit>("Line");
};

TEST_F(MdlCaptureLineObjectUnitTest, StretchesBetweenItsPointsAndRunsItsTexture) {
    EXPECT_FALSE(line->isSceneObjectActive()) << "hidden until it is shown";
    // The span is (3, 0, 4), so its length is 5, its direction (0.6, 0, 0.8) and its middle (2.5,
    // 0, 3).
    line->setPos({1, 0, 1}, {4, 0, 5});
    line->setDisp(true);
    runFrames(30, 0.1f);
    EXPECT_TRUE(isNear(line->getLocalScale(), {2, 3, 5})) << "its width kept, its length the span";
    EXPECT_TRUE(isNear(line->getLocalRotation() * Vec3(0, 0, 1), {0.6f, 0, 0.8f})) << "it points from start to end";
    EXPECT_TRUE(isNear(line->getLocalPosition(), {2.5f, 0, 3}));
    EXPECT_NEAR(material.getTextureScale(Property::MainTex).y, 1, 1e-5f);
    EXPECT_NEAR(material.mainTextureOffset().y, 6, 1e-3f) << "two texture lengths a second, for three seconds";

    // Where the two points meet it keeps its pose, and its texture its shortest length.
    line->setPos({7, 0, 7}, {7, 0, 7});
    runFrames(1);
    EXPECT_TRUE(isNear(line->getLocalPosition(), {2.5f, 0, 3}));
    // A span of 5 gave a texture scale of 1; a span of nothing gives 0.1 / 5 = 0.02 and not zero.
    EXPECT_NEAR(material.getTextureScale(Property::MainTex).y, 0.1f / 5, 1e-6f);

    line->setDisp(false);
    EXPECT_FALSE(line->isSceneObjectActive());
}

}  // namespace
}  // namespace tide

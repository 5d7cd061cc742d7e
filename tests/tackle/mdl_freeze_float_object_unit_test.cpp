/*
 * Follows the ice over a float from its start, through blows, to its end. The fixture gives it two
 * textures and a mesh that shares the fixture's material, so the test can tell by address which
 * texture is worn. State changes are checked after a frame has run, while texture changes are
 * checked straight after the call.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/near.h"
#include "support/script_test.h"
#include "tackle/mdl_freeze_float_object_unit.h"

namespace tide {
namespace {

using State = MdlFreezeFloatObjectUnit::State;
using Tex = MdlFreezeFloatObjectUnit::TexType;

/// The ice over a float, with a whole and a cracked texture.
class MdlFreezeFloatObjectUnitTest : public ScriptTest {
protected:
    MdlFreezeFloatObjectUnitTest() {
        const Ref<SceneObject> mesh = SceneObject::create("Mesh");
        mesh->addComponent<MeshRenderer>()->sharedMaterials = {&material};
        mesh->setParent(ice->getSceneObject(), false);
        ice->setTextures(&whole, &cracked);
        runFrames(1);
    }

    Material material;
    Texture whole{1, 1};
    Texture cracked{1, 1};
    Ref<MdlFreezeFloatObjectUnit> ice = spawn<MdlFreezeFloatObjectUnit>("Ice");
    Ref<SceneObject> uki = SceneObject::create("Uki");
};

TEST_F(MdlFreezeFloatObjectUnitTest, FollowsTheFloatCracksUnderBlowsAndGoes) {
    EXPECT_FALSE(ice->isSceneObjectActive());
    EXPECT_EQ(ice->getState(), State::End);
    ice->startIn(uki);
    EXPECT_TRUE(ice->isSceneObjectActive());
    EXPECT_EQ(material.getTexture(Property::MainTex), &whole);
    runFrames(1);
    EXPECT_EQ(ice->getState(), State::Stay);

    uki->setLocalPosition({3, 0, 2});
    runFrames(1);
    EXPECT_TRUE(isNear(ice->getLocalPosition(), {3, 0, 2})) << "it sits over the float";

    // The blows run from whole to cracked and back to whole, so the texture follows the rate of
    // the latest blow and not the damage before it. Rates below 0 and above 1 are accepted too.
    const std::pair<float, Tex> blows[]{{0.8f, Tex::Normal}, {0.5f, Tex::Break}, {-1, Tex::Break}, {2, Tex::Normal}};
    for (const auto& [rate, shown] : blows) {
        ice->Attack(rate);
        EXPECT_EQ(ice->getTexType(), shown) << rate;
        EXPECT_EQ(material.getTexture(Property::MainTex), shown == Tex::Break ? &cracked : &whole) << rate;
    }

    ice->startOut();
    // isEnd() answers true straight after startOut(), while the hidden object and the End state
    // are checked a frame later. A caller that needs the ice gone from view should not go by
    // isEnd() alone.
    EXPECT_TRUE(ice->isEnd()) << "it says so while it goes";
    runFrames(1);
    EXPECT_EQ(ice->getState(), State::End);
    EXPECT_FALSE(ice->isSceneObjectActive());
}

}  // namespace
}  // namespace tide

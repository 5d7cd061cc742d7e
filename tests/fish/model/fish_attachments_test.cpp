/*
 * Checks what rides on a fish model: a joint beside a bone, lights attached to a parent, the one
 * face that shows, and the lights' fades and pulses. Plain calculations run through tables of
 * inputs and expected results. Objects with state are stepped by hand, with update moving a
 * light's time on and the lure's scale read after lateUpdate.
 */
#include "fish/model/fish_attach_model.h"
#include "fish/model/fish_light_model.h"
#include "fish/model/fish_math.h"
#include "fish/model/fish_model_joint.h"
#include "fish/model/lumotto_model_face_control.h"
#include "support/near.h"
#include "support/script_test.h"

namespace tide {
namespace {

using AdjustType = FishModelJoint::AdjustType;

class FishAttachmentsTest : public ScriptTest {};

// A model turned a quarter to the right and twice as large, with its bone (100, -150, 20) in the world.
TEST_F(FishAttachmentsTest, AJointIsPlacedBesideItsBoneAtItsOwnHeight) {
    const Ref<SceneObject> model = SceneObject::create("Fish");
    model->setPosition({100, -150, 10});
    model->setRotation(FishMath::yawRotation(90));
    model->setLocalScale(Vec3(2));
    const Ref<SceneObject> bone = SceneObject::create("bone_EFF_01", model);
    bone->setLocalPosition({0, 0, 0});
    bone->setPosition({100, -150, 20});
    // World adds the offset along the world's axes, so x is 100 + 5 and the yaw stays 30. Root and
    // Parent take it through the model's turn and scale: 5 to the side becomes 10 along -z, from
    // 20 to 10, and the yaw is 90 + 30. They agree because the bone has no turn of its own. The
    // height -180 replaces y in each case.
    const struct {
        AdjustType type;
        Vec3 position;
        float yaw;
    } cases[] = {{AdjustType::World, {105, -180, 20}, 30},
                 {AdjustType::Root, {100, -180, 10}, 120},
                 {AdjustType::Parent, {100, -180, 10}, 120}};
    for (const auto& c : cases) {
        EXPECT_TRUE(isNear(FishModelJoint::calcPosition(*model, bone.get(), c.type, {5, 0, 0}, -180), c.position))
            << enumName(c.type);
        EXPECT_NEAR(FishMath::yawOf(FishModelJoint::calcRotation(*model, bone.get(), c.type, 30)), c.yaw, 0.01f)
            << enumName(c.type);
    }
    EXPECT_TRUE(isNear(FishModelJoint::calcPosition(*model, nullptr, AdjustType::World, {}, 0), {100, 0, 10}))
        << "without a bone, the model";

    const Ref<FishModelJoint> joint =
        FishModelJoint::create(model, bone, -180, {5, 0, 0}, 0, 0.5f, AdjustType::World, AdjustType::World);
    EXPECT_EQ(joint->getSceneObjectName(), FishModelJoint::SCENE_OBJECT_NAME);
    // Moving the bone after the joint exists shows that the joint follows: 0 + 5 in x, still at
    // its own height.
    bone->setPosition({0, -150, 0});
    runFrames(3);
    EXPECT_TRUE(isNear(joint->getPosition(), {5, -180, 0})) << "it follows in the late update";
}

TEST_F(FishAttachmentsTest, AnAttachedModelRidesAtItsHeightOrAboveItsParent) {
    const Ref<SceneObject> fish = SceneObject::create("Fish");
    fish->setPosition({3, -200, 4});
    const Ref<FishAttachModel> light = spawn<FishAttachModel>("Light");
    light->updatePosition();
    EXPECT_TRUE(isNear(light->getPosition(), Vec3(0))) << "without a parent it stays";
    // Attaching places the light at once, with no update between. Relative gives -200 + 10 = -190,
    // while Absolute takes 10 itself as y.
    light->attach(fish, 10, FishAttachModel::PositionType::Relative);
    EXPECT_TRUE(isNear(light->getPosition(), {3, -190, 4}));
    light->attach(fish, 10, FishAttachModel::PositionType::Absolute);
    EXPECT_TRUE(isNear(light->getPosition(), {3, 10, 4}));
}

TEST(FishFaces, TheFurthestFaceForwardShowsAndTheRestHide) {
    // The deepest face becomes 0.13 and the rest 0.1. Of equal deepest ones the first wins, but
    // two faces both at 0.1 leave neither raised.
    const struct {
        std::vector<float> depths, after;
    } cases[] = {{{0.12f, 0.125f, 0.125f}, {0.1f, 0.13f, 0.1f}},
                 {{0.1f, 0.1f}, {0.1f, 0.1f}},
                 {{0.05f, 0.2f}, {0.1f, 0.13f}},
                 {{}, {}}};
    // Copied, since the depths are rewritten in place and the table is const.
    for (auto c : cases) {
        LumottoModelFaceControl::facePriorityBinarization(c.depths);
        EXPECT_EQ(c.depths, c.after);
    }
    for (const auto& [name, isFace] : {std::pair{"bone_trans_FACE2", true},
                                       {"grp_bone_trans_FACE0_null", true},
                                       {"bone_trans_FACE", false},
                                       {"bone_trans_FACEx1", false}})
        EXPECT_EQ(LumottoModelFaceControl::isFaceBoneName(name), isFace) << name;
}

TEST_F(FishAttachmentsTest, ALightFadesEitherWayAndRestartsFromItsEnd) {
    const Ref<FishLightModel> light = spawn<FishLightModel>("Light");
    light->setVisible(true, 0.5f);
    light->update(0.25f);
    EXPECT_FLOAT_EQ(light->calcAlpha(), 0.5f);
    light->setVisible(false, 0.5f);
    // A fifth of the half second has passed, so the alpha is 1 - 0.2.
    light->update(0.1f);
    EXPECT_FLOAT_EQ(light->calcAlpha(), 0.8f) << "a fade out runs from full, wherever the fade in was";
    light->setVisible(true, 0.5f);
    light->update(0);
    EXPECT_FLOAT_EQ(light->calcAlpha(), 0) << "and a fade in from nothing";
    light->setVisible(false, 0);
    EXPECT_TRUE(light->isFadeEnd());
    EXPECT_FLOAT_EQ(light->calcAlpha(), 0);
}

TEST(FishLureLight, ItBreathesWithinItsColoursRangeAndThrobsWhenHurt) {
    using Color = AnkoLightModel::ColorType;
    // Both colours rise from 0.35 over one second, and orange is back there after two. Half a
    // second in it is midway, (0.35 + 0.6) / 2 = 0.475.
    const struct {
        float time;
        Color color;
        float alpha;
    } cases[] = {{0, Color::Yellow, 0.35f},
                 {1, Color::Yellow, 0.45f},
                 {1, Color::Orange, 0.6f},
                 {0.5f, Color::Orange, 0.475f},
                 {2, Color::Orange, 0.35f}};
    for (const auto& c : cases)
        EXPECT_NEAR(calcAnkoBlinkAlpha(c.time, c.color), c.alpha, 1e-4f) << c.time;
    EXPECT_NEAR(calcAnkoDamageScale(AnkoLightModel::DAMAGE_SCALE_CYCLE / 2), 3, 1e-4f);
    EXPECT_NEAR(calcAnkoDamageScale(0), 1, 1e-4f);
}

TEST_F(FishAttachmentsTest, AHurtLureGrowsWithItsFishAndSettlesWhenItStops) {
    const Ref<SceneObject> fish = SceneObject::create("Fish");
    fish->setLocalScale(Vec3(2));
    const Ref<AnkoLightModel> lure = spawn<AnkoLightModel>("Lure");
    lure->attach(fish, 0, FishAttachModel::PositionType::Relative);
    lure->setDamageScaleFlag(true);
    // Half a cycle is the peak of the throb, 3, which multiplies the fish's scale of 2. With the
    // flag off the factor is 1 again.
    lure->update(AnkoLightModel::DAMAGE_SCALE_CYCLE / 2);
    lure->lateUpdate(0);
    EXPECT_NEAR(lure->getLocalScale().x, 6, 1e-3f);
    lure->setDamageScaleFlag(false);
    lure->lateUpdate(0);
    EXPECT_NEAR(lure->getLocalScale().x, 2, 1e-3f);
}

}  // namespace
}  // namespace tide

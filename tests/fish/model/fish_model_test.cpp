/*
 * Tests a fish model as a whole: its materials and fades, its choice of clips, the root motion
 * that moves and turns it, and the objects attached to it. The fixture builds two kinds of fish.
 * The painted one has a body with materials, and frames are run so that changes of alpha, rim
 * light or fade reach the material. The driven one is a bare skeleton with made clips and its
 * update flag off, so that a test can call lateUpdate with exact steps. The last test steps a
 * baked fish in the same way.
 */
#include "fish/model/fish_model.h"
#include "fish/model/lumotto_model_face_control.h"

#include "data/particles/particle_acc.h"
#include "engine/assets/labels.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "fish/model/fish_clips.h"
#include "fish/model/fish_math.h"
#include "support/near.h"
#include "support/sample_fish.h"
#include "support/script_test.h"

namespace tide {
namespace {

using RootMotionType = FishAnimator::RootMotionType;
using Clip = FishAnimationType;

class FishModelTest : public ScriptTest {
protected:
    /// The sample fish, under a root with the points that the game names.
    Ref<FishModel> spawnPaintedFish() {
        const Ref<SceneObject> fish = makeFishSkeleton();
        _sample->root()->instantiate(fish);
        const Ref<FishModel> model = fish->addComponent<FishModel>();
        model->setMaterials(_sample->all<Material>());
        // Setup may take some frames. The wait gives up after ten, so a fish that never gets ready
        // fails the test's checks instead of hanging it.
        for (int frame = 0; frame < 10 && !model->isScriptReady(); ++frame)
            runFrames(1);
        return model;
    }

    Ref<FishModel> spawnDrivenFish(std::vector<FishAnimationClipList::Element> clips) {
        const Ref<FishModel> model = makeFishSkeleton()->addComponent<FishModel>();
        const Ref<FishAnimationClipList> list = Assets::make<FishAnimationClipList>();
        list->setElements(std::move(clips));
        model->setFishAnimationClipList(list);
        // With the flag off the tests step the model themselves through lateUpdate, so the time a
        // clip has run is known exactly.
        model->setUpdateFlag(false);
        runFrames(1);
        return model;
    }

    // Asked for anew after each change, since a fade swaps the renderer's material for another.
    static Ref<Material> skinOf(const Ref<FishModel>& model) {
        return model->getRendererController("Body")->getSharedMaterial(0);
    }

    std::unique_ptr<Model> _sample = Model::fromGlb(makeSampleFish().toGlb(), "fish.glb");
};

TEST_F(FishModelTest, BelowFullAlphaTheFadeMaterialsTakeOverAndATintIsWrittenOnce) {
    const Ref<FishModel> model = spawnPaintedFish();
    const Ref<Material> shared = skinOf(model);

    model->setAlpha(0.5f);
    runFrames(1);
    EXPECT_EQ(skinOf(model)->getName(), "skin_fade");
    EXPECT_FLOAT_EQ(skinOf(model)->getColor(Property::BaseColor).a, 0.5f);

    // So close to 1 counts as full alpha: the model goes back to the plain skin and no change of
    // alpha is left standing.
    model->setAlpha(0.9999999f);
    runFrames(1);
    EXPECT_EQ(skinOf(model)->getName(), "skin");
    EXPECT_EQ(skinOf(model), shared) << "with nothing to write, the asset's own material is shared again";
    EXPECT_FALSE(model->isMaterialFloatChanged(FishModelBase::MaterialFloatType::Alpha));
}

TEST_F(FishModelTest, ARimPowerAloneBlendsTheEmissionFromBlack) {
    const Ref<FishModel> model = spawnPaintedFish();
    model->setRimLightPower(0.25f);
    runFrames(1);
    // The emission's alpha is what remains beside the rim power, 1 - 0.25 = 0.75, and its colour
    // is black as no emission was set.
    const Color emission = skinOf(model)->getColor(Property::EmissionColor);
    EXPECT_EQ(emission, (Color{0, 0, 0, 0.75f}));
}

TEST_F(FishModelTest, AFadeEndsHiddenOrShownAndOneOfNoTimeEndsAtOnce) {
    const Ref<FishModel> model = spawnPaintedFish();
    // Ten frames leave the half-second fade running and forty finish it. A finished fade out stays
    // on the fade material at alpha 0, while a finished fade in returns to the plain skin.
    const struct {
        bool in;
        float duration;
        int frames;
        FishModel::FadeStateType state;
        const char* material;
    } cases[] = {{false, 0.5f, 10, FishModel::FadeStateType::Out, "skin_fade"},
                 {false, 0.5f, 40, FishModel::FadeStateType::Hide, "skin_fade"},
                 {true, 0.5f, 40, FishModel::FadeStateType::None, "skin"},
                 {true, 0, 1, FishModel::FadeStateType::None, "skin"},
                 {false, 0, 1, FishModel::FadeStateType::Hide, "skin_fade"}};
    for (const auto& c : cases) {
        model->resetFade();
        c.in ? model->startMaskIn(c.duration) : model->startMaskOut(c.duration);
        runFrames(c.frames);
        EXPECT_EQ(model->getFadeStateType(), c.state) << c.in << " " << c.frames;
        EXPECT_EQ(skinOf(model)->getName(), c.material) << c.in << " " << c.frames;
        if (c.state == FishModel::FadeStateType::Hide)
            EXPECT_FLOAT_EQ(skinOf(model)->getColor(Property::BaseColor).a, 0);
    }
}

TEST_F(FishModelTest, AMissingClipPlaysItsStandInOrNothing) {
    const Ref<FishAnimationClip> hit = makeFishClip(0.6f, false, {}, {});
    const Ref<FishModel> model = spawnDrivenFish({{Clip::HitR, hit}, {Clip::Catch, hit}});
    const struct {
        Clip asked, played;
    } cases[] = {{Clip::HitR, Clip::HitR},
                 {Clip::HitRb, Clip::HitR},
                 {Clip::CatchBoss, Clip::Catch},
                 {Clip::Battle1b, Clip::Battle1},
                 {Clip::Escape, Clip::Invalid}};
    for (const auto& c : cases)
        EXPECT_EQ(model->checkReplaceAnimationType(c.asked), c.played) << enumName(c.asked);

    model->playAnimation(Clip::Escape);
    EXPECT_FALSE(model->getFishAnimator()->getFishAnimationClip());
    EXPECT_FLOAT_EQ(model->getAnimationLength(Clip::HitRb), 0.6f);
    model->playAnimation(Clip::HitRb);
    EXPECT_EQ(model->getFishAnimator()->getFishAnimationClip(), hit);
}

// A half turn to the right, steered to aims on either side: the one behind its turn is reached the long way.
TEST_F(FishModelTest, AnAimBendsATurnClipAtNoMoreThanItsRate) {
    const Ref<FishAnimationClip> about = makeFishClip(1, false, {}, {}, 180);
    // The clip turns 180 degrees in 60 frames. An aim of 90 needs 90 taken off, -90 needs 90 added
    // to reach 270, which is the same heading, and 180 needs nothing. At 2 degrees a frame
    // steering can give up to 120, enough for both.
    const struct { float aim, endsAt; } cases[] = {{90, 90}, {-90, 270}, {180, 180}};
    for (const auto& c : cases) {
        const Ref<FishModel> model = spawnDrivenFish({{Clip::TurnR180, about}});
        model->playAimTurnAnimation(
            Clip::TurnR180, RootMotionType::Turn, 0, [&] { return c.aim; }, nullptr);
        float previous = FishMath::yawOf(model->getRotation());
        float steepest = 0;
        for (int frame = 0; frame < 70; ++frame) {
            model->lateUpdate(1.f / 60);
            const float yaw = FishMath::yawOf(model->getRotation());
            // Wrapped, so that a yaw that passes from 360 to 0 counts as a small step and not a
            // full turn.
            steepest = std::max(steepest, std::abs(FishMath::wrapAngle(yaw - previous)));
            previous = yaw;
        }
        EXPECT_NEAR(FishMath::yawOf(model->getRotation()), c.endsAt, 1) << c.aim;
        EXPECT_LE(steepest, 3 + 2 + 0.01f) << "the clip's 3 degrees a frame, and at most 2 of steering";
        model->destroySelfSceneObject();
    }
}

// The clip would carry the fish four units ahead; a distance to keep to holds it back while the clip travels further.
TEST_F(FishModelTest, ATargetDistanceHoldsATurnsTravelBack) {
    // Without a distance, or with a far one, the fish makes the clip's full 4 units. A distance
    // that stays at 1 must hold it between 0.5 and 1.
    const struct {
        std::optional<float> distance;
        float least, most;
    } cases[] = {{std::nullopt, 3.99f, 4.01f}, {100.f, 3.99f, 4.01f}, {1.f, 0.5f, 1}};
    for (const auto& c : cases) {
        const Ref<FishModel> model = spawnDrivenFish({{Clip::SwimR, makeFishClip(1, false, {}, {0, 0, 4})}});
        FishModel::TargetFunction distance;
        if (c.distance)
            distance = [&] { return *c.distance; };
        model->playAimTurnAnimation(Clip::SwimR, RootMotionType::Turn, 0, nullptr, distance);
        for (int frame = 0; frame < 70; ++frame)
            model->lateUpdate(1.f / 60);
        EXPECT_GE(model->getPosition().z, c.least) << c.distance.value_or(-1);
        EXPECT_LE(model->getPosition().z, c.most) << c.distance.value_or(-1);
        model->destroySelfSceneObject();
    }
}

TEST_F(FishModelTest, ThePivotRunsFromTheFishsMiddleToTheFloat) {
    const Ref<FishModel> model = spawnDrivenFish({});
    model->setPosition({2, -130, 0});
    // The weight is held to 0..1, so -1 gives the middle and 2 the float. The middle is 0.5
    // behind, and half the weight gives -0.25.
    const struct {
        float weight;
        Vec3 pivot;
    } cases[] = {{-1, {2, -130, -0.5f}}, {0, {2, -130, -0.5f}}, {0.5f, {2, -130, -0.25f}}, {2, {2, -130, 0}}};
    for (const auto& c : cases)
        EXPECT_TRUE(isNear(model->getPivotPosition(c.weight), c.pivot)) << c.weight;

    // The root lies 0.5 ahead of the pivot at z -0.5. A quarter turn to the right swings that to
    // 0.5 along x, so the root ends at 2 + 0.5.
    model->setPivotRotate(model->getPivotPosition(0), 90);
    EXPECT_TRUE(isNear(model->getPosition(), {2.5f, -130, -0.5f}));
    EXPECT_NEAR(FishMath::yawOf(model->getRotation()), 90, 0.01f);
}

TEST_F(FishModelTest, BoundsAreThoseOfTheSkinsOutsideTheSkeleton) {
    EXPECT_EQ(FishModelBase::calcRootLocalBounds(makeFishSkeleton().get()).size, Vec3(0));
    const Ref<FishModel> model = spawnPaintedFish();
    EXPECT_GT(model->getLocalBounds().size.z, 1.5f);
}

TEST_F(FishModelTest, OnlyTheMascotsGetAFaceControlAndOnlyOne) {
    const Ref<FishModel> model = spawnDrivenFish({});
    model->setModelId(0x3000010);
    EXPECT_FALSE(model->getComponent<LumottoModelFaceControl>());
    // Setting the id again must find the control that is there and not add a second.
    model->setModelId(0x30000F7);
    model->setModelId(0x30000F7);
    EXPECT_EQ(model->object().getComponents<LumottoModelFaceControl>().size(), 1u);
}

TEST_F(FishModelTest, AnEffectThatCannotPlayLeavesNoJointBehind) {
    const Ref<FishModel> model = spawnDrivenFish({});
    const uint32_t handle = model->playAttachParticle(ParticleId{0x1000005}, "bone_FISH_BASE", -130, {}, 0, 1,
                                                      FishModel::AdjustType::Parent, FishModel::AdjustType::Parent);
    EXPECT_EQ(handle, ParticleAcc::InvalidHandle);
    // A frame runs first, so that a joint whose removal waits for the end of the frame is gone as
    // well.
    runFrames(1);
    EXPECT_FALSE(model->object().findChildRecursion(FishModelJoint::SCENE_OBJECT_NAME));
    model->stopAttachParticleAll(true);
}

/// The first T of a pack of fish.
template <class T>
Ref<T> fromFishPack(const std::string& pack) {
    // A pack without a T gives null, so the caller checks before use.
    for (const NamedObject& asset : Labels::load("download/_res_/model/" + pack + "_abpack"))
        if (const Ref<T> found = asset.object.as<T>())
            return found;
    return nullptr;
}

// The whole way from the baked clips: a clownfish on the common gait turns about, and a swim bends it in place.
TEST_F(FishModelTest, ABakedFishTurnsAboutOnItsTurnClipAndSwimsOnTheSpot) {
    const Ref<SceneObject> original = fromFishPack<SceneObject>("fish/kakr00");
    const Ref<FishAnimationClipList> clips = fromFishPack<FishAnimationClipList>("animation/nml");
    ASSERT_TRUE(original && clips);
    // Root motion is in body lengths, scaled as the model stands in its layer.
    const Ref<SceneObject> layer = SceneObject::create("Layer");
    const Ref<FishModel> model = original->instantiate(layer)->addComponent<FishModel>();
    model->setFishAnimationClipList(clips);
    model->setUpdateFlag(false);
    for (int frame = 0; frame < 10 && !model->isScriptReady(); ++frame)
        runFrames(1);
    ASSERT_TRUE(model->isScriptReady());

    const struct {
        Clip clip;
        float yaw;
    } turns[] = {{Clip::TurnR180, 180}, {Clip::TurnL45, -45}, {Clip::TurnR45, 45}};
    for (const auto& turn : turns) {
        // The rotation starts from zero again but the position carries over, so the middle is
        // measured anew for each clip.
        model->setRotation(NoRotation);
        const Vec3 middle = model->getFishBasePosition();
        const float halfLength = glm::distance(model->getUkiPosition(), middle);
        model->playAnimation(turn.clip, RootMotionType::Turn);
        const int frames = int(std::ceil(model->getAnimationLength(turn.clip) * 60)) + 2;
        for (int frame = 0; frame < frames; ++frame) {
            // Time goes first, then the animators, then the model's late update, so the root moves
            // after the poses are set.
            Time::advance(1.f / 60);
            Animator::advanceAll();
            model->lateUpdate(1.f / 60);
        }
        // The wrapped difference makes 315 and -45 the same heading.
        EXPECT_NEAR(FishMath::wrapAngle(FishMath::yawOf(model->getRotation()) - turn.yaw), 0, 2) << enumName(turn.clip);
        EXPECT_LT(FishMath::distanceXZ(model->getFishBasePosition(), middle), 0.1f * halfLength)
            << enumName(turn.clip) << ": it turns about its middle";
    }

    const Vec3 before = model->getPosition();
    const Ref<SceneObject> tail = model->getBone("bone_Spine3");
    ASSERT_TRUE(tail);
    model->playAnimation(Clip::SwimB, RootMotionType::Normal);
    float swing = 0;
    // Taken before a frame of the swim has run, so the swing is the largest angle from the
    // starting pose. Local rotation leaves out what the bones above the tail do.
    const Quat rest = tail->getLocalRotation();
    for (int frame = 0; frame < 90; ++frame) {
        runFrames(1);
        model->lateUpdate(1.f / 60);
        swing = std::max(swing, angleBetween(tail->getLocalRotation() * AxisForward, rest * AxisForward));
    }
    EXPECT_TRUE(isNear(model->getPosition(), before)) << "a swim is travel that its owner gives it";
    EXPECT_GT(swing, 5) << "its tail beats";
}

}  // namespace
}  // namespace tide

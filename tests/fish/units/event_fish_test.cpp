/*
 * Covers the fish and models used by events: a unit stepped by hand on a lent skeleton, two
 * loaders, a background model and the copying of a timetable row. The unit and the background
 * model live in the bare world of the fish fixture, while the loaders boot the game for its
 * assets. Both loaders are used in the same order: add fish ids, start the load, run frames until
 * it reports that it is finished, and only then fetch models or clips.
 */
#include <gtest/gtest.h>

#include "data/particles/particle_acc.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "engine/core/problems.h"
#include "engine/scene/scene_object.h"
#include "fish/units/bg_event_mdl.h"
#include "fish/units/fish_event_loaders.h"
#include "fish/units/fish_event_unit.h"
#include "fish/units/stage_fish_time_parameter.h"
#include "fish_units_fixture.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "support/game_test.h"

namespace tide {
namespace {

using EventFishTest = FishUnitsTest;

TEST_F(EventFishTest, AnEventFishMarksItsFirstUpdateAndHoldsOneEffectAtABone) {
    FishEventUnit unit;
    lend(unit);
    EXPECT_EQ(unit.getPhase(), 0);
    step(unit, 3);
    EXPECT_EQ(unit.getPhase(), 1) << "once, and never again";

    EXPECT_TRUE(unit.getBoneNode("pos_uki"));
    // The result is not checked; this call gives the unit an effect to lose when the next one
    // fails.
    unit.playEffectJoint("pos_uki", rawId(ParticleId::Faint), false);
    EXPECT_EQ(unit.playEffectJoint("no_such_bone", rawId(ParticleId::Faint), false), FishEventUnit::NoEffect);
    EXPECT_EQ(unit.getEffectHandle(), FishEventUnit::NoEffect) << "and the effect held before is let go";

    unit.initInfightPose();
    const Vec3 forward = unit.getFishModel()->getSceneObject()->getRotation() * AxisForward;
    // An upward part of 0.9 allows a lean of about 26 degrees from the vertical.
    EXPECT_GT(forward.y, 0.9f) << "nearly upright, head up";

    // A reference of the test's own, so that it can see the model itself die after the unit has
    // dropped it; that is checked only once a frame has run.
    const Ref<FishModel> model = unit.getFishModel();
    unit.Destroy();
    EXPECT_FALSE(unit.getFishModel());
    unit.Destroy();  // a second time does nothing
    runFrames(1);
    EXPECT_FALSE(model);
}

/// The loaders, with the game's assets.
class EventLoaderTest : public GameTest {
protected:
    bool runUntil(const std::function<bool()>& condition, int frames = 600) {
        // The condition is tested before each frame and once more after the last, so one already
        // met costs no frame and one met in the final frame still counts.
        for (int frame = 0; frame < frames && !condition(); ++frame)
            runFrames();
        return condition();
    }
};

TEST_F(EventLoaderTest, TheEventLoadersGatherFishAndLoadThemTogether) {
    ASSERT_TRUE(bootInto());
    FishEventLoadManager models;
    // Starting without fish must not mark the manager as started, and the same manager must still
    // start once it has some.
    models.startLoad();
    EXPECT_FALSE(models.isStarted()) << "with no fish, nothing is asked for";
    models.AddFishID(FishId::kakr00);
    models.AddFishID(FishId::nyoh00);
    models.startLoad();
    EXPECT_TRUE(models.isStarted());
    EXPECT_TRUE(runUntil([&] { return models.isLoadFinish(); }));
    EXPECT_TRUE(models.instantiateModel(FishId::nyoh00, ModelLayerType::Main));

    FishAnimationEventLoader clips;
    clips.startLoad();
    EXPECT_TRUE(clips.getFishMotionIds().empty()) << "an empty pack";
    clips.AddFishID(FishId{0x03FFFFFE});
    EXPECT_FALSE(Problems::take().empty()) << "a fish with no row is reported and left out";
    clips.AddFishID(FishId::kakr00);
    clips.startLoad();
    // One and not two: the id without a row was not kept among the fish to load.
    EXPECT_EQ(clips.getFishMotionIds().size(), 1u);
    EXPECT_TRUE(runUntil([&] { return clips.isLoadFinish(); }));
    EXPECT_TRUE(clips.getFishAnimationClipList_FishID(FishId::kakr00));
}

TEST_F(EventFishTest, ABackgroundEventModelPlaysOnlyOnceItHasClips) {
    const Ref<BgEventMdl> model = SceneObject::create("Event")->addComponent<BgEventMdl>();
    runFrames(1);
    model->playAnim(0);
    EXPECT_FALSE(model->getPlayAnim()) << "no animator before any clip";
    model->addAnimClip({});
    EXPECT_TRUE(model->getPlayAnim()) << "the animator comes, without clips";
}

TEST(StageFishTimeParameter, CopiesItsTimetableLine) {
    DataRecordArcadeStageFishTime row;
    row.id = 7;
    row.stage_pattern_id = StagePatternId(0x3000001);
    row.appear_time = 12;
    // A negative angle has to come through the copy unchanged.
    row.appear_angle = -1;
    const StageFishTimeParameter line(row);
    EXPECT_EQ(line.getId(), 7u);
    EXPECT_EQ(line.getStageTypeId(), StagePatternId(0x3000001));
    EXPECT_EQ(line.getAppearTime(), 12);
    EXPECT_EQ(line.getAppearAngle(), -1);
}

}  // namespace
}  // namespace tide

/*
 * Checks how the animator poses a fish's root bone and how turn clips move the fish itself. The
 * automatic update is off, so the tests play clips and step time by hand. The first update after
 * play() shows the start pose and does not advance, which is why turn tests call update(0) before
 * the steps they measure.
 */
#include "fish/model/fish_animator.h"

#include "fish/model/fish_clips.h"
#include "fish/model/fish_math.h"
#include "support/near.h"
#include "support/script_test.h"

namespace tide {
namespace {

using RootMotionType = FishAnimator::RootMotionType;

class FishAnimatorTest : public ScriptTest {
protected:
    FishAnimatorTest() {
        // Must come before the frame below, or that frame could already advance the animator.
        _animator->setUpdateFlag(false);
        runFrames(1);
    }

    Ref<SceneObject> root() const { return _fish->find("Reference/bone_UKI_BASE"); }

    Ref<SceneObject> _fish = makeFishSkeleton();
    // Declared after _fish because members are built in this order and this one needs the fish.
    Ref<FishAnimator> _animator = _fish->addComponent<FishAnimator>();
};

TEST_F(FishAnimatorTest, TheRootFollowsThePathAsEachPlayAsks) {
    // The path runs from z 2 to z 4 in 1 s, so 0.25 s lies at z 2.5. OriginStartPositionZ takes
    // off the 2 and gives 0.5; OriginEndPositionZ takes off the 4 and gives -1.5. Both leave x and
    // y as they are.
    const Ref<FishAnimationClip> dive = makeFishClip(1, false, {0, 0, 2}, {1, -1, 4});
    const struct {
        RootMotionType type;
        Vec3 atStart, later;
    } cases[] = {{RootMotionType::Normal, {0.25f, -0.25f, 2.5f}, {0.5f, -0.5f, 3}},
                 {RootMotionType::OriginStartPositionZ, {0.25f, -0.25f, 0.5f}, {0.5f, -0.5f, 1}},
                 {RootMotionType::OriginEndPositionZ, {0.25f, -0.25f, -1.5f}, {0.5f, -0.5f, -1}},
                 {RootMotionType::Zero, {0, 0, 0}, {0, 0, 0}}};
    for (const auto& c : cases) {
        _animator->play(dive, c.type, 0.25f);
        _animator->update(0.5f);
        EXPECT_TRUE(isNear(root()->getLocalPosition(), c.atStart))
            << "the first update after a play poses its start: " << enumName(c.type);
        _animator->update(0.25f);
        EXPECT_TRUE(isNear(root()->getLocalPosition(), c.later)) << enumName(c.type);
        EXPECT_TRUE(isNear(_fish->getPosition(), Vec3(0))) << "only a turn moves the fish";
    }
}

// A turn clip moves the fish along the clip's path, turned as the fish was at the start of each loop.
TEST_F(FishAnimatorTest, ALoopingTurnCarriesItsPathAcrossLoopsWhateverTheSteps) {
    const Ref<FishAnimationClip> corner = makeFishClip(1, true, {0, 0, 0}, {0, 0, 1}, 90);
    // Every list adds up to 2 s, or two loops. The first goes to (0, 0, 1) and turns to 90
    // degrees; the second then travels along x to (1, 0, 1) and ends at 180.
    const std::vector<float> stepsOf[] = {{2}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.3f, 0.9f, 0.8f}};
    for (const auto& steps : stepsOf) {
        // The three runs share one fish, so its place and turn must be reset.
        _fish->setPosition(Vec3(0));
        _fish->setRotation(NoRotation);
        _animator->play(corner, RootMotionType::Turn);
        _animator->update(0);
        for (const float step : steps)
            _animator->update(step);
        EXPECT_TRUE(isNear(_fish->getPosition(), {1, 0, 1})) << steps.size() << " steps";
        EXPECT_NEAR(FishMath::yawOf(_fish->getRotation()), 180, 0.1f) << steps.size() << " steps";
        EXPECT_TRUE(isNear(root()->getLocalPosition(), Vec3(0))) << "the path is travel, not a pose";
    }
}

TEST_F(FishAnimatorTest, ATurnStartedPastItsFirstLoopDoesNotReplayIt) {
    const Ref<FishAnimationClip> corner = makeFishClip(1, true, {0, 0, 0}, {0, 0, 1}, 90);
    _animator->play(corner, RootMotionType::Turn, 1.5f);
    _animator->update(0);
    _animator->update(0.5f);
    // From 1.5 s to 2 s half a loop is travelled: 0.5 ahead and 45 degrees. Replaying the first
    // loop would add its whole corner.
    EXPECT_TRUE(isNear(_fish->getPosition(), {0, 0, 0.5f}));
    EXPECT_NEAR(FishMath::yawOf(_fish->getRotation()), 45, 0.1f);
}

TEST_F(FishAnimatorTest, OlderClipsLeaveWhenTheirBlendRunsOutTakingAllOlderStillWithThem) {
    const Ref<FishAnimationClip> swim = makeFishClip(1, true, {0, 0, 0}, {0, 0, 0});
    _animator->play(swim, RootMotionType::Normal);
    _animator->crossFade(swim, RootMotionType::Normal, 1.0f);
    _animator->crossFade(swim, RootMotionType::Normal, 0.2f);
    EXPECT_EQ(_animator->getStateCount(), 3);
    _animator->update(0.1f);
    EXPECT_EQ(_animator->getStateCount(), 3);
    // 0.1 + 0.15 = 0.25 s is past the newest clip's 0.2 s blend, though the second clip's own
    // blend of 1 s is not over.
    _animator->update(0.15f);
    EXPECT_EQ(_animator->getStateCount(), 1) << "the second ran out, and the first went with it";

    _animator->crossFade(swim, RootMotionType::Normal, 0);
    EXPECT_EQ(_animator->getStateCount(), 1) << "a blend of no time is a play";
    EXPECT_FLOAT_EQ(_animator->getTime(), 0);
}

TEST_F(FishAnimatorTest, WhileTwoTurnsBlendBothMoveTheFishInFull) {
    const Ref<FishAnimationClip> ahead = makeFishClip(1, false, {0, 0, 0}, {0, 0, 1});
    _animator->play(ahead, RootMotionType::Turn);
    _animator->update(0);
    _animator->crossFade(ahead, RootMotionType::Turn, 0.5f);
    _animator->update(0.25f);
    // Each clip moves the fish 0.25 and the two add up; a weighted blend would give 0.25.
    EXPECT_TRUE(isNear(_fish->getPosition(), {0, 0, 0.5f}));
}

TEST(FishClipTiming, ALoopingClipRepeatsAndAnyOtherRunsOn) {
    const Ref<FishAnimationClip> loop = makeFishClip(2, true, {}, {});
    const Ref<FishAnimationClip> once = makeFishClip(2, false, {}, {});
    // A 2 s loop at 5 s has done two loops and stands 1 s into the third. A null clip is treated
    // like one that does not loop.
    const struct {
        const FishAnimationClip* clip;
        float time;
        int loops;
        float repeatTime;
    } cases[] = {{loop.get(), 5, 2, 1}, {loop.get(), 1, 0, 1}, {once.get(), 5, 0, 5}, {nullptr, 3, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(calcLoopCount(c.clip, c.time), c.loops) << c.time;
        EXPECT_FLOAT_EQ(calcRepeatTime(c.clip, c.time), c.repeatTime) << c.time;
    }
}

}  // namespace
}  // namespace tide

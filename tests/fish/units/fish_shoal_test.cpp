/*
 * Tests the shoal in two parts: rules that are plain static functions, and whole shoals built from
 * the game's assets. A shoal is loaded, prepared over several frames, initialized and reset before
 * it can appear on a course; after disappear it fades and counts as appearing until the fade is
 * over. Time is passed in by hand, so the tests decide how far a fade has come.
 */
#include <gtest/gtest.h>

#include "engine/core/problems.h"
#include "fish/model/fish_math.h"
#include "fish/units/fish_shadow_model.h"
#include "fish/units/fish_shoal.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "support/game_test.h"

namespace tide {
namespace {

TEST(FishShoalModelRules, EveryTenthFishIsGolden) {
    // Counting from zero, the golden fish are 9, 19, 29 and so on: fish 19 is gold fish 1, and
    // back again 1 * 10 + 9 = 19. Other fish give -1.
    const struct { int fish, gold; } cases[] = {{0, -1}, {8, -1}, {9, 0}, {10, -1}, {19, 1}, {29, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(FishShoalModel::calcFishIndex2GoldFishIndex(c.fish), c.gold) << c.fish;
        if (c.gold >= 0)
            EXPECT_EQ(FishShoalModel::calcGoldFishIndex2FishIndex(c.gold), c.fish);
    }
    // Bone names count from one and have two digits, so fish 0 is at 01.
    EXPECT_EQ(FishShoalModel::fishPositionBoneName(0), "bone_root01");
    EXPECT_EQ(FishShoalModel::fishPositionBoneName(29), "bone_root30");
}

TEST(FishShoalRules, PreparationTakesAStepEvenInAFrameThatIsOverItsTime) {
    using Result = FishShoal::PrepareResult;
    // A pass ends at the first Waiting or Done, or once it is over its time, but the time is not
    // allowed to prevent the first step. In the second case Waiting ends it after three steps; in
    // the last, Done counts even though the time is up.
    const struct {
        bool overBudget;
        std::vector<Result> steps;
        int taken;
        bool done;
    } cases[] = {{true, {Result::Going, Result::Going}, 1, false},
                 {false, {Result::Going, Result::Going, Result::Waiting, Result::Going}, 3, false},
                 {false, {Result::Going, Result::Done, Result::Going}, 2, true},
                 {true, {Result::Done}, 1, true}};
    for (const auto& c : cases) {
        size_t taken = 0;
        const bool done =
            FishShoal::takePreparationSteps([&] { return c.steps[taken++]; }, [&] { return c.overBudget; });
        EXPECT_EQ(static_cast<int>(taken), c.taken);
        EXPECT_EQ(done, c.done);
    }
}

class FishShoalTest : public GameTest {
protected:
    FishShoalTest() { EXPECT_TRUE(bootInto()); }

    /// Loads and builds the baked shoal, as a stage does while it loads.
    void prepare(FishShoal& shoal) {
        shoal.load();
        // Preparation moves on through repeated calls, and a true result means it is complete;
        // initialize has to wait for that.
        EXPECT_TRUE(runUntil([&] { return shoal.preparing(); }));
        shoal.initialize();
        shoal.reset();
    }
};

TEST_F(FishShoalTest, TwoSchoolsSwimACourseAndTheirCentresTakeTheFloat) {
    FishShoal shoal;
    prepare(shoal);
    for (const auto& model : shoal.getModels()) {
        ASSERT_TRUE(model);
        EXPECT_FALSE(model->object().isActive()) << "nothing shows until an appearance";
        for (const auto& fish : model->getFishShadowModels())
            ASSERT_TRUE(fish);
    }
    shoal.appear(3);
    ASSERT_TRUE(shoal.isAppearing());
    const auto& models = shoal.getModels();
    // Each course has a pair of clips, one for each school: course 3 uses 3 * 2 = 6 and 3 * 2 + 1
    // = 7.
    EXPECT_EQ(models[0]->object().getComponent<FwPlayableAnimator>()->getCurrentAnimIndex(), 6);
    EXPECT_EQ(models[1]->object().getComponent<FwPlayableAnimator>()->getCurrentAnimIndex(), 7);
    shoal.update(1.f / 60);
    shoal.lateUpdate(1.f / 60);

    const Vec3 centre = models[0]->getShoalCenterPosition();
    EXPECT_TRUE(shoal.calcInUkiHitRange(centre + Vec3(1.99f, 0, 0)));
    EXPECT_FALSE(shoal.calcInUkiHitRange(centre + Vec3(0, 0, 40)));

    shoal.disappear();
    // Fifty-nine steps come to about 0.98 seconds, just short of the fade's end. The double step
    // passes it, and one more update is allowed before the schools must be gone.
    for (int frame = 0; frame < 59; ++frame)
        shoal.update(1.f / 60);
    EXPECT_TRUE(shoal.isAppearing()) << "the schools fade for a second";
    shoal.update(2.f / 60);
    shoal.update(1.f / 60);
    EXPECT_FALSE(shoal.isAppearing());
    EXPECT_FALSE(models[0]->object().isActive());
    shoal.destroy();
}

TEST_F(FishShoalTest, ARandomCourseIsOneOfTheFive) {
    FishShoal shoal;
    prepare(shoal);
    for (int i = 0; i < 30; ++i) {
        shoal.reset();
        // Seven lies past the last course, which makes appear draw one; the number drawn must be a
        // valid course index.
        shoal.appear(7);
        EXPECT_GE(shoal.getAppearNumber(), 0);
        EXPECT_LT(shoal.getAppearNumber(), FishShoal::COURSE_COUNT);
    }
    shoal.destroy();
}

}  // namespace
}  // namespace tide

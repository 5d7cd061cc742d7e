/*
 * Runs story pieces inside a booted game, because their effects show up only as frames pass:
 * bullets arrive, an event ends and destroys itself. The rod model is the exception, answering as
 * soon as it is attached.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "framework/script/fw_game_time.h"
#include "play/story/fishing_event.h"
#include "play/story/particle_bullet.h"
#include "play/story/rod_model.h"
#include "support/game_test.h"

namespace tide {
namespace {

class StoryPiecesTest : public GameTest {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs without a
    // booted game.
    void SetUp() override { ASSERT_TRUE(bootInto()); }

    // The index is not range checked, so a volley in these tests may have at most three bullets.
    void arrived(int index) { ++_arrivals[static_cast<size_t>(index)]; }

    std::array<int, 3> _arrivals{};
};

// A volley's bullets each say once that they have arrived, however long they are left to run afterwards.
TEST_F(StoryPiecesTest, EachBulletOfAVolleySaysOnceThatItHasArrived) {
    const Ref<SceneObject> parent = SceneObject::create("Volley");
    ParticleBulletController volley(3, parent, 0.35f, 0.05f, {parent.get(), [this](int i) { arrived(i); }});
    ASSERT_EQ(volley.getBullets().size(), 3u);
    EXPECT_EQ(volley.getBullets()[2].getAttachTarget()->getObjectName(), "TrailObj_2");
    // Launches two of the three bullets, so index 2 must never report. The long loop below would
    // expose a second report from the others.
    volley.startParticleBalletDefault({0, 0, 0}, {4, 0, 0}, 2, 0);
    for (int frame = 0; frame < 300; ++frame) {
        volley.update();
        runFrames();
    }
    EXPECT_EQ(_arrivals, (std::array<int, 3>{1, 1, 0})) << "once each, and the third never flew";
    EXPECT_NEAR(glm::distance(volley.getBullets()[1].getAttachTarget()->getPosition(), Vec3(4, 0, 0)), 0, 1e-4f);
    // Equal end points give no direction, and normalising a zero vector would yield NaN.
    EXPECT_EQ(ParticleBulletController::calcCurve({1, 0, 1}, {1, 0, 1}, 145), Vec3(0)) << "no way, no curve";
    EXPECT_NEAR(glm::length(ParticleBulletController::calcCurve({0, 0, 0}, {0, 0, 2}, 180)), 5, 1e-4f);
}

TEST_F(StoryPiecesTest, AFishingEventHoldsThePlayUntilItEndsAndThenGoes) {
    const Ref<FishingEvent> event = SceneObject::create("Event")->addComponent<FishingEvent>();
    EXPECT_TRUE(FwGameTime::isPause()) << "the play holds still from the moment it is made";
    runFrames(3);
    // The reference does not keep the component alive: it tests false once the event is gone.
    EXPECT_FALSE(event) << "this one ends at once, and destroys itself";
    EXPECT_FALSE(FwGameTime::isPause());
}

TEST_F(StoryPiecesTest, ARodModelFindsItsReelBoneOrAnswersTheOrigin) {
    const Ref<SceneObject> rod = SceneObject::create("Rod");
    const Ref<SceneObject> reel = SceneObject::create("Pos_Reel_Null", SceneObject::create("Grip", rod));
    reel->setPosition({1, 2, 3});
    // The bone sits two levels down, under Grip, so searching direct children alone would miss it.
    const Ref<RodModel> model = rod->addComponent<RodModel>();
    EXPECT_EQ(model->getReelPosition(), Vec3(1, 2, 3));
    const Ref<RodModel> bare = SceneObject::create("Bare")->addComponent<RodModel>();
    EXPECT_EQ(bare->getReelPosition(), Vec3(0));
}

}  // namespace
}  // namespace tide

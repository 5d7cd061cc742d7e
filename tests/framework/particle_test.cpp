/*
 * Follows a particle effect from play to end, with a small system whose timing is easy to count.
 * The fixture adds the effect to the system's own object, so tests steer the effect and read the
 * particle count from the system.
 */
#include "framework/media/render/particles/fw_particle.h"
#include "support/script_test.h"

namespace tide {
namespace {

class Effects : public ScriptTest {
protected:
    /// A burst of three, then ten a second for a second; each lives half a second.
    Effects() {
        system = spawn<ParticleSystem>();
        system->recipe = {.duration = 1, .burst = 3, .rate = 10, .life = {0.5f, 0.5f}};
        effect = system->object().addComponent<FwParticle>();
    }

    Ref<ParticleSystem> system;
    Ref<FwParticle> effect;
};

TEST_F(Effects, APlayEndsByItselfAndTakesItsHandleWithIt) {
    const auto anchor = SceneObject::create("Float");
    effect->attach(anchor, false, false);
    EXPECT_TRUE(effect->playParticle());
    EXPECT_FALSE(effect->playParticle());
    const uint32_t handle = effect->getHandleId();
    anchor->setPosition(1, 2, 3);
    runFrames(1);
    EXPECT_EQ(system->getParticleCount(), 3);
    // With its anchor gone, the effect must stay at the last place it followed.
    anchor->destroy();
    // One second of emission plus half a second of life is about 90 frames: at 81 the play still
    // runs, at 101 it has ended. The handle changes then, so an old one no longer matches.
    runFrames(80);
    EXPECT_EQ(effect->getPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(effect->isParticlePlaying());
    runFrames(20);
    EXPECT_TRUE(effect->isParticleEnd());
    EXPECT_FALSE(effect->isSceneObjectActive());
    EXPECT_NE(effect->getHandleId(), handle);
}

TEST_F(Effects, AStoppedPlayEmitsNoMoreEvenAfterAPause) {
    effect->playParticle();
    runFrames(1);
    effect->stopParticle(false);
    effect->pauseScript(true);
    // Paused time must not age the particles. Only 21 frames count by the next check, under their
    // half second of life, and the count of 3 shows that the steady emission stayed off.
    runFrames(60);
    effect->pauseScript(false);
    runFrames(20);
    EXPECT_EQ(system->getParticleCount(), 3);
    runFrames(20);
    EXPECT_TRUE(effect->isParticleEnd());
}

}  // namespace
}  // namespace tide

/*
 * Checks the sound manager's replacement by its template, the fading of a single sound and the
 * mixer's volume scale. The first two tests need a booted game, while the mixer test works on a
 * bare component.
 */
#include "framework/media/sound/clips/fw_sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"
#include "engine/core/fields.h"
#include "framework/media/sound/clips/fw_audio_mixer.h"
#include "framework/media/sound/clips/fw_sound.h"
#include "support/game_test.h"

namespace tide {
namespace {

using FwSoundTest = GameTest;

TEST_F(FwSoundTest, TheManagerLeavesItsTemplateInItsPlace) {
    ASSERT_TRUE(bootInto());
    SceneObject middleware("Template");
    SceneObject source("Manager");
    // The template field is reached by its name through the field table, so the cast must match
    // the field's real type, Ref<SceneObject>. The template is declared before the object that
    // refers to it and so outlives it.
    const Ref<FwSoundManager> authored = source.addComponent<FwSoundManager>();
    *static_cast<Ref<SceneObject>*>(Fields::of(*authored).find("_mwPrefab")->address) = &middleware;

    const Ref<SceneObject> parent = SceneObject::create("Parent");
    source.instantiate(parent);
    runFrames(2);
    ASSERT_EQ(parent->getChildCount(), 1);
    EXPECT_EQ(parent->getChild(0)->getObjectName(), "MwManager");
    EXPECT_FALSE(FwSoundManager::Instance());
}

TEST_F(FwSoundTest, AStopDuringAFadeInTakesTheRestOfThatFade) {
    ASSERT_TRUE(bootInto());
    // Five seconds of mono sound at 8000 samples a second, long enough not to run out before the
    // fade does.
    AudioClip clip(
        "hum", [] { return encodeVorbis(std::vector<float>(5 * 8000, 0.1f), 1, 8000); }, false);
    const Ref<FwSound> sound = SceneObject::create("Hum")->addComponent<FwSound>();
    runFrames(2);
    sound->setAudioData(1, &clip, "SE");
    ASSERT_TRUE(sound->play(2, 0));
    EXPECT_FALSE(sound->play(0, 0));
    runSeconds(0.5f);
    // Asks for ten seconds but gets the 1.5 left of the two-second fade-in. The volume then reads
    // 1 - 0.5 / 2 = 0.75, and 1.6 seconds later the sound is unused.
    sound->stop(10);
    runFrames();
    EXPECT_NEAR(sound->getVolume(), 0.75f, 0.05f);
    runSeconds(1.6f);
    EXPECT_TRUE(sound->isUnused());
}

TEST_F(FwSoundTest, MixerRatesBecomeDecibelsOnTheGroupsBus) {
    const Ref<FwAudioMixer> mixer = SceneObject::create("Mixer")->addComponent<FwAudioMixer>();
    // A rate of 0.5 gives -10 decibels, and 10^(-10/20) is 0.316. Rates above 1 are capped at 0
    // decibels.
    const struct { float rate, decibels, gain; } cases[] = {{0, -80, 0}, {0.5f, -10, 0.316f}, {1.5f, 0, 1}};
    for (const auto& c : cases) {
        mixer->setBGMVolumeRate(c.rate);
        EXPECT_EQ(mixer->getFloat("BGMVolume"), c.decibels);
        EXPECT_NEAR(Mixer::get().gainOf({.bus = "BGM"}), c.gain, 0.001f);
    }
}

}  // namespace
}  // namespace tide

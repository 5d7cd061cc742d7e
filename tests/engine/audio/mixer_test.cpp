/*
 * Checks that playbacks end on time both by the mixer's clock alone, with no device open, and
 * through a loopback device whose output is captured. The fixture's listen() turns that output
 * into one peak per 0.05 s step, so loudness, silence and endings are read from a list of numbers.
 * The mixer is one shared instance: bus volumes and an open device carry over within a test.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"
#include "engine/core/problems.h"
#include "support/engine_test.h"

namespace tide {
namespace {

constexpr int Rate = AudioDevice::LoopbackRate;
constexpr float Step = 0.05f;

/// Half a second of a steady tone that fits its length exactly.
Bytes toneFile() {
    // Half a second at 440 Hz is 220 whole cycles, so the last sample leads into the first and a
    // loop has no jump.
    std::vector<float> samples(Rate / 2);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = 0.5f * std::sin(glm::two_pi<float>() * 440 * static_cast<float>(index) / Rate);
    return encodeVorbis(samples, 1, Rate);
}

AudioClip toneClip(bool isStreamed) {
    return {"tone", [file = toneFile()] { return file; }, isStreamed};
}

class MixerTest : public EngineTest {
protected:
    /// Runs the mixer and its loopback device side by side, and answers the peak of each step.
    std::vector<float> listen(float seconds) {
        std::vector<float> peaks;
        // Rounded, not cut: 0.2 / 0.05 in floats may fall just short of 4, and a step would be
        // lost.
        for (long step = std::lround(seconds / Step); step > 0; --step) {
            _mixer.update(Step);
            peaks.push_back(std::ranges::max(_mixer.device()->capture(static_cast<int>(Step * Rate))));
        }
        return peaks;
    }

    Mixer& _mixer = Mixer::get();
};

TEST_F(MixerTest, SoundsEndByTheClockWithoutADeviceOrDecoding) {
    const AudioClip clip = toneClip(false);
    const PlaybackId plain = _mixer.play({.clip = &clip});
    const PlaybackId fast = _mixer.play({.clip = &clip, .pitch = 2});
    const PlaybackId looping = _mixer.play({.clip = &clip, .loops = true});
    const PlaybackId paused = _mixer.play({.clip = &clip, .isPaused = true});

    // At pitch 2 the half second lasts 0.25 s, so at 0.4 s the fast one is gone and the plain one
    // has 0.1 s left; at 0.6 s that has ended too.
    runSeconds(0.4f);
    EXPECT_TRUE(_mixer.find(plain));
    EXPECT_FALSE(_mixer.find(fast));
    runSeconds(0.2f);
    EXPECT_FALSE(_mixer.find(plain));
    EXPECT_TRUE(_mixer.find(looping) && _mixer.find(paused));
    EXPECT_FALSE(clip.decoded);
}

TEST_F(MixerTest, TheDeviceLoopsWithoutAGapAndFollowsBusPauseAndStop) {
    ASSERT_TRUE(_mixer.openDevice(AudioDevice::Kind::Loopback));
    for (const bool isStreamed : {false, true}) {
        SCOPED_TRACE(isStreamed);
        const AudioClip clip = toneClip(isStreamed);
        // The first pass leaves this bus at 0.5, so the volume is put back for the second.
        _mixer.setBusVolume("Music", 1);
        const PlaybackId id = _mixer.play({.clip = &clip, .loops = true, .bus = "Music"});
        // Three seconds are six passes of the clip in 60 steps; one silent step would bring the
        // minimum to 0.
        const float quietest = std::ranges::min(listen(3));
        EXPECT_GT(quietest, 0.2f);

        _mixer.setBusVolume("Music", 0.5f);
        // Four steps are run and the last alone is judged, which gives the change 0.15 s to take
        // effect.
        EXPECT_NEAR(listen(0.2f).back(), quietest / 2, 0.03f);
        _mixer.suspend(true);
        EXPECT_LT(listen(0.2f).back(), 0.001f);
        _mixer.suspend(false);
        EXPECT_GT(listen(0.2f).back(), 0.1f);
        _mixer.stop(id);
        EXPECT_LT(listen(0.2f).back(), 0.001f);

        _mixer.play({.clip = &clip});
        const std::vector<float> once = listen(1);
        // Step 8 covers 0.40 to 0.45 s, inside the clip; step 12 covers 0.60 to 0.65 s, past its
        // end.
        EXPECT_GT(once[8], 0.2f);
        EXPECT_LT(once[12], 0.001f);
    }
}

// Each read of the file is counted: one that is read again was not held.
TEST_F(MixerTest, ASoundHoldsItsFileOnlyWhileAVoiceStreamsIt) {
    const struct {
        bool hasDevice;
        bool isStreamed;
        int readsOnceEnded;  ///< After a first playback and a second one that overlapped it, when played again.
    } cases[] = {
        {false, false, 1},  // the length is all that the clock needs
        {false, true, 1},
        {true, false, 1},  // decoded once, and the samples kept
        {true, true, 2},
    };
    const Bytes tone = toneFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << c.hasDevice << ", streamed " << c.isStreamed);
        // The cases without a device come first, since nothing here closes one again.
        if (c.hasDevice)
            ASSERT_TRUE(_mixer.openDevice(AudioDevice::Kind::Loopback));
        int reads = 0;
        const AudioClip clip(
            "tone", [&] { return ++reads, tone; }, c.isStreamed);
        // A loopback voice ends once what it played has been heard.
        const auto wait = [&](float seconds) {
            if (c.hasDevice)
                listen(seconds);
            runSeconds(seconds);
        };
        const PlaybackId looping = _mixer.play({.clip = &clip, .loops = true});
        wait(0.2f);
        EXPECT_EQ(reads, 1);
        _mixer.play({.clip = &clip});
        wait(0.2f);
        EXPECT_EQ(reads, 1) << "played again while it plays";
        _mixer.stop(looping);
        wait(1);
        _mixer.play({.clip = &clip});
        wait(0.2f);
        EXPECT_EQ(reads, c.readsOnceEnded) << "played again once it had ended";
        EXPECT_EQ(clip.length(), 0.5f);
    }
}

TEST_F(MixerTest, ADamagedSoundIsReportedAndEnds) {
    const AudioClip clip(
        "noise.ogg", [] { return Bytes(100, 7); }, false);
    // It loops, so it would not end by the clock: that it is gone is due to the failed decoding.
    const PlaybackId id = _mixer.play({.clip = &clip, .loops = true});
    runFrames();
    EXPECT_FALSE(_mixer.find(id));
    EXPECT_EQ(Problems::take(), std::vector<std::string>{"sound \"noise.ogg\": the file is missing or damaged"});
}

}  // namespace
}  // namespace tide

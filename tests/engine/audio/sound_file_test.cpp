#include "engine/audio/sound_file.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tide {
namespace {

std::vector<uint8_t> toneFile(int64_t frames, int channels, int sampleRate) {
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = 0.4f * std::sin(0.05f * static_cast<float>(index / size_t(channels)));
    return encodeVorbis(samples, channels, sampleRate);
}

// A clip learns its length from the pages alone: it must be the length that the decoder plays, to the frame, or a
// sound would end by the clock a frame early or late.
TEST(SoundFile, TheShapeReadFromThePagesIsTheDecodersToTheFrame) {
    const struct {
        int64_t frames;
        int channels, sampleRate;
    } cases[] = {{1, 1, 48000},     {700, 1, 48000},     {24000, 1, 48000},
                 {48017, 2, 48000}, {300'001, 2, 44100}, {5000, 2, 22050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.channels << " at " << c.sampleRate);
        const auto file = std::make_shared<const std::vector<uint8_t>>(toneFile(c.frames, c.channels, c.sampleRate));
        const std::unique_ptr<SoundReader> reader = SoundReader::open(file);
        const std::optional<SoundShape> shape = readVorbisShape(*file);
        ASSERT_TRUE(reader && shape);
        EXPECT_EQ(shape->frameCount, reader->frameCount());
        EXPECT_EQ(shape->frameCount, c.frames);
        EXPECT_EQ(shape->sampleRate, reader->sampleRate());
        EXPECT_EQ(shape->channels, reader->channels());
    }
}

// Those are left to the decoder, which tells a damaged file from a sound.
TEST(SoundFile, NoShapeIsReadFromWhatIsNoWholeMonoOrStereoVorbisFile) {
    const std::vector<uint8_t> tone = toneFile(4800, 1, 48000);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"noise", std::vector<uint8_t>(100, 7)},
        {"the first page cut short", {tone.begin(), tone.begin() + 40}},
        {"the first page alone", {tone.begin(), tone.begin() + 58}},
        {"three channels", toneFile(4800, 3, 48000)},
    };
    ASSERT_FALSE(cases[4].bytes.empty());
    for (const auto& c : cases)
        EXPECT_FALSE(readVorbisShape(c.bytes)) << c.what;
}

}  // namespace
}  // namespace tide

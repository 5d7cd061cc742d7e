#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tide {

/// Decodes a sound file that is held in memory: Ogg Vorbis, or anything else that libsndfile reads.
class SoundReader {
public:
    /// Null when the bytes are not a mono or stereo sound.
    static std::unique_ptr<SoundReader> open(std::shared_ptr<const std::vector<uint8_t>> file);
    ~SoundReader();

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    int64_t frameCount() const { return _frameCount; }

    void seek(int64_t frame);
    /// Up to so many frames, channels interleaved; fewer at the end of the sound.
    std::vector<float> read(int64_t frames);

private:
    struct Stream;

    std::unique_ptr<Stream> _stream;
    int _channels = 0;
    int _sampleRate = 0;
    int64_t _frameCount = 0;
};

/// What a sound file holds, learnt without making a decoder.
struct SoundShape {
    int channels = 0;
    int sampleRate = 0;
    int64_t frameCount = 0;
};
/// The shape of a mono or stereo Ogg Vorbis file, read from its first and last pages alone: opening a reader sets up
/// the whole decoder, its code books first, which costs a frame a millisecond or two. Null for any other file, or one
/// whose pages do not hold together.
std::optional<SoundShape> readVorbisShape(std::span<const uint8_t> file);

/// An Ogg Vorbis file of interleaved samples; empty when they cannot be encoded.
std::vector<uint8_t> encodeVorbis(std::span<const float> samples, int channels, int sampleRate);

}  // namespace tide

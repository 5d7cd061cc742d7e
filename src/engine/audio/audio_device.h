#pragma once

#include <memory>
#include <vector>

namespace tide {

class AudioClip;

/// One clip sounding on the device. It stops when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    /// Once a frame. `pan` runs from -1 (left) to 1.
    virtual void update(float gain, float pitch, float pan, bool isPaused) = 0;
    virtual bool isSilent() const = 0;
};

/// Where sound comes out, through OpenAL. One can be open at a time, and it must outlive its voices.
class AudioDevice {
public:
    enum class Kind {
        Speakers,
        Loopback  ///< Mixes only what capture() asks for: for tests.
    };
    static constexpr int LoopbackRate = 44100;

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> open(Kind kind);
    virtual ~AudioDevice() = default;

    /// Null when the clip cannot be decoded or the device is out of voices. It starts at its first update.
    virtual std::unique_ptr<Voice> makeVoice(const AudioClip& clip, bool loops, float fromSeconds) = 0;
    /// Of a loopback device: the next frames of its stereo mix.
    virtual std::vector<float> capture(int frames) = 0;
};

}  // namespace tide

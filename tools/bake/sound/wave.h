#pragma once

#include <numbers>
#include <string>
#include <vector>

namespace tide::bake {

inline constexpr int SampleRate = 44100;
inline constexpr float FullCircle = 2 * std::numbers::pi_v<float>;

inline size_t framesIn(float seconds) {
    return seconds > 0 ? static_cast<size_t>(seconds * SampleRate) : 0;
}

/// Samples between -1 and 1, channels interleaved, and what mastering does to them.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    // Shaping.
    /// Adds the echoes of a hall, and the time they take to die. Mono only.
    void addRoom(float amount);
    /// Lays whatever sounds past `frames` over the start, so that the end runs into the start.
    void foldIntoLoop(size_t frames);
    /// Cuts the inaudible end and fades what is left of it.
    void trimTail();
    /// Brings the loudness to `decibels`, then holds the peaks down with room for what encoding adds.
    void master(float decibels, bool isLoop);

    // Measuring.
    /// Decibels below full scale, bass discounted: of a loop as a whole, otherwise of the loudest moment.
    float loudness(bool isLoop) const;
    float peak() const;
    /// What a listener would complain of, in words; empty when there is nothing.
    std::string findFault(float wantedDecibels, bool isLoop) const;
};

}  // namespace tide::bake

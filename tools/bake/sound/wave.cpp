/*
 * Reshapes a buffer of interleaved samples in place, then measures the result. Adding room,
 * folding into a loop and trimming change both length and content, so they belong before master,
 * which sets the final level from loudness and peak. findFault measures with those same two
 * functions, so it must be given the same target and loop flag as master. Nothing in the wave
 * records which steps have run.
 */
#include "bake/sound/wave.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tide::bake {
namespace {

// About 2.2 dB below full scale; the soft limit in master bends towards this value and does not
// pass it.
constexpr float Ceiling = 0.78f;
/// The ear takes about this long to judge how loud something is.
constexpr float MomentSeconds = 0.15f;
/// A click is all peak, so the ceiling may keep it this far below the loudness it should have.
constexpr float LoudnessTolerance = 6;

/// How sharply the wave bends at a sample, with the end joined to the start.
float bendAt(const Wave& wave, ptrdiff_t index) {
    const auto at = [&](ptrdiff_t place) {
        // Adding the size once lets a negative place wrap: with 100 samples, -1 becomes 99 and 100
        // becomes 0. An empty wave never gets here, because the reach in clicksAtSeam is then 0.
        return wave.samples[static_cast<size_t>((place + std::ssize(wave.samples)) % std::ssize(wave.samples))];
    };
    return std::abs(at(index - wave.channels) - 2 * at(index) + at(index + wave.channels));
}

/// A seam clicks when it bends far more than anything near it.
bool clicksAtSeam(const Wave& wave) {
    const ptrdiff_t reach = std::min<ptrdiff_t>(std::ssize(wave.samples) / 2, SampleRate / 20);
    float seam = 0;
    float nearby = 0;
    for (ptrdiff_t index = -reach; index < reach; ++index) {
        // In mono the seam is samples -1 and 0, the two whose neighbours lie across the join; in
        // stereo it is two frames, hence four samples.
        float& largest = index >= -wave.channels && index < wave.channels ? seam : nearby;
        largest = std::max(largest, bendAt(wave, index));
    }
    // The constant lets tiny bends pass when the surroundings are silent. With 0.03 nearby, the
    // seam may bend up to 0.08.
    return seam > 2 * nearby + 0.02f;
}

}  // namespace

void Wave::addRoom(float amount) {
    if (amount <= 0)
        return;
    // The added 1.4 seconds of silence must come first: the echoes are sized from it and ring out
    // in it.
    samples.resize(samples.size() + framesIn(1.4f));
    std::vector<float> echoes(samples.size());
    for (const size_t delay : {1153u, 1319u, 1483u, 1607u, 1747u, 1931u}) {
        std::vector<float> line(delay);
        float dulled = 0;
        for (size_t index = 0; index < samples.size(); ++index) {
            // The slot still holds what was written one delay ago, so it has to be read before the
            // last line of the loop overwrites it.
            float& slot = line[index % delay];
            echoes[index] += slot / 4;
            dulled += (slot - dulled) * 0.55f;
            slot = samples[index] + dulled * 0.78f;
        }
    }
    for (const size_t delay : {557u, 337u, 113u}) {
        std::vector<float> line(delay);
        for (size_t index = 0; index < echoes.size(); ++index) {
            const float stored = line[index % delay];
            line[index % delay] = echoes[index] + stored * 0.6f;
            // Uses the value just stored, which makes this an all-pass filter: it smears the
            // echoes in time without favouring a pitch.
            echoes[index] = stored - line[index % delay] * 0.6f;
        }
    }
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] += echoes[index] * amount;
}

void Wave::foldIntoLoop(size_t frames) {
    // A whole number of frames keeps channels aligned, and at least one avoids a remainder by
    // zero. In mono with 100 frames, sample 250 is added to sample 50; a shorter wave is padded
    // with silence.
    const size_t count = std::max<size_t>(frames, 1) * static_cast<size_t>(channels);
    for (size_t index = count; index < samples.size(); ++index)
        samples[index % count] += samples[index];
    samples.resize(count);
}

void Wave::trimTail() {
    const float audible = peak() * 0.008f;
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [&](float sample) { return std::abs(sample) > audible; });
    const size_t fade = framesIn(0.02f) * static_cast<size_t>(channels);
    // Rounds down to a whole frame: a last audible sample at stereo index 6 gives a count of 7,
    // kept as 6, so the fade begins on that frame.
    const auto kept = static_cast<size_t>((samples.rend() - last) / channels * channels);
    samples.resize(kept + fade);
    for (size_t index = 0; index < fade; ++index)
        samples[kept + index] *= 1 - static_cast<float>(index) / static_cast<float>(fade);
}

void Wave::master(float decibels, bool isLoop) {
    if (peak() == 0)
        return;
    // Peaks above the knee are rounded off; a gain that would squash them hard is not given.
    constexpr float Knee = 0.55f;
    // If the wave measures -30 dB, -20 is wanted and the peak is 0.5, the loudness asks for a gain
    // of 3.16 but the peak allows 2.2, so the result stays quieter than asked.
    const float gain = std::min(std::pow(10.0f, (decibels - loudness(isLoop)) / 20), 1.1f / peak());
    for (float& sample : samples) {
        const float size = std::abs(sample) * gain;
        const float held = size < Knee ? size : Knee + (Ceiling - Knee) * std::tanh((size - Knee) / (Ceiling - Knee));
        sample = std::copysign(held, sample);
    }
}

float Wave::loudness(bool isLoop) const {
    const auto stride = static_cast<size_t>(channels);
    const size_t window = isLoop ? std::max<size_t>(samples.size(), 1) : framesIn(MomentSeconds) * stride;
    std::vector<float> bass(stride);
    std::vector<float> body(stride);
    std::vector<double> energy{0};
    double loudest = 1e-12;
    for (size_t index = 0; index < samples.size(); ++index) {
        const float sample = samples[index];
        float& low = bass[index % stride];
        float& middle = body[index % stride];
        low += (sample - low) * 0.012f;
        middle += (sample - middle) * 0.2f;
        const float heard = sample - low + 0.6f * (sample - middle);
        energy.push_back(energy.back() + heard * heard);
        // Running sums give the energy of the latest window by one subtraction. Early on the
        // window is cut at the start, yet the division below uses its full length, so a sound half
        // as long reads 3 dB lower.
        loudest = std::max(loudest, energy.back() - energy[index + 1 - std::min(window, index + 1)]);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

float Wave::peak() const {
    float largest = 0;
    for (const float sample : samples)
        largest = std::max(largest, std::abs(sample));
    return largest;
}

std::string Wave::findFault(float wantedDecibels, bool isLoop) const {
    if (peak() < 0.01f)
        return "it is silent";
    if (peak() >= 1)
        return "it clips";
    if (const float measured = loudness(isLoop); std::abs(measured - wantedDecibels) > LoudnessTolerance)
        return fmt::format("its loudness is {:.1f} dB, not {:.1f} dB", measured, wantedDecibels);
    return isLoop && clicksAtSeam(*this) ? "it clicks where it loops" : "";
}

}  // namespace tide::bake

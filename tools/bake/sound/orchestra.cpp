#include "bake/sound/orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace tide::bake {
namespace {

constexpr float RingOutSeconds = 2.5f;
/// How much of a track is heard to judge its loudness.
constexpr float AuditionSeconds = 5;
constexpr int DrumBank = 128;
enum Controller { Volume = 7, Pan = 10, Reverb = 91 };

class Synthesiser {
public:
    explicit Synthesiser(int trackCount) {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setint(_settings.get(), "synth.midi-channels", (trackCount / 16 + 1) * 16);
        // The font is 140 MB, and a tune needs little of it.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        // FluidSynth sets up its shared tables without a lock of its own.
        static std::mutex starting;
        const std::lock_guard lock(starting);
        _synth.reset(new_fluid_synth(_settings.get()));
        _font = fluid_synth_sfload(_synth.get(), SoundFontPath, 0);
    }

    bool isReady() const { return _font != FLUID_FAILED; }

    void seat(int channel, const Score::Track& track) {
        const bool isDrums = track.program == Score::Track::Drums;
        fluid_synth_program_select(_synth.get(), channel, _font, isDrums ? DrumBank : 0, isDrums ? 0 : track.program);
        control(channel, Pan, 64 + 63 * track.pan);
        control(channel, Volume, 127);
    }

    void control(int channel, Controller controller, float value) {
        fluid_synth_cc(_synth.get(), channel, controller, std::clamp(static_cast<int>(std::lround(value)), 0, 127));
    }

    struct Key {
        float time;
        int channel;
        int key;
        int velocity;  ///< 0 lets it go.
    };

    Wave play(std::vector<Key> keys, float seconds) {
        std::ranges::stable_sort(keys, {}, &Key::time);
        Wave wave{2, std::vector<float>(framesIn(seconds) * 2)};
        size_t done = 0;
        const auto playUntil = [&](float time) {
            const size_t end = framesIn(std::min(time, seconds));
            float* out = wave.samples.data() + done * 2;
            fluid_synth_write_float(_synth.get(), static_cast<int>(end - done), out, 0, 2, out, 1, 2);
            done = end;
        };
        for (const Key& key : keys) {
            if (key.time >= seconds)
                break;
            playUntil(key.time);
            fluid_synth_noteon(_synth.get(), key.channel, key.key, key.velocity);
        }
        playUntil(seconds);
        fluid_synth_all_sounds_off(_synth.get(), -1);
        return wave;
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    int _font = FLUID_FAILED;
};

void addKeys(std::vector<Synthesiser::Key>& keys, const Score::Track& track, int channel, float from) {
    for (const Score::Note& note : track.notes) {
        keys.push_back({note.start - from, channel, note.key, note.velocity});
        keys.push_back({note.start - from + note.seconds, channel, note.key, 0});
    }
}

/// The font's instruments differ widely in loudness: hears each alone, and answers the decibels it needs.
std::vector<float> balance(Synthesiser& synthesiser, const Score& score) {
    std::vector<float> needs;
    for (const Score::Track& track : score.tracks) {
        const auto channel = static_cast<int>(needs.size());
        synthesiser.seat(channel, track);
        std::vector<Synthesiser::Key> keys;
        addKeys(keys, track, channel, std::ranges::min(track.notes, {}, &Score::Note::start).start);
        const Wave heard = synthesiser.play(std::move(keys), std::min(AuditionSeconds, score.seconds));
        needs.push_back(track.level - (heard.loudness(true) + heard.loudness(false)) / 2);
    }
    return needs;
}

}  // namespace

std::optional<Wave> perform(const Score& written) {
    Score score = written;
    std::erase_if(score.tracks, [](const Score::Track& track) { return track.notes.empty(); });
    Synthesiser synthesiser(static_cast<int>(score.tracks.size()));
    if (!synthesiser.isReady())
        return std::nullopt;

    const std::vector<float> needs = balance(synthesiser, score);
    std::vector<Synthesiser::Key> keys;
    for (size_t index = 0; index < needs.size(); ++index) {
        const auto channel = static_cast<int>(index);
        // MIDI volume is a square law.
        synthesiser.control(channel, Volume, 127 * std::pow(10.0f, (needs[index] - std::ranges::max(needs)) / 40));
        synthesiser.control(channel, Reverb, score.tracks[index].program == Score::Track::Drums ? 25 : 60);
        addKeys(keys, score.tracks[index], channel, 0);
    }
    Wave wave = synthesiser.play(std::move(keys), score.seconds + RingOutSeconds);
    if (score.isLoop)
        wave.foldIntoLoop(framesIn(score.seconds));
    else
        wave.trimTail();
    return wave;
}

}  // namespace tide::bake

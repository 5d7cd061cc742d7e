/*
 * Makes the raw samples for the three kinds of layer: tones as sums of sines, noise through a
 * moving filter, and calls sung syllable by syllable. Tones and noise take their level and pitch
 * at each moment from a Contour; noise and the breath in a call go through a Filter. The bend is
 * applied here, semitones to the pitch and speed to the lengths, while start and gain are left to
 * the caller. Noise and calls are scaled to a peak of 1, but a tone keeps the level of its timbre.
 * Both of them draw from the caller's dice once a frame, so their length affects what later layers
 * draw.
 */
#include "bake/sound/generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "bake/sound/wave.h"

namespace tide::bake {
namespace {

constexpr float Tick = 1.0f / SampleRate;
// Must stay below half of SampleRate, where the tangent in Filter runs off to infinity.
constexpr float HighestHertz = 15000;

/// A layer's level and frequency over its length.
class Contour {
public:
    // Length and attack shrink with speed; `decay` does not, because it acts over the note's share
    // and not over seconds. Tremolo and vibrato are a rate and a depth, and a single number serves
    // as both. The lower limits keep the divisions by length and attack finite.
    Contour(const RecipeLine& layer, Bend bend)
        : _seconds(std::clamp(layer.number("len", 0.3f) / bend.speed, 0.001f, 60.0f)),
          _attack(std::max(layer.number("attack", 0.002f) / bend.speed, 0.0005f)),
          _decay(layer.number("decay", 4)),
          _tremolo(layer.numbers("tremolo", {0}, 2)),
          _vibrato(layer.numbers("vibrato", {0}, 2)) {
        // Frequencies are kept as semitones above 1 hertz, so a glide is even to the ear: from 220
        // to 880 it passes 440 halfway, not 550.
        for (const float hertz : layer.numbers("freq", {440}))
            _semitones.push_back(12 * std::log2(std::max(hertz, 1.0f)) + bend.semitones);
    }

    size_t frames() const { return framesIn(_seconds); }
    float shareAt(float time) const { return time / _seconds; }

    float levelAt(float time) const {
        // Runs from 0 at the end of the attack to 1 at the end of the note, so a decay of 4 brings
        // the level down to exp(-4), about 0.018, whatever the length.
        const float fallen = std::max(0.0f, time - _attack) / std::max(_seconds - _attack, 0.001f);
        // A straight fade over the last fifth of the note, so that it ends without a click even
        // when decay is 0.
        const float release = std::min(1.0f, (1 - shareAt(time)) * 5);
        // Swings between 1 and 1 minus the depth: a depth of 0.4 dips to 0.6 and never goes above
        // the plain level.
        const float wobble = 1 - _tremolo[1] * (0.5f - 0.5f * std::cos(FullCircle * _tremolo[0] * time));
        return std::min(1.0f, time / _attack) * std::exp(-_decay * fallen) * release * wobble;
    }

    float hertzAt(float time) const {
        const float wobble = _vibrato[1] * std::sin(FullCircle * _vibrato[0] * time);
        // The points count from 1 hertz, so the ratio is itself the frequency. Vibrato is added
        // before it and is therefore in semitones.
        return std::min(pitchRatio(along(_semitones, shareAt(time)) + wobble), HighestHertz);
    }

private:
    float _seconds;
    float _attack;
    float _decay;
    std::vector<float> _tremolo;
    std::vector<float> _vibrato;
    std::vector<float> _semitones;
};

/// One sine of a timbre. `fade` is how much sooner than the note it dies.
struct Partial {
    float ratio;
    float level;
    float fade = 0;
};

// A stride of 2 leaves only odd harmonics: (7, 2, 2) gives ratios 1, 3, 5, 7 with levels 0.7,
// 0.078, 0.028 and 0.014. Higher ones also die sooner.
std::vector<Partial> harmonics(float count, float stride, float rollOff) {
    std::vector<Partial> partials;
    for (float ratio = 1; ratio <= count; ratio += stride)
        partials.push_back({ratio, 0.7f / std::pow(ratio, rollOff), ratio * 0.12f});
    return partials;
}

std::vector<Partial> timbreOf(const RecipeLine& layer) {
    // Ratios must rise within each list, because makeTone stops at the first partial that is too
    // high.
    static const std::map<std::string, std::vector<Partial>> timbres{
        {"sine", {{1, 1}}},
        {"soft", harmonics(7, 2, 2)},
        {"square", harmonics(11, 2, 1.1f)},
        {"saw", harmonics(14, 1, 1.1f)},
        {"wood", {{1, 0.9f}, {4, 0.3f, 14}, {9.9f, 0.08f, 30}}},
        {"bell", {{1, 0.7f}, {2, 0.2f, 2}, {3.01f, 0.15f, 4}, {4.2f, 0.1f, 8}}},
        {"metal", {{1, 0.5f}, {1.51f, 0.3f, 1}, {2.32f, 0.3f, 3}, {2.76f, 0.2f, 4}, {4.07f, 0.12f, 7}}}};
    const auto found = timbres.find(layer.words().empty() ? "sine" : layer.words().front());
    if (found != timbres.end())
        return found->second;
    // The empty list makes the tone silent at its normal length, so the rest of the sound still
    // renders.
    layer.fail("a tone is sine, soft, square, saw, wood, bell or metal");
    return {};
}

/// A state-variable filter, which stays stable however fast its frequency moves.
struct Filter {
    // Advances the filter by one sample and leaves the result in `band` and `low`. A higher
    // sharpness narrows the band; it must not be 0.
    void feed(float input, float hertz, float sharpness) {
        const float rate = std::tan(FullCircle / 2 * hertz * Tick);
        // The division solves the feedback within the same sample instead of using the previous
        // output, which is what keeps fast sweeps stable.
        band = (_first + rate * (input - _second)) / (1 + rate * (rate + 1 / sharpness));
        low = _second + rate * band;
        // Both memories change only after `band` and `low` are worked out, since those need the
        // old values.
        _first = 2 * band - _first;
        _second = 2 * low - _second;
    }

    float band = 0;
    float low = 0;

private:
    float _first = 0;
    float _second = 0;
};

void normalise(std::vector<float>& samples) {
    // The tiny starting peak keeps a silent sound from being divided by zero.
    float peak = 1e-6f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample /= peak;
}

/// One syllable of a call, written "wao:0,5,2:0.3": its letters, its tune in semitones and its seconds.
class Syllable {
public:
    // Parses the word, and leaves `_seconds` at 0 after a mistake. splitWords drops empty pieces,
    // so "ya::0.2" has two parts and is refused.
    Syllable(const RecipeLine& layer, const std::string& word, Bend bend) {
        const std::vector<std::string> parts = splitWords(word, ':');
        const std::vector<float> length = parts.size() == 3 ? layer.numbersOf(parts[2]) : std::vector<float>{};
        if (!length.empty()) {
            _tune = layer.numbersOf(parts[1]);
            readLetters(parts[0]);
        }
        // A word of consonants without a mouth shape, such as "sh", is refused too, because
        // `along` needs at least one point.
        if (_tune.empty() || _mouth[0].empty()) {
            layer.fail("'" + word + "' is not a syllable such as ya:0,5:0.2");
            return;
        }
        _seconds = length.front() / bend.speed;
        _hertz = layer.number("freq", 262) * pitchRatio(bend.semitones);
    }

    void singInto(std::vector<float>& samples, RecipeDice& dice) const {
        std::array<float, Harmonics> levels{};
        Filter breath;
        float phase = 0;
        for (size_t frame = 0; frame < framesIn(_seconds); ++frame) {
            const float time = static_cast<float>(frame) * Tick;
            const float share = time / _seconds;
            // Six swings a second, growing to 0.3 semitones over the first third of a second, so
            // short syllables stay nearly straight.
            const float vibrato = 0.3f * std::min(1.0f, time * 3) * std::sin(FullCircle * 6 * time);
            const float hertz = _hertz * pitchRatio(along(_tune, share) + vibrato);
            // The levels are costly and change slowly, so they are held for eight frames. Frame 0
            // sets them before their first use.
            if (frame % 8 == 0)
                levels = levelsAt(share, hertz);
            // One phase serves all harmonics: their ratios are whole numbers, so dropping a full
            // turn does not make any of them jump.
            phase = std::fmod(phase + hertz * Tick, 1.0f);
            float voice = 0;
            for (size_t harmonic = 0; harmonic < Harmonics; ++harmonic)
                voice += levels[harmonic] * std::sin(FullCircle * phase * static_cast<float>(harmonic + 1));

            breath.feed(dice.around(1), _hissHertz, 1.2f);
            // The voice enters at 60% of the hiss and is full 0.02 seconds later: after an 'h' of
            // 0.05 seconds it rises from 0.03 to 0.05.
            const float voiced = std::clamp((time - _hissSeconds * 0.6f) / 0.02f, 0.0f, 1.0f);
            // Half a sine, silent at both ends. With no hiss the comparison fails at once and the
            // division by zero is never reached.
            const float hiss = time < _hissSeconds ? 0.45f * std::sin(FullCircle / 2 * time / _hissSeconds) : 0;
            const float release = std::min(1.0f, (1 - share) * 3.5f);
            // The release covers the last 2/7 of the syllable, and this cubic rounds both ends of
            // its slope.
            samples.push_back((voice * voiced + breath.band * (hiss + 0.03f * voiced)) * release * release *
                              (3 - 2 * release));
        }
    }

private:
    static constexpr size_t Harmonics = 14;

    void readLetters(std::string_view letters) {
        // Each letter gives the centres, in hertz, of the two resonances that move.
        static const std::map<char, std::array<float, 2>> shapes{
            {'a', {900, 1450}}, {'e', {600, 2250}}, {'i', {350, 2750}}, {'o', {540, 920}}, {'u', {370, 800}},
            {'y', {300, 2700}}, {'w', {330, 720}},  {'l', {380, 1500}}, {'m', {260, 500}}, {'n', {270, 1100}}};
        for (const char letter : letters) {
            if (const auto shape = shapes.find(letter); shape != shapes.end()) {
                // The mouth dwells on a vowel and only passes through the others.
                const size_t dwell = std::string_view("aeiou").find(letter) == std::string_view::npos ? 1 : 4;
                // "ya" becomes one point of y and four of a, so the glide takes the first quarter
                // of the syllable and the vowel holds for the rest. Both rows grow together and
                // stay equally long.
                for (size_t formant = 0; formant < _mouth.size(); ++formant)
                    _mouth[formant].insert(_mouth[formant].end(), dwell, shape->second[formant]);
            } else {
                // Any other letter only sets the hiss that opens the syllable, wherever it stands;
                // the last one wins, so "sh" hisses like "h".
                _hissSeconds = letter == 'h' ? 0.05f : 0.018f;
                _hissHertz = letter == 'p' ? 800 : letter == 't' ? 4000 : 1900;
            }
        }
    }

    /// The strength of each harmonic under the mouth's resonances, at an even overall level.
    std::array<float, Harmonics> levelsAt(float share, float hertz) const {
        std::array<float, Harmonics> levels{};
        float power = 0;
        for (size_t harmonic = 0; harmonic < Harmonics; ++harmonic) {
            const float at = hertz * static_cast<float>(harmonic + 1);
            // Gives 1 at the centre and a half one width away: for a centre of 900 and a width of
            // 150, 0.5 at 750 and at 1050.
            const auto resonance = [at](float centre, float width) {
                return 1 / (1 + std::pow((at - centre) / width, 2.0f));
            };
            levels[harmonic] = (harmonic == 0 ? 0.55f : 0) + resonance(along(_mouth[0], share), 150) +
                               0.45f * resonance(along(_mouth[1], share), 190) + 0.12f * resonance(3200, 260);
            power += levels[harmonic] * levels[harmonic];
        }
        // Makes the squares add up to 1, so loudness does not jump between vowels. The extra 0.55
        // on the first harmonic keeps the sum above zero.
        for (float& level : levels)
            level /= std::sqrt(power);
        return levels;
    }

    std::array<std::vector<float>, 2> _mouth;
    std::vector<float> _tune;
    float _seconds = 0;
    float _hertz = 0;
    float _hissSeconds = 0;
    float _hissHertz = 1900;
};

}  // namespace

// Reads a line drawn through evenly spaced points: 0, 5, 2 at a share of 0.25 gives place 0.5 and
// so 2.5. At a share of 1 the minimum keeps the right-hand neighbour in range. The points must not
// be empty, or size() - 1 would wrap around.
float along(std::span<const float> points, float share) {
    const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - static_cast<float>(index));
}

float pitchRatio(float semitones) {
    return std::exp2(semitones / 12);
}

std::vector<float> makeTone(const RecipeLine& layer, Bend bend) {
    const Contour contour(layer, bend);
    const std::vector<Partial> partials = timbreOf(layer);
    // Each partial adds up its own phase, because the ratios need not be whole and a phase
    // computed from the time alone would jump when the pitch glides.
    std::vector<float> phases(partials.size());
    std::vector<float> samples(contour.frames());
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        const float time = static_cast<float>(frame) * Tick;
        const float hertz = contour.hertzAt(time);
        float sum = 0;
        for (size_t index = 0; index < partials.size() && hertz * partials[index].ratio <= HighestHertz; ++index) {
            const Partial& partial = partials[index];
            phases[index] += hertz * partial.ratio * Tick;
            // Keeping the phase between 0 and 1 preserves its precision over long notes.
            phases[index] -= std::floor(phases[index]);
            sum +=
                partial.level * std::exp(-partial.fade * contour.shareAt(time)) * std::sin(FullCircle * phases[index]);
        }
        samples[frame] = sum * contour.levelAt(time);
    }
    return samples;
}

std::vector<float> makeNoise(const RecipeLine& layer, Bend bend, RecipeDice& dice) {
    const Contour contour(layer, bend);
    const bool isLow = !layer.words().empty() && layer.words().front() == "low";
    const float sharpness = std::max(layer.number("q", 0.8f), 0.1f);
    Filter filter;
    std::vector<float> samples(contour.frames());
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        const float time = static_cast<float>(frame) * Tick;
        filter.feed(dice.around(1), contour.hertzAt(time), sharpness);
        samples[frame] = (isLow ? filter.low : filter.band) * contour.levelAt(time);
    }
    // The filter's loudness depends on its frequency and sharpness, so the peak is evened out
    // after the envelope, leaving the layer's `gain` in charge.
    normalise(samples);
    return samples;
}

std::vector<float> makeCall(const RecipeLine& layer, Bend bend, RecipeDice& dice) {
    std::vector<float> samples;
    for (const std::string& word : layer.words()) {
        // A lone "." is a rest of 0.09 seconds at speed 1. Syllables are appended end to end and
        // scaled together afterwards, which keeps their relative loudness.
        if (word == ".")
            samples.resize(samples.size() + framesIn(0.09f / bend.speed));
        else
            Syllable(layer, word, bend).singInto(samples, dice);
    }
    normalise(samples);
    return samples;
}

}  // namespace tide::bake

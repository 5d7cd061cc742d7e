/*
 * Gathers `sound` lines and their indented layers into recipes, and renders a recipe into one wave
 * by recursion. mixRecipe bends the placing by the recipe's head, then mixes the sounds it uses
 * and its layers; mixLayer works out each repeat, and mixOnce either adds generated samples to the
 * wave or goes back through mixUsed into another recipe. Placings are handed down as copies, so
 * one branch cannot disturb its siblings. The wave and the dice are shared, so the order of mixing
 * decides which random numbers each layer gets.
 */
#include "bake/sound/effect_book.h"

#include <algorithm>
#include <cmath>

namespace tide::bake {
namespace {

constexpr int DeepestUse = 8;

// Semitones add up and speeds multiply through the nesting: speed 2 inside 1.5 gives 3. The floor
// of 0.05 keeps later divisions by the speed finite.
Bend bentBy(const RecipeLine& line, Bend outer) {
    return {outer.semitones + line.number("pitch", 0), outer.speed * std::max(line.number("speed", 1), 0.05f)};
}

}  // namespace

EffectBook::EffectBook(const std::vector<RecipeLine>& lines) {
    for (const RecipeLine& line : lines) {
        if (line.isIndented() && !_recipes.empty()) {
            line.allowOnly(
                "at gain pitch speed repeat notes every hasten step fade jitter scatter "
                "len freq attack decay tremolo vibrato q");
            _recipes.back().layers.push_back(line);
        } else if (line.verb() == "sound") {
            line.allowOnly("use tune pitch speed vary level room loop");
            _recipes.push_back({line, {}});
        } else {
            line.fail("expected 'sound NAME'");
        }
    }
}

const EffectBook::Recipe* EffectBook::find(std::string_view name) const {
    const Recipe* byPattern = nullptr;
    for (const Recipe& recipe : _recipes) {
        for (const std::string_view word : recipe.head.words()) {
            // An exact name wins at once, even over a pattern met earlier; among patterns the
            // first is kept.
            if (word == name)
                return &recipe;
            if (!byPattern && word.ends_with('*') && name.starts_with(word.substr(0, word.size() - 1)))
                byPattern = &recipe;
        }
    }
    return byPattern;
}

Wave EffectBook::render(const Recipe& recipe, std::string_view cue) const {
    // A family of cues is counted by its listing, or for a pattern by the number that ends the name.
    const std::vector<std::string>& names = recipe.head.words();
    const auto listed = std::ranges::find(names, cue);
    // For an unlisted cue the last character counts: '7' is 55, and 55 % 16 = 7. The % 10 keeps
    // other characters within 0 to 9. The cue must not be empty. With vary=2, member 3 sounds 6
    // semitones higher.
    const auto member = listed != names.end() ? listed - names.begin() : cue.back() % 16 % 10;
    Placing placing;
    placing.bend.semitones = recipe.head.number("vary", 0) * static_cast<float>(member);

    // Seeding with the cue makes it render alike each time, while cues of one recipe still scatter
    // differently.
    RecipeDice dice(cue);
    Wave wave;
    mixRecipe(recipe, placing, dice, wave);
    wave.addRoom(recipe.head.number("room", 0.08f));
    if (recipe.isLoop())
        wave.foldIntoLoop(framesIn(recipe.head.number("loop", 1)));
    else
        wave.trimTail();
    return wave;
}

void EffectBook::mixRecipe(const Recipe& recipe, Placing placing, RecipeDice& dice, Wave& wave) const {
    placing.bend = bentBy(recipe.head, placing.bend);
    for (const std::string& name : splitWords(recipe.head.text("use"), ','))
        mixUsed(recipe.head, name, placing, dice, wave);
    for (const RecipeLine& layer : recipe.layers)
        mixLayer(layer, placing, dice, wave);
}

void EffectBook::mixUsed(const RecipeLine& user, const std::string& name, Placing placing, RecipeDice& dice,
                         Wave& wave) const {
    const Recipe* used = find(name);
    if (!used)
        return user.fail("no sound is called '" + name + "'");
    // `placing` is a copy, so this counts nesting and not the number of uses. The ninth level is
    // refused, which ends a circle of sounds.
    if (++placing.depth > DeepestUse)
        return user.fail("'" + name + "' uses itself");
    mixRecipe(*used, placing, dice, wave);
}

void EffectBook::mixLayer(const RecipeLine& layer, const Placing& outer, RecipeDice& dice, Wave& wave) const {
    const std::vector<float> notes = layer.numbers("notes", {0});
    // `repeat` counts rounds of the whole tune: repeat=2 with notes=0,4,7 makes six sounds. Zero
    // or less makes none.
    const int count = layer.integer("repeat", 1) * static_cast<int>(notes.size());
    float time = layer.number("at", 0);
    float gap = layer.number("every", 0.08f);
    float gain = outer.gain * layer.number("gain", 1);
    for (int index = 0; index < count; ++index) {
        Placing placing{bentBy(layer, outer.bend), outer.start, gain, outer.depth};
        // Divided by the outer speed only: the layer's own `speed` shortens its sound but leaves
        // the spacing alone. Under an outer speed of 2, at=0.4 starts 0.2 seconds in.
        placing.start += (time + dice.between(0, layer.number("jitter", 0))) / outer.bend.speed;
        // Both this draw and the one for jitter happen even when their reach is 0, so adding
        // either option leaves later random numbers as they were.
        placing.bend.semitones += notes[static_cast<size_t>(index) % notes.size()] +
                                  layer.number("step", 0) * static_cast<float>(index) +
                                  dice.around(layer.number("scatter", 0));
        mixOnce(layer, placing, dice, wave);
        time += gap;
        // With every=0.08 and hasten=2 the gaps are 0.08, 0.04, 0.02, so the sounds start at 0,
        // 0.08, 0.12 and 0.14.
        gap /= layer.number("hasten", 1);
        gain *= layer.number("fade", 1);
    }
}

void EffectBook::mixOnce(const RecipeLine& layer, const Placing& placing, RecipeDice& dice, Wave& wave) const {
    std::vector<float> sounding;
    if (layer.verb() == "tone")
        sounding = makeTone(layer, placing.bend);
    else if (layer.verb() == "noise")
        sounding = makeNoise(layer, placing.bend, dice);
    else if (layer.verb() == "call")
        sounding = makeCall(layer, placing.bend, dice);
    else if (layer.verb() == "use" && layer.words().size() == 1)
        return mixUsed(layer, layer.words().front(), placing, dice, wave);
    else
        return layer.fail("a layer is 'tone', 'noise', 'call' or 'use NAME'");

    const size_t start = framesIn(placing.start);
    // The wave grows with silence where needed and is never cut here: 100 frames plus 50 starting
    // at 80 become 130, the overlap being summed.
    wave.samples.resize(std::max(wave.samples.size(), start + sounding.size()));
    for (size_t frame = 0; frame < sounding.size(); ++frame)
        wave.samples[start + frame] += sounding[frame] * placing.gain;
}

}  // namespace tide::bake

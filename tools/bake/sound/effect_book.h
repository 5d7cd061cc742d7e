#pragma once

#include "bake/sound/generators.h"
#include "bake/sound/wave.h"

namespace tide::bake {

/// The recipes of content/sound/*.sfx, and the synthesiser that follows them.
class EffectBook {
public:
    /// A `sound` line and its indented layers.
    struct Recipe {
        RecipeLine head;
        std::vector<RecipeLine> layers;

        bool isLoop() const { return head.has("loop"); }
    };

    explicit EffectBook(const std::vector<RecipeLine>& lines);

    /// The recipe of that name, or else the first with a pattern (`name_*`) that fits it; null when there is none.
    const Recipe* find(std::string_view name) const;
    /// The recipe as it sounds for this cue, before mastering. The cues of one recipe differ by its `vary`.
    Wave render(const Recipe& recipe, std::string_view cue) const;

private:
    /// Where and how a layer is mixed in.
    struct Placing {
        Bend bend;
        float start = 0;
        float gain = 1;
        int depth = 0;
    };

    void mixRecipe(const Recipe& recipe, Placing placing, RecipeDice& dice, Wave& wave) const;
    void mixUsed(const RecipeLine& user, const std::string& name, Placing placing, RecipeDice& dice, Wave& wave) const;
    void mixLayer(const RecipeLine& layer, const Placing& outer, RecipeDice& dice, Wave& wave) const;
    void mixOnce(const RecipeLine& layer, const Placing& placing, RecipeDice& dice, Wave& wave) const;

    std::vector<Recipe> _recipes;
};

}  // namespace tide::bake

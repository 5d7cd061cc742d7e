#pragma once

#include <span>

#include "bake/recipe_text.h"

namespace tide::bake {

/// How a layer is bent by the recipes that use it.
struct Bend {
    float semitones = 0;
    /// 2 plays it in half the time, at the same pitch.
    float speed = 1;
};

/// The value a share (0..1) of the way along a list of points.
float along(std::span<const float> points, float share);
float pitchRatio(float semitones);

// Each makes one sounding of a recipe's layer, with peaks of about 1.
std::vector<float> makeTone(const RecipeLine& layer, Bend bend);
std::vector<float> makeNoise(const RecipeLine& layer, Bend bend, RecipeDice& dice);
std::vector<float> makeCall(const RecipeLine& layer, Bend bend, RecipeDice& dice);

}  // namespace tide::bake

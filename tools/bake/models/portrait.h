#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"

namespace tide::bake {

struct PortraitView {
    int width = 256;
    int height = 256;
    /// The camera's Euler angles. The default shows a model's side with its nose (+z) to the left; (90, 0, 0) is the
    /// view from above, as in play.
    Vec3 angles{0, 90, 0};
    float margin = 0.05f;  ///< Of the picture, on each side.
    std::string clip{};    ///< Poses the model at `time` seconds into this clip; empty for the rest pose.
    float time = 0;
};

/// Draws a model with the game's own renderer, lit, smooth and filling the picture, on a clear background. For steps
/// with the option `mainThread`. Nothing, with a problem, for a bad model or on a machine without OpenGL ES.
std::optional<Bitmap> takePortrait(ByteView glb, const PortraitView& view = {});

}  // namespace tide::bake

/*
 * Turns a material's preset number into blend, depth and clipping properties by copying one table
 * row onto it, and switches its optimized texture mode through a keyword and a vector component.
 */
#include "player_data/custom_render_pipeline_utilities.h"

#include "engine/render/material.h"

namespace tide::CustomRenderPipelineUtilities {
namespace {

constexpr std::array PresetProperties{"_Blend",     "_SrcBlend",  "_DstBlend", "_ZWrite", "_ZTest",
                                      "_AlphaMask", "_AlphaClip", "_Cutoff",   "_Surface"};
using Preset = std::array<int, PresetProperties.size()>;

// Marks a property that a preset does not write, so the material's own value stays, such as the
// cutoff of a cut out material.
constexpr int Keep = -1;
// Blend factors and depth tests.
constexpr int Zero = 0;
constexpr int One = 1;
constexpr int SrcAlpha = 5;
constexpr int OneMinusSrcAlpha = 10;
constexpr int LessOrEqual = 4;
constexpr int Always = 8;

// The row's position is the preset number, and its columns follow PresetProperties; reorder both
// together.
constexpr std::array Presets{
    Preset{Keep, One, Zero, 1, LessOrEqual, 0, 0, 0, 0},                      // Opaque.
    Preset{0, SrcAlpha, OneMinusSrcAlpha, 1, LessOrEqual, 1, 1, Keep, Keep},  // Cut out.
    Preset{0, SrcAlpha, OneMinusSrcAlpha, 0, LessOrEqual, 0, 0, 0, 1},        // Translucent.
    Preset{0, SrcAlpha, OneMinusSrcAlpha, 1, LessOrEqual, 0, 0, 0, 1},        // Translucent, and hides what is behind.
    Preset{1, One, OneMinusSrcAlpha, 0, Always, 0, 0, 0, 1},                  // Premultiplied, over everything.
};

}  // namespace

Material& setMaterialFromDefinition(Material& material) {
    // A negative number becomes a huge size_t, so the one bound check below rejects it too.
    const auto preset = static_cast<size_t>(material.getInt("_ShaderPreset"));
    if (preset >= Presets.size())
        return material;
    for (size_t i = 0; i < PresetProperties.size(); ++i) {
        if (Presets[preset][i] != Keep)
            material.setInt(PresetProperties[i], Presets[preset][i]);
    }
    return material;
}

void enableOptimizedTexture(Material& material, bool enable) {
    // Read first so that x, y and z survive; just w changes, in step with the keyword.
    Vec4 fog = material.getVector("_FogClippingDir");
    fog.w = enable ? 2.0f : 1.0f;
    material.setVector("_FogClippingDir", fog);
    material.setKeyword("_OPT_TEX", enable);
}

}  // namespace tide::CustomRenderPipelineUtilities

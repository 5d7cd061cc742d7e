#pragma once

namespace tide {
class Material;
}

/// Sets up a material's render state from the few numbers that its author gave.
namespace tide::CustomRenderPipelineUtilities {

/// Applies the preset, 0 to 4, that the material's "_ShaderPreset" names; any other leaves it alone.
Material& setMaterialFromDefinition(Material& material);
void enableOptimizedTexture(Material& material, bool enable);

}  // namespace tide::CustomRenderPipelineUtilities

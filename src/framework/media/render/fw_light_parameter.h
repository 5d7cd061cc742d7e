#pragma once

#include "engine/assets/assets.h"
#include "engine/render/light.h"
#include "framework/media/render/fw_culling_mask.h"

namespace tide {

/// The settings of one light, for FwLight::setupLight.
class FwLightParameter final : public Asset {
public:
    LightType lightType = LightType::Directional;
    float lightIntensity = 1;
    float bounceLightIntensity = 1;
    Vec3 lightPosition{0};
    Quat lightRotation = NoRotation;
    Color lightColor;
    Ref<Texture> cookieTexture;
    float cookieSize = 10;
    Vec3 lightMovingSpeed{0};

    /// Everything but the moving speed.
    void setup(LightType type, float intensity, float bounceIntensity, Vec3 position, Quat rotation, const Color& color,
               Ref<Texture> cookie, float sizeOfCookie, int32_t cullingMask);

    // The lit layers in both forms of mask (see FwLayer); setting one sets the other.
    void setCullingMask(int32_t mask) { _layers.setLayerMask(mask); }
    void setCullingEnumMask(int32_t enumMask) { _layers.setEnumMask(enumMask); }
    int32_t getCullingMask() const { return _layers.layerMask(); }
    int32_t getCullingEnumMask() const { return _layers.enumMask(); }

    void describe(Fields& fields) override;

private:
    FwCullingMask _layers;
};

/// Sky, fog and ambient light, which can be copied from the engine's settings and back.
class FwEnvLightParameter final : public Asset {
public:
    FwEnvLightParameter();

    const RenderSettings& getSettings() const { return _settings; }

    /// Copies the engine's settings, the first time only.
    void initialize();
    void setupByRenderSettings();
    void applyToRenderSettings(bool isSkyBoxApply) const;

    void describe(Fields& fields) override;

private:
    RenderSettings _settings;
    bool _isInitialized = false;
};

}  // namespace tide

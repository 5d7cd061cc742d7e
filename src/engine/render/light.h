#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace tide {

class Material;
class Texture;

TIDE_ENUM(LightType, int, Spot, Directional, Point, Area);
TIDE_ENUM(LightShadows, int, None, Hard, Soft);
TIDE_ENUM(FogMode, int, Linear = 1, Exponential = 2, ExponentialSquared = 3);
TIDE_ENUM(AmbientMode, int, Skybox = 0, Trilight = 1, Flat = 3, Custom = 4);

/// Lights the layers of its culling mask: along its forward axis if directional, else from where it stands.
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    int32_t cullingMask = -1;
    // Kept for the game to read back; the renderer draws none of them.
    float bounceIntensity = 1;
    LightShadows shadows = LightShadows::None;
    Ref<Texture> cookie;
    float cookieSize = 10;

    /// A model is lit by one light: the strongest enabled one that has its layer. Null when there is none.
    static const Light* strongestOn(int layer);
    /// The unit vector from a point towards the light.
    Vec3 directionFrom(const Vec3& point) const;

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
};

/// The surroundings of the whole scene, reached through `global<RenderSettings>()`.
struct RenderSettings {
    AmbientMode ambientMode = AmbientMode::Trilight;  ///< Flat uses the sky colour alone.
    float ambientIntensity = 1;
    Color ambientSkyColor{0.54f, 0.56f, 0.58f, 1};
    Color ambientEquatorColor{0.54f, 0.57f, 0.61f, 1};
    Color ambientGroundColor{0.46f, 0.52f, 0.6f, 1};

    // Kept for the game to read back; the renderer draws neither sky nor fog.
    Ref<Material> skybox;
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.1f;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
};

}  // namespace tide

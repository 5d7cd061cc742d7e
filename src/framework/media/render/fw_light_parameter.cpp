/*
 * Fills, stores and hands on the settings of lights and of a scene's environment. A light
 * parameter is plain data that FwLight::setupLight reads. An environment parameter wraps a whole
 * RenderSettings, which it copies from the engine's global one and can write back.
 */
#include "framework/media/render/fw_light_parameter.h"

#include "engine/core/global.h"
#include "engine/render/material.h"

namespace tide {

TIDE_TYPE(FwLightParameter);
TIDE_TYPE(FwEnvLightParameter);

void FwLightParameter::setup(LightType type, float intensity, float bounceIntensity, Vec3 position, Quat rotation,
                             const Color& color, Ref<Texture> cookie, float sizeOfCookie, int32_t cullingMask) {
    lightType = type;
    lightIntensity = intensity;
    bounceLightIntensity = bounceIntensity;
    lightPosition = position;
    lightRotation = rotation;
    lightColor = color;
    cookieTexture = cookie;
    cookieSize = sizeOfCookie;
    // Goes through the setter so that the enum form of the mask changes with it.
    setCullingMask(cullingMask);
}

void FwLightParameter::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_lightType", lightType)("_lightIntensity", lightIntensity)("_bounceLightIntensity", bounceLightIntensity);
    fields("_lightPosition", lightPosition)("_lightRotation", lightRotation)("_lightColor", lightColor);
    fields("_cookieTexture", cookieTexture)("_cookieSize", cookieSize)("_lightMovingSpeed", lightMovingSpeed);
    _layers.describe(fields);
}

FwEnvLightParameter::FwEnvLightParameter() {
    constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
    _settings.ambientMode = AmbientMode::Skybox;
    _settings.ambientSkyColor = _settings.ambientEquatorColor = _settings.ambientGroundColor = Grey;
}

void FwEnvLightParameter::initialize() {
    // The exchange sets the flag and returns its former value, so the first call copies and the
    // second does not. The flag is a described field, so an asset that carries it as true keeps
    // its own settings.
    if (!std::exchange(_isInitialized, true))
        setupByRenderSettings();
}

void FwEnvLightParameter::setupByRenderSettings() {
    // Leaves _isInitialized alone, so a first initialize after this copies again.
    _settings = global<RenderSettings>();
}

void FwEnvLightParameter::applyToRenderSettings(bool isSkyBoxApply) const {
    RenderSettings& current = global<RenderSettings>();
    // Taken before the assignment below, which replaces the whole struct including its skybox; the
    // engine's current one would be lost otherwise.
    const Ref<Material> skybox = isSkyBoxApply ? _settings.skybox : current.skybox;
    current = _settings;
    current.skybox = skybox;
}

void FwEnvLightParameter::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_skyboxMaterial", _settings.skybox)("_isFog", _settings.fog)("_fogMode", _settings.fogMode);
    fields("_fogColor", _settings.fogColor)("_fogDensity", _settings.fogDensity);
    fields("_fogStartDistance", _settings.fogStartDistance)("_fogEndDistance", _settings.fogEndDistance);
    fields("_ambientMode", _settings.ambientMode)("_ambientIntensity", _settings.ambientIntensity);
    fields("_ambientSkyColor", _settings.ambientSkyColor)("_ambientEquatorColor", _settings.ambientEquatorColor);
    fields("_ambientGroundColor", _settings.ambientGroundColor)("_isInitialized", _isInitialized);
}

}  // namespace tide

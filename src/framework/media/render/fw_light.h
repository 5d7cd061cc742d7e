/*
 * Wraps an engine light in a script, so that callers can read and change it without holding the
 * engine component. Colour, intensity, cookie and the like pass straight through to that
 * component, rotation goes to the script's object, and the moving speed is kept here. The light is
 * looked up on awake, and updates then add the speed to the object's position.
 */
#pragma once

#include "engine/render/light.h"
#include "framework/script/fw_script_base.h"

namespace tide {

class FwLightParameter;

/// The framework's hold on the light of its object, which it can also move a little every frame.
class FwLight final : public FwScriptBase {
public:
    // This and the other accessors that go through _light need processAwake to have found a Light
    // on the object.
    void setLightType(LightType type) { _light->type = type; }
    LightType getLightType() const { return _light->type; }
    void setLightColor(const Color& color) { _light->color = color; }
    Color getLightColor() const { return _light->color; }
    void setLightIntensity(float intensity) { _light->intensity = intensity; }
    float getLightIntensity() const { return _light->intensity; }
    void setBounceLightIntensity(float intensity) { _light->bounceIntensity = intensity; }
    float getBounceLightIntensity() const { return _light->bounceIntensity; }
    void setLightShadowType(LightShadows shadows) { _light->shadows = shadows; }
    LightShadows getLightShadowType() const { return _light->shadows; }
    void setLightCookieTexture(Ref<Texture> texture) { _light->cookie = texture; }
    Ref<Texture> getCookieTexture() const { return _light->cookie; }
    void setLightCookieSize(float size) { _light->cookieSize = size; }
    float getCookieSize() const { return _light->cookieSize; }
    void setCullingMask(int32_t layerMask) { _light->cullingMask = layerMask; }
    int32_t getCullingMask() const { return _light->cullingMask; }

    // In the world.
    void setLightRotation(Quat rotation) { setRotation(rotation); }
    void setLightRotationByEuler(float x, float y, float z) { setRotationByEuler(x, y, z); }
    Quat getLightRotation() const { return getRotation(); }
    /// Per frame, not per second.
    void setLightMovingSpeed(Vec3 speed) { _lightMovingSpeed = speed; }
    Vec3 getLightMovingSpeed() const { return _lightMovingSpeed; }

    // Overwrites the moving speed too, so a parameter left at its default stops a moving light.
    void setupLight(const FwLightParameter& param);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    Vec3 _lightMovingSpeed{0};
    // Empty until processAwake; setupLight returns early while it is.
    Ref<Light> _light;
};

/// Marks an object as part of a scene's environment lighting.
class FwEnvLight final : public FwScriptBase {};

}  // namespace tide

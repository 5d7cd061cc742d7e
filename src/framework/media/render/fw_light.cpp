/*
 * Finds the engine light beside the script on awake, copies a parameter's settings into it on
 * request and shifts the object in each update.
 */
#include "framework/media/render/fw_light.h"

#include "framework/media/render/fw_light_parameter.h"

namespace tide {

TIDE_TYPE(FwLight);
TIDE_TYPE(FwEnvLight);

// Does nothing until processAwake has found a light. The shadow type is not among the settings and
// keeps its value.
void FwLight::setupLight(const FwLightParameter& param) {
    if (!_light)
        return;
    setPosition(param.lightPosition);
    setLightRotation(param.lightRotation);
    setLightType(param.lightType);
    setLightColor(param.lightColor);
    setLightIntensity(param.lightIntensity);
    setBounceLightIntensity(param.bounceLightIntensity);
    setLightCookieTexture(param.cookieTexture);
    setLightCookieSize(param.cookieSize);
    setCullingMask(param.getCullingMask());
    setLightMovingSpeed(param.lightMovingSpeed);
}

void FwLight::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields("_lightMovingSpeed", _lightMovingSpeed);
}

void FwLight::processAwake() {
    FwScriptBase::processAwake();
    _light = getComponent<Light>();
}

void FwLight::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void FwLight::processUpdate() {
    // The step is not scaled by time: a speed of 0.1 on x adds up to 6 units in 60 updates.
    addLocalPosition(_lightMovingSpeed);
}

}  // namespace tide

/*
 * Chooses the one light that a layer is lit by, from a list that lights join when enabled and
 * leave when disabled.
 */
#include "engine/render/light.h"

#include "engine/render/enabled_list.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tide {

TIDE_TYPE(Light);

const Light* Light::strongestOn(int layer) {
    const Light* strongest = nullptr;
    for (const Light* light : EnabledList<Light>::all()) {
        // Bit `layer` of the mask decides, so a mask of 5 reaches layers 0 and 2, and -1 reaches
        // layers 0 to 31.
        const bool reaches = (uint32_t(light->cullingMask) >> layer & 1) != 0;
        // Of equally strong lights, the first in the list stays.
        if (reaches && (!strongest || light->intensity > strongest->intensity))
            strongest = light;
    }
    return strongest;
}

Vec3 Light::directionFrom(const Vec3& point) const {
    // Directional light comes from against its forward axis, the same for every point.
    if (type == LightType::Directional)
        return object().getRotation() * -AxisForward;
    return normalized(object().getPosition() - point);
}

void Light::describe(Fields& fields) {
    Component::describe(fields);
    fields("lightType", type)("color", color)("intensity", intensity)("cullingMask", cullingMask);
    fields("bounceIntensity", bounceIntensity)("shadows", shadows)("cookie", cookie)("cookieSize", cookieSize);
}

void Light::onEnable() {
    EnabledList<Light>::add(*this);
}

void Light::onDisable() {
    EnabledList<Light>::remove(*this);
}

}  // namespace tide

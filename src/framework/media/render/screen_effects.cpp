/*
 * Lists the settings of both effects by name for a Fields object, after the fields of the base
 * class. What is handed over is each parameter's override member, whereas IsActive() reads
 * value().
 */
#include "framework/media/render/screen_effects.h"

namespace tide {

TIDE_TYPE(CustomFlare);
TIDE_TYPE(CustomVignette);

void CustomFlare::describe(Fields& fields) {
    VolumeComponent::describe(fields);
    fields("flareLightSourceDirection", flareLightSourceDirection.override);
    fields("flareReferenceVector", flareReferenceVector.override)("flareOffset", flareOffset.override);
    fields("flareOutscale", flareOutscale.override)("flareIntensity", flareIntensity.override);
    fields("flareThreshold", flareThreshold.override)("flareStretch", flareStretch.override);
    fields("flareBlaze", flareBlaze.override);
}

void CustomVignette::describe(Fields& fields) {
    VolumeComponent::describe(fields);
    // The names repeat the member names, so a setting added to the class needs its own entry here
    // to be described.
    fields("color", color.override)("alpha", alpha.override)("center", center.override);
    fields("intensity", intensity.override)("intensityScale", intensityScale.override);
    fields("hardness", hardness.override)("hardnessScale", hardnessScale.override)("rounded", rounded.override);
}

}  // namespace tide

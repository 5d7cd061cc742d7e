/*
 * Copies a camera's set-up into the asset's fields and lists those fields by name.
 */
#include "framework/media/render/fw_camera_parameter.h"

namespace tide {

TIDE_TYPE(FwCameraParameter);

void FwCameraParameter::setup(Vec3 position, Quat rotation, bool isOrthographic, float size, float fov, float nearClip,
                              float farClip, const Rect& viewport, Ref<VolumeProfile> profile) {
    cameraPosition = position;
    cameraRotation = rotation;
    orthographic = isOrthographic;
    orthographicSize = size;
    fieldOfView = fov;
    nearClipPlane = nearClip;
    farClipPlane = farClip;
    viewportRect = viewport;
    postProcessProfile = profile;
}

void FwCameraParameter::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_cameraPosition", cameraPosition)("_cameraRotation", cameraRotation);
    fields("_orthographic", orthographic)("_orthographicSize", orthographicSize)("_fieldOfView", fieldOfView);
    fields("_nearClipPlane", nearClipPlane)("_farClipPlane", farClipPlane)("_viewportRect", viewportRect);
    fields("_postProcessProfile", postProcessProfile);
    // The mask adds its own field beside the others, and only in the layer form, since the enum
    // form is worked out from it on request.
    _layers.describe(fields);
}

}  // namespace tide

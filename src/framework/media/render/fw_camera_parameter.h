#pragma once

#include "engine/render/post_process_volume.h"
#include "framework/media/render/fw_culling_mask.h"

namespace tide {

/// A camera's whole set-up: authored, or taken from a camera to be put back later.
class FwCameraParameter final : public Asset {
public:
    Vec3 cameraPosition{0};  ///< Local, like the rotation.
    Quat cameraRotation = NoRotation;
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 40;
    float nearClipPlane = 0.2f;
    float farClipPlane = 1000;
    Rect viewportRect;
    Ref<VolumeProfile> postProcessProfile;

    /// Everything but the masks.
    void setup(Vec3 position, Quat rotation, bool isOrthographic, float size, float fov, float nearClip, float farClip,
               const Rect& viewport, Ref<VolumeProfile> profile);

    // The layers seen, in both forms of mask (see FwLayer); setting one sets the other.
    void setCameraCullingMask(int32_t mask) { _layers.setLayerMask(mask); }
    void setCameraCullingEnumMask(int32_t enumMask) { _layers.setEnumMask(enumMask); }
    int32_t getCameraCullingMask() const { return _layers.layerMask(); }
    int32_t getCameraCullingEnumMask() const { return _layers.enumMask(); }

    void describe(Fields& fields) override;

private:
    FwCullingMask _layers;
};

}  // namespace tide

/*
 * Declares the parameters of two post-processing effects together with their defaults. Both start
 * with an intensity of 0, and IsActive() asks for more than 0, so neither effect is active until a
 * profile raises it.
 */
#pragma once

#include "engine/render/post_process_volume.h"

namespace tide {

/// The settings of a lens flare, as a volume profile carries them.
class CustomFlare final : public VolumeComponent {
public:
    VolumeParameter<Vec3> flareLightSourceDirection{{10, -3, 0}};
    VolumeParameter<Vec3> flareReferenceVector{AxisForward};
    VolumeParameter<Vec2> flareOffset{Vec2(0)};
    ClampedVolumeParameter flareOutscale{{0.01f}, 0, 0.2f};
    VolumeParameter<float> flareIntensity{0};
    VolumeParameter<float> flareThreshold{0.9f};
    VolumeParameter<float> flareStretch{1};
    VolumeParameter<bool> flareBlaze{true};

    // Intensity alone decides; the threshold and the other settings have no say.
    bool IsActive() const { return flareIntensity.value() > 0; }
    bool IsTileCompatible() const { return true; }

    void describe(Fields& fields) override;
};

/// The settings of a vignette, as a volume profile carries them.
class CustomVignette final : public VolumeComponent {
public:
    VolumeParameter<Color> color{{0, 0, 0, 1}};
    ClampedVolumeParameter alpha{{1}, 0, 1};
    VolumeParameter<Vec2> center{Vec2(0.5f)};
    ClampedVolumeParameter intensity{{0}, 0, 1};
    VolumeParameter<float> intensityScale{1};
    // The lower limit is 0.1, while alpha and intensity may go down to 0.
    ClampedVolumeParameter hardness{{0.2f}, 0.1f, 1};
    VolumeParameter<float> hardnessScale{1};
    VolumeParameter<bool> rounded{false};

    // The scale and alpha are not consulted: an intensity of 0.5 with alpha 0 still counts as
    // active.
    bool IsActive() const { return intensity.value() > 0; }
    bool IsTileCompatible() const { return true; }

    void describe(Fields& fields) override;
};

}  // namespace tide

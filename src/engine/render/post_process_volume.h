#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace tide {

/// One setting of a screen effect. It keeps its initial value until a profile overrides it.
template <class T>
struct VolumeParameter {
    T initial;
    std::optional<T> override{};

    bool isOverridden() const { return override.has_value(); }
    T value() const { return override.value_or(initial); }
};

/// The same, for a number with limits.
struct ClampedVolumeParameter : VolumeParameter<float> {
    float min = 0;
    float max = 1;

    float value() const { return std::clamp(VolumeParameter::value(), min, max); }
};

/// The settings of one screen effect.
class VolumeComponent : public Asset {};

/// A set of screen effects.
class VolumeProfile final : public Asset {
public:
    std::vector<Ref<VolumeComponent>> components;

    template <class T>
    Ref<T> get() const {
        for (const Ref<VolumeComponent>& component : components)
            if (const Ref<T> match = component.template as<T>())
                return match;
        return nullptr;
    }

    void describe(Fields& fields) override;
};

/// Carries a profile to a camera. It holds settings only: the renderer draws no screen effects.
class PostProcessVolume final : public Component {
public:
    bool isGlobal = true;
    Ref<VolumeProfile> profile;

    void describe(Fields& fields) override;
};

}  // namespace tide

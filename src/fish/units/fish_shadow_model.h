#pragma once

#include "fish/model/fish_model.h"

namespace tide {

/// The dark silhouette of a fish: the body in which a fish swims before it bites, and the shoal's fish.
class FishShadowModel final : public FishModel {
public:
    /// The mascot's silhouettes, which carry its face.
    bool isLumottoModel() const override;
};

}  // namespace tide

#pragma once

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace tide {

/// The outline and the shadow of a text. Lengths are in em, so one material suits every size.
class TextMaterial final : public Asset {
public:
    Color outline = Color::rgb(0x0b2550);
    float outlineWidth = 0;  ///< 0.22 at most.
    Color shadow{0, 0, 0, 0};
    Vec2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0.03f;

    void describe(Fields& fields) override;
};

}  // namespace tide

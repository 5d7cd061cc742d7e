#pragma once

#include "engine/render/renderer.h"

namespace tide {

/// Draws a polyline as a smooth-edged ribbon that faces the camera, with its first material or in plain colour.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.03f;  ///< In world units.
    float endWidth = 0.03f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    std::optional<Bounds> bounds() const override;
    void draw(Painter& painter) override;
    void describe(Fields& fields) override;

private:
    std::vector<Vec3> worldPositions() const;
};

}  // namespace tide

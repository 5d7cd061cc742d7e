#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/ui/color_gradient.h"

namespace tide {

class GraphicBrush;

/// What a UI rectangle shows: the base of images and texts. An object has one at most.
class Graphic : public Component {
public:
    Color color;
    std::optional<ColorGradient> gradient;  ///< Multiplies the colour; on a text, character by character.
    BlendMode blend = BlendMode::Alpha;
    bool raycastTarget = true;  ///< Whether touches stop here.

    void setAlpha(float alpha) { color.a = alpha; }
    /// The object's rectangle in its own space; empty when it has none.
    Rect getRect() const;

    void describe(Fields& fields) override;

protected:
    friend class GraphicBrush;

    virtual void paint(GraphicBrush& brush) = 0;
    /// The colour at a point of the rectangle, given in the object's own space.
    Color colorAt(Vec2 point, const Rect& rect) const;
};

/// Takes the quads of graphics, each in its own space, and hands them to a painter faded and clipped.
class GraphicBrush {
public:
    using Quad = std::array<BatchVertex, 4>;

    GraphicBrush(Painter& painter, bool testsDepth);

    void paint(Graphic& graphic, float alpha, const std::optional<Rect>& clip);

    // For the graphic that is being painted.
    void setTexture(const Texture* texture, const Material* material = nullptr, bool isDistanceField = false);
    /// No texture: the glow's fall-off from the middle of the UV square (BatchState::isGlowFalloff).
    void setGlowFalloff();
    BatchVertex vertex(Vec2 position, Vec2 uv, Color color) const;
    void add(const Quad& quad) { _vertices.insert(_vertices.end(), quad.begin(), quad.end()); }
    /// How many pixels of the screen a rectangle of the graphic's own space spans along its width and its height.
    Vec2 pixelsAlong(const Rect& rect) const;

private:
    void flush();

    Painter& _painter;
    BatchState _state;
    Mat4 _localToWorld{1};
    float _alpha = 1;
    std::vector<BatchVertex> _vertices;
};

/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> cornersOf(const Rect& rect);

}  // namespace tide

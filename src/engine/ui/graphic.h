#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/ui/color_gradient.h"

namespace tide {

class GraphicBrush;

/// What a graphic's quads are made from, written down value by value and compared as it is written with what was
/// written the frame before.
class GraphicLooks {
public:
    /// Starts writing over what was written before.
    void begin() {
        _at = 0;
        _isSame = _isWhole;
        _isWhole = true;
    }
    template <class T>
    requires std::is_trivially_copyable_v<T> GraphicLooks& operator<<(const T& value) {
        if (_at + sizeof(T) > _bytes.size()) {
            _isWhole = false;
            return *this;
        }
        std::byte* at = _bytes.data() + _at;
        if (!_isSame || _at + sizeof(T) > _size || std::memcmp(at, &value, sizeof(T)) != 0) {
            _isSame = false;
            std::memcpy(at, &value, sizeof(T));
        }
        _at += sizeof(T);
        return *this;
    }
    /// Written whole, with a value or without, so that no padding comes into the comparison.
    template <class T>
    GraphicLooks& operator<<(const std::optional<T>& value) {
        return *this << value.has_value() << value.value_or(T{});
    }
    /// Whether what was written since `begin` is what was written before it, whole.
    bool end() {
        const bool isSame = _isSame && _isWhole && _at == _size;
        _size = _at;
        return isSame;
    }
    /// Makes the next comparison fail.
    void forget() { _isWhole = false; }

private:
    /// Room for the most that any graphic writes.
    std::array<std::byte, 448> _bytes;
    size_t _size = 0;
    size_t _at = 0;
    bool _isSame = false;
    bool _isWhole = false;  ///< What was written last fitted.
};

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
    /// Writes what `paint` makes its quads from, beyond the rectangle, the colour, the place on the screen and what the
    /// canvas does to it: while all of it stays the same, the quads of the last frame are handed on again. False where
    /// the quads are made anew each time.
    virtual bool writeLooks(GraphicLooks& looks) const = 0;
    /// The colour at a point of the rectangle, given in the object's own space.
    Color colorAt(Vec2 point, const Rect& rect) const;

private:
    /// The quads painted last, in the calls that handed them on, and what they were made from.
    struct Kept {
        GraphicLooks looks;
        std::vector<BatchVertex> vertices;
        std::vector<std::pair<BatchState, uint32_t>> calls;  ///< Each call's state and the vertices that it took.
    };
    Kept _kept;
};

/// Takes the quads of graphics, each in its own space, and hands them to a painter faded and clipped. A graphic whose
/// looks, place and view have not changed since it was last painted hands on the quads that it made then.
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
    void add(const Quad& quad) { _vertices->insert(_vertices->end(), quad.begin(), quad.end()); }
    /// How many pixels of the screen a rectangle of the graphic's own space spans along its width and its height.
    Vec2 pixelsAlong(const Rect& rect) const;

private:
    void flush();
    /// Hands the kept quads of a graphic on to the painter, call by call.
    void handOn(const Graphic& graphic);

    Painter& _painter;
    BatchState _state;
    Mat4 _localToWorld{1};
    Mat4 _viewProjection{1};
    Rect _viewPixels;
    float _alpha = 1;
    std::vector<BatchVertex>* _vertices = nullptr;  ///< The kept vertices of the graphic being painted.
    size_t _flushed = 0;                            ///< Of those, the ones handed on already.
    Graphic::Kept* _kept = nullptr;
};

/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> cornersOf(const Rect& rect);

}  // namespace tide

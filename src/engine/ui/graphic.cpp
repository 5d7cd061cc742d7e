/*
 * Turns a graphic into runs of vertices and hands them to a painter, reusing those of the last
 * painting while nothing that shaped them has changed. `GraphicBrush::paint` compares the
 * graphic's looks; if they differ, the graphic paints itself through the brush, and `flush`
 * records the new vertices as calls, each with its drawing state. `handOn` then draws the kept
 * calls, whether old or new.
 */
#include "engine/ui/graphic.h"

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"

namespace tide {

Rect Graphic::getRect() const {
    return object().rect() ? object().rect()->getRect() : Rect{};
}

void Graphic::describe(Fields& fields) {
    Component::describe(fields);
    fields("color", color)("alpha", color.a)("gradient", gradient)("blend", blend)("raycastTarget", raycastTarget);
}

Color Graphic::colorAt(Vec2 point, const Rect& rect) const {
    // The gradient runs over the rectangle from 0 to 1 on both axes: in one that starts at x 10
    // and is 40 wide, x 30 is read at 0.5.
    return gradient ? color * gradient->at((point - rect.min()) / rect.size()) : color;
}

GraphicBrush::GraphicBrush(Painter& painter, bool testsDepth)
    : _painter(painter),
      _viewProjection(painter.camera().projection() * painter.camera().worldToView()),
      _viewPixels(painter.camera().pixelRect()) {
    _state.testsDepth = testsDepth;
}

void GraphicBrush::paint(Graphic& graphic, float alpha, const std::optional<Rect>& clip) {
    if (graphic.color.a <= 0)
        return;
    _state = {.blend = graphic.blend, .testsDepth = _state.testsDepth, .clip = clip};
    _localToWorld = graphic.object().localToWorld();
    _alpha = alpha;

    // The quads are made from the graphic's looks, its place and the view; the painter reads the rest (a material's
    // values, a picture's pixels) as it draws them.
    Graphic::Kept& kept = graphic._kept;
    GraphicLooks& looks = kept.looks;
    looks.begin();
    // The view is among the looks because `pixelsAlong` lets a graphic shape its quads by their
    // size on the screen, which changes with the camera.
    looks << graphic.getRect() << graphic.color << graphic.gradient << graphic.blend << alpha << clip
          << _state.testsDepth << _localToWorld << _viewProjection << _viewPixels;
    const bool isKeepable = graphic.writeLooks(looks);
    if (looks.end() && isKeepable) {
        handOn(graphic);
        return;
    }
    if (!isKeepable)
        looks.forget();
    kept.vertices.clear();
    kept.calls.clear();
    _kept = &kept;
    _vertices = &kept.vertices;
    _flushed = 0;
    graphic.paint(*this);
    // Closes the last run. Without it, the vertices added since the last flush would belong to no
    // call and would not be drawn.
    flush();
    _kept = nullptr;
    _vertices = nullptr;
    handOn(graphic);
}

void GraphicBrush::handOn(const Graphic& graphic) {
    const Graphic::Kept& kept = graphic._kept;
    size_t first = 0;
    for (const auto& [state, count] : kept.calls) {
        // Calls hold counts rather than offsets, so they must be walked in order: counts of 4 and
        // 8 stand for the vertices 0 to 3 and 4 to 11.
        _painter.drawQuads(state, std::span(kept.vertices).subspan(first, count));
        first += count;
    }
}

void GraphicBrush::setTexture(const Texture* texture, const Material* material, bool isDistanceField) {
    if (texture != _state.texture || material != _state.material || isDistanceField != _state.isDistanceField ||
        _state.isGlowFalloff)
        flush();
    _state.texture = texture;
    _state.material = material;
    _state.isDistanceField = isDistanceField;
    _state.isGlowFalloff = false;
}

void GraphicBrush::setGlowFalloff() {
    setTexture(nullptr);
    _state.isGlowFalloff = true;
}

BatchVertex GraphicBrush::vertex(Vec2 position, Vec2 uv, Color color) const {
    return {_localToWorld * Vec4(position, 0, 1), uv, toRgba8(color.withAlpha(color.a * _alpha))};
}

Vec2 GraphicBrush::pixelsAlong(const Rect& rect) const {
    const Camera& camera = _painter.camera();
    const auto pixel = [&](Vec2 corner) {
        return Vec2(camera.worldToScreenPoint(Vec3(_localToWorld * Vec4(corner, 0, 1))));
    };
    // Two edges are measured from this corner after projection, so the graphic's rotation and
    // scale and the camera's perspective all count.
    const Vec2 origin = pixel(rect.min());
    return {glm::length(pixel({rect.max().x, rect.y}) - origin), glm::length(pixel({rect.x, rect.max().y}) - origin)};
}

void GraphicBrush::flush() {
    if (_vertices->size() > _flushed)
        _kept->calls.emplace_back(_state, uint32_t(_vertices->size() - _flushed));
    _flushed = _vertices->size();
}

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.min(), Vec2(rect.x, rect.max().y), rect.max(), Vec2(rect.max().x, rect.y)};
}

}  // namespace tide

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
    return gradient ? color * gradient->at((point - rect.min()) / rect.size()) : color;
}

GraphicBrush::GraphicBrush(Painter& painter, bool testsDepth) : _painter(painter) {
    _state.testsDepth = testsDepth;
}

void GraphicBrush::paint(Graphic& graphic, float alpha, const std::optional<Rect>& clip) {
    if (graphic.color.a <= 0)
        return;
    _state.blend = graphic.blend;
    _state.clip = clip;
    _localToWorld = graphic.object().localToWorld();
    _alpha = alpha;
    graphic.paint(*this);
    flush();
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
    const Vec2 origin = pixel(rect.min());
    return {glm::length(pixel({rect.max().x, rect.y}) - origin), glm::length(pixel({rect.x, rect.max().y}) - origin)};
}

void GraphicBrush::flush() {
    if (!_vertices.empty())
        _painter.drawQuads(_state, _vertices);
    _vertices.clear();
}

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.min(), Vec2(rect.x, rect.max().y), rect.max(), Vec2(rect.max().x, rect.y)};
}

}  // namespace tide

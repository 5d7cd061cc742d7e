/*
 * Turns float colours into bytes, and finds the screen rectangle round a transformed rectangle.
 */
#include "engine/render/painter.h"

#include <limits>

#include "engine/render/camera.h"

namespace tide {

Rgba8 toRgba8(const Color& color) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5, then 128.
    const auto byte = [](float channel) { return uint8_t(clamp01(channel) * UINT8_MAX + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Rect Painter::screenBounds(const Rect& local, const Mat4& localToWorld) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // Once rotated, any of the corners may be outermost, so all four are measured.
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 pixel = camera().worldToScreenPoint(localToWorld * Vec4(local.min() + corner * local.size(), 0, 1));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rect::fromMinMax(low, high);
}

}  // namespace tide

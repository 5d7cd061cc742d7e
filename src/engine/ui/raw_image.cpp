/*
 * Paints one quad over the object's rectangle, with the texture or material laid across it and a
 * colour from colorAt at each corner.
 */
#include "engine/ui/raw_image.h"

#include <algorithm>

namespace tide {

TIDE_TYPE(RawImage);

void RawImage::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("texture", texture)("material", material)("uvRect", uvRect);
}

bool RawImage::writeLooks(GraphicLooks& looks) const {
    looks << texture.get() << material.get() << uvRect;
    return true;
}

void RawImage::paint(GraphicBrush& brush) {
    const Rect rect = getRect();
    if ((!texture && !material) || rect.width <= 0 || rect.height <= 0)
        return;
    brush.setTexture(texture.get(), material.get());
    GraphicBrush::Quad quad;
    std::ranges::transform(cornersOf(rect), quad.begin(), [&](Vec2 corner) {
        // Corners count y upwards, while uvRect counts from the top, so y is turned over: the
        // rectangle's top edge gives 0 and its bottom edge 1.
        const Vec2 fromTopLeft = Vec2(corner.x - rect.x, rect.max().y - corner.y) / rect.size();
        return brush.vertex(corner, uvRect.min() + fromTopLeft * uvRect.size(), colorAt(corner, rect));
    });
    brush.add(quad);
}

}  // namespace tide

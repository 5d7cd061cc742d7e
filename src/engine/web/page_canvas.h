#pragma once

#include <array>

#include "engine/render/bitmap.h"

namespace tide {

struct GlyphBitmap;

/// A rectangle with rounded corners, in pixels from the top left.
struct RoundedBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    std::array<float, 4> radii{};  ///< Clockwise from the top left.

    RoundedBox shrunk(float margin) const;
    /// How much of the pixel lies inside, 0 to 1.
    float coverage(int x, int y) const;
};

/// Paints a page into an opaque bitmap, with smooth edges.
class PageCanvas {
public:
    PageCanvas(int width, int height, Rgba8 background);

    const Bitmap& bitmap() const { return _bitmap; }
    RoundedBox bounds() const;

    /// Until the matching pop, nothing is painted outside the box.
    void pushClip(const RoundedBox& box);
    void popClip();

    void fill(const RoundedBox& box, Rgba8 color);
    void outline(const RoundedBox& box, float width, Rgba8 color);
    void drawGlyph(const GlyphBitmap& glyph, int penX, int baseline, Rgba8 color);
    /// Stretches the picture over `place`, and paints the part of it that lies within `mask`.
    void drawPicture(const Bitmap& picture, const RoundedBox& place, const RoundedBox& mask);

private:
    template <class Paint>
    void forEachPixel(const RoundedBox& box, Paint paint);
    void blend(int x, int y, Rgba8 color, float coverage);

    Bitmap _bitmap;
    std::vector<RoundedBox> _clips;
};

}  // namespace tide

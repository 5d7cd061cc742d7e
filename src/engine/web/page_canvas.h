#pragma once

#include <array>
#include <optional>
#include <span>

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

    bool operator==(const RoundedBox&) const = default;

    RoundedBox shrunk(float margin) const;
    /// How much of the pixel lies inside, 0 to 1.
    float coverage(int x, int y) const;
};

/// A picture as `PageCanvas::drawPicture` stretches it over a place: the colour that each pixel of the canvas inside
/// the place takes from it, before any mask. It holds no more than the pixels it covers, however large the picture.
struct PlacedPicture {
    RoundedBox place;
    RoundedBox within;  ///< The canvas's bounds.
    int left = 0;       ///< Of `colours`' first pixel in the canvas.
    int top = 0;
    Bitmap colours;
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
    /// The same, from a picture placed beforehand: the pixels are the same.
    void drawPicture(const PlacedPicture& picture, const RoundedBox& mask);
    /// Places a picture from its file as `drawPicture` would stretch it over `place` in a canvas of `within`. A PNG of
    /// the kind that the baker writes is read a band of rows at a time, so that the picture is never whole in memory;
    /// nothing when the file is not a picture, or is damaged.
    static std::optional<PlacedPicture> place(std::span<const uint8_t> file, const RoundedBox& place,
                                              const RoundedBox& within);

private:
    template <class Paint>
    void forEachPixel(const RoundedBox& box, Paint paint);
    void blend(int x, int y, Rgba8 color, float coverage);

    Bitmap _bitmap;
    std::vector<RoundedBox> _clips;
};

}  // namespace tide

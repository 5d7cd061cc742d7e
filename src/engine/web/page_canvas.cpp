/*
 * Paints boxes, outlines, glyphs and pictures into a bitmap. A drawing call hands its box to
 * forEachPixel, which cuts it to the innermost clip and visits the pixels left; blend then mixes
 * in a colour by how far the pixel is covered. Pictures are resampled while they are drawn, or
 * beforehand by place, which takes the file in bands of rows and keeps the finished pixels for one
 * position.
 */
#include "engine/web/page_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace tide {
namespace {

// Boxes that lie apart give a right below the left, such as 20 to 10, over which forEachPixel
// makes no step. The radii are not carried over, so clips cut straight.
RoundedBox overlap(const RoundedBox& a, const RoundedBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// Blends the four pixels around a point, weighting by alpha so that clear ones do not tint an edge. `rowOf` gives a
/// row of the picture, by a number within it.
template <class RowOf>
Rgba8 sample(int width, int height, const RowOf& rowOf, float x, float y) {
    // Points outside repeat the edge pixels. Halfway between opaque red and clear black, the
    // weighted sum divided by its alpha is still red 255, with an alpha of 128.
    const auto texel = [&](int column, int row) {
        const Rgba8 pixel = rowOf(std::clamp(row, 0, height - 1))[std::clamp(column, 0, width - 1)];
        return Vec4(pixel.r, pixel.g, pixel.b, 1) * static_cast<float>(pixel.a);
    };
    // Rounded down, not towards zero: an enlarged picture is sampled at -0.25 too, which must give
    // column -1 and 0.75 across.
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const float across = x - static_cast<float>(column);
    const Vec4 sum =
        glm::mix(glm::mix(texel(column, row), texel(column + 1, row), across),
                 glm::mix(texel(column, row + 1), texel(column + 1, row + 1), across), y - static_cast<float>(row));
    if (sum.w <= 0)
        return {};
    const auto byte = [](float value) { return static_cast<uint8_t>(value + 0.5f); };
    return {byte(sum.x / sum.w), byte(sum.y / sum.w), byte(sum.z / sum.w), byte(sum.w)};
}

Rgba8 sample(const Bitmap& picture, float x, float y) {
    return sample(
        picture.width, picture.height, [&](int row) { return &picture.pixels[size_t(row) * size_t(picture.width)]; }, x,
        y);
}

Vec2 stepOver(int width, int height, const RoundedBox& place) {
    return Vec2(width, height) / Vec2(place.right - place.left, place.bottom - place.top);
}

/// Where in the picture the pixel's centre falls.
Vec2 sourceOf(int x, int y, const RoundedBox& place, Vec2 step) {
    // The halves convert between pixel centres and indices: at a step of 2, the first pixel falls
    // on 0.5, midway between picture pixels 0 and 1.
    return (Vec2(x, y) + 0.5f - Vec2(place.left, place.top)) * step - 0.5f;
}

}  // namespace

RoundedBox RoundedBox::shrunk(float margin) const {
    RoundedBox inner{left + margin, top + margin, right - margin, bottom - margin, radii};
    for (float& radius : inner.radii)
        radius = std::max(0.0f, radius - margin);
    return inner;
}

float RoundedBox::coverage(int x, int y) const {
    const Vec2 half = Vec2(right - left, bottom - top) / 2.0f;
    const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(left, top) - half;
    const size_t corner = offset.y < 0 ? (offset.x < 0 ? 0 : 1) : (offset.x < 0 ? 3 : 2);
    const float radius = std::min({radii[corner], half.x, half.y});
    // Measured from the centre of the corner's circle. Only where both parts are positive does the
    // arc count; elsewhere the nearer straight edge does. The half added below makes the edge one
    // pixel soft: an edge through a pixel's centre covers 0.5 of it.
    const Vec2 beyond = glm::abs(offset) - half + radius;
    const float distance = beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y);
    return std::clamp(0.5f + radius - distance, 0.0f, 1.0f);
}

PageCanvas::PageCanvas(int width, int height, Rgba8 background) : _bitmap(width, height, background) {
    // This clip is never popped, so there is always a last one, and no later clip reaches outside
    // the bitmap.
    _clips.push_back(bounds());
}

RoundedBox PageCanvas::bounds() const {
    return {0, 0, static_cast<float>(_bitmap.width), static_cast<float>(_bitmap.height)};
}

void PageCanvas::pushClip(const RoundedBox& box) {
    _clips.push_back(overlap(_clips.back(), box));
}

void PageCanvas::popClip() {
    if (_clips.size() > 1)
        _clips.pop_back();
}

template <class Paint>
void PageCanvas::forEachPixel(const RoundedBox& box, Paint paint) {
    const RoundedBox area = overlap(_clips.back(), box);
    // Clips start at 0 or more, so the cast rounds down and partly covered pixels are visited: 2.5
    // to 4.5 gives 2, 3 and 4.
    for (int y = static_cast<int>(area.top); static_cast<float>(y) < area.bottom; ++y) {
        for (int x = static_cast<int>(area.left); static_cast<float>(x) < area.right; ++x)
            paint(x, y);
    }
}

void PageCanvas::fill(const RoundedBox& box, Rgba8 color) {
    if (color.a > 0)
        forEachPixel(box, [&](int x, int y) { blend(x, y, color, box.coverage(x, y)); });
}

void PageCanvas::outline(const RoundedBox& box, float width, Rgba8 color) {
    // Inside the ring both coverages are 1 and cancel out, and blend leaves such pixels alone.
    const RoundedBox inner = box.shrunk(width);
    forEachPixel(box, [&](int x, int y) { blend(x, y, color, box.coverage(x, y) - inner.coverage(x, y)); });
}

void PageCanvas::drawGlyph(const GlyphBitmap& glyph, int penX, int baseline, Rgba8 color) {
    const int left = penX + glyph.left;
    const int top = baseline - glyph.top;
    const RoundedBox box{static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + glyph.width),
                         static_cast<float>(top + glyph.height)};
    forEachPixel(box, [&](int x, int y) {
        blend(x, y, color, static_cast<float>(glyph.pixels[(y - top) * glyph.width + x - left]) / 255);
    });
}

void PageCanvas::drawPicture(const Bitmap& picture, const RoundedBox& place, const RoundedBox& mask) {
    const Vec2 step = stepOver(picture.width, picture.height, place);
    forEachPixel(overlap(place, mask), [&](int x, int y) {
        const Vec2 source = sourceOf(x, y, place, step);
        blend(x, y, sample(picture, source.x, source.y), mask.coverage(x, y));
    });
}

void PageCanvas::drawPicture(const PlacedPicture& picture, const RoundedBox& mask) {
    // The clips lie within the canvas, so every pixel painted is one that the picture was placed over.
    forEachPixel(overlap(picture.place, mask), [&](int x, int y) {
        blend(x, y, picture.colours.at(x - picture.left, y - picture.top), mask.coverage(x, y));
    });
}

std::optional<PlacedPicture> PageCanvas::place(std::span<const uint8_t> file, const RoundedBox& place,
                                               const RoundedBox& within) {
    const std::optional<Bitmap::Size> size = Bitmap::measure(file);
    if (!size || size->width <= 0 || size->height <= 0)
        return std::nullopt;
    // The pixels that forEachPixel would visit over the place, in a canvas of nothing but `within`.
    const RoundedBox area = overlap(place, within);
    PlacedPicture placed{place, within, static_cast<int>(area.left), static_cast<int>(area.top), {}};
    // Rounded up to end where forEachPixel's loop does. The maximum keeps an empty overlap at a
    // width of zero rather than a negative one.
    const int right = std::max(placed.left, static_cast<int>(std::ceil(area.right)));
    const int bottom = std::max(placed.top, static_cast<int>(std::ceil(area.bottom)));
    placed.colours = Bitmap(right - placed.left, bottom - placed.top);
    const Vec2 step = stepOver(size->width, size->height, place);

    // Each row of the placed picture is made once the two rows of the picture that it blends have been read; the last
    // row of the band before is kept for the first rows of the next.
    int y = placed.top;
    std::vector<Rgba8> previous;
    const auto placeRows = [&](int firstRow, std::span<const Rgba8> rows) {
        const size_t width = size_t(size->width);
        const int lastRow = firstRow + int(rows.size() / width) - 1;
        // One kept row is enough when bands come in order: a canvas row left over from the last
        // band needs a lower row that was not there yet, so its upper one is at worst the row just
        // before this band.
        const auto rowOf = [&](int row) -> const Rgba8* {
            return row < firstRow ? previous.data() : &rows[size_t(row - firstRow) * width];
        };
        for (; y < bottom; ++y) {
            const int below = static_cast<int>(std::floor(sourceOf(placed.left, y, place, step).y)) + 1;
            // With rows up to 47 read, a canvas row that blends 47 and 48 waits for the next band.
            // In a picture 48 high there is no row 48; clamped to 47, it is finished now.
            if (std::clamp(below, 0, size->height - 1) > lastRow)
                break;
            for (int x = placed.left; x < right; ++x) {
                const Vec2 source = sourceOf(x, y, place, step);
                placed.colours.at(x - placed.left, y - placed.top) =
                    sample(size->width, size->height, rowOf, source.x, source.y);
            }
        }
        // Kept only after the loop, which may still read the row kept before.
        previous.assign(rows.end() - ptrdiff_t(width), rows.end());
    };
    const Bitmap::RowsRead read =
        Bitmap::decodeRows(file, [&](int firstRow, std::span<Rgba8> rows) { placeRows(firstRow, rows); });
    if (read == Bitmap::RowsRead::Damaged)
        return std::nullopt;
    if (read == Bitmap::RowsRead::NotSuch) {
        // Any other kind is read whole.
        const std::optional<Bitmap> whole = Bitmap::decode(file);
        // The step and the row width come from the measured size, so pixels of another size would
        // be cut into the wrong rows.
        if (!whole || whole->width != size->width || whole->height != size->height)
            return std::nullopt;
        placeRows(0, whole->pixels);
    }
    return placed;
}

void PageCanvas::blend(int x, int y, Rgba8 color, float coverage) {
    const int alpha = static_cast<int>(coverage * static_cast<float>(color.a) + 0.5f);
    if (alpha <= 0)
        return;
    const auto mix = [alpha](uint8_t below, uint8_t above) {
        // The canvas stays opaque, so only the new colour's alpha counts: 100 over 200 at alpha 64
        // gives 174, and at 255 exactly 100.
        return static_cast<uint8_t>((above * alpha + below * (255 - alpha)) / 255);
    };
    Rgba8& pixel = _bitmap.at(x, y);
    pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), 255};
}

}  // namespace tide

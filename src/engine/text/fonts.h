#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/named_enum.h"

namespace tide {

/// The game's two typefaces: one for headlines and numbers, one for paragraphs.
TIDE_ENUM(Font, uint8_t, ExtraBold, Medium);

/// Whose forms of the Han characters are drawn.
enum class CjkVariant : uint8_t { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

/// One character's shape in the font file that has it.
struct Glyph {
    uint16_t face = 0;
    uint16_t index = 0;
    float advance = 0;  ///< In em.

    bool isMissing() const { return index == 0; }
    uint32_t key() const { return static_cast<uint32_t>(face) << 16 | index; }
};

/// A glyph drawn at one size: a byte a pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<uint8_t> pixels;
};

/// Finds glyphs in M PLUS 2, and in Noto Sans CJK where that has none. Needs no graphics context.
class Fonts {
public:
    static void setCjkVariant(CjkVariant variant);
    static CjkVariant cjkVariant();

    /// A character that no font has gives a missing glyph of no width.
    static Glyph glyph(Font font, char32_t character);
    /// What to add to the advance of `left` when `right` follows, in em.
    static float kerning(Glyph left, Glyph right);
    /// The glyph's coverage with an em of `pixelSize` pixels.
    static GlyphBitmap rasterize(Glyph glyph, float pixelSize);
};

}  // namespace tide

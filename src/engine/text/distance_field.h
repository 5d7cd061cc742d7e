#pragma once

#include "engine/text/fonts.h"

namespace tide {

/// Turns a glyph's coverage into a signed distance field of half its resolution. 128 is the glyph's edge; the value
/// rises to 255 at `spread` field pixels inside it and falls to 0 as far outside. The field has `spread` pixels of
/// margin.
GlyphBitmap halfSizeDistanceField(const GlyphBitmap& coverage, int spread);

}  // namespace tide

#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace tide {
namespace {

constexpr int PageSize = 2048;
constexpr float PixelsPerEm = 64;
constexpr int Spread = static_cast<int>(GlyphAtlas::Reach * PixelsPerEm);

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::find(Glyph glyph) {
    const auto [entry, isNew] = _entries.try_emplace(glyph.key());
    if (isNew)
        entry->second = add(glyph);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::add(Glyph glyph) {
    const GlyphBitmap field = halfSizeDistanceField(Fonts::rasterize(glyph, 2 * PixelsPerEm), Spread);
    if (field.pixels.empty())
        return {};

    makeRoom(field.width, field.height);
    _pages.back()->update(_shelfX, _shelfY, field.width, field.height, field.pixels);
    const Vec2 corner(_shelfX, _shelfY);
    const Vec2 size(field.width, field.height);
    const Vec2 origin = Vec2(field.left, field.top - field.height) / PixelsPerEm;
    _shelfX += field.width;
    _shelfHeight = std::max(_shelfHeight, field.height);
    return {_pages.back().get(), Rect{origin.x, origin.y, size.x / PixelsPerEm, size.y / PixelsPerEm},
            corner / float{PageSize}, (corner + size) / float{PageSize}};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (_shelfX + width > PageSize) {
        _shelfX = 0;
        _shelfY += std::exchange(_shelfHeight, 0);
    }
    if (_pages.empty() || _shelfY + height > PageSize) {
        _pages.push_back(std::make_unique<Texture>(PageSize, PageSize, Texture::Format::Alpha));
        _shelfX = _shelfY = _shelfHeight = 0;
    }
}

}  // namespace tide

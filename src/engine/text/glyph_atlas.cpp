/*
 * Turns glyphs into distance fields and packs them in rows, the shelves, on square texture pages.
 * A lookup that finds no entry takes the field made ahead, or makes it on the spot, and gives it a
 * place on the last page. Work done ahead fills only the ready fields, so helper threads touch
 * neither textures nor shelves.
 */
#include "engine/text/glyph_atlas.h"

#include <thread>

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace tide {
namespace {

constexpr int PageSize = 2048;
constexpr float PixelsPerEm = 64;
constexpr int Spread = static_cast<int>(GlyphAtlas::Reach * PixelsPerEm);
/// Fewer new glyphs than this are not worth the threads.
constexpr size_t FewestAhead = 8;
constexpr size_t MostThreads = 4;

// Drawn at 128 pixels to the em, because the field comes out at half the size of its source.
GlyphBitmap coverageOf(Glyph glyph) {
    return Fonts::rasterize(glyph, 2 * PixelsPerEm);
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::find(Glyph glyph) {
    const auto [entry, isNew] = _entries.try_emplace(glyph.key());
    // The empty entry of a glyph without ink is kept too, so it is not rasterized again at the
    // next request.
    if (isNew)
        entry->second = add(glyph);
    return entry->second;
}

void GlyphAtlas::makeWaitingFields() {
    if (_waiting.size() < FewestAhead) {
        _waiting.clear();
        return;
    }
    // The font is read here, one glyph after another; the fields, most of the work, are made side by side.
    std::vector<GlyphBitmap> fields;
    fields.reserve(_waiting.size());
    for (const Glyph& glyph : _waiting)
        fields.push_back(coverageOf(glyph));
    // From 8 to 15 glyphs give 2 threads and 16 or more give 4, the calling one included.
    const size_t threadCount = std::min(MostThreads, fields.size() / FewestAhead * 2);
    const auto makeEvery = [&](size_t first) {
        // With 4 threads the second takes fields 1, 5, 9 and so on: no two write the same one, so
        // no lock is needed.
        for (size_t index = first; index < fields.size(); index += threadCount)
            fields[index] = halfSizeDistanceField(fields[index], Spread);
    };
    {
        // Leaving this block joins the helpers, which must happen before the fields are moved out
        // below.
        std::vector<std::jthread> helpers;
        for (size_t first = 1; first < threadCount; ++first)
            helpers.emplace_back(makeEvery, first);
        makeEvery(0);
    }
    for (size_t index = 0; index < fields.size(); ++index)
        _ready.emplace(_waiting[index].key(), std::move(fields[index]));
    _waiting.clear();
}

GlyphAtlas::Entry GlyphAtlas::add(Glyph glyph) {
    const auto ready = _ready.find(glyph.key());
    GlyphBitmap field;
    if (ready != _ready.end()) {
        field = std::move(ready->second);
        _ready.erase(ready);
    } else {
        field = halfSizeDistanceField(coverageOf(glyph), Spread);
    }
    if (field.pixels.empty())
        return {};

    // Comes before the corner is read, as it may move to a new shelf or page.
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
    // The width is tested first, since starting a new shelf moves down and may itself run off the
    // page.
    if (_shelfX + width > PageSize) {
        _shelfX = 0;
        _shelfY += std::exchange(_shelfHeight, 0);
    }
    if (_pages.empty() || _shelfY + height > PageSize) {
        // Full pages are kept, because entries hold pointers to their textures.
        _pages.push_back(std::make_unique<Texture>(PageSize, PageSize, Texture::Format::Alpha));
        _shelfX = _shelfY = _shelfHeight = 0;
    }
}

}  // namespace tide

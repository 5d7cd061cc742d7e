#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <map>
#include <memory>
#include <memory_resource>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/text/kerning_table.h"

namespace tide {
namespace {

enum class FontFile : uint16_t { MainExtraBold, MainMedium, CjkBold, CjkRegular };
constexpr const char* FontPaths[] = {"fonts/Mplus2-ExtraBold.otf", "fonts/Mplus2-Medium.otf",
                                     "fonts/NotoSansCJK-Bold.ttc", "fonts/NotoSansCJK-Regular.ttc"};

/// A collection holds its faces in the order of `CjkVariant`.
constexpr uint16_t FacesPerFile = 4;
/// Noto Sans CJK is a step lighter than the typeface it stands in for; this much (in em) makes up for it.
constexpr float FallbackEmboldening = 0.014f;
constexpr float SubpixelsPerPixel = 64;
constexpr char32_t FirstCjkCharacter = 0x2E80;

uint16_t faceId(FontFile file, CjkVariant variant = CjkVariant::Japanese) {
    return static_cast<uint16_t>(static_cast<uint16_t>(file) * FacesPerFile + static_cast<uint16_t>(variant));
}

bool isFallback(uint16_t face) {
    return face >= faceId(FontFile::CjkBold);
}

KerningTable readKerning(FT_Face face) {
    FT_ULong size = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &size) != 0)
        return {};
    std::vector<uint8_t> table(size);
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &size);
    return KerningTable(std::move(table));
}

/// The open font files. Each is opened when first needed, and read only where its glyphs are: a CJK collection is
/// twenty megabytes, of which a run in English needs a few glyphs.
class FontLibrary {
public:
    FontLibrary() {
        FT_Init_FreeType(&_library);
        _glyphs.reserve(GlyphsAhead);
        _pairs.reserve(PairsAhead);
    }
    ~FontLibrary() { FT_Done_FreeType(_library); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    CjkVariant variant = CjkVariant::Japanese;

    FT_Face face(uint16_t id) {
        const auto [entry, isNew] = _faces.try_emplace(id, nullptr);
        if (isNew)
            entry->second = open(id);
        return entry->second;
    }

    Glyph glyph(uint16_t id, char32_t character) {
        const auto [entry, isNew] = _glyphs.try_emplace(static_cast<uint64_t>(id) << 32 | character);
        if (isNew)
            entry->second = lookUp(id, character);
        return entry->second;
    }

    float kerning(Glyph left, Glyph right) {
        const auto [entry, isNew] = _pairs.try_emplace(static_cast<uint64_t>(left.key()) << 32 | right.key());
        if (isNew) {
            const FT_Face opened = face(left.face);
            if (!_kerningTables.contains(left.face))
                _kerningTables[left.face] = readKerning(opened);
            const int units = _kerningTables[left.face].adjustment(left.index, right.index);
            entry->second = static_cast<float>(units) / opened->units_per_EM;
        }
        return entry->second;
    }

private:
    FT_Face open(uint16_t id) {
        const char* path = FontPaths[id / FacesPerFile];
        FT_Face opened = nullptr;
        if (FT_New_Face(_library, (Assets::root() / path).c_str(), id % FacesPerFile, &opened) != 0) {
            Problems::report("{}: {}", path, Assets::exists(path) ? "cannot be read as a font" : "the file is missing");
            return nullptr;
        }
        return opened;
    }

    Glyph lookUp(uint16_t id, char32_t character) {
        const FT_Face opened = face(id);
        const FT_UInt index = opened ? FT_Get_Char_Index(opened, character) : 0;
        if (index == 0)
            return {};
        FT_Fixed advance = 0;
        FT_Get_Advance(opened, index, FT_LOAD_NO_SCALE, &advance);
        return {id, static_cast<uint16_t>(index), static_cast<float>(advance) / opened->units_per_EM};
    }

    /// A run meets new characters and pairs of them as long as it lasts (a count of medals, a name), so these caches
    /// gain a few entries in every play and never lose one. Each entry made on its own would land in whatever hole the
    /// play's passing blocks had left, and hold that page of the heap for good; together in memory taken as the game
    /// starts, they hold only their own. Past the room made here they go on in further blocks, each twice the last.
    static constexpr size_t GlyphsAhead = 2048;
    static constexpr size_t PairsAhead = 4096;
    static constexpr size_t CacheMemory = 256 << 10;

    FT_Library _library = nullptr;
    std::map<uint16_t, FT_Face> _faces;
    std::map<uint16_t, KerningTable> _kerningTables;
    std::pmr::monotonic_buffer_resource _cacheMemory{CacheMemory};
    std::pmr::unordered_map<uint64_t, Glyph> _glyphs{&_cacheMemory};
    std::pmr::unordered_map<uint64_t, float> _pairs{&_cacheMemory};
};

}  // namespace

void Fonts::setCjkVariant(CjkVariant variant) {
    global<FontLibrary>().variant = variant;
}

CjkVariant Fonts::cjkVariant() {
    return global<FontLibrary>().variant;
}

Glyph Fonts::glyph(Font font, char32_t character) {
    FontLibrary& library = global<FontLibrary>();
    const bool isBold = font == Font::ExtraBold;
    uint16_t first = faceId(isBold ? FontFile::MainExtraBold : FontFile::MainMedium);
    uint16_t second = faceId(isBold ? FontFile::CjkBold : FontFile::CjkRegular, library.variant);
    // M PLUS has the Japanese forms only, which would be wrong, and look patchy, in Chinese or Korean.
    if (character >= FirstCjkCharacter && library.variant != CjkVariant::Japanese)
        std::swap(first, second);
    const Glyph found = library.glyph(first, character);
    return found.isMissing() ? library.glyph(second, character) : found;
}

float Fonts::kerning(Glyph left, Glyph right) {
    if (left.face != right.face || isFallback(left.face) || left.isMissing() || right.isMissing())
        return 0;
    return global<FontLibrary>().kerning(left, right);
}

GlyphBitmap Fonts::rasterize(Glyph glyph, float pixelSize) {
    const FT_Face face = glyph.isMissing() ? nullptr : global<FontLibrary>().face(glyph.face);
    const float em = pixelSize * SubpixelsPerPixel;
    if (!face || FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(em), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    if (isFallback(glyph.face))
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(em * FallbackEmboldening));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                       face->glyph->bitmap_top, std::vector<uint8_t>(static_cast<size_t>(source.width) * source.rows)};
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.pixels.begin() + row * bitmap.width);
    return bitmap;
}

}  // namespace tide

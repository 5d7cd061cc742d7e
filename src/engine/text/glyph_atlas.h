#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace tide {

class Texture;

/// Distance fields of the glyphs drawn so far. One field serves every size, outline and shadow.
class GlyphAtlas {
public:
    /// How far from a glyph's edge its field reaches, in em: the limit of an outline.
    static constexpr float Reach = 0.25f;

    struct Entry {
        const Texture* texture = nullptr;  ///< Null for a glyph without ink.
        Rect bounds;                       ///< In em from the pen, y up, with the field's margin.
        Vec2 uvTopLeft{0, 0};
        Vec2 uvBottomRight{0, 0};
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// Draws the glyph when it is first asked for.
    const Entry& find(Glyph glyph);

private:
    Entry add(Glyph glyph);
    void makeRoom(int width, int height);

    std::vector<std::unique_ptr<Texture>> _pages;
    std::unordered_map<uint32_t, Entry> _entries;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace tide

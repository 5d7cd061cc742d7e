#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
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
    /// Makes ahead, several at once on threads of their own, the fields of those of these glyphs that are new: the
    /// first words of a screen ask for dozens. They take their places as they are found, as any other.
    template <std::ranges::input_range Glyphs>
    void prepare(Glyphs&& glyphs) {
        for (const Glyph& glyph : glyphs)
            if (!_entries.contains(glyph.key()) && !_ready.contains(glyph.key()) &&
                std::ranges::find(_waiting, glyph.key(), &Glyph::key) == _waiting.end())
                _waiting.push_back(glyph);
        makeWaitingFields();
    }

private:
    Entry add(Glyph glyph);
    void makeRoom(int width, int height);
    void makeWaitingFields();

    std::vector<std::unique_ptr<Texture>> _pages;
    std::unordered_map<uint32_t, Entry> _entries;
    std::unordered_map<uint32_t, GlyphBitmap> _ready;  ///< Fields made ahead, not yet placed.
    std::vector<Glyph> _waiting;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace tide

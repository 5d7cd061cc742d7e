#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tide {

/// The pair kerning of an OpenType font, read from its GPOS table (FreeType itself only reads the older `kern` table).
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<uint8_t> gpos);

    /// What to add to the advance of glyph `left` when glyph `right` follows, in font units.
    int adjustment(uint32_t left, uint32_t right) const;

private:
    void addLookup(size_t lookup);
    std::optional<int> findPair(size_t subtable, uint32_t left, uint32_t right) const;
    std::optional<size_t> coverageIndex(size_t coverage, uint32_t glyph) const;
    size_t glyphClass(size_t classes, uint32_t glyph) const;

    /// Reads past the end give 0, so a damaged table only loses its kerning.
    size_t word(size_t offset) const;
    size_t doubleWord(size_t offset) const { return word(offset) << 16 | word(offset + 2); }

    std::vector<uint8_t> _data;
    std::vector<size_t> _pairSubtables;
};

}  // namespace tide

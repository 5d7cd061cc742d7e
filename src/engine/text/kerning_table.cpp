/*
 * Walks the big-endian bytes of a GPOS table by offsets, without unpacking them. Construction goes
 * from the kerning features to their lookups and notes where each pair subtable starts. A query
 * then tries those subtables in order and takes the first that answers, reading coverage, classes
 * and values straight from the bytes that the table owns.
 */
#include "engine/text/kerning_table.h"

#include <bit>
#include <set>

namespace tide {
namespace {

constexpr size_t KernTag = 0x6B65726E;
constexpr size_t PairLookup = 2;
constexpr size_t ExtensionLookup = 9;
constexpr size_t XAdvanceBit = 4;

// Each bit set in a format stands for one field of two bytes: format 5 has two bits, so its record
// takes 4 bytes.
size_t valueRecordSize(size_t format) {
    return 2 * static_cast<size_t>(std::popcount(format));
}

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> gpos) : _data(std::move(gpos)) {
    // An empty table reads as 0 here and in the counts below, so no loop runs and no subtable is
    // noted.
    const size_t features = word(6);
    const size_t lookups = word(8);
    // Several features may name the same lookup. The set keeps it once, and hands the lookups on
    // in ascending order, which decides the subtable that answers first.
    std::set<size_t> kernLookups;
    for (size_t i = 0; i < word(features); ++i) {
        const size_t record = features + 2 + i * 6;
        if (doubleWord(record) != KernTag)
            continue;
        const size_t feature = features + word(record + 4);
        for (size_t j = 0; j < word(feature + 2); ++j)
            kernLookups.insert(word(feature + 4 + j * 2));
    }
    for (const size_t index : kernLookups)
        addLookup(lookups + word(lookups + 2 + index * 2));
}

int KerningTable::adjustment(uint32_t left, uint32_t right) const {
    for (const size_t subtable : _pairSubtables) {
        if (const auto found = findPair(subtable, left, right))
            return *found;
    }
    return 0;
}

void KerningTable::addLookup(size_t lookup) {
    for (size_t i = 0; i < word(lookup + 4); ++i) {
        const size_t subtable = lookup + word(lookup + 6 + i * 2);
        // An extension lookup only wraps the real subtable: it names the type and gives a 32-bit
        // offset, counted from the wrapper's own start.
        if (word(lookup) == PairLookup)
            _pairSubtables.push_back(subtable);
        else if (word(lookup) == ExtensionLookup && word(subtable + 2) == PairLookup)
            _pairSubtables.push_back(subtable + doubleWord(subtable + 4));
    }
}

// An empty result sends the caller on to the next subtable, while a value, even 0, ends its
// search.
std::optional<int> KerningTable::findPair(size_t subtable, uint32_t left, uint32_t right) const {
    const auto covered = coverageIndex(subtable + word(subtable + 2), left);
    const size_t leftFormat = word(subtable + 4);
    if (!covered || !(leftFormat & XAdvanceBit))
        return std::nullopt;

    const size_t valuesSize = valueRecordSize(leftFormat) + valueRecordSize(word(subtable + 6));
    const auto advanceAt = [&](size_t values) {
        // Skips the fields stored before the advance, those of the lower format bits: 2 bytes for
        // format 5, none for format 4. The cast restores the sign, so 0xFFCE becomes -50.
        return static_cast<int16_t>(word(values + valueRecordSize(leftFormat & (XAdvanceBit - 1))));
    };

    const bool isByClass = word(subtable) == 2;
    if (isByClass) {
        const size_t row = glyphClass(subtable + word(subtable + 8), left);
        const size_t column = glyphClass(subtable + word(subtable + 10), right);
        // The values form a matrix stored row by row. With 10 columns and 2-byte values, row 2 and
        // column 3 lie 23 records in, at 16 + 46 bytes.
        return advanceAt(subtable + 16 + (row * word(subtable + 14) + column) * valuesSize);
    }
    // Here the coverage index picks the left glyph's own list of pairs, each a right glyph
    // followed by its values.
    const size_t pairs = subtable + word(subtable + 10 + *covered * 2);
    for (size_t i = 0; i < word(pairs); ++i) {
        const size_t pair = pairs + 2 + i * (2 + valuesSize);
        if (word(pair) == right)
            return advanceAt(pair + 2);
    }
    return std::nullopt;
}

std::optional<size_t> KerningTable::coverageIndex(size_t coverage, uint32_t glyph) const {
    const bool isList = word(coverage) == 1;
    for (size_t i = 0; i < word(coverage + 2); ++i) {
        const size_t range = coverage + 4 + i * 6;
        if (isList && word(coverage + 4 + i * 2) == glyph)
            return i;
        // A range stores the index of its first glyph: if 40 to 50 start at 7, glyph 43 has index
        // 10.
        if (!isList && word(range) <= glyph && glyph <= word(range + 2))
            return word(range + 4) + glyph - word(range);
    }
    return std::nullopt;
}

// A glyph that the table does not list belongs to class 0, which is a valid row or column of the
// matrix.
size_t KerningTable::glyphClass(size_t classes, uint32_t glyph) const {
    const bool isList = word(classes) == 1;
    if (isList) {
        const size_t first = word(classes + 2);
        return glyph >= first && glyph - first < word(classes + 4) ? word(classes + 6 + (glyph - first) * 2) : 0;
    }
    for (size_t i = 0; i < word(classes + 2); ++i) {
        const size_t range = classes + 4 + i * 6;
        if (word(range) <= glyph && glyph <= word(range + 2))
            return word(range + 4);
    }
    return 0;
}

size_t KerningTable::word(size_t offset) const {
    return offset + 1 < _data.size() ? static_cast<size_t>(_data[offset]) << 8 | _data[offset + 1] : 0;
}

}  // namespace tide

/*
 * Halves a picture level by level as its rows stream in. add() feeds rows to the first level;
 * addRow() pairs them, makeRow() averages a pair and passes the result down to the next level, and
 * handOn() gives finished bands to the callback. Rows must come in order, and finish() must follow
 * the last of them to complete single-row levels and send what is left.
 */
#include "engine/render/mipmaps.h"

#include <algorithm>

namespace tide {
namespace {

// Small enough that a level's band is a small part of the picture's memory, large enough for few sends.
constexpr size_t BandPixels = 64 * 1024;

}  // namespace

Bitmap::Size MipmapMaker::levelSize(int width, int height, int level) {
    return {std::max(width >> level, 1), std::max(height >> level, 1)};
}

// The longer side decides: 8 by 4 gives three levels, 4 by 2, 2 by 1 and 1 by 1.
int MipmapMaker::levelCount(int width, int height, int lastLevel) {
    int count = 0;
    while (count < lastLevel && std::max(width, height) >> (count + 1) > 0)
        ++count;
    return count;
}

MipmapMaker::MipmapMaker(int width, int height, int lastLevel, LevelBand band) : _width(width), _band(std::move(band)) {
    for (int level = 1; level <= levelCount(width, height, lastLevel); ++level) {
        const Bitmap::Size size = levelSize(width, height, level);
        _levels.push_back({.width = size.width, .height = size.height});
    }
}

void MipmapMaker::add(std::span<const Rgba8> rows) {
    if (_levels.empty())
        return;
    for (size_t first = 0; first + size_t(_width) <= rows.size(); first += size_t(_width))
        addRow(0, rows.subspan(first, size_t(_width)));
}

// Levels go from the largest down, because a row made here may be the lone row that the next level
// is waiting for. The count of rows made is needed as well, since `above` still holds an old row
// after a normal pair.
void MipmapMaker::finish() {
    // A level one row high is made of the one row above it, taken twice.
    for (size_t level = 0; level < _levels.size(); ++level) {
        Level& made = _levels[level];
        const int rowsMade = made.bandFirst + int(made.band.size() / size_t(made.width));
        if (rowsMade < made.height && !made.above.empty()) {
            const std::vector<Rgba8> above = std::move(made.above);
            makeRow(level, above, above);
        }
        handOn(level);
    }
}

void MipmapMaker::addRow(size_t level, std::span<const Rgba8> row) {
    Level& made = _levels[level];
    const int index = made.rowsIn++;
    // For a picture 5 rows high the first level has 2 rows, so row 4 is dropped here.
    if (index >= made.height * 2)
        return;  // An odd last row has no partner, and is left out.
    // The even row is copied because its source may be a band that is cleared before the odd row
    // arrives.
    if (index % 2 == 0)
        made.above.assign(row.begin(), row.end());
    else
        makeRow(level, made.above, row);
}

void MipmapMaker::makeRow(size_t level, std::span<const Rgba8> upper, std::span<const Rgba8> lower) {
    Level& made = _levels[level];
    const size_t oldSize = made.band.size();
    made.band.resize(oldSize + size_t(made.width));
    const std::span<Rgba8> row(&made.band[oldSize], size_t(made.width));
    const size_t lastColumn = upper.size() - 1;
    for (size_t x = 0; x < row.size(); ++x) {
        // The clamp matters when the level above is one pixel wide: both columns are then column
        // 0.
        const size_t left = std::min(2 * x, lastColumn);
        const size_t right = std::min(2 * x + 1, lastColumn);
        const auto mean = [&](uint8_t Rgba8::*channel) {
            // Adding 2 before dividing rounds to nearest: a sum of 43 gives 11, not 10.
            return uint8_t((unsigned(upper[left].*channel) + upper[right].*channel + lower[left].*channel +
                            lower[right].*channel + 2) /
                           4);
        };
        row[x] = {mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)};
    }
    // `row` lies in this level's band, so it must go down before handOn() clears that band.
    if (level + 1 < _levels.size())
        addRow(level + 1, row);
    if (made.band.size() >= BandPixels)
        handOn(level);
}

void MipmapMaker::handOn(size_t level) {
    Level& made = _levels[level];
    if (made.band.empty())
        return;
    _band(int(level) + 1, made.bandFirst, made.width, made.band);
    // Clearing keeps the vector's capacity for the next band, so the callback's span holds only
    // during the call.
    made.bandFirst += int(made.band.size() / size_t(made.width));
    made.band.clear();
}

}  // namespace tide

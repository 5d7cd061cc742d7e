#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace tide {

/// The smaller levels of a picture's mipmaps, made in main memory as the picture's rows come, a band at a time: each
/// pixel of a level is the mean of the two by two below it. Neither the picture nor a whole level need be held, and
/// each level is handed on in bands of its own.
class MipmapMaker {
public:
    /// Takes a band of whole rows of `level` (1 being the first below the picture): `rows.size() / width` of them.
    using LevelBand = std::function<void(int level, int firstRow, int width, std::span<const Rgba8> rows)>;

    /// The size of a level, as the graphics device has it: half of the one above, rounded down, and never nothing.
    static Bitmap::Size levelSize(int width, int height, int level);
    /// How many levels below the picture there are, at most `lastLevel`: they stop where a side is one pixel.
    static int levelCount(int width, int height, int lastLevel);

    MipmapMaker(int width, int height, int lastLevel, LevelBand band);

    /// Whole rows of the picture, in order from the top.
    void add(std::span<const Rgba8> rows);
    /// Hands on what the rows given made: the picture is whole.
    void finish();

private:
    struct Level {
        int width = 0;
        int height = 0;
        int rowsIn = 0;            ///< Of the level above.
        std::vector<Rgba8> above;  ///< An even row of the level above, waiting for the odd one under it.
        std::vector<Rgba8> band;   ///< Rows made and not yet handed on...
        int bandFirst = 0;         ///< ...from this one.
    };

    void addRow(size_t level, std::span<const Rgba8> row);
    void makeRow(size_t level, std::span<const Rgba8> upper, std::span<const Rgba8> lower);
    void handOn(size_t level);

    int _width;
    std::vector<Level> _levels;
    LevelBand _band;
};

}  // namespace tide

/*
 * Compares mip levels built from bands of rows with levels built plainly from whole pictures. A
 * reference chain is made by halving a picture again and again, then the same picture is fed to
 * the maker in bands, and the rows it hands back are gathered level by level. Rows have to arrive
 * in order and without gaps, and no single band may grow too large. A second test pins the
 * rounding with one pixel worked by hand.
 */
#include "engine/render/mipmaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace tide {
namespace {

/// A level made the plain way, from the whole of the one above.
Bitmap halved(const Bitmap& above) {
    const Bitmap::Size size = MipmapMaker::levelSize(above.width, above.height, 1);
    Bitmap level(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The limits matter once a side is down to one pixel: at x = 0 with a width of 1, left
            // and right are both column 0, so that column is counted twice and the divisor stays
            // 4.
            const int left = std::min(2 * x, above.width - 1);
            const int right = std::min(2 * x + 1, above.width - 1);
            const int top = std::min(2 * y, above.height - 1);
            const int bottom = std::min(2 * y + 1, above.height - 1);
            const auto mean = [&](uint8_t Rgba8::*channel) {
                // The channels are summed as ints, so four times 255 does not overflow, and the 2
                // added before dividing by 4 rounds to nearest with halves going up. Alpha is
                // averaged like the colours and does not weigh them.
                return uint8_t((above.at(left, top).*channel + above.at(right, top).*channel +
                                above.at(left, bottom).*channel + above.at(right, bottom).*channel + 2) /
                               4);
            };
            level.at(x, y) = {mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)};
        }
    }
    return level;
}

// The products wrap at 256, which gives a repeatable picture that varies along both axes, so rows
// put in the wrong place are likely to show as different pixels.
Bitmap busyPicture(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = {uint8_t(x * 37 + y * 11), uint8_t(x * x + y), uint8_t(y * 53 ^ x), uint8_t(x * y + 7)};
    return picture;
}

// The expected count is the smaller of `lastLevel` and the halvings it takes to reach 1 x 1: 5 x 3
// goes to 2 x 1 and 1 x 1, which makes 2, while 64 x 64 is stopped at 2 by its `lastLevel`. A 1 x
// 1 picture has no level below it, so its loops run over nothing.
TEST(MipmapMaker, LevelsMadeAsBandsComeAreThoseOfTheWholePicture) {
    const struct {
        int width, height, lastLevel, bandRows;
        int levels;
    } cases[] = {
        {16, 16, 3, 16, 3}, {17, 9, 3, 1, 3}, {300, 700, 3, 7, 3}, {1, 9, 3, 2, 3},       {9, 1, 3, 4, 3},
        {2, 2, 3, 1, 1},    {1, 1, 3, 1, 0},  {5, 3, 3, 3, 2},     {1300, 260, 3, 61, 3}, {64, 64, 2, 64, 2},
    };
    for (const auto& c : cases) {
        const std::string name =
            std::to_string(c.width) + " x " + std::to_string(c.height) + " in bands of " + std::to_string(c.bandRows);
        const Bitmap picture = busyPicture(c.width, c.height);
        std::vector<Bitmap> expected;
        for (Bitmap level = picture; int(expected.size()) < c.levels;)
            level = expected.emplace_back(halved(level));

        std::vector<Bitmap> made;
        std::vector<int> rowsSoFar;
        for (const Bitmap& level : expected) {
            // Filled with a colour of its own, so that rows which never arrive differ from the
            // expected ones.
            made.emplace_back(level.width, level.height, Rgba8{1, 2, 3, 4});
            rowsSoFar.push_back(0);
        }
        size_t largestBand = 0;
        MipmapMaker maker(c.width, c.height, c.lastLevel,
                          [&](int level, int firstRow, int width, std::span<const Rgba8> rows) {
                              // Levels count from 1, the picture itself being level 0, hence the
                              // `level - 1` below. A failed ASSERT leaves just this callback, not
                              // the test, but it keeps the code after it from writing out of
                              // bounds.
                              ASSERT_GE(level, 1) << name;
                              ASSERT_LE(level, c.levels) << name;
                              Bitmap& to = made[size_t(level - 1)];
                              ASSERT_EQ(width, to.width) << name;
                              ASSERT_EQ(rows.size() % size_t(width), 0u) << name;
                              // In order, each row once.
                              ASSERT_EQ(firstRow, rowsSoFar[size_t(level - 1)]) << name << ", level " << level;
                              const int count = int(rows.size()) / width;
                              ASSERT_LE(firstRow + count, to.height) << name;
                              std::ranges::copy(rows, &to.at(0, firstRow));
                              rowsSoFar[size_t(level - 1)] += count;
                              largestBand = std::max(largestBand, rows.size());
                          });
        for (int row = 0; row < c.height; row += c.bandRows) {
            // The last band may be shorter: 260 rows in bands of 61 leave 16 for the fifth.
            const int count = std::min(c.bandRows, c.height - row);
            maker.add(
                std::span(picture.pixels).subspan(size_t(row) * size_t(c.width), size_t(count) * size_t(c.width)));
        }
        maker.finish();

        EXPECT_EQ(MipmapMaker::levelCount(c.width, c.height, c.lastLevel), c.levels) << name;
        for (size_t level = 0; level < expected.size(); ++level) {
            EXPECT_EQ(rowsSoFar[level], expected[level].height) << name << ", level " << level + 1;
            EXPECT_EQ(made[level].pixels, expected[level].pixels) << name << ", level " << level + 1;
        }
        // The 1300 x 260 case gives this its force: its first level has 650 x 130 = 84500 pixels,
        // more than the 66836 allowed, so it cannot come in one piece.
        EXPECT_LE(largestBand, 64u * 1024u + size_t(c.width)) << name;
    }
}

TEST(MipmapMaker, APixelIsTheRoundedMeanOfTheFourAboveIt) {
    Bitmap picture(2, 2);
    picture.pixels = {{0, 255, 10, 255}, {1, 255, 11, 0}, {0, 0, 12, 0}, {2, 254, 13, 1}};
    std::vector<Rgba8> level;
    // The picture has one level below it, although up to 3 are allowed, so `assign` is not
    // overwritten by a later level. Red shows the rounding: 0 + 1 + 0 + 2 + 2 is 5, and 5 / 4
    // gives 1, where 3 / 4 would give 0.
    MipmapMaker maker(2, 2, 3,
                      [&](int, int, int, std::span<const Rgba8> rows) { level.assign(rows.begin(), rows.end()); });
    maker.add(picture.pixels);
    maker.finish();
    EXPECT_EQ(level, (std::vector<Rgba8>{{1, 191, 12, 64}}));
}

}  // namespace
}  // namespace tide

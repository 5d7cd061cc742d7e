#include "engine/render/bitmap.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/platform/memory.h"
#include "support/peak_memory.h"

namespace tide {
namespace {

void appendBigEndian(Bytes& to, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        to.push_back(uint8_t(value >> shift));
}

void appendChunk(Bytes& to, std::string_view type, std::span<const uint8_t> content) {
    appendBigEndian(to, uint32_t(content.size()));
    const size_t typeAt = to.size();
    to.insert(to.end(), type.begin(), type.end());
    to.insert(to.end(), content.begin(), content.end());
    appendBigEndian(to, uint32_t(crc32(0, &to[typeAt], uInt(to.size() - typeAt))));
}

struct PngParts {
    int width = 0;
    int height = 0;
    int colourType = 6;
    Bytes rows;  ///< Each row led by its filter.
    size_t chunkSize = 1 << 20;
    Bytes extraChunk;  ///< Whole, put before the data.
};

/// A PNG written here, so that its filters, chunks and kind are as a test wants them.
Bytes pngOf(const PngParts& parts) {
    Bytes file = {137, 80, 78, 71, 13, 10, 26, 10};
    Bytes header;
    appendBigEndian(header, uint32_t(parts.width));
    appendBigEndian(header, uint32_t(parts.height));
    header.insert(header.end(), {8, uint8_t(parts.colourType), 0, 0, 0});
    appendChunk(file, "IHDR", header);
    file.insert(file.end(), parts.extraChunk.begin(), parts.extraChunk.end());
    Bytes deflated(compressBound(uLong(parts.rows.size())));
    uLongf length = deflated.size();
    compress2(deflated.data(), &length, parts.rows.data(), uLong(parts.rows.size()), 6);
    deflated.resize(length);
    for (size_t at = 0; at < deflated.size(); at += parts.chunkSize)
        appendChunk(file, "IDAT", std::span(deflated).subspan(at, std::min(parts.chunkSize, deflated.size() - at)));
    appendChunk(file, "IEND", {});
    return file;
}

/// Rows of busy pixels, each led by a filter that goes round all five.
Bytes filteredRows(int width, int height, int channels) {
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(uint8_t(y % 5));
        for (int x = 0; x < width * channels; ++x)
            rows.push_back(uint8_t(x * 7 + y * 13 + (x * y) % 11));
    }
    return rows;
}

std::vector<Rgba8> pixelsOf(const std::optional<Bitmap::Decoded>& decoded) {
    if (!decoded)
        return {};
    return {decoded->pixels().begin(), decoded->pixels().end()};
}

std::vector<Rgba8> wholeDecode(std::span<const uint8_t> file) {
    return pixelsOf(Bitmap::decodeWhole(file));
}

/// What the picture decoder's threads read.
std::vector<Rgba8> inPlaceDecode(std::span<const uint8_t> file) {
    return pixelsOf(Bitmap::decodeInPlace(file));
}

struct Banded {
    Bitmap::RowsRead read;
    std::vector<Rgba8> pixels;
    int bands = 0;
    size_t largestBand = 0;
};

Banded readByBands(std::span<const uint8_t> file, int width) {
    Banded banded;
    banded.read = Bitmap::decodeRows(file, [&](int firstRow, std::span<Rgba8> rows) {
        EXPECT_EQ(size_t(firstRow) * size_t(width), banded.pixels.size()) << "the bands come in order, whole";
        EXPECT_EQ(rows.size() % size_t(width), 0u);
        banded.pixels.insert(banded.pixels.end(), rows.begin(), rows.end());
        banded.largestBand = std::max(banded.largestBand, rows.size_bytes());
        ++banded.bands;
    });
    return banded;
}

TEST(BitmapTest, APngReadByBandsOfRowsIsThePictureReadWhole) {
    struct Case {
        int width, height, colourType;
        size_t chunkSize;  ///< The data cut into chunks of so many bytes: 1 cuts even the stream's header.
        int fewestBands;
    };
    const Case cases[] = {
        {1, 1, 6, 1 << 20, 1}, {3, 5, 2, 1, 1}, {257, 3, 6, 7, 1}, {300, 700, 6, 8192, 3}, {700, 300, 2, 1000, 3},
    };
    for (const Case& test : cases) {
        const int channels = test.colourType == 6 ? 4 : 3;
        const Bytes file = pngOf({test.width,
                                  test.height,
                                  test.colourType,
                                  filteredRows(test.width, test.height, channels),
                                  test.chunkSize,
                                  {}});
        const Banded banded = readByBands(file, test.width);
        ASSERT_EQ(banded.read, Bitmap::RowsRead::Done) << test.width << " x " << test.height;
        const std::vector<Rgba8> whole = wholeDecode(file);
        ASSERT_EQ(whole.size(), size_t(test.width) * size_t(test.height));
        EXPECT_TRUE(banded.pixels == whole) << test.width << " x " << test.height;
        // A large picture is never whole in memory at once.
        EXPECT_GE(banded.bands, test.fewestBands) << test.width << " x " << test.height;
        EXPECT_LE(banded.largestBand, std::max<size_t>(256 << 10, size_t(test.width) * sizeof(Rgba8)));
        EXPECT_TRUE(Bitmap::decode(file)->pixels == whole);
        EXPECT_TRUE(inPlaceDecode(file) == whole) << test.width << " x " << test.height;
    }

    // As the game's own pictures are written, with the filters that the writer chooses.
    Bitmap picture(320, 200);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = {uint8_t(x), uint8_t(y * 3), uint8_t((x ^ y) * 5), uint8_t(x < 10 ? 0 : 255 - y)};
    const Bytes written = picture.encodePng();
    const Banded banded = readByBands(written, picture.width);
    EXPECT_EQ(banded.read, Bitmap::RowsRead::Done);
    EXPECT_TRUE(banded.pixels == picture.pixels);
    EXPECT_TRUE(Bitmap::decode(written)->pixels == picture.pixels);
    EXPECT_TRUE(inPlaceDecode(written) == picture.pixels);
}

#ifndef TIDE_OWN_ALLOCATOR
// A large picture read whole, as a page's or an atlas on the picture decoder's threads: the whole decoder's inflated
// rows and its own pixels (copied into the Bitmap besides, for a page) came to two or three times the picture at
// once. Only the system's allocator hands such blocks back at once.
TEST(BitmapTest, ALargePictureIsHeldOnceWhileItIsRead) {
    constexpr int Width = 2400;
    constexpr int Height = 1350;
    constexpr uint64_t Picture = uint64_t(Width) * Height * sizeof(Rgba8);
    struct Case {
        const char* reader;
        int colourType;
    };
    const Case cases[] = {{"decode", 2}, {"decodeInPlace", 2}, {"decodeInPlace", 6}};
    // As the game runs: else a block freed by one case is kept for the next, which then seems to take nothing.
    fixAllocatorThresholds();
    for (const Case& test : cases) {
        const int channels = test.colourType == 6 ? 4 : 3;
        const Bytes file = pngOf({Width, Height, test.colourType, filteredRows(Width, Height, channels), 1 << 20, {}});
        forgetPeak();
        const uint64_t before = residentMemory();
        uint64_t peak = 0;
        std::vector<Rgba8> pixels;
        if (test.reader == std::string_view("decode")) {
            std::optional<Bitmap> picture = Bitmap::decode(file);
            peak = peakResidentMemory();
            if (picture)
                pixels = std::move(picture->pixels);
        } else {
            const std::optional<Bitmap::Decoded> picture = Bitmap::decodeInPlace(file);
            peak = peakResidentMemory();
            pixels = pixelsOf(picture);
        }
        ASSERT_EQ(pixels.size(), size_t(Width) * Height) << test.reader;
        EXPECT_TRUE(pixels == wholeDecode(file)) << test.reader;
        EXPECT_LE(peak - std::min(peak, before), Picture * 5 / 4)
            << test.reader << ": a picture of " << Picture / 1024 << " KiB took the resident set from " << before / 1024
            << " to " << peak / 1024 << " KiB";
    }
}
#endif

TEST(BitmapTest, ABlockIsThePixelsOfTheWholeThatLieInItOfEveryKind) {
    constexpr int Width = 300;
    constexpr int Height = 200;
    struct Case {
        const char* kind;
        int colourType;
        int channels;
    };
    // Colour with and without alpha, read by rows; grey, left to the whole decoder.
    const Case kinds[] = {{"RGBA", 6, 4}, {"RGB", 2, 3}, {"grey", 0, 1}};
    const Bitmap::Block blocks[] = {{0, 0, Width, Height}, {17, 5, 40, 90}, {250, 150, 50, 50}, {0, 199, 300, 1}};
    for (const Case& kind : kinds) {
        const Bytes file =
            pngOf({Width, Height, kind.colourType, filteredRows(Width, Height, kind.channels), 4096, {}});
        const std::vector<Rgba8> whole = wholeDecode(file);
        ASSERT_EQ(whole.size(), size_t(Width) * Height);
        for (const Bitmap::Block& block : blocks) {
            std::vector<Rgba8> expected;
            for (int y = block.y; y < block.y + block.height; ++y)
                for (int x = block.x; x < block.x + block.width; ++x)
                    expected.push_back(whole[size_t(y) * Width + size_t(x)]);
            const std::optional<Bitmap::Decoded> decoded = Bitmap::decodeBlock(file, block);
            ASSERT_TRUE(decoded) << kind.kind;
            EXPECT_EQ(decoded->size.width, block.width);
            EXPECT_EQ(decoded->size.height, block.height);
            EXPECT_TRUE(pixelsOf(decoded) == expected) << kind.kind << " at " << block.x << ", " << block.y;
        }
    }
    const Bytes file = pngOf({Width, Height, 6, filteredRows(Width, Height, 4), 4096, {}});
    const Bitmap::Block outside[] = {{-1, 0, 10, 10}, {290, 0, 11, 10}, {0, 195, 10, 6}, {0, 0, 0, 10}};
    for (const Bitmap::Block& block : outside)
        EXPECT_FALSE(Bitmap::decodeBlock(file, block)) << block.x << ", " << block.y;
    EXPECT_FALSE(Bitmap::decodeBlock(Bytes{1, 2, 3}, {0, 0, 1, 1}));
}

TEST(BitmapTest, OtherKindsOfPictureAreLeftToTheWholeDecoderAndBrokenRowsAreDamage) {
    // Grey, and a transparent colour, which the whole decoder reads.
    const Bytes grey = pngOf({4, 2, 0, filteredRows(4, 2, 1), 1 << 20, {}});
    Bytes transparentColour;
    appendChunk(transparentColour, "tRNS", Bytes{0, 7, 0, 14, 0, 21});
    const Bytes withTransparency = pngOf({4, 2, 2, filteredRows(4, 2, 3), 1 << 20, transparentColour});
    for (const Bytes& file : {grey, withTransparency}) {
        const Banded banded = readByBands(file, 4);
        EXPECT_EQ(banded.read, Bitmap::RowsRead::NotSuch);
        EXPECT_EQ(banded.bands, 0);
        ASSERT_EQ(wholeDecode(file).size(), 8u);
        EXPECT_TRUE(Bitmap::decode(file)->pixels == wholeDecode(file));
        EXPECT_TRUE(inPlaceDecode(file) == wholeDecode(file));
    }
    EXPECT_EQ(readByBands(Bytes{1, 2, 3}, 1).read, Bitmap::RowsRead::NotSuch);

    // Rows that run out, and a filter that does not exist.
    Bytes rows = filteredRows(512, 600, 4);
    rows.resize(rows.size() / 2);
    Bytes unknownFilter = filteredRows(512, 600, 4);
    unknownFilter[(512 * 4 + 1) * 500] = 5;
    for (const Bytes& broken : {rows, unknownFilter}) {
        const Bytes file = pngOf({512, 600, 6, broken, 1 << 20, {}});
        const Banded banded = readByBands(file, 512);
        EXPECT_EQ(banded.read, Bitmap::RowsRead::Damaged);
        EXPECT_GE(banded.bands, 1) << "what came before the damage was handed on";
        EXPECT_FALSE(Bitmap::decode(file));
        EXPECT_FALSE(Bitmap::decodeInPlace(file));
        EXPECT_TRUE(wholeDecode(file).empty());
    }
}

}  // namespace
}  // namespace tide

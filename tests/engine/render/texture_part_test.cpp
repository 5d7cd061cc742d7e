/*
 * Checks that a piece cut out of a picture file behaves like the same area of the whole. For
 * textures, the rows a part sends are gathered and compared with the matching pixels of the source
 * picture, both when read by bands and when decoded ahead. For sprites, points are mapped through
 * the atlas and through the cut-out and have to meet at the same texel. Textures that were not
 * made from a file refuse to be cut in either way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/render/picture_decoder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace tide {
namespace {

/// A picture whose every pixel differs from its neighbours, half of it fully opaque and the other half not.
Bitmap patterned(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.at(x, y) = {uint8_t(x * 7 + y), uint8_t(y * 5), uint8_t(x ^ y),
                               uint8_t(y < height / 2 ? 255 : x * 3)};
    return bitmap;
}

/// What a texture sends when it is first drawn, as rows of colour times alpha.
std::vector<Rgba8> sentPixels(const Texture& texture) {
    std::vector<Rgba8> pixels(size_t(texture.width()) * size_t(texture.height()));
    texture.sendAllRows([&](int firstRow, int rowCount, const uint8_t* rows) {
        // Rows may come in several calls, so each batch is placed by its first row. They are
        // expected tightly packed, four channels to a pixel, with no padding at the end of a row.
        std::memcpy(&pixels[size_t(firstRow) * size_t(texture.width())], rows,
                    size_t(rowCount) * size_t(texture.width()) * sizeof(Rgba8));
    });
    return pixels;
}

TEST(TexturePart, APartSendsThePixelsOfTheWholeThatLieInIt) {
    struct Case {
        const char* what;
        int x, y, width, height;
        bool isDecodedAhead;
        bool isOpaque;
    };
    // The picture turns translucent at row 48. Rows 3 to 22 lie above that and rows 24 to 63 cross
    // it, so a part must judge opacity by its own pixels and not by the whole file. The last case
    // ends exactly at 96 in both directions, which is still inside.
    const Case cases[] = {
        {"in the opaque half, read by bands", 8, 3, 40, 20, false, true},
        {"in the opaque half, decoded ahead", 8, 3, 40, 20, true, true},
        {"across both halves, read by bands", 16, 24, 48, 40, false, false},
        {"across both halves, decoded ahead", 16, 24, 48, 40, true, false},
        {"the last rows and columns", 32, 64, 64, 32, false, false},
    };
    const Bitmap whole = patterned(96, 96);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::unique_ptr<Texture> file = Texture::fromFile(whole.encodePng());
        const std::unique_ptr<Texture> part = file->part(test.x, test.y, test.width, test.height);
        ASSERT_TRUE(part);
        ASSERT_EQ(part->width(), test.width);
        ASSERT_EQ(part->height(), test.height);
        if (test.isDecodedAhead) {
            // Preparing goes on in the background, so the test polls for up to 2000 sleeps of a
            // millisecond and then fails instead of hanging.
            part->prepare();
            for (int wait = 0; wait < 2000 && !part->isPrepared(); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(part->isPrepared());
        }
        const std::vector<Rgba8> sent = sentPixels(*part);
        std::vector<Rgba8> expected;
        for (int y = test.y; y < test.y + test.height; ++y)
            for (int x = test.x; x < test.x + test.width; ++x)
                expected.push_back(whole.at(x, y));
        // The source holds plain colours while a texture sends them multiplied by alpha, so the
        // expected pixels are converted before comparing.
        premultiply(expected);
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(part->isOpaque(), test.isOpaque);
        // Sent again, as after it was let go of, it is the same.
        EXPECT_EQ(sentPixels(*part), expected);
    }
    const std::unique_ptr<Texture> file = Texture::fromFile(whole.encodePng());
    // Columns 90 to 97 would be needed and the last one is 95; a part that does not fit is
    // refused, not trimmed.
    EXPECT_FALSE(file->part(90, 0, 8, 8)) << "past the right edge";
    EXPECT_FALSE(file->part(-1, 0, 8, 8));
    EXPECT_FALSE(Texture(8, 8).part(0, 0, 4, 4)) << "pixels written by code";
}

TEST(TexturePart, ASpriteCutOutReadsTheSameTexelsOnAPictureOfItsOwn) {
    const std::unique_ptr<Texture> atlas = Texture::fromFile(patterned(300, 200).encodePng());
    struct Case {
        Rect region;
        Rect part;  ///< Reaching 8 texels beyond the sprite on whole eighths, within the atlas.
    };
    // In the first case 8 texels more on each side give x from 92 to 168, and rounding outwards to
    // eighths gives 88 to 168, a width of 80. The second is cut off at 0, and the third at the
    // atlas's right edge, 300, which is no multiple of 8.
    const Case cases[] = {
        {{100, 50, 60, 30}, {88, 40, 80, 48}},
        {{3, 2, 20, 20}, {0, 0, 32, 32}},
        {{250, 170, 50, 30}, {240, 160, 60, 40}},
    };
    for (const Case& test : cases) {
        const Sprite sprite(atlas.get(), test.region, {1, 2, 3, 4}, 1.5f);
        const Sprite::CutOut cut = sprite.cutOut();
        ASSERT_TRUE(cut.texture && cut.sprite);
        EXPECT_EQ(cut.texture->width(), int(test.part.width));
        EXPECT_EQ(cut.texture->height(), int(test.part.height));
        EXPECT_EQ(cut.sprite->texture().get(), cut.texture.get());
        EXPECT_EQ(cut.sprite->size(), sprite.size());
        EXPECT_EQ(cut.sprite->border().top, 4);
        for (const Vec2 point : {Vec2(0, 0), Vec2(1, 1), Vec2(0.25f, 0.75f)}) {
            // Both sides are brought to atlas texels: the part's own coordinates are scaled by its
            // size and moved by its corner. Texel 100 of the atlas is 12 in a part that begins at
            // 88. The tolerance covers the rounding of dividing by different sizes.
            const Vec2 inAtlas = sprite.uvAt(point) * Vec2(300, 200);
            const Vec2 inPart = cut.sprite->uvAt(point) * Vec2(test.part.width, test.part.height) + test.part.min();
            EXPECT_NEAR(inPart.x, inAtlas.x, 1e-3f);
            EXPECT_NEAR(inPart.y, inAtlas.y, 1e-3f);
        }
    }
    Texture drawn(16, 16);
    EXPECT_FALSE(Sprite(&drawn, {0, 0, 8, 8}).cutOut().texture) << "pixels written by code";
}

}  // namespace
}  // namespace tide

/*
 * Draws a model's portrait with a dark outline, and lays finished sprites out on one sheet. The
 * outline is made by spreading the portrait's opacity by a few pixels, tinting it and putting the
 * portrait back on top. Both drawings blend through `over`.
 */
#include "bake/fish/sprites.h"

#include <algorithm>
#include <cmath>

namespace tide::bake::fish {
namespace {

constexpr int SpriteWidth = 320;
constexpr int SpriteHeight = 224;
constexpr int OutlineWidth = 2;
constexpr int SheetColumns = 8;
// Alpha is 0 so that the untouched border of a sprite stays transparent; drawSprite sets it for
// each pixel inside.
constexpr Rgba8 Outline{0x0b, 0x25, 0x50, 0};
constexpr Rgba8 Water{0x5f, 0xc4, 0xdc, 0xff};

// Colours are not premultiplied, so the sum is divided by the joint alpha; where that is 0, the
// lower colour is kept. A 200 with alpha 128 over an opaque 100 gives (200 * 128 + 100 * 127) /
// 255 = 150.
Rgba8 over(Rgba8 top, Rgba8 under) {
    const int share = under.a * (255 - top.a) / 255;
    const int alpha = top.a + share;
    const auto blend = [&](int upper, int lower) {
        return uint8_t(alpha == 0 ? lower : (upper * top.a + lower * share) / alpha);
    };
    return {blend(top.r, under.r), blend(top.g, under.g), blend(top.b, under.b), uint8_t(alpha)};
}

/// The greatest opacity within the outline's width.
uint8_t coverNear(const Bitmap& picture, int x, int y) {
    uint8_t cover = 0;
    for (int dy = -OutlineWidth; dy <= OutlineWidth; ++dy) {
        // Shorter outer rows cut the corners off the square and round the outline.
        const int reach = std::abs(dy) == OutlineWidth ? OutlineWidth - 1 : OutlineWidth;
        for (int dx = -reach; dx <= reach; ++dx)
            cover = std::max(cover, picture.at(x + dx, y + dy).a);
    }
    return cover;
}

}  // namespace

std::optional<Bitmap> drawSprite(ByteView glb, Vec3 angles) {
    const auto portrait =
        takePortrait(glb, {.width = SpriteWidth, .height = SpriteHeight, .angles = angles, .margin = 0.03f});
    if (!portrait)
        return std::nullopt;
    Bitmap sprite(SpriteWidth, SpriteHeight, Outline);
    // The loops keep OutlineWidth from the border, so coverNear reads no pixel outside the
    // portrait.
    for (int y = OutlineWidth; y < SpriteHeight - OutlineWidth; ++y) {
        for (int x = OutlineWidth; x < SpriteWidth - OutlineWidth; ++x) {
            Rgba8 outline = Outline;
            outline.a = coverNear(*portrait, x, y);
            sprite.at(x, y) = over(portrait->at(x, y), outline);
        }
    }
    return sprite;
}

Bitmap drawContactSheet(std::span<const Bitmap> sprites) {
    const int count = int(sprites.size());
    Bitmap sheet(SheetColumns * SpriteWidth, (count / SheetColumns + 1) * SpriteHeight, Water);
    // Sprites fill rows from the left: number 10 lands in column 2 of row 1, at (640, 224).
    for (int i = 0; i < count; ++i) {
        const Bitmap& sprite = sprites[size_t(i)];
        for (int y = 0; y < sprite.height; ++y)
            for (int x = 0; x < sprite.width; ++x)
                sheet.at(i % SheetColumns * SpriteWidth + x, i / SheetColumns * SpriteHeight + y) =
                    over(sprite.at(x, y), Water);
    }
    return sheet;
}

}  // namespace tide::bake::fish

#include "engine/web/page_canvas.h"

#include <gtest/gtest.h>

#include "engine/platform/memory.h"
#include "support/peak_memory.h"

namespace tide {
namespace {

/// Colours that change from pixel to pixel, some of them clear, so that a blend of the wrong rows shows.
Bitmap busyPicture(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = {uint8_t(x * 7 + y), uint8_t(y * 5), uint8_t((x ^ y) * 3),
                                uint8_t((x + y) % 9 == 0 ? 0 : 128 + (x * y) % 128)};
    return picture;
}

constexpr Rgba8 Paper{250, 248, 240, 255};

TEST(PageCanvasTest, APicturePlacedFromItsFileIsDrawnAsTheWholePicture) {
    // So wide that a band of its rows is 16 of them: the places below blend rows across the bands' edges.
    const Bitmap picture = busyPicture(4096, 100);
    const Bytes file = picture.encodePng();
    RoundedBox rounded{6, 4, 58, 36};
    rounded.radii.fill(9);
    struct Case {
        RoundedBox place;
        RoundedBox mask;
        bool isClipped;
    };
    const Case cases[] = {
        {{0, 0, 64, 40}, {0, 0, 64, 40}, false},           // shrunk
        {{-7.5f, 3.25f, 90, 340}, {0, 0, 64, 40}, false},  // grown, and partly off the canvas
        {{10, 5, 30, 25}, rounded, false},                 // inside, under a rounded mask
        {{50, 30, 120, 80}, {0, 0, 64, 40}, true},         // beyond the canvas's corner
        {{-20, -900, 90, 40}, rounded, true},              // only its last rows show
    };
    for (const Case& test : cases) {
        PageCanvas whole(64, 40, Paper);
        PageCanvas placed(64, 40, Paper);
        const std::optional<PlacedPicture> ready = PageCanvas::place(file, test.place, placed.bounds());
        ASSERT_TRUE(ready) << test.place.left << ", " << test.place.top;
        for (PageCanvas* canvas : {&whole, &placed}) {
            if (test.isClipped)
                canvas->pushClip({3, 2, 61, 37});
        }
        whole.drawPicture(picture, test.place, test.mask);
        placed.drawPicture(*ready, test.mask);
        EXPECT_TRUE(placed.bitmap().pixels == whole.bitmap().pixels) << test.place.left << ", " << test.place.top;
        EXPECT_FALSE(whole.bitmap().pixels == PageCanvas(64, 40, Paper).bitmap().pixels) << "something was drawn";
    }

    EXPECT_FALSE(PageCanvas::place(Bytes{1, 2, 3}, {0, 0, 64, 40}, {0, 0, 64, 40}));
    Bytes cut = file;
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(PageCanvas::place(cut, {0, 0, 64, 40}, {0, 0, 64, 40})) << "a damaged file";
}

#ifndef TIDE_OWN_ALLOCATOR
// The advert card's sea, 2400 x 1350, drawn over a screen of 1280 x 720 and made again each second: held decoded, it
// was 13 MB at the top of the game's peak. Only the system's allocator hands large blocks back at once.
TEST(PageCanvasTest, ALargePictureIsNeverWholeInMemoryWhilePlaced) {
    fixAllocatorThresholds();
    const Bytes file = busyPicture(2400, 1350).encodePng();
    constexpr uint64_t Placed = uint64_t(1280) * 720 * sizeof(Rgba8);
    constexpr uint64_t Picture = uint64_t(2400) * 1350 * sizeof(Rgba8);

    forgetPeak();
    const uint64_t before = residentMemory();
    const std::optional<PlacedPicture> placed = PageCanvas::place(file, {0, 0, 1280, 720}, {0, 0, 1280, 720});
    const uint64_t peak = peakResidentMemory();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->colours.width, 1280);
    EXPECT_EQ(placed->colours.height, 720);
    EXPECT_LE(peak - std::min(peak, before), Placed + Picture / 8)
        << "placing a picture of " << Picture / 1024 << " KiB took the resident set from " << before / 1024 << " to "
        << peak / 1024 << " KiB";
}
#endif

}  // namespace
}  // namespace tide

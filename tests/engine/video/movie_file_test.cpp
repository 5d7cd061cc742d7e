/*
 * Encodes a ten-frame movie in memory and decodes it again, once straight to pixels and once by
 * way of planes, which must give the same bytes. Input that is no whole movie must yield no
 * MovieFile.
 */
#include "engine/video/movie_file.h"

#include <gtest/gtest.h>

#include "bake/movie/theora_writer.h"

namespace tide {
namespace {

using namespace bake::painting;

constexpr int Side = 32;

/// Ten frames: blue below, and on top a red that brightens from frame to frame.
Bytes smallMovie() {
    // The callback returns a reference to this grid, so it stands outside the lambda and outlives
    // each call.
    Grid<Paint> picture(Side, Side);
    return bake::encodeTheora(
        10, 25, [&](int frame) -> const auto& {
            picture.forEach([&](int x, int y) {
                picture.at(x, y) = y < Side / 2 ? Paint{static_cast<float>(frame) / 10, 0, 0, 0} : Paint{0, 0.5f, 1, 0};
            });
            return picture;
        });
}

TEST(MovieFile, DecodesFramesInAnyOrderUprightAndInTheirColours) {
    const auto movie = MovieFile::open(smallMovie());
    ASSERT_TRUE(movie);
    // Ten frames at 25 a second last 10 / 25 = 0.4 seconds.
    EXPECT_DOUBLE_EQ(movie->info().length(), 0.4);
    ASSERT_TRUE(movie->info().hasPlanes);
    Bytes pixels(Side * Side * 4);
    Bytes planes(MovieFile::planesSize(Side, Side));
    Bytes colours(pixels.size());
    for (const int frame : {0, 1, 7, 9, 2, 2}) {
        ASSERT_TRUE(movie->decode(frame, pixels));
        // Red is frame / 10 of 255, so frame 7 should read 178.5; the 8 leaves room for lossy
        // coding.
        EXPECT_NEAR(pixels[0], frame * 25.5, 8) << frame;
        // The last pixel lies in the blue half, so a picture upside down would fail here.
        const auto corner = std::span(pixels).last(4);
        EXPECT_NEAR(corner[1], 128, 8);
        EXPECT_NEAR(corner[2], 255, 8);
        // As planes, the same picture once in colour, whichever frame the decoder was at before.
        ASSERT_TRUE(movie->decodePlanes(frame, planes));
        MovieFile::planesToRgba(planes, Side, Side, colours);
        EXPECT_EQ(colours, pixels) << frame;
    }
    EXPECT_FALSE(movie->decode(10, pixels));
    EXPECT_FALSE(movie->decodePlanes(10, planes));
}

TEST(MovieFile, RefusesWhatIsNotAMovie) {
    const Bytes file = smallMovie();
    EXPECT_FALSE(MovieFile::open({}));
    EXPECT_FALSE(MovieFile::open(Bytes(5000, 0x80)));
    EXPECT_FALSE(MovieFile::open(ByteView(file).first(200)));
}

}  // namespace
}  // namespace tide

/*
 * Exercises decoding of picture files on other threads through jobs that are queued, waited for
 * and taken. Results are compared with the same file decoded at once on the calling thread, so
 * both ways must give the same premultiplied pixels. The other tests follow a job's life:
 * outliving its decoder, being dropped early, being refused for want of room, and being let go of
 * after many frames. The room for decoding ahead is shared by all decoders, so the test that sets
 * it also puts it back.
 */
#include "engine/render/picture_decoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ranges>
#include <thread>
#include <vector>

namespace tide {
namespace {

std::shared_ptr<const Bytes> pictureFile(int width, int height, Rgba8 fill) {
    Bitmap bitmap(width, height, fill);
    // A pixel that differs, so that a picture taken for another shows.
    bitmap.at(width - 1, height - 1) = {10, 20, 30, 40};
    return std::make_shared<const Bytes>(bitmap.encodePng());
}

std::vector<Rgba8> pixelsOf(const PictureDecoder::Picture& picture) {
    const auto pixels = picture.decoded.pixels();
    return {pixels.begin(), pixels.end()};
}

// Colours come out multiplied by alpha: 200 at alpha 128 is 200 * 128 / 255, about 100, and at
// alpha 0 the colour is lost altogether. The first pixel is checked because it holds the fill, the
// odd one being last.
TEST(PictureDecoderTest, APictureDecodedOnTheThreadsIsTheOneDecodedHere) {
    struct Case {
        Rgba8 fill;
        Rgba8 premultiplied;
    };
    const Case cases[] = {
        {{200, 100, 50, 255}, {200, 100, 50, 255}},
        {{200, 100, 50, 128}, {100, 50, 25, 128}},
        {{255, 255, 255, 0}, {0, 0, 0, 0}},
    };
    PictureDecoder decoder;
    for (const Case& test : cases) {
        const auto file = pictureFile(64, 32, test.fill);
        PictureDecoder::Job job = decoder.decode(file);
        const std::optional<PictureDecoder::Picture> here = PictureDecoder::decodeNow(*file);
        std::optional<PictureDecoder::Picture> there = job.take();
        ASSERT_TRUE(here && there);
        // Taking the picture empties the job, which then no longer counts as begun.
        EXPECT_FALSE(job.isBegun());
        EXPECT_EQ(there->decoded.size.width, 64);
        EXPECT_EQ(there->decoded.size.height, 32);
        EXPECT_EQ(pixelsOf(*there), pixelsOf(*here));
        EXPECT_EQ(pixelsOf(*there).front(), test.premultiplied);
        // The odd pixel is translucent, so no picture here is opaque.
        EXPECT_FALSE(there->isOpaque);
    }

    const Bitmap opaque(8, 8, {1, 2, 3, 255});
    EXPECT_TRUE(decoder.decode(std::make_shared<const Bytes>(opaque.encodePng())).take()->isOpaque);
    // Bytes that are no picture still give a job; the failure shows as an empty result when it is
    // taken.
    EXPECT_FALSE(decoder.decode(std::make_shared<const Bytes>(Bytes{1, 2, 3})).take());
}

// Of 24 jobs the 12 even ones are kept. One is taken while the decoder lives and the other 11
// after it is gone, whatever state its end left them in, and each must still yield the full
// picture.
TEST(PictureDecoderTest, JobsOutliveTheDecoderAndTheirOwnersMayLetGoOfThemAtAnyMoment) {
    const auto file = pictureFile(512, 512, {90, 80, 70, 255});
    const std::vector<Rgba8> expected = pixelsOf(*PictureDecoder::decodeNow(*file));
    std::vector<PictureDecoder::Job> kept;
    {
        PictureDecoder decoder;
        for (int job = 0; job < 24; ++job) {
            PictureDecoder::Job queued = decoder.decode(file);
            // Every other one is let go of: queued, being decoded or done, it is passed over or thrown away.
            if (job % 2 == 0)
                kept.push_back(std::move(queued));
        }
        EXPECT_TRUE(kept.front().take());
        // The game quits with pictures still being decoded and queued.
    }
    for (PictureDecoder::Job& job : kept | std::views::drop(1)) {
        const std::optional<PictureDecoder::Picture> picture = job.take();
        ASSERT_TRUE(picture);
        EXPECT_EQ(pixelsOf(*picture), expected);
    }
}

// The size given with each job is what counts against the room, not the real size of this 16 x 16
// picture. It is held from the moment of queueing until the take, so the sums below need no
// waiting for the threads.
TEST(PictureDecoderTest, PicturesAreDecodedAheadOnlyWithinTheirRoom) {
    constexpr size_t Megabyte = 1 << 20;
    const auto file = pictureFile(16, 16, {90, 80, 70, 255});
    PictureDecoder decoder;
    EXPECT_FALSE(decoder.decodeIfRoom(file, 20 * Megabyte).isBegun()) << "no room yet";

    PictureDecoder::setRoomAhead(24 * Megabyte);
    EXPECT_FALSE(decoder.decodeIfRoom(file, Megabyte).isBegun()) << "a small picture is decoded where it is drawn";
    PictureDecoder::Job first = decoder.decodeIfRoom(file, 20 * Megabyte);
    PictureDecoder::Job second = decoder.decodeIfRoom(file, 4 * Megabyte);
    PictureDecoder::Job third = decoder.decodeIfRoom(file, 4 * Megabyte);
    EXPECT_TRUE(first.isBegun() && second.isBegun());
    EXPECT_FALSE(third.isBegun()) << "the first two hold what room there is";
    EXPECT_EQ(decoder.heldSize(), 24 * Megabyte);
    // Taken, a picture leaves its room to the next.
    EXPECT_TRUE(first.take());
    EXPECT_EQ(decoder.heldSize(), 4 * Megabyte);
    // 4 held and 20 more make exactly 24, so a job that fills the room to the brim is still
    // accepted.
    EXPECT_TRUE(decoder.decodeIfRoom(file, 20 * Megabyte).isBegun());
    // The setting is static and would reach into later tests, and the first check above relies on
    // there being no room. The checks before it are EXPECTs, so a failing one does not skip this
    // line.
    PictureDecoder::setRoomAhead(0);
}

TEST(PictureDecoderTest, APictureThatNobodyTakesIsLetGoOfAndDecodedAgainByItsTaker) {
    const auto file = pictureFile(64, 64, {200, 100, 50, 255});
    const std::vector<Rgba8> expected = pixelsOf(*PictureDecoder::decodeNow(*file));
    PictureDecoder decoder;
    PictureDecoder::Job early = decoder.decode(file, 1000);
    // Waits for the decoding to end, so that the frames below age a finished picture and not one
    // still queued.
    while (!early.isDone())
        std::this_thread::yield();
    PictureDecoder::Job late;
    // Ends as soon as the early job is let go of, with 1000 frames as a bound against looping
    // forever. The late job is 10 frames younger and so still within its time then; were the early
    // one dropped before frame 10, `late` would stay empty and fail below.
    for (int frame = 0; frame < 1000 && early.isBegun(); ++frame) {
        // One queued along the way is younger, and kept.
        if (frame == 10)
            late = decoder.decode(file, 1000);
        decoder.endFrame();
    }
    EXPECT_FALSE(early.isBegun());
    EXPECT_FALSE(early.isDone());
    EXPECT_TRUE(late.isBegun());
    EXPECT_EQ(decoder.heldSize(), 1000u) << "the one let go of holds nothing";
    // Both must give the same pixels, though the early job has lost its decoded picture and the
    // late one still has it.
    for (PictureDecoder::Job* job : {&early, &late}) {
        const std::optional<PictureDecoder::Picture> picture = job->take();
        ASSERT_TRUE(picture);
        EXPECT_EQ(pixelsOf(*picture), expected);
    }
    EXPECT_EQ(decoder.heldSize(), 0u);
}

}  // namespace
}  // namespace tide

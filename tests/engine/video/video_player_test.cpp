#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "bake/movie/theora_writer.h"
#include "engine/core/time.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/scene/scene_object.h"
#include "engine/video/movie_file.h"
#include "support/engine_test.h"

namespace tide {
namespace {

using namespace bake::painting;

constexpr int Side = 16;
constexpr int Frames = 20;
constexpr int Rate = 25;

/// A picture of its own in each frame: a red that brightens, over a blue that darkens.
Bytes changingMovie() {
    Grid<Paint> picture(Side, Side);
    return bake::encodeTheora(
        Frames, Rate, [&](int frame) -> const auto& {
            const float step = static_cast<float>(frame) / Frames;
            picture.forEach([&](int x, int y) {
                picture.at(x, y) = y < Side / 2 ? Paint{step, 0, 0, 0} : Paint{0, 0, 1 - step, 0};
            });
            return picture;
        });
}

/// The next new picture in the player's texture, as the frames that draw it see it: each drawing brings the texture up
/// to the time, and a picture still being decoded ahead on its thread comes in a later frame.
Bytes nextPicture(VideoPlayer& player) {
    Bytes shown;
    for (int frame = 0; shown.empty() && frame < 5000; ++frame) {
        player.texture()->sendChangedRows(
            [&](int, int, const uint8_t* pixels) { shown.assign(pixels, pixels + player.texture()->byteCount()); });
        if (shown.empty())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return shown;
}

/// The rows of pixels that `draws` drawings of the player's texture send to the graphics memory, a little apart, so
/// that a picture decoded ahead has time to be done.
int rowsSent(VideoPlayer& player, int draws) {
    int rows = 0;
    for (int draw = 0; draw < draws; ++draw) {
        player.texture()->sendChangedRows([&](int, int rowCount, const uint8_t*) { rows += rowCount; });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return rows;
}

class VideoPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets::setRoot(_baked.path());
        std::ofstream(_baked.path() / "sea.movie", std::ios::binary)
            .write(reinterpret_cast<const char*>(_file.data()), std::ssize(_file));
        _movie = MovieFile::open(_file);
        ASSERT_TRUE(_movie);
        _player = SceneObject::create("Sea")->addComponent<VideoPlayer>();
        _player->prepare("sea.movie");
        ASSERT_TRUE(runUntil([&] { return _player->isPrepared(); }));
        _player->play();
    }

    /// As the texture holds it: planes, whose colour the graphics device makes.
    Bytes picture(int frame) const {
        Bytes expected(MovieFile::planesSize(Side, Side));
        EXPECT_TRUE(_movie->decodePlanes(frame, expected));
        return expected;
    }
    static float timeOf(int frame) { return (static_cast<float>(frame) + 0.5f) / Rate; }

    const TemporaryFolder _baked;
    const Bytes _file = changingMovie();
    std::unique_ptr<MovieFile> _movie;
    Ref<VideoPlayer> _player;
};

TEST_F(VideoPlayerTest, EachPictureShownIsTheMoviesPictureOfThatTimeWhetherDecodedAheadOrNot) {
    // Before its first picture the texture is clear, and hides nothing under it.
    EXPECT_FALSE(_player->texture()->isOpaque());
    // In order, where the next picture is decoded ahead; then a jump past it, and back to the start. Each picture is
    // whole and opaque, so that the sea is drawn without blending.
    for (const int frame : {0, 1, 2, 3, 12, 13, 14, 0, 1}) {
        _player->setTime(timeOf(frame));
        EXPECT_EQ(nextPicture(*_player), picture(frame)) << "frame " << frame;
        EXPECT_TRUE(_player->texture()->isOpaque()) << "frame " << frame;
    }
}

TEST_F(VideoPlayerTest, WhereFramesWaitForThreadsEachDrawingShowsThePictureOfItsTimeAtOnce) {
    // As the driver's frames do: playing on, after a jump and back, the first drawing after the time has moved shows
    // the picture of that time, decoded on the thread all the same.
    const struct Lockstep {
        Lockstep() { Time::setLockstep(true); }
        ~Lockstep() { Time::setLockstep(false); }
    } lockstep;
    for (const int frame : {0, 1, 2, 9, 10, 3, 0}) {
        _player->setTime(timeOf(frame));
        Bytes shown;
        _player->texture()->sendChangedRows(
            [&](int, int, const uint8_t* pixels) { shown.assign(pixels, pixels + _player->texture()->byteCount()); });
        EXPECT_EQ(shown, picture(frame)) << "frame " << frame;
    }
}

TEST_F(VideoPlayerTest, SlowFramesShowThePictureDecodedAheadBeforeTheOneOfTheirTime) {
    // Frames that fall pictures behind the movie, as frames that come faster than its thread decodes: the picture
    // decoded ahead comes first and then the one of their time, whose pictures between are decoded on the thread, not
    // by a frame. Further behind is a jump, shown at once. Each starts from the first picture, a step back.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {2, {1, 2}}, {3, {1, 3}}, {5, {1, 5}}, {6, {6}}, {9, {9}}};
    for (const auto& [time, shown] : cases) {
        _player->setTime(timeOf(0));
        ASSERT_EQ(nextPicture(*_player), picture(0));
        _player->setTime(timeOf(time));
        for (const int frame : shown)
            EXPECT_EQ(nextPicture(*_player), picture(frame)) << "at " << time << ", frame " << frame;
    }
    // A looping movie plays on over its end the same way.
    _player->isLooping = true;
    _player->setTime(timeOf(Frames - 2));
    ASSERT_EQ(nextPicture(*_player), picture(Frames - 2));
    _player->setTime(timeOf(Frames - 1));
    EXPECT_EQ(nextPicture(*_player), picture(Frames - 1));
    _player->setTime(timeOf(0));
    EXPECT_EQ(nextPicture(*_player), picture(0));
    _player->setTime(timeOf(2));
    EXPECT_EQ(nextPicture(*_player), picture(1));
    EXPECT_EQ(nextPicture(*_player), picture(2));
}

TEST_F(VideoPlayerTest, APreparedMovieHasItsFirstPictureDecodedBeforeAFrameDrawsIt) {
    // Prepared, the first picture is under way on the player's thread though nothing has drawn the texture yet; the
    // first drawing takes it, and sets the thread on the next.
    EXPECT_EQ(_player->pictureDecodedAhead(), 0);
    EXPECT_EQ(nextPicture(*_player), picture(0));
    EXPECT_EQ(_player->pictureDecodedAhead(), 1);
}

TEST_F(VideoPlayerTest, PixelsAreSentOnlyWhenANewPictureIsShown) {
    // However often the texture is drawn, the rows go to the graphics memory once for each new picture, and not in
    // the frames between, though the picture after it is decoded ahead by then.
    for (const int frame : {0, 1, 2}) {
        _player->setTime(timeOf(frame));
        EXPECT_EQ(nextPicture(*_player), picture(frame)) << "frame " << frame;
        EXPECT_EQ(rowsSent(*_player, 20), 0) << "after frame " << frame;
    }
    // A movie that has ended keeps its last picture without sending it again.
    _player->setTime(timeOf(Frames - 1));
    EXPECT_EQ(nextPicture(*_player), picture(Frames - 1));
    EXPECT_EQ(rowsSent(*_player, 20), 0);
}

}  // namespace
}  // namespace tide

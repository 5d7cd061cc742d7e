#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <fstream>

#include "bake/movie/theora_writer.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/scene/scene_object.h"
#include "engine/video/movie_file.h"
#include "support/engine_test.h"

namespace tide {
namespace {

using namespace bake::painting;

constexpr int Side = 16;
constexpr int Frames = 10;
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

using VideoPlayerTest = EngineTest;

TEST_F(VideoPlayerTest, EachPictureShownIsTheMoviesPictureOfThatTimeWhetherDecodedAheadOrNot) {
    const TemporaryFolder baked;
    Assets::setRoot(baked.path());
    const Bytes file = changingMovie();
    std::ofstream(baked.path() / "sea.movie", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    const auto movie = MovieFile::open(file);
    ASSERT_TRUE(movie);

    const Ref<VideoPlayer> player = SceneObject::create("Sea")->addComponent<VideoPlayer>();
    player->prepare("sea.movie");
    ASSERT_TRUE(runUntil([&] { return player->isPrepared(); }));
    player->play();
    // In order, where the next picture is decoded ahead; then a jump past it, and back to the start.
    for (const int frame : {0, 1, 2, 3, 7, 8, 9, 0, 1}) {
        player->setTime((static_cast<float>(frame) + 0.5f) / Rate);
        player->showCurrentFrame();
        Bytes shown;
        player->texture()->sendChangedRows([&](int, int rowCount, const uint8_t* pixels) {
            shown.assign(pixels, pixels + size_t(rowCount) * Side * 4);
        });
        Bytes expected(Side * Side * 4);
        ASSERT_TRUE(movie->decode(frame, expected));
        EXPECT_EQ(shown, expected) << "frame " << frame;
    }
}

}  // namespace
}  // namespace tide

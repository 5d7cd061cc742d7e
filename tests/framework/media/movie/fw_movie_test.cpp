/*
 * Boots the whole game and drives movie panels through preparing, playing, looping, pausing and
 * ending. The fixture waits until the movie manager is ready, and makePanel gives a test its
 * panels, whose events land in one shared list in the order they arrive. The tests then step
 * frames or seconds and read the panels' state and clock. The last one also captures the screen
 * and compares pixels.
 */
#include "engine/core/problems.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/ui/raw_image.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_quality_settings.h"
#include "support/game_test.h"

namespace tide {
namespace {

using MovieEvent = FwMovieBase::MovieEvent;

const std::string Day = "Movie/stage_sango_day.mp4";
const std::string Gold = "Movie/stage_sango_gold.mp4";

class MovieTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        ASSERT_TRUE(runUntil([] { return FwMovieManager::Instance()->isLoadReady(); }));
    }

    // Returns a panel once its script is ready. The callback captures this and stores the bare
    // event without its panel, so with two panels a test can tell their events apart by order
    // alone.
    Ref<FwMovieUIBase> makePanel(CanvasType canvas = CanvasType::Main) {
        const Ref<FwMovieUIBase> panel = FwMovieManager::Instance()->createMovieUI(canvas);
        panel->setMovieEventCallback(
            0, FwMovieUIBase::EventCallback::unowned(
                   [this](MovieEvent event, Ref<FwMovieUIBase>, int) { _events.push_back(event); }));
        EXPECT_TRUE(runUntil([&] { return panel->isScriptReady(); }));
        return panel;
    }

    std::vector<MovieEvent> _events;
};

TEST_F(MovieTest, MoviesPrepareOneAtATimeThenLoopOrEndByTheClock) {
    const Ref<FwMovieUIBase> looping = makePanel();
    const Ref<FwMovieUIBase> once = makePanel();
    looping->prepareMovie(Day, true);
    once->playMovie(Gold, false);
    runFrames();
    EXPECT_TRUE(looping->isMoviePreparing() && once->isMovieLoading());
    ASSERT_TRUE(runUntil([&] { return once->isMoviePlaying(); }, 10));
    // Folder and extension differ but the stem matches the movie already prepared, and the panel
    // must still count as prepared with no frame run in between.
    looping->prepareMovie("Elsewhere/stage_sango_day.ogv", true);
    EXPECT_TRUE(looping->isPreparedMovie());

    // The extra second keeps the looping panel behind the other, whose EndOfStream has to come
    // first in the list. Two lengths plus one second then pass two loop points and leave the clock
    // near 1: a movie of 8 seconds would run for 17 and stand 1 second into its third pass.
    runSeconds(1);
    looping->playMovie();
    runSeconds(2 * looping->getMovieLength() + 1);
    EXPECT_EQ(_events,
              (std::vector{MovieEvent::EndOfStream, MovieEvent::LoopPointReached, MovieEvent::LoopPointReached}));
    EXPECT_NEAR(looping->getMovieCurrentTime(), 1, 0.1f);

    // Ending is not immediate: the panel is still in use right after the call and becomes free
    // within five seconds.
    looping->endMovie();
    EXPECT_TRUE(looping->isUsed());
    EXPECT_TRUE(runUntil([&] { return !looping->isUsed(); }, 5));
}

TEST_F(MovieTest, AMovieStandsStillWhenPausedAndAtFifteenFramesASecond) {
    const Ref<FwMovieUIBase> panel = makePanel();
    panel->playMovie(Day, true);
    runSeconds(1);
    panel->getMovie()->pauseScript(true);
    // Taken after the pause, so the comparison can be exact; a single frame of progress would
    // break the equality.
    const float held = panel->getMovieCurrentTime();
    runSeconds(1);
    EXPECT_EQ(panel->getMovieCurrentTime(), held);
    panel->getMovie()->pauseScript(false);
    runFrames(2);
    EXPECT_GT(panel->getMovieCurrentTime(), held);

    // At this setting a movie reports that it plays while its clock stays at 0, so isMoviePlaying
    // does not prove that time advances.
    FwQualitySettings::setTargetFrameRate(FwQualitySettings::FwTargetFrameRateMode::TFR_15);
    panel->playMovie(Gold, true);
    runSeconds(1);
    EXPECT_TRUE(panel->isMoviePlaying());
    EXPECT_EQ(panel->getMovieCurrentTime(), 0);
}

TEST_F(MovieTest, AMissingMovieIsReportedAndHoldsNothingUpForLong) {
    const Ref<FwMovieUIBase> panel = makePanel();
    panel->prepareMovie("Movie/nowhere.mp4", true);
    // Once the time-out has passed, a missing movie counts as prepared, so a caller waiting for
    // isPreparedMovie goes on. The problem names the file with the extension .usme although .mp4
    // was asked for.
    runSeconds(FwMovieBase::PreparingTimeOut + 0.2f);
    EXPECT_TRUE(panel->isPreparedMovie());
    EXPECT_EQ(Problems::take(), std::vector<std::string>{"movie \"Movie/nowhere.usme\": the file is missing"});
}

TEST_F(MovieTest, TheWaterFillsTheViewOfACameraThatLooksDownAndLoopsWithoutAJump) {
    const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(CameraType::Main);
    camera->getCamera()->orthographic = true;
    // The camera stands 10 above the origin and is turned 90 degrees about x to look down; the
    // panel gets the same turn so that it faces the camera.
    camera->setPosition({0, 10, 0});
    camera->setRotationByEuler({90, 0, 0});
    const Ref<FwMovieUIBase> panel = makePanel(CanvasType::WorldMain);
    panel->setLocalRotationByEuler({90, 0, 0});
    panel->setScreenSizeRect(50000);
    panel->playMovie(Gold, true);
    ASSERT_TRUE(runUntil([&] { return panel->isMoviePlaying(); }));
    // Stops within the last 0.05 seconds of the movie. The first event to arrive after that is the
    // loop point, so the two captures lie on either side of the seam.
    ASSERT_TRUE(runUntil([&] { return panel->getMovieCurrentTime() > panel->getMovieLength() - 0.05f; }));
    ASSERT_TRUE(platform().window().openGraphics());
    const Bitmap last = Graphics::capture();
    ASSERT_TRUE(runUntil([&] { return !_events.empty(); }));
    const Bitmap first = Graphics::capture();

    double change = 0;
    // Samples one pixel in 101 and weights its difference by 101, so dividing by the pixel count
    // approximates the mean change per pixel. With 1,010,000 pixels, 10,000 samples that differ by
    // 1 give 1,010,000 / 1,010,000 = 1. Above 0 the picture has moved; below 2 it has not jumped.
    constexpr size_t Stride = 101;
    for (size_t index = 0; index < last.pixels.size(); index += Stride)
        change += std::abs(last.pixels[index].g - first.pixels[index].g) * double{Stride};
    EXPECT_GT(change, 0);
    EXPECT_LT(change / static_cast<double>(last.pixels.size()), 2);
    // The first and last rows show that the picture reaches both edges of the view, not just its
    // middle.
    for (const int y : {0, first.height / 2, first.height - 1}) {
        const Rgba8 water = first.at(first.width / 3, y);
        EXPECT_GT(water.r, water.b + 20) << y;
    }
}

}  // namespace
}  // namespace tide

/*
 * Runs the gameplay panel in the booted game and checks which caption it shows and which movie
 * draws into its texture. The fixture waits for the movie manager, then builds the panel and waits
 * for its script, because the test creates movies and calls the panel at once. The panel has one
 * render texture, and setMovie() hands it from movie to movie.
 */
#include <gtest/gtest.h>

#include "arcade/menu/machines/gameplay_machine_ui.h"
#include "arcade/presentation/jewels/jewel_board_ui.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/video/video_player.h"
#include "framework/media/movie/fw_movie_base.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

using Status = GameplayMachineUI::StageStatus;

class GameplayMachineScreen : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        ASSERT_TRUE(runUntil([] { return FwMovieManager::Instance()->isLoadReady(); }));
        machine = FwUIManager::Instance()->instantiate<GameplayMachineUI>(
            Assets::load<Template>("layouts/arcade_menu/gameplay_machine")->root(), CanvasType::Main);
        ASSERT_TRUE(runUntil([&] { return machine->isScriptReady(); }));
    }

    // The captions are scene objects found by name under the panel, so renaming one in the layout
    // breaks this lookup.
    bool isShown(std::string_view caption) const { return machine->object().find(caption)->isActive(); }
    // The texture the movie's player draws into, which equals the panel's own while the panel
    // holds that movie.
    static Ref<Texture> pictureOf(const Ref<FwMovieBase>& movie) {
        return movie->getComponent<VideoPlayer>()->texture();
    }

    Ref<GameplayMachineUI> machine;
};

TEST_F(GameplayMachineScreen, ShowsOneCaptionForItsStageAndDrawsOnlyTheLatestMovieWhileItIsShown) {
    const Ref<FwMovieBase> first = FwMovieManager::Instance()->createVideoPlayer();
    const Ref<FwMovieBase> second = FwMovieManager::Instance()->createVideoPlayer();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(machine->getRenderTexture());

    machine->setMovie(first, Status::Continue);
    EXPECT_TRUE(isShown("Continue"));
    EXPECT_FALSE(isShown("New"));
    EXPECT_EQ(pictureOf(first), machine->getRenderTexture());

    // The next movie takes the panel's texture from the one before, and its own caption.
    machine->setMovie(second, Status::New);
    EXPECT_FALSE(isShown("Continue"));
    EXPECT_TRUE(isShown("New"));
    // Were the first movie to keep the texture, two players would draw into the same picture.
    EXPECT_NE(pictureOf(first), machine->getRenderTexture());
    EXPECT_EQ(pictureOf(second), machine->getRenderTexture());
    // The same movie may be set again just to change the status; Normal has no caption of its own.
    machine->setMovie(second, Status::Normal);
    EXPECT_FALSE(isShown("Continue"));
    EXPECT_FALSE(isShown("New"));

    machine->startIn();
    runFrames(2);
    EXPECT_TRUE(second->object().isActive());
    ASSERT_TRUE(machine->getJewelBoard());
    EXPECT_TRUE(machine->getJewelBoard()->isEnd()) << "a save without jewels never starts its board";
    machine->startOut();
    runFrames(2);
    EXPECT_FALSE(second->object().isActive()) << "hidden, the movie stops drawing";
}

}  // namespace
}  // namespace tide

#include "arcade/extras/cards/card_album_menu_ui.h"
#include "data/tables/home/cardpack_tables.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/menu_pad_test.h"

namespace tide {
namespace {

/// The album from its layout, over the game's tables and a save that owns a few cards.
class CardAlbumMenuTest : public MenuPadTest {
protected:
    CardAlbumMenuTest() {
        // The 3D album stands on the model layers.
        Assets::load<Template>("layouts/system/model_manager")->root()->instantiate();
        addSaves();
        for (const FishId fish : {FishId::ruri00, FishId::ruri50}) {
            arcade().suplyFishCardFlag(fish, true);
            arcade().suplyFishCardNewFlag(fish, true);
        }
        album = make<CardAlbumMenuUI>("layouts/cards/album_menu/Pf_CardAlbum");
        album->startIn();
        runFrames(60);
    }
    ~CardAlbumMenuTest() override { FishCardParam::destroyAllFishCardParams(); }

    static void addSaves() {
        const Ref<SceneObject> managers = SceneObject::create("Managers");
        managers->addComponent<AppSaveDataManager>();
        managers->addComponent<TutorialManager>();
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    }
    static ArcadeComSaveData& arcade() { return *AppSaveDataManager::GetArcadeComSaveData(); }
    void press(PadControl control, int frames = 30) {
        pushPad(control);
        runFrames(frames);
    }

    Ref<CardAlbumMenuUI> album;
};

TEST_F(CardAlbumMenuTest, ANewCardLosesItsMarkOnceTheCursorLeavesItAndTheSaveKeepsThat) {
    // The coral garden's album opens on its first pocket, the new sapphire damsel.
    press(PadControl::South, 120);
    press(PadControl::Right);
    EXPECT_FALSE(arcade().isOwnerFishCardNew(FishId::ruri00)) << "looked at and left";
    EXPECT_TRUE(arcade().isOwnerFishCardNew(FishId::ruri50)) << "the cursor stands on it, not yet left";
    EXPECT_TRUE(arcade().isOwnerFishCard(FishId::ruri00));

    // Closing the album writes the save; a restart reads the mark as gone.
    press(PadControl::East, 60);
    restart();
    addSaves();
    EXPECT_TRUE(runUntil([] { return AppSaveDataManager::GetArcadeComSaveData() != nullptr; }));
    EXPECT_TRUE(arcade().isOwnerFishCard(FishId::ruri00));
    EXPECT_FALSE(arcade().isOwnerFishCardNew(FishId::ruri00));
    EXPECT_TRUE(arcade().isOwnerFishCardNew(FishId::ruri50));
}

TEST_F(CardAlbumMenuTest, BackingOutOfTheListEndsTheAlbum) {
    press(PadControl::East, 90);
    EXPECT_TRUE(album->isEnd());
}

}  // namespace
}  // namespace tide

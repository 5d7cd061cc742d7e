#include <ranges>

#include "arcade/extras/cards/card_album_menu_ui.h"
#include "arcade/extras/cards/card_album_ui.h"
#include "data/tables/home/cardpack_tables.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"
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

/// The span of heights that an object's rectangle covers, in the world.
std::pair<float, float> heightsOf(const Ref<SceneObject>& object) {
    const std::array<Vec3, 4> corners = object->rect()->getWorldCorners();
    const auto [low, high] = std::ranges::minmax(corners | std::views::transform([](Vec3 corner) { return corner.y; }));
    return {low, high};
}

TEST_F(CardAlbumMenuTest, TheListsBoardGoesWithTheListAndTheCursorLeavesTheNewMarkBelowItClear) {
    const Ref<SceneObject> board = album->object().find("ListBoard");
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isActiveInHierarchy()) << "under the list";

    // The album opens with the cursor on the first pocket, over the one of the row below.
    press(PadControl::South, 120);
    EXPECT_FALSE(board->isActiveInHierarchy()) << "gone with the list, and the book shows";
    const std::vector<Ref<CardAlbumUI>> open = World::get().findComponents<CardAlbumUI>();
    ASSERT_EQ(open.size(), 1u);
    const Ref<SceneObject> pockets = open[0]->object().find("Pages/Left/Pockets");
    const Ref<SceneObject> cursor = open[0]->object().find("Cursor");
    ASSERT_TRUE(pockets && cursor && pockets->getChildCount() == 6);
    for (int above = 0; above < 3; ++above) {
        SCOPED_TRACE(above);
        const Ref<SceneObject> below = pockets->getChild(above + 3)->find("New");
        ASSERT_TRUE(below);
        // The cursor stands where it is drawn round the pocket above.
        cursor->setPosition(pockets->getChild(above)->getPosition());
        EXPECT_LT(heightsOf(below).second, heightsOf(cursor).first);
        // A card keeps clear of its neighbours, inside its own pocket.
        const auto [cardLow, cardHigh] = heightsOf(pockets->getChild(above)->find("Card"));
        const auto [pocketLow, pocketHigh] = heightsOf(pockets->getChild(above));
        EXPECT_GT(cardLow, pocketLow);
        EXPECT_LT(cardHigh, pocketHigh);
    }

    press(PadControl::East, 120);
    EXPECT_TRUE(board->isActiveInHierarchy()) << "back with the list";
}

TEST_F(CardAlbumMenuTest, BackingOutOfTheListEndsTheAlbum) {
    press(PadControl::East, 90);
    EXPECT_TRUE(album->isEnd());
}

}  // namespace
}  // namespace tide

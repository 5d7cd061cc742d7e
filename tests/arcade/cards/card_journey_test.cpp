#include <optional>
#include <regex>
#include <sstream>

#include "app/game.h"
#include "arcade/extras/cards/card_album_ui.h"
#include "data/tables/home/cardpack_tables.h"
#include "drive/driver.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/scene/world.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/save_data.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"

namespace tide {
namespace {

const std::string CarouselGuide = "◀ ▶ Choose   (A) Buy   (B) Back";
const std::string ConfirmGuide = "(A) Buy   (B) Not now";

/// The card screens played by pad, as a player does, on one data folder: the game is started again on whichever
/// screen the journey names. The save is read only to know when every card is owned.
class CardJourney : public testing::Test {
protected:
    Value state() { return driver.run("state"); }
    std::vector<std::string> texts() {
        std::vector<std::string> seen;
        const Value now = state();
        for (const Value& text : now["texts"].items())
            seen.push_back(text.asString());
        return seen;
    }
    bool sees(const std::string& words) { return std::ranges::count(texts(), words) > 0; }
    int medals() { return static_cast<int>(state()["medals"].asInteger()); }
    void press(const std::string& button, int frames = 20) {
        ASSERT_TRUE(runLines(driver, {"pad " + button, "wait " + std::to_string(frames)}));
    }
    void relaunchOn(const std::string& name) {
        screen = name;
        ASSERT_TRUE(runLines(driver, {"relaunch", "until screen " + name + " 900", "wait 60"}));
    }
    static bool ownsEveryCard(ArcadeCardpackId pack) {
        const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
        return std::ranges::all_of(DataTableArcadeCardpackFish::getAllRecord(), [&](const auto& card) {
            return card.cardpack_id != pack || arcade->isOwnerFishCard(card.fish_id);
        });
    }

    /// Buys the pack in the middle and plays its opening to the end, skipped with Plus or card by card with A.
    /// Answers the medals that the duplicates showed, or -1 when the opening did not come back to the carousel.
    int buyAndOpen(bool isSkipped) {
        press("A");
        if (!sees(ConfirmGuide))
            return -1;
        press("A", 10);
        for (int frame = 0; frame < 4000; frame += 10) {
            const std::vector<std::string> seen = texts();
            const auto has = [&](const std::string& words) { return std::ranges::count(seen, words) > 0; };
            if (has("(A) Done")) {
                int paid = 0;
                static const std::regex medal(R"(\+(\d+))");
                for (const std::string& text : seen) {
                    std::smatch found;
                    if (std::regex_match(text, found, medal))
                        paid += std::stoi(found[1]);
                }
                press("A", 10);
                // The carousel takes the pad again once the black mask has lifted.
                return runLines(driver, {"until text \"" + CarouselGuide + "\" 600", "wait 30"}) ? paid : -1;
            }
            if (isSkipped && has("(+) Skip"))
                press("Plus", 10);
            else if (has("(A) Next"))
                press("A", 10);
            else
                driver.run("wait 10");
        }
        return -1;
    }

    TemporaryFolder folder;
    std::string screen = "CardPacks";
    drive::Driver driver{{.dataDir = folder.path(), .seed = 3}, [this] {
                             startGame();
                             startOnScreen(screen);
                         }};
};

TEST_F(CardJourney, PacksAreBoughtUntilEveryCardIsOwnedAndTheAlbumThenShowsThemAll) {
    ASSERT_TRUE(runLines(driver, {"until screen CardPacks 900", "until text \"" + CarouselGuide + "\" 600"}));

    // A new player's medals buy the first pack, whose duplicates pay back what they are worth.
    const int price = DataTableArcadeCardpack::find(ArcadeCardpackId::Sango)->MedalPrice;
    const int first = medals();
    ASSERT_GE(first, price);
    const int paid = buyAndOpen(false);
    ASSERT_GE(paid, 0);
    EXPECT_EQ(medals(), first - price + paid);
    // Short of medals now: the shop says so, and A asks nothing and sounds nothing.
    ASSERT_LT(medals(), price);
    EXPECT_TRUE(sees("Not enough medals for this pack"));
    ASSERT_TRUE(runLines(driver, {"pad A", "wait 2"}));
    for (const Value& sound : state()["sounds"].items())
        EXPECT_NE(sound.asString(), "se_system_cancel");
    press("A");
    EXPECT_FALSE(sees(ConfirmGuide));
    EXPECT_EQ(medals(), first - price + paid);

    // The developer menu fills the medals; the game is started on the shop again.
    press("B", 120);
    ASSERT_TRUE(runLines(driver, {"until screen DeveloperMenu 600"}));
    for (const char* button :
         {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "A", "Down", "Down", "Down", "Right", "A"})
        press(button, 4);
    ASSERT_TRUE(sees("PlayerMedal : 999999999"));
    relaunchOn("CardPacks");

    // Pack by pack along the carousel, every opening to its end, each taking the pack's price and giving back
    // what its duplicates showed.
    int openings = 0;
    for (const auto& row : DataTableArcadeCardpackShop::getAllRecord()) {
        const ArcadeCardpackId pack = row.cardpack_id;
        const int cost = DataTableArcadeCardpack::find(pack)->MedalPrice;
        while (!ownsEveryCard(pack)) {
            const int before = medals();
            const int back = buyAndOpen(openings % 3 != 0);
            ASSERT_GE(back, 0) << "opening " << openings << " of " << enumName(pack);
            ASSERT_EQ(medals(), before - cost + back) << "opening " << openings << " of " << enumName(pack);
            ASSERT_LT(++openings, 1500);
        }
        press("Right", 30);
    }

    // The album lists every pack full, and its cards are all new.
    relaunchOn("CardAlbum");
    const std::vector<std::string> list = texts();
    int packs = 0;
    for (size_t i = 0; i + 3 < list.size(); ++i) {
        if (list[i + 2] != "/")
            continue;
        EXPECT_EQ(list[i + 1], list[i + 3]) << list[i];
        ++packs;
    }
    EXPECT_EQ(packs, std::ssize(DataTableArcadeCardpackShop::getAllRecord()));

    // The first pack's first card loses its mark once the cursor has left it, and keeps it lost after a restart.
    const FishId firstCard = DataTableArcadeCardpackFish::getAllRecord().front().fish_id;
    press("A", 150);
    const auto newMarks = [&] { return std::ranges::count(texts(), std::string("New!")); };
    const auto marksBefore = newMarks();
    EXPECT_GT(marksBefore, 0);
    EXPECT_TRUE(AppSaveDataManager::GetArcadeComSaveData()->isOwnerFishCardNew(firstCard));
    press("Right", 30);
    EXPECT_EQ(newMarks(), marksBefore - 1);
    press("B", 120);
    relaunchOn("CardAlbum");
    EXPECT_FALSE(AppSaveDataManager::GetArcadeComSaveData()->isOwnerFishCardNew(firstCard));
    press("A", 150);
    EXPECT_EQ(newMarks(), marksBefore - 1);
}

/// The union of the boxes of the meshes that the answer to `draws` says were drawn.
Rect drawnMeshes(const Value& draws) {
    std::optional<Rect> box;
    for (const Value& area : draws["areas"].items()) {
        if (!area["mesh"].asBool())
            continue;
        Rect drawn;
        std::istringstream(area["box"].asString()) >> drawn.x >> drawn.y >> drawn.width >> drawn.height;
        box = box ? Rect::fromMinMax(glm::min(box->min(), drawn.min()), glm::max(box->max(), drawn.max())) : drawn;
    }
    return box.value_or(Rect{});
}

// The open album's 3D book stands wholly under its two pages at every shape, as at 16:9: in a narrower window it was
// drawn larger than the pages, its edges showing past them.
TEST(CardAlbumShapes, TheBookStandsUnderItsPagesAtEveryShape) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1680, 720), std::pair(960, 720), std::pair(900, 860)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver({.width = width, .height = height}, [] {
            startGame();
            startOnScreen("CardAlbum");
        });
        ASSERT_TRUE(runLines(driver, {"until screen CardAlbum 900", "wait 90", "pad A", "wait 150"}));
        const Rect book = drawnMeshes(driver.run("draws"));
        const std::vector<Ref<CardAlbumUI>> albums = World::get().findComponents<CardAlbumUI>();
        ASSERT_EQ(albums.size(), 1u);
        const Rect left = screenPlaceOf(*albums[0]->getSceneObject()->findChildRecursion("Left"));
        const Rect right = screenPlaceOf(*albums[0]->getSceneObject()->findChildRecursion("Right"));
        const Rect pages = Rect::fromMinMax(glm::min(left.min(), right.min()), glm::max(left.max(), right.max()));
        ASSERT_GT(book.width, 0);
        EXPECT_TRUE(inside(book, pages)) << "the book " << book.x << " " << book.y << " " << book.width << " "
                                         << book.height << " against the pages " << pages.x << " " << pages.y << " "
                                         << pages.width << " " << pages.height;
    }
}

}  // namespace
}  // namespace tide

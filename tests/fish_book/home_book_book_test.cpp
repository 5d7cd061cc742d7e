#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_cmn.h"
#include "data/text/labels/text_game_mobile.h"
#include "fish_book/book/fish_book_ui_param.h"
#include "fish_book/book/home_book_book_layout_ui.h"
#include "fish_book/spreads/home_book_spread_content_ui.h"
#include "fish_book/spreads/home_book_spread_pos_ui.h"
#include "fish_book/units/home_book_text_unit_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/popup/popup_messages.h"
#include "player_data/save_data.h"
#include "support/game_test.h"
#include "support/screen_place.h"

namespace tide {
namespace {

/// The reef's open book by itself, over a save that the test fills.
class HomeBookBook : public GameTest, public Object {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        ASSERT_TRUE(loadEverySound());
        root().safeAddComponent<AppSaveDataManager>();
        pack.setup({{"download/_res_/ui/mobile/screenr/r_000/prefabs/Pf_Mobile_FishBook_Lay_ScreenR"}});
        ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
    }

    static std::vector<const DataRecordArcadeFishbookFish*> reefRows() {
        std::vector<const DataRecordArcadeFishbookFish*> rows;
        for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
            if (row.category_id == ArcadeFishbookCategoryId::Sango)
                rows.push_back(&row);
        }
        return rows;
    }

    static void catchFish(FishId fish, int count) {
        AppSaveDataManager::GetArcadeComSaveData()->setFishCount(fish, count);
        AppSaveDataManager::GetArcadeComSaveData()->suplyFishBookFlag(fish, true);
    }

    void open() {
        books = FishBookUIParam().createFishBookStageData();
        ASSERT_FALSE(books.empty());
        layout = pack.instantiateUI<HomeBookBookLayoutUI>(0, CanvasType::Main);
        ASSERT_TRUE(layout);
        ASSERT_TRUE(runUntil([&] { return layout->isScriptReady(); }));
        layout->startIn(books[0]);
        // Crowns that came due are granted first, each with its celebration.
        ASSERT_TRUE(runUntil([&] { return layout->isStay(); }, 1800));
        runFrames(10);
    }

    bool shown(std::string_view path) const {
        const Ref<SceneObject> object = layout->getSceneObject()->find(path);
        EXPECT_TRUE(object) << path;
        return object && object->isActiveInHierarchy();
    }

    /// The part of the fish slot at this place of the first spread.
    bool slotShows(int slot, std::string_view part) const {
        const Ref<SceneObject> place = layout->getSceneObject()->findChildRecursion("Fish" + std::to_string(slot));
        const Ref<SceneObject> object = place ? place->findChildRecursion(part) : nullptr;
        EXPECT_TRUE(object) << part << " of slot " << slot;
        return object && object->isActiveInHierarchy();
    }

    FwAssetRequestPack pack;
    std::vector<FishBookUIParam::FishBookStageData> books;
    Ref<HomeBookBookLayoutUI> layout;
};

TEST_F(HomeBookBook, ACaughtFishShowsItsShiningMedalAndAnUncaughtOneItsOutline) {
    const auto rows = reefRows();
    ASSERT_GE(rows.size(), 2u);
    books = FishBookUIParam().createFishBookStageData();
    const auto& spread = books[0].getFishBookPageDataArray().at(0).getFishDataArray();
    ASSERT_GE(spread.size(), 2u);
    catchFish(spread[0]._fishId, 1);
    open();

    EXPECT_TRUE(slotShows(0, "Icon")) << "its medal waits";
    EXPECT_TRUE(slotShows(0, "Shine"));
    EXPECT_FALSE(slotShows(0, "Shadow"));
    EXPECT_FALSE(slotShows(1, "Icon"));
    EXPECT_TRUE(slotShows(1, "Shadow")) << "a fish not yet caught is its outline";
    // One fish of many: the plain board, and no crown is complete.
    EXPECT_TRUE(shown("Frame/Book/Info/Board"));
    EXPECT_FALSE(shown("Frame/Book/Info/BoardComplete"));
    EXPECT_TRUE(shown("Frame/Book/Info/Crowns/Counts/GoldNum"));
    EXPECT_FALSE(shown("Frame/Book/Info/Crowns/Full/GoldNum"));
}

TEST_F(HomeBookBook, AFullBookShowsItsGoldBoardAndEachCrownThatEveryFishHasInGold) {
    // Every fish is caught just enough for bronze.
    const auto rows = reefRows();
    bool silverToo = true;
    bool goldToo = true;
    for (const auto* row : rows) {
        const int catches = std::max(row->get_num_bronze, 1);
        catchFish(row->fish_id, catches);
        silverToo &= catches >= row->get_num_silver;
        goldToo &= catches >= row->get_num_gold;
    }
    open();

    EXPECT_TRUE(shown("Frame/Book/Info/BoardComplete"));
    EXPECT_FALSE(shown("Frame/Book/Info/Board"));
    const struct {
        std::string_view crown;
        bool complete;
    } cases[] = {{"Bronze", true}, {"Silver", silverToo}, {"Gold", goldToo}};
    for (const auto& c : cases) {
        EXPECT_EQ(shown("Frame/Book/Info/Crowns/Full/" + std::string(c.crown) + "Num"), c.complete) << c.crown;
        EXPECT_EQ(shown("Frame/Book/Info/Crowns/Counts/" + std::string(c.crown) + "Num"), !c.complete) << c.crown;
    }
    EXPECT_TRUE(AppSaveDataManager::GetMobileComSaveData()->isFishBookBonusRewardDone(ArcadeFishbookCategoryId::Sango,
                                                                                      FishBookBonusType::Bronze));
}

// The reward list names what each fish pays, in the words of the pages: every fish of every book is paid the amount
// on the line of its class, and a fish of a class the list has no line for (the shoal fish, whose pages call them
// Normal) is paid as the class its pages name.
TEST_F(HomeBookBook, TheRewardListNamesWhatEveryFishPaysForItsFirstCatch) {
    std::vector<std::string> popups;
    FwMessagingSystemManager::attachListener<AppMobileCommonPopupUICtrlMessage>(
        {this, [&](AppMobileCommonPopupUICtrlMessage& message) {
             if (message.ctrlType == AppMobileCommonPopupUICtrlMessage::CtrlType::StartPopup)
                 popups.push_back(message.popupParam.msgText);
         }});
    open();
    layout->openBonusData();
    ASSERT_EQ(popups.size(), 1u);
    const std::string& list = popups[0];

    using Line = HomeBookBookLayoutUI::ClassReward;
    const auto& lines = HomeBookBookLayoutUI::classRewards();
    const auto caption = [](FishClassId fishClass) {
        return FishBookUIParam::FISH_CLASS_TEXT_IDS.at(static_cast<size_t>(rawId(fishClass)));
    };
    for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
        const DataRecordFish* fish = DataTableFish::find(row.fish_id);
        ASSERT_TRUE(fish) << enumName(row.fish_id);
        const auto* own = std::ranges::find(lines, fish->class_id, &Line::fishClass);
        if (own == std::end(lines))
            own = std::ranges::find(lines, caption(fish->class_id),
                                    [&](const Line& line) { return caption(line.fishClass); });
        ASSERT_NE(own, std::end(lines)) << enumName(row.fish_id) << " has no line in the list";
        EXPECT_NE(list.find(localText(own->line, row.get_medal)), std::string::npos)
            << enumName(row.fish_id) << " pays " << row.get_medal << ", which the list does not name:\n"
            << list;
    }
    // Each line names its class first, as the pages do, whatever mark and colours the list gives it; the castle's
    // guardian, the one fish of its class, goes by its name.
    const auto words = [](const std::string& text) {
        std::string read = std::regex_replace(text, std::regex("<[^>]*>"), "");
        const std::string mark = "\u25c6 ";
        return read.starts_with(mark) ? read.substr(mark.size()) : read;
    };
    for (const Line& line : lines) {
        if (line.fishClass != FishClassId::SHACHIHOKO)
            EXPECT_TRUE(words(localText(line.line, 0)).starts_with(localText(caption(line.fishClass))))
                << localText(line.line, 0) << " for " << enumName(line.fishClass);
    }
}

// Every page of every book is headed by the classes of its fish, each named once: a heading never reads "Rare / Rare",
// and no page is left without one.
TEST_F(HomeBookBook, EveryPageIsHeadedByItsClassesEachNamedOnce) {
    const auto books = FishBookUIParam().createFishBookStageData();
    for (const auto& book : books) {
        for (size_t spread = 0; spread < book.getFishBookPageDataArray().size(); ++spread) {
            const auto& info = book.getFishBookPageDataArray()[spread].infoData();
            const struct {
                std::string_view side;
                FishClassId main, sub;
            } sides[] = {{"left", info.getClassLeftId(), info.getClassLeftSubId()},
                         {"right", info.getClassRightId(), info.getClassRightSubId()}};
            for (const auto& side : sides) {
                const std::string main = fishBookClassName(side.main);
                EXPECT_FALSE(main.empty()) << enumName(book.getStageId()) << " spread " << spread << " " << side.side;
                EXPECT_NE(main, fishBookClassName(side.sub))
                    << enumName(book.getStageId()) << " spread " << spread << " " << side.side;
            }
        }
    }
}

// The arrows stand clear of every caption on every spread; the monsters' spread, laid out across both pages, heads
// each page with the class of the fish on it.
TEST_F(HomeBookBook, TheArrowsCoverNoCaptionAndEachPageIsHeadedByItsOwnFish) {
    open();
    const int spreads = static_cast<int>(books[0].getFishBookPageDataArray().size());
    ASSERT_GE(spreads, 2);
    for (int spread = 0; spread < spreads; ++spread) {
        SCOPED_TRACE(spread);
        if (spread > 0) {
            ASSERT_TRUE(layout->movePage(1));
            runSeconds(1);
        }
        const auto captions = layout->getSceneObject()->getComponentsInChildren<HomeBookTextUnitUI>();
        ASSERT_FALSE(captions.empty());
        for (const char* side : {"ArrowL", "ArrowR"}) {
            const Ref<SceneObject> arrow = layout->getSceneObject()->find(side);
            ASSERT_TRUE(arrow);
            if (!arrow->isActiveInHierarchy())
                continue;
            for (const Ref<HomeBookTextUnitUI>& caption : captions) {
                for (const char* part : {"Name", "Caught", "Crowns"}) {
                    const Ref<SceneObject> words = caption->getSceneObject()->find(part);
                    ASSERT_TRUE(words) << part;
                    EXPECT_FALSE(overlap(screenPlaceOf(*arrow), screenPlaceOf(*words))) << side << " over " << part;
                }
            }
        }
    }
    const auto heading = [&](std::string_view path) {
        return layout->getSceneObject()->find(path)->getComponent<FwTextUIBase>()->getText();
    };
    EXPECT_EQ(heading("Frame/Book/Info/ClassLeft"), localText(TextGameCmn::FishClass_Monster_001));
    EXPECT_EQ(heading("Frame/Book/Info/ClassRight"), localText(TextGameCmn::FishClass_Goldmons_001));
}

// A tap on the background round the book closes it, but one on the book itself, on a page between its fish or on
// the spine, is someone reading: the book stays open.
TEST_F(HomeBookBook, ATapRoundTheBookClosesItAndOneOnItsPagesDoesNot) {
    open();
    const Ref<SceneObject> board = layout->getSceneObject()->find("Frame/Book/Board");
    ASSERT_TRUE(board);
    const struct {
        const char* where;
        Vec2 fraction;  ///< Of the board, from its bottom left.
        bool closes;
    } cases[] = {{"the spine", {0.5f, 0.5f}, false},
                 {"the left page's foot", {0.25f, 0.06f}, false},
                 {"the right page's top", {0.62f, 0.9f}, false},
                 {"left of the book", {-0.02f, 0.5f}, true},
                 {"below the book", {0.5f, -0.03f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        if (!layout->isStay()) {
            layout->startIn(books[0]);
            ASSERT_TRUE(runUntil([&] { return layout->isStay(); }, 600));
            runFrames(10);
        }
        tap(screenPointOf(*board, c.fraction));
        runFrames(30);
        EXPECT_EQ(!layout->isStay(), c.closes);
    }
}

// On every shape of screen from 4:3 to 20:9 the arrows and the buttons round the book stand clear of its board and
// inside the screen, where the arrows still turn the pages; the board shrinks no more than it must: on the wider
// screens, where the collect button has room beside it, it keeps all or nearly all of its size, and most of it on the
// others.
TEST_F(HomeBookBook, TheButtonsRoundTheBookStandClearOfItOnEveryShapeOfScreen) {
    open();
    ASSERT_GE(books[0].getFishBookPageDataArray().size(), 3u);
    ASSERT_TRUE(layout->movePage(1)) << "both arrows show";
    runSeconds(1);
    const Ref<SceneObject> board = layout->getSceneObject()->find("Frame/Book/Board");
    const Ref<SceneObject> heading = layout->getSceneObject()->find("Frame/Book/Info/Stage");
    ASSERT_TRUE(board && heading);
    const struct {
        int width, height;
        float leastSize;  ///< Of the board's own.
    } shapes[] = {{960, 720, 0.85f},  {1024, 768, 0.85f}, {1280, 720, 0.85f}, {1280, 800, 0.85f},
                  {1440, 720, 0.85f}, {1560, 720, 0.98f}, {1600, 720, 1}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        headless().window().resize(shape.width, shape.height);
        runFrames(3);
        const Rect screen{0, 0, float(shape.width), float(shape.height)};
        const Rect book = screenPlaceOf(*board);
        EXPECT_TRUE(inside(book, screen));
        EXPECT_TRUE(inside(screenPlaceOf(*heading), screen));
        // The canvas shows at least 1600 x 900 units, and the board is 1480 of them wide.
        const float fullWidth = 1480 * std::min(shape.width / 1600.f, shape.height / 900.f);
        EXPECT_GE(book.width, shape.leastSize * fullWidth - 1);
        EXPECT_LE(book.width, fullWidth + 1);
        for (const char* button : {"ArrowL", "ArrowR", "Back", "Help", "GetAll"}) {
            const Rect place = screenPlaceOf(*layout->getSceneObject()->find(button));
            EXPECT_FALSE(overlap(place, book)) << button << " over the board";
            EXPECT_TRUE(inside(place, screen)) << button;
        }
        tap(screenPlaceOf(*layout->getSceneObject()->find("ArrowR")).center());
        runSeconds(1);
        EXPECT_EQ(layout->getCurrentPage(), 2);
        tap(screenPlaceOf(*layout->getSceneObject()->find("ArrowL")).center());
        runSeconds(1);
        EXPECT_EQ(layout->getCurrentPage(), 1);
    }
}

/// How far apart two places on the screen are, edge to edge; 0 when they touch or overlap.
float gapBetween(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, a.x - b.max().x, b.x - a.max().x});
    const float dy = std::max({0.0f, a.y - b.max().y, b.y - a.max().y});
    return std::hypot(dx, dy);
}

// On a page where the fish stand staggered, the count of each fish stands nearer its own window than any other, so
// that no count can be read as a neighbour's.
TEST_F(HomeBookBook, EachFishsCountStandsNearestItsOwnFish) {
    open();
    const int spreads = static_cast<int>(books[0].getFishBookPageDataArray().size());
    for (int spread = 0; spread < spreads; ++spread) {
        SCOPED_TRACE(spread);
        if (spread > 0) {
            ASSERT_TRUE(layout->movePage(1));
            runSeconds(1);
        }
        for (const auto& page : layout->getSceneObject()->getComponentsInChildren<HomeBookSpreadPosUI>()) {
            const SceneObject& place = *page->getSceneObject();
            for (int own = 0; own < page->slotCount(); ++own) {
                const Ref<SceneObject> caption = place.find("Caption" + std::to_string(own));
                const Ref<SceneObject> count = caption ? caption->findChildRecursion("Caught") : nullptr;
                if (!count || !count->isActiveInHierarchy())
                    continue;
                const auto windowOf = [&](int slot) {
                    return screenPlaceOf(*place.find("Fish" + std::to_string(slot))->findChildRecursion("Window"));
                };
                const Rect counted = screenPlaceOf(*count);
                for (int other = 0; other < page->slotCount(); ++other) {
                    if (other != own)
                        EXPECT_LT(gapBetween(counted, windowOf(own)), gapBetween(counted, windowOf(other)))
                            << place.getObjectName() << ": the count of fish " << own << " by fish " << other;
                }
            }
        }
    }
}

TEST(FishBookKeyMove, WalksEachPageAndCrossesOnlyTheInnerSides) {
    using Pos = HomeBookSpreadContentUI::FishPosType;
    using Move = FishBookKeyMove;
    constexpr auto p = [](Pos type) { return static_cast<int>(type); };
    const struct {
        Pos left;
        std::optional<Pos> right;
        int from;
        Move move;
        int expected;
    } cases[] = {
        {Pos::FourFish, Pos::TwoFish, 1, Move::Right, 4},   // top right of four to the first of two
        {Pos::FourFish, Pos::TwoFish, 3, Move::Right, 5},   // bottom right to its second
        {Pos::FourFish, Pos::FourFish, 3, Move::Right, 6},  // or to the lower left of four
        {Pos::FourFish, Pos::TwoFish, 0, Move::Left, -1},   // the outer side ends the spread
        {Pos::FourFish, Pos::TwoFish, 5, Move::Right, -1},
        {Pos::FourFish, Pos::TwoFish, 5, Move::Left, 3},  // the lower right fish back to the lower row
        {Pos::ThreeFish, Pos::ThreeFish, 5, Move::Left, 1},
        {Pos::ThreeFish, std::nullopt, 1, Move::Right, -1},  // no page to cross to
        {Pos::ThreeFish, std::nullopt, 1, Move::Up, 0},
        {Pos::ThreeFish, std::nullopt, 1, Move::Down, 2},
        {Pos::FourFish, std::nullopt, 1, Move::Down, 3},
        {Pos::TwoFish, std::nullopt, 0, Move::Down, 1},
        {Pos::OneFishC, std::nullopt, 0, Move::Right, -1},
        {Pos::TwoFishCSP, std::nullopt, 1, Move::Right, 0},
        {Pos::TwoFishCSP, std::nullopt, 0, Move::Left, -1},
        {Pos::ThreeFishC, std::nullopt, 1, Move::Right, 2},
        {Pos::ThreeFishC, std::nullopt, 1, Move::Up, -1},
    };
    for (const auto& c : cases) {
        const std::optional<int> right = c.right ? std::optional<int>(p(*c.right)) : std::nullopt;
        EXPECT_EQ(fishBookKeyMove(p(c.left), right, c.from, c.move), c.expected)
            << p(c.left) << " + " << right.value_or(-1) << " from " << c.from << " by " << static_cast<int>(c.move);
    }
}

}  // namespace
}  // namespace tide

/*
 * Builds the fish book from small tables and a save, then checks its spreads, counts, crowns and
 * rewards. FishBookUIParam reads both into a picture of each stage's book, and FishBookRewards
 * writes medals and paid marks to the save. A picture does not follow later changes, so a test
 * sets up rows and catches first, builds the picture, and builds another to see what a payment
 * did. Tests of faulty data also read the reported problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/home/stage_tables.h"
#include "engine/core/problems.h"
#include "fish_book/book/fish_book_rewards.h"
#include "fish_book/book/fish_book_ui_param.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using BonusType = FishBookUIParam::FishBookBonusType;
using State = FishBookUIParam::FishBookFishData::State;

/// A reef book of two spreads (three fish, then a centred pair) and a book of no pages.
class FishBook : public PlayerDataTest {
protected:
    FishBook() {
        fill<DataTableStageInfo>(R"({"id": "Sango"}, {"id": "Bluehole"})");
        fill<DataTableFishClass>(R"({"id": "SMALL", "label": "small"}, {"id": "NORMAL", "label": "normal"})");
        // jell03 has a fish row but no book row: it takes no slot, yet its catches count toward
        // the sum that the jellyfish share. The jellyfish have no class.
        fill<DataTableFish>(R"({"id": "kakr00", "label": "kakr00", "class_id": "NORMAL"},
                               {"id": "nyoh00", "label": "nyoh00", "class_id": "NORMAL"},
                               {"id": "ruri00", "label": "ruri00", "class_id": "SMALL"},
                               {"id": "jell01", "label": "jell01"}, {"id": "jell02", "label": "jell02"},
                               {"id": "jell03", "label": "jell03"}, {"id": "maji01", "label": "maji01"})");
        fill<DataTableArcadeFishbookCategory>(R"({"id": "Sango", "stage_text_label": "Stage_Sango"},
                                                 {"id": "Bluehole", "stage_text_label": "Stage_Bluehole"})");
        fill<DataTableArcadeFishbookLayout>(
            R"({"id": "TwoFish", "layout_count": 2}, {"id": "OneFishC", "layout_count": 1},
                                               {"id": "TwoFishC", "layout_count": 2}, {"id": "Invalid", "layout_count": 0})");
        // The first spread has 2 + 1 = 3 slots and the second 2 + 0 = 2, which matches the five
        // Sango fish below. Bluehole gets no page at all.
        fill<DataTableArcadeFishbookPage>(
            R"({"category_id": "Sango", "layout_id_left": "TwoFish", "layout_id_right": "OneFishC"},
               {"category_id": "Sango", "layout_id_left": "TwoFishC", "layout_id_right": "Invalid"})");
        fill<DataTableArcadeFishbookBonus>(
            R"({"category_id": "Sango", "bronze_bonus_medal": 300, "silver_bonus_medal": 800, "gold_bonus_medal": 2000})");
        // Slots are filled in the order of the rows, not of their ids: row 4 takes the third slot
        // of the first spread, and rows 2 and 3 make the centred pair.
        fillFish(
            R"({"id": 0, "category_id": "Sango", "fish_id": "kakr00"}, {"id": 1, "category_id": "Sango", "fish_id": "nyoh00"},
                    {"id": 4, "category_id": "Sango", "fish_id": "ruri00"}, {"id": 2, "category_id": "Sango", "fish_id": "jell01"},
                    {"id": 3, "category_id": "Sango", "fish_id": "jell02"}, {"id": 5, "category_id": "Bluehole", "fish_id": "maji01"})");
    }

    /// Book rows with crowns at 1, 3 and 5 catches and 10 medals, unless they say otherwise.
    static void fillFish(std::string rows) {
        const std::string crowns = R"(, "get_medal": 10, "get_num_bronze": 1, "get_num_silver": 3, "get_num_gold": 5})";
        // Each closing brace is replaced by the crown fields and a new brace. The search must go
        // on behind the inserted text, or it would find that new brace and never end. A row
        // therefore must not hold a brace of its own.
        for (size_t at = rows.find('}'); at != std::string::npos; at = rows.find('}', at + crowns.size()))
            rows.replace(at, 1, crowns);
        refill<DataTableArcadeFishbookFish>(rows);
    }

    template <class Table>
    static void refill(const std::string& rows) {
        // The old table goes first, so the rows a test passes stand alone and do not mix with the
        // constructor's.
        Table::slot().remove();
        fill<Table>(rows);
    }

    // The save keeps the count and the book flag apart, and this sets both. The label must have a
    // fish row, since the record found is used without a check.
    static void catchFish(std::string_view label, int count) {
        const FishId id = DataTableFish::findRecord(&DataRecordFish::label, std::string(label))->id;
        arcade().setFishCount(id, count);
        arcade().suplyFishBookFlag(id, true);
    }

    // Each call reads the tables and the save anew, so a test calls it again after changing
    // either.
    static FishBookUIParam::FishBookStageData sango() { return FishBookUIParam().createFishBookStageData().at(0); }
};

TEST(FishBookCrown, IsReachedAtEachThresholdEvenWhenTheyDoNotRise) {
    // The highest threshold reached wins: 3 catches against 1/3/3 meet silver and gold together
    // and give gold. A bronze threshold of 0 is met with no catch, and 1 catch against 2/2/2 gives
    // nothing.
    const struct {
        uint32_t catches;
        int bronze, silver, gold;
        BonusType expected;
    } cases[] = {{0, 1, 3, 5, BonusType::None},   {1, 1, 3, 5, BonusType::Bronze}, {3, 1, 3, 5, BonusType::Silver},
                 {4, 1, 3, 5, BonusType::Silver}, {5, 1, 3, 5, BonusType::Gold},   {0, 0, 3, 5, BonusType::Bronze},
                 {3, 1, 3, 3, BonusType::Gold},   {2, 2, 2, 2, BonusType::Gold},   {1, 2, 2, 2, BonusType::None}};
    for (const auto& c : cases) {
        DataRecordArcadeFishbookFish row;
        row.get_num_bronze = c.bronze;
        row.get_num_silver = c.silver;
        row.get_num_gold = c.gold;
        EXPECT_EQ(fishBookBonusType(c.catches, row), c.expected)
            << c.catches << " against " << c.bronze << "/" << c.silver << "/" << c.gold;
    }
}

TEST_F(FishBook, SpreadsFollowTheLayoutsAndNumberFishByTheirRows) {
    const auto books = FishBookUIParam().createFishBookStageData();
    ASSERT_EQ(books.size(), 2u);
    const auto& spreads = books[0].getFishBookPageDataArray();
    ASSERT_EQ(spreads.size(), 2u);
    EXPECT_EQ(spreads[0].getLayOutDataCount(), 3);
    EXPECT_EQ(spreads[1].getLayOutDataCount(), 2);
    EXPECT_EQ(books[0].getStageMaxCount(), 5);
    EXPECT_EQ(books[0].getArcadeStage(), ArcadeStageId::Sango);
    // The third fish is row 4: its number follows its row, not its slot.
    EXPECT_EQ(spreads[0].getFishDataArray()[2].getbookNumber(), 5);
    // The argument is the book number, not a position: number 5 is row 4, found on spread 0 in
    // slot 2. A number that no fish has gives -1.
    EXPECT_EQ(books[0].getRegisterFishPage(5), 0);
    EXPECT_EQ(books[0].getRegisterFishPagePoint(5), 2);
    EXPECT_EQ(books[0].getRegisterFishPage(9), -1);

    // A book without pages still counts its fish.
    EXPECT_TRUE(books[1].getFishBookPageDataArray().empty());
    EXPECT_TRUE(books[1].getBonusTypeList().empty());
    EXPECT_EQ(books[1].getStageMaxCount(), 1);
    EXPECT_EQ(books[1].getcollectCount(), 0);
}

TEST_F(FishBook, CountsCrownsCumulativelyAndSumsTheJellyfish) {
    catchFish("kakr00", 5);  // gold
    catchFish("nyoh00", 3);  // silver
    catchFish("jell01", 1);
    // Only the count is set, without the flag, so this adds 2 to the jellyfish sum (1 + 2 = 3) but
    // nothing to the fish collected.
    arcade().setFishCount(DataTableFish::findRecord(&DataRecordFish::label, std::string("jell03"))->id, 2);
    const auto book = sango();
    EXPECT_EQ(book.getcollectCount(), 3);
    // Both jellyfish show the three's summed catches, so both have silver; their book flags stay their own.
    const auto& centred = book.getFishBookPageDataArray()[1].getFishDataArray();
    EXPECT_EQ(centred[0].getCatchCount(), 3u);
    EXPECT_EQ(centred[1].getCatchCount(), 3u);
    EXPECT_TRUE(centred[0].isRegistered());
    EXPECT_FALSE(centred[1].isRegistered());
    // A fish counts for its crown and for those below it. Bronze and silver have kakr00, nyoh00
    // and both jellyfish, so 4 each; gold has kakr00 alone.
    EXPECT_THAT(book.getBonusTypeList(), testing::ElementsAre(4, 4, 1));
}

TEST_F(FishBook, FishRunningOutMidSpreadDropsThatSpreadAndIsAProblem) {
    // Three fish fill the first spread, and jell01 is left for a second one with two slots. That
    // spread is dropped, but the book's total stays at 4.
    fillFish(
        R"({"id": 0, "category_id": "Sango", "fish_id": "kakr00"}, {"id": 1, "category_id": "Sango", "fish_id": "nyoh00"},
                {"id": 2, "category_id": "Sango", "fish_id": "ruri00"}, {"id": 3, "category_id": "Sango", "fish_id": "jell01"})");
    catchFish("jell01", 1);
    Problems::setEcho(false);
    Problems::take();
    const auto book = sango();
    EXPECT_EQ(book.getFishBookPageDataArray().size(), 1u);
    // The fish reached before the stop still count.
    EXPECT_EQ(book.getcollectCount(), 1);
    EXPECT_EQ(book.getStageMaxCount(), 4);
    EXPECT_THAT(Problems::take(), testing::ElementsAre(testing::HasSubstr("more slots than it has fish")));
}

TEST_F(FishBook, AFishWithoutItsRowIsAnEmptySlotAndAProblem) {
    refill<DataTableFish>(R"({"id": "kakr00", "label": "kakr00", "class_id": "NORMAL"})");
    Problems::setEcho(false);
    Problems::take();
    const auto book = sango();
    const auto& fish = book.getFishBookPageDataArray()[0].getFishDataArray()[1];
    EXPECT_EQ(fish.getFishName(), "");
    EXPECT_EQ(fish.getState(), State::NotGet);
    // The other fish lost their rows too, so the list is searched for this message and not
    // compared as a whole.
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("no fish row for nyoh00")));
}

TEST_F(FishBook, RewardsWaitForCaughtFishOfOpenBooksOnly) {
    catchFish("kakr00", 1);
    auto book = sango();
    EXPECT_TRUE(book.canGetReward());
    EXPECT_EQ(book.getFishData(FishId::kakr00)->getState(), State::Normal);
    book.setRewardDoneV2Omit();
    EXPECT_FALSE(book.canGetReward());
    // Only the picture changed: a new one reads the save again.
    EXPECT_TRUE(sango().canGetReward());

    // A fresh picture has its reward due again, so the refusal below can come only from the book
    // being closed.
    book = sango();
    book._enable = false;
    EXPECT_FALSE(book.canGetReward());
}

TEST_F(FishBook, PayingAFishAddsItsMedalsAndMarksItTogether) {
    catchFish("kakr00", 1);
    const int before = player().getMedalNum();
    // Medals are summed over the items, 10 + 25 = 35, while the marks follow the separate list of
    // paid fish. An item without a fish thus pays without marking anything.
    const AppHomeBookCtrlMessage::GetRewardData items[] = {{{}, 10, FishId::kakr00}, {{}, 25, FishId::Invalid}};
    const FishId paid[] = {FishId::kakr00};
    FishBookRewards::payFish(items, paid);
    EXPECT_EQ(player().getMedalNum(), before + 35);
    EXPECT_TRUE(player().isOpenFishBookFishRewardDone(FishId::kakr00));
    EXPECT_FALSE(sango().canGetReward());
}

TEST_F(FishBook, CrownBonusesComeDueInOrderAndOncePaidStayPaid) {
    // The jellyfish share their catches, 3 + 3 = 6, and so reach gold, but the other three stop at
    // silver. The gold bonus needs the whole book and does not come due.
    for (const auto* label : {"kakr00", "nyoh00", "ruri00", "jell01", "jell02"})
        catchFish(label, 3);  // silver for all
    auto book = sango();
    EXPECT_TRUE(book.isBonusCompleteReward());
    EXPECT_EQ(FishBookRewards::nextDueBonus(book), BonusType::Bronze);

    const int before = player().getMedalNum();
    FishBookRewards::payBonus(book.getStageId(), BonusType::Bronze,
                              FishBookRewards::bonusMedal(book.getStageId(), BonusType::Bronze));
    EXPECT_EQ(player().getMedalNum(), before + 300);
    // Paying wrote to the save and not to the picture held in book, so the next bonus is looked up
    // in a new one.
    EXPECT_EQ(FishBookRewards::nextDueBonus(sango()), BonusType::Silver);
    FishBookRewards::payBonus(book.getStageId(), BonusType::Silver, 800);
    EXPECT_EQ(FishBookRewards::nextDueBonus(sango()), std::nullopt);
    EXPECT_FALSE(sango().isBonusCompleteReward());

    // A book without a bonus row pays nothing and says so.
    Problems::setEcho(false);
    Problems::take();
    // Bluehole has a category row but no bonus row, so the amount falls back to 0 and exactly one
    // problem is reported.
    EXPECT_EQ(FishBookRewards::bonusMedal(ArcadeFishbookCategoryId::Bluehole, BonusType::Gold), 0);
    EXPECT_EQ(Problems::take().size(), 1u);
}

}  // namespace
}  // namespace tide

/*
 * Checks the ranking rules without any scene: how a board fills from its table, how many rows are
 * shown, where the player's own score comes from, and how the dialog's choices look and map to
 * boards. Tests that need tables or save data use the Ranking fixture and fill them first; the
 * others pass plain values to the functions. Most rules are tried at their limits through tables
 * of cases, with the failing case named in the message.
 */
#include <gmock/gmock.h>

#include "engine/core/problems.h"
#include "home/ranking/home_ranking_data.h"
#include "home/ranking/home_ranking_dialog_ui.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/ranking_save_data.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using Row = HomeRankingData::RankingData;

/// Rows ranked as given, named after their place in the table.
std::string places(const std::vector<int>& ranks) {
    // The rank becomes the id, while name and score follow the zero-based position: places({1, 2})
    // gives p0 with 100000 and p1 with 99999. An empty list gives an empty string, with no stray
    // comma.
    std::string rows;
    for (size_t i = 0; i < ranks.size(); ++i) {
        rows += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(ranks[i]) + R"(, "player_name": "p)" +
                std::to_string(i) + R"(", "score": )" + std::to_string(100000 - i) + "}";
    }
    return rows;
}

std::vector<int> oneTo(int last) {
    std::vector<int> ranks;
    for (int rank = 1; rank <= last; ++rank)
        ranks.push_back(rank);
    return ranks;
}

class Ranking : public PlayerDataTest {};

TEST_F(Ranking, ABoardKeepsTheFirstTwoHundredRowsAndGivesThePlayerAnUnrankedRow) {
    // One row more than the board holds, so a last rank of 200 proves that the surplus row was cut
    // from the end.
    fill<DataTableRankingDataTotalgetmedal>(places(oneTo(201)));
    HomeRankingData::Ranking board;
    board.InitRankingData(RankingTypeId::TotalGetMedal, 4321);
    // Must stop the test on failure, because the next lines read the first and last rows, which an
    // empty board lacks.
    ASSERT_EQ(board.GetRankingData().size(), HomeRankingData::Ranking::RowMax);
    EXPECT_EQ(board.GetRankingData()[0]._name, "p0");
    EXPECT_EQ(board.GetRankingData()[0]._score, 100000);
    EXPECT_EQ(board.GetRankingData().back()._rank, 200);
    EXPECT_EQ(board.getOwnerData()._score, 4321);
    EXPECT_EQ(board.getOwnerData()._rank, 0);
    EXPECT_EQ(board.getOwnerData()._name, "");
}

TEST_F(Ranking, AKindWithoutItsOwnTableReadsTheMedalBoardAndAnEmptyTableIsReported) {
    fill<DataTableRankingDataTotalgetmedal>(places({1, 2}));
    // The medal table stays filled, so an empty board below also shows that this kind does not
    // fall back to it.
    fill<DataTableRankingDataHighscoreruins>("");
    HomeRankingData::Ranking board;
    board.InitRankingData(RankingTypeId::None, 0);
    EXPECT_EQ(board.GetRankingData().size(), 2u);
    EXPECT_TRUE(Problems::take().empty());
    // The same board is filled a second time: its two medal rows must go, and the player's score
    // is still set although the table has no rows.
    board.InitRankingData(RankingTypeId::HighScoreRuins, 7);
    EXPECT_TRUE(board.GetRankingData().empty());
    EXPECT_EQ(board.getOwnerData()._score, 7);
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("ranking_data_highscoreruins")));
}

TEST(RankingBoards, StopAtTheFirstRowPastTheHundredthPlaceAndNeverPass110) {
    std::vector<int> sharedHundredth = oneTo(99);
    // Makes 119 rows, none ranked past 100, so only the limit of 110 can end the count.
    sharedHundredth.insert(sharedHundredth.end(), 20, 100);
    const struct {
        std::vector<int> ranks;
        size_t shown;
    } cases[] = {{oneTo(200), 100}, {oneTo(50), 50}, {{1, 1, 3}, 3}, {sharedHundredth, 110}, {{}, 0}, {{101, 1}, 0}};
    // The count follows rank, not position: {1, 1, 3} shows all three rows despite the tie. In
    // {101, 1} the very first row ends the count, so the later rank 1 is not reached and the
    // result is 0.
    for (const auto& c : cases) {
        std::vector<Row> rows;
        for (const int rank : c.ranks)
            rows.push_back({._rank = rank});
        EXPECT_EQ(rankingShownRowCount(rows), c.shown) << c.ranks.size() << " rows";
    }
}

TEST_F(Ranking, ThePlayersOwnScoreIsTheMedalsGainedAStagesHighScoreOrTheSumOfAllSeven) {
    player().setTotalAddMedalNum(98765);
    RankingSaveData& saved = *graph().getRankingData();
    // Large enough that the sum needs more than 32 bits.
    const int64_t big = 3'000'000'000;
    // Three of the stages get a score and the rest stay unset, so Ship reads 0 and the total is
    // 3,000,000,000 + 250 + 4000 = 3,000,004,250, above the signed 32-bit maximum of
    // 2,147,483,647.
    saved.RenewHighScore(ArcadeStageId::Sango, big);
    saved.RenewHighScore(ArcadeStageId::Ruins, 250);
    saved.RenewHighScore(ArcadeStageId::Otakara, 4000);
    const struct {
        RankingTypeId type;
        int64_t own;
    } cases[] = {{RankingTypeId::TotalGetMedal, 98765},       {RankingTypeId::HighScoreRuins, 250},
                 {RankingTypeId::HighScoreOtakara, 4000},     {RankingTypeId::HighScoreShip, 0},
                 {RankingTypeId::HighScoreTotal, big + 4250}, {RankingTypeId::None, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(rankingOwnScore(c.type, &player(), &saved), c.own) << enumName(c.type);
    // Without ranking save data a high score counts as 0, even though 250 was stored for this
    // stage above.
    EXPECT_EQ(rankingOwnScore(RankingTypeId::HighScoreRuins, &player(), nullptr), 0);
}

TEST(RankingSet, KeepsNineBoardsWhoseHighScoresOnlyRise) {
    HomeRankingData set;
    for (const RankingTypeId type : {RankingTypeId::TotalGetMedal, RankingTypeId::HighScoreSango,
                                     RankingTypeId::HighScoreOtakara, RankingTypeId::HighScoreTotal})
        ASSERT_NE(set.GetRanking(type), nullptr) << enumName(type);
    EXPECT_EQ(set.GetRanking(RankingTypeId::None), nullptr);
    EXPECT_EQ(set.GetRanking(RankingTypeId::Invalid), nullptr);

    EXPECT_EQ(set.RenewHighScore(ArcadeStageId::Rock, 300), 300);
    // The return value is the score that stands afterwards, not the one passed in, so a lower 200
    // still gives 300.
    EXPECT_EQ(set.RenewHighScore(ArcadeStageId::Rock, 200), 300);
    EXPECT_EQ(set.GetHighScore(ArcadeStageId::Rock), 300);
    EXPECT_EQ(set.GetRanking(RankingTypeId::HighScoreRock)->getHighScore(), 300);
    // None has no board to raise, so the call gives 0 and keeps nothing.
    EXPECT_EQ(set.RenewHighScore(RankingTypeId::None, 900), 0);
    EXPECT_EQ(set.GetHighScore(ArcadeStageId::Crystal), 0);

    // The player's row raises the high score, never lowers it.
    set.SetOwnerRankingData(RankingTypeId::HighScoreRock, Row{._rank = 7, ._name = "Mio", ._score = 450});
    // The row is replaced as a whole, so the rank moves from 7 to 9, while the high score keeps
    // the 450 of the earlier row.
    set.SetOwnerRankingData(RankingTypeId::HighScoreRock, Row{._rank = 9, ._name = "Mio", ._score = 100});
    EXPECT_EQ(set.GetHighScore(ArcadeStageId::Rock), 450);
    EXPECT_EQ(set.GetRanking(RankingTypeId::HighScoreRock)->getOwnerData()._rank, 9);

    set.SetRankingDatas(RankingTypeId::HighScoreTotal, {Row{._rank = 1}, Row{._rank = 2}});
    // Rows for a kind without a board must be dropped quietly, leaving the two rows of the total
    // board as they were.
    set.SetRankingDatas(RankingTypeId::None, {Row{._rank = 1}});
    EXPECT_EQ(set.GetRanking(RankingTypeId::HighScoreTotal)->GetRankingData().size(), 2u);
    EXPECT_EQ(HomeRankingData::GetStageId2RankingType(ArcadeStageId::Bluehole), RankingTypeId::HighScoreBulehole);
    // The total belongs to no single stage and maps to the zero value, which the dialog test below
    // uses as its Total.
    EXPECT_EQ(HomeRankingData::GetRankingType2StageId(RankingTypeId::HighScoreTotal), ArcadeStageId{});
}

TEST(RankingDialog, LocksAndNamesEachChoiceByItsStagesState) {
    using enum ArcadeStageId;
    constexpr ArcadeStageId Total{};
    // The flags read in order: locked, name hidden, can be chosen. They are separate because the
    // treasure stage, played but not revealed, is locked and nameless yet can still be chosen.
    const RankingButtonLook open{false, false, true}, lockedNamed{true, false, false}, lockedUnknown{true, true, false};
    const struct {
        ArcadeStageId stage;
        // Being on sale matters only while a stage is closed, and not alike for all: closed Ruins
        // on sale shows its name, closed Sango on sale does not.
        bool isOpen, isOnSale;
        int playCount;
        bool isRevealed;
        RankingButtonLook look;
    } cases[] = {
        {Total, true, false, 0, false, open},
        {Sango, true, false, 0, false, open},
        {Sango, false, true, 0, false, lockedUnknown},
        {Ruins, true, false, 0, false, open},
        {Ruins, false, true, 0, false, lockedNamed},
        {Ruins, false, false, 0, false, lockedUnknown},
        // The treasure stage: named once revealed, chosen once played.
        {Otakara, false, false, 0, false, lockedUnknown},
        {Otakara, false, false, 2, false, {true, true, true}},
        {Otakara, false, false, 0, true, lockedNamed},
        {Otakara, false, false, 1, true, open},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rankingButtonLook(c.stage, c.isOpen, c.isOnSale, c.playCount, c.isRevealed), c.look)
            << enumName(c.stage) << " open " << c.isOpen << " on sale " << c.isOnSale << " played " << c.playCount;
    }
}

TEST(RankingDialog, EachChoiceShowsItsBoard) {
    using Id = HomeRankingDialogUI::ButtonId;
    EXPECT_EQ(HomeRankingDialogUI::rankingTypeOf(Id::TotalMedal), RankingTypeId::TotalGetMedal);
    EXPECT_EQ(HomeRankingDialogUI::rankingTypeOf(Id::HighScoreTotal), RankingTypeId::HighScoreTotal);
    EXPECT_EQ(HomeRankingDialogUI::rankingTypeOf(Id::HighScoreBlueHole), RankingTypeId::HighScoreBulehole);
    EXPECT_EQ(HomeRankingDialogUI::rankingTypeOf(Id::HighScoreTreasure), RankingTypeId::HighScoreOtakara);
    // A button that stands for no board gives Invalid, for which the set above returns no board.
    EXPECT_EQ(HomeRankingDialogUI::rankingTypeOf(Id::Colse), RankingTypeId::Invalid);
}

}  // namespace
}  // namespace tide

/*
 * These tests cover what a player keeps beyond one play, from medals, tutorial steps and purchases
 * to the fish book, dates, score boards and options. They change data through the save objects and
 * read it back through the same objects, the rules or the UI helpers, which all draw on one save.
 * A new player starts inside the tutorial, which has its own purse, so tests that need regular
 * play call endTutorial first. Where keeping matters, the test relaunches and compares again.
 */
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/ingame_mission_tables.h"
#include "messages/tutorial/app_mobile_tutorial_message.h"
#include "player_data/color_db.h"
#include "player_data/ingame_result_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "support/player_data_test.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

using enum ArcadeStageId;

class Progress : public PlayerDataTest {
protected:
    /// Sango has a free first level and two for sale; Ruins has one for sale; the legend rod is for sale.
    static void stockTheShop() {
        fill<DataTableShopStageLevelType>(R"(
            {"id": "Sango01", "stage_id": "Sango", "level": 1, "default_open": true},
            {"id": "Sango02", "stage_id": "Sango", "level": 2}, {"id": "Sango03", "stage_id": "Sango", "level": 3},
            {"id": "Ruins01", "stage_id": "Ruins", "level": 1})");
        fill<DataTableShopStageLevelFish>(R"({"stage_level_id": "Sango03", "fish_id": "shrk00"})");
        // Shop item 20 waits for item 1, the third Sango level, so it becomes active only once
        // that level is bought.
        fill<DataTableShop>(R"(
            {"id": 0, "stage_level_id": "Sango02", "price": 100}, {"id": 1, "stage_level_id": "Sango03", "price": 300},
            {"id": 20, "stage_level_id": "Ruins01", "price": 50, "open_condition_item1": 1},
            {"id": "Shop_Item_Rod0000", "rod_id": "Legend"})");
        // Normal and Ultra are used and not for sale, so the player owns them from the start.
        // Monster is not marked as used, and Legend has to be bought or granted.
        fill<DataTableArcadeRod>(R"({"id": "Normal", "cost": 5, "is_used": true}, {"id": "Monster", "cost": 9},
                                    {"id": "Ultra", "is_used": true}, {"id": "Legend", "is_used": true})");
    }
    static ShopComSaveData& shop() { return *Manager::getShopComSaveData(); }
    void passTime(TimeSpan time) { headless().clock().moveDate(time); }
};

TEST_F(Progress, MedalsStayInRangeAndOnlyGainsCountTowardsTheTotal) {
    endTutorial();
    const struct {
        // A gain counts in full even where the purse is cut off. The last case adds 2,147,483,647
        // to a full purse, and the sum of 3,147,483,646 would not fit in 32 signed bits.
        int held, added, expected, totalGain;
    } cases[] = {{20, -30, 0, 0}, {999'999'998, 5, 999'999'999, 5}, {999'999'999, INT32_MAX, 999'999'999, INT32_MAX}};
    for (const auto& c : cases) {
        const int64_t totalBefore = player().getTotalAddMedalNum();
        player().setMedalNum(c.held);
        player().addMedalNum(c.added);
        EXPECT_EQ(player().getMedalNum(), c.expected);
        EXPECT_EQ(player().getTotalAddMedalNum() - totalBefore, c.totalGain);
    }
    // Lowering the purse leaves the highest amount ever held as it was.
    player().setMedalNum(-1);
    EXPECT_EQ(player().getMedalTillNowMaxNum(), 999'999'999);
}

TEST_F(Progress, TutorialPlaysAndReplaysUseTheirOwnPurse) {
    player().addMedalNum(900);
    EXPECT_EQ(player().getMedalNum(), 1000);
    EXPECT_EQ(player().getTotalAddMedalNum(), 0);

    tutorial().setTutorialStep(TutorialStep::Phase5_start);
    tutorial().setTutorialSkip();
    // Leaving the tutorial brings the regular purse of 500; the tutorial's 1000 does not count as
    // the highest amount held either.
    EXPECT_EQ(player().getMedalNum(), 500);
    EXPECT_EQ(player().getMedalTillNowMaxNum(), 500);

    tutorial().setReplay(true);
    tutorial().setTutorialMode(true);
    EXPECT_EQ(player().getMedalNum(), 1000);
}

TEST_F(Progress, TheTutorialResumesAtItsFirstUnfinishedPhaseAndEndsWithTheSixth) {
    acceptSave();
    using enum TutorialStep;
    // Each pair is the step set before the relaunch and the step found after initialize. Phases 2
    // to 4 take place in the game scene. The end of phase 6 leads straight to Phase9_end, where
    // the first tutorial counts as over. The comparison with Phase5_start relies on the order in
    // which the enum numbers its steps.
    for (const auto& [end, resumed] : {std::pair{Phase1_end, Phase2_start},
                                       {Phase2_end, Phase3_start},
                                       {Phase3_end, Phase4_start},
                                       {Phase4_end, Phase5_start},
                                       {Phase5_end, Phase6_start},
                                       {Phase6_end, Phase9_end}}) {
        tutorial().setTutorialStep(end);
        relaunch();
        tutorial().initialize();
        EXPECT_EQ(tutorial().getTutorialStep(), resumed);
        EXPECT_EQ(tutorial().isSceneGame(), resumed < Phase5_start);
        EXPECT_EQ(tutorial().isFirstTutorial(), resumed != Phase9_end);
    }
    EXPECT_EQ(tutorial().getTutorialPhase(), TutorialPhase::Invalid);
    EXPECT_EQ(graph().getGameComWork()->getTutorialPhase(), TutorialPhase::Invalid);
}

TEST_F(Progress, OnlyAChangeOfPhaseIsAnnouncedAndResetsTheGuides) {
    int changes = 0;
    FwMessagingSystemManager::attachListener<AppMobileTutorialMessage>(
        {&tutorial(), [&](AppMobileTutorialMessage&) { ++changes; }});
    // The end of phase 1 still belongs to phase 1, so no message goes out and the guide stays
    // shown; the start of phase 2 puts it back to Start.
    tutorial().showGuideFishing();
    tutorial().setTutorialStep(TutorialStep::Phase1_end);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(tutorial().getGuideStateFishing(), GuideState::Show);
    tutorial().setTutorialStep(TutorialStep::Phase2_start);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tutorial().getGuideStateFishing(), GuideState::Start);
}

TEST_F(Progress, APurchaseChargesOnceAndOpensWhatItSells) {
    stockTheShop();
    endTutorial();
    EXPECT_EQ(openData().getStageOpenLevel(Sango), 1);
    EXPECT_FALSE(openData().isStageOpen(Ruins));
    // Ship has no level rows: such a stage is open and reports level -1.
    EXPECT_TRUE(openData().isStageOpen(Ship));
    EXPECT_EQ(openData().getStageOpenLevel(Ship), -1);
    EXPECT_EQ(openData().getNotAppearFishIdList(), std::vector{FishId::shrk00});
    EXPECT_FALSE(openData().isShopItemActive(ShopId::Shop_Item_Stage0020));

    const ShopId third = AppGameOpenData::getStageIdListByLevel(Sango, 3);
    // One medal short of 300, so nothing is sold. From 600, the second purchase of the same item
    // charges nothing, which leaves 300. Level 3 opens although level 2 was not bought.
    player().setMedalNum(299);
    shop().BuyItem(third);
    EXPECT_FALSE(shop().IsShopItemBuy(third));
    player().setMedalNum(600);
    shop().BuyItem(third);
    shop().BuyItem(third);
    EXPECT_EQ(player().getMedalNum(), 300);
    EXPECT_EQ(openData().getStageOpenLevel(Sango), 3);
    EXPECT_TRUE(openData().isFishOpen(FishId::shrk00));
    EXPECT_TRUE(openData().isShopItemActive(ShopId::Shop_Item_Stage0020));
}

TEST_F(Progress, OnlyAFirstLevelMakesAStageNew) {
    stockTheShop();
    // Stage0000 sells the second level of Sango, Stage0020 the first of Ruins. Both go through the
    // same calls, but only Ruins counts as newly opened, until directionNewOpenStage takes the
    // mark away.
    for (const ShopId good : {ShopId::Shop_Item_Stage0000, ShopId::Shop_Item_Stage0020}) {
        player().checkNewOpenStage(good);
        player().setStageBadge(good, true);
    }
    EXPECT_TRUE(player().isStageBadge(Sango));
    EXPECT_FALSE(player().isNewOpenStage(Sango));
    EXPECT_TRUE(player().isNewOpenStage(Ruins));
    player().directionNewOpenStage(Ruins);
    EXPECT_FALSE(player().isNewOpenStage(Ruins));
}

TEST_F(Progress, AnOlderSaveIsGrantedWhatItEarnedOnce) {
    stockTheShop();
    fill<DataTableFish>("");
    fill<DataTableArcadeStageFishEntry>(
        R"({"stage_pattern_id": "Sango", "fish_id": "akae00"}, {"stage_pattern_id": "Sango", "fish_id": "akae01"})");
    // With 5 of each fish both reach silver at 2, but akae01 misses gold at 9, so the Sango bonus
    // stops at silver.
    fill<DataTableArcadeFishbookFish>(
        R"({"fish_id": "akae00", "get_num_bronze": 1, "get_num_silver": 2, "get_num_gold": 3},
                                         {"fish_id": "akae01", "get_num_bronze": 1, "get_num_silver": 2, "get_num_gold": 9})");
    fill<DataTableArcadeFishbookBonus>(
        R"({"category_id": "Sango", "stage_id": "Sango"}, {"category_id": "Ruins", "stage_id": "Ruins"})");
    arcade().addFishCount(FishId::akae00, 5);
    arcade().addFishCount(FishId::akae01, 5);
    arcade().addStagePlayCount(Sango, 1);

    EXPECT_EQ(UISDDef::sd_getArcadeRodOwnedList(), (std::vector{ArcadeRodId::Normal, ArcadeRodId::Ultra}));
    player().stageGetUpdateV2Omit();
    player().fishBookRewardV2Omit();
    player().legendRodV2Omit(true);
    EXPECT_EQ(UISDDef::sd_getArcadeRodOwnedList().back(), ArcadeRodId::Legend);
    EXPECT_EQ(openData().getStageOpenLevel(Sango), 3);
    EXPECT_TRUE(player().isOpenFishBookFishRewardDone(FishId::akae01));
    EXPECT_TRUE(player().isFishBookBonusRewardDone(ArcadeFishbookCategoryId::Sango, FishBookBonusType::Silver));
    EXPECT_FALSE(player().isFishBookBonusRewardDone(ArcadeFishbookCategoryId::Sango, FishBookBonusType::Gold));
    // No fish is listed for Ruins, and an empty category must not count as complete.
    EXPECT_FALSE(player().isFishBookBonusRewardDone(ArcadeFishbookCategoryId::Ruins, FishBookBonusType::Bronze));

    // The grant for played stages has been used up, so a first play of Ruins after it opens
    // nothing.
    arcade().addStagePlayCount(Ruins, 1);
    player().stageGetUpdateV2Omit();
    EXPECT_FALSE(openData().isStageOpen(Ruins));

    Manager::reInitialize();
    // Even a call that grants nothing uses up the one chance, so the next call with true comes too
    // late.
    player().legendRodV2Omit(false);
    player().legendRodV2Omit(true);
    EXPECT_FALSE(openData().isRodOpen(ArcadeRodId::Legend));
}

TEST_F(Progress, TheTreasureStageNeedsAFullCard) {
    // The check comes before the stamp, so round n sees n stamps and the stage opens at 7. Nine
    // rounds still leave 7, as the card takes no more.
    for (int stamp = 0; stamp < 9; ++stamp) {
        EXPECT_EQ(player().isTreasureStageEnable(), stamp >= 7);
        player().addUserTreasureStamp();
        player().addStampedTreasureStamp();
        Manager::GetAllItems();
    }
    EXPECT_EQ(player().getUserTreasureStampNum(), 7);
    player().resetUserTreasureStampNum();
    Manager::GetAllItems();
    EXPECT_FALSE(player().isTreasureStageEnable());
}

TEST_F(Progress, CatchesFillTheBookAndTheCollection) {
    // The jell fish are treated as one here: a catch of jell02 makes jell03 new in the book and
    // jell01 owned.
    arcade().supplyFishID(FishId::jell02, 999'990);
    EXPECT_TRUE(arcade().isOwnerFishBookNew(FishId::jell03) && UISDDef::isOwnerFishSheet(FishId::jell01));
    arcade().suplyFishBookNewFlag(FishId::jell03, false);
    // A later catch does not set the new flag again, and 999,990 + 20 stops at 999,999.
    arcade().supplyFishID(FishId::jell02, 20);
    EXPECT_FALSE(arcade().isOwnerFishBookNew(FishId::jell03));
    EXPECT_EQ(arcade().getFishCount(FishId::jell02), 999'999);

    arcade().supplyFishID(FishId::Invalid, 1);
    EXPECT_EQ(arcade().getFishCount(FishId::Invalid), 0);

    // During the tutorial the catch does not enter the monster collection; the same catch
    // afterwards does.
    arcade().supplyFishID(FishId::shrk53, 1);
    EXPECT_FALSE(player().getUserMonster(Monsters::GoldDeepSea));
    endTutorial();
    arcade().supplyFishID(FishId::shrk53, 1);
    EXPECT_TRUE(player().getUserMonster(Monsters::GoldDeepSea));
}

TEST_F(Progress, DaysAndWakingHoursAreCountedByTheCalendar) {
    // A second login on the same day and one dated a day earlier add nothing, while one minute
    // past midnight is already a new day.
    const std::pair<DateTime, int> logins[] = {
        {{2027, 5, 2, 8}, 1}, {{2027, 5, 2, 23}, 1}, {{2027, 5, 1, 9}, 1}, {{2027, 5, 3, 0, 1}, 2}};
    for (const auto& [time, expected] : logins) {
        arcade().RenewLoginDayCounter(time);
        EXPECT_EQ(arcade().GetLoginDayCounter(), expected);
    }

    MobileApplicationSaveData& application = *graph().getMobileApplication();
    application.updateBootDate();
    application.updateBootDate();
    passTime(TimeSpan::fromHours(1));
    // The 20 hours asleep are left out of the uptime: 60 + 30 = 90 minutes.
    application.startSleep();
    passTime(TimeSpan::fromHours(20));
    application.recoverySleep();
    passTime(TimeSpan::fromMinutes(30));
    EXPECT_EQ(application.getTotalGameUptime(), TimeSpan::fromMinutes(90));
    application.updateBootDate();
    // The first two calls fall on one day and count once; the third comes 21.5 hours later and
    // counts again.
    EXPECT_EQ(application.getLoginCount(), 2);

    // Setting the clock back must not lengthen the roulette's wait.
    UISDDef::sd_setRouletteTimePackNow();
    headless().clock().setDate({2026, 1, 1});
    EXPECT_EQ(UISDDef::sd_getRouletteNextDateTime(30), DateTime(2026, 1, 1, 0, 30));
}

TEST_F(Progress, BoardsKeepTheHighScoreAndMergeThePlayersRow) {
    RankingSaveData& ranking = *graph().getRankingData();
    EXPECT_EQ(ranking.RenewHighScore(Otakara, 800), 800);
    EXPECT_EQ(ranking.RenewHighScore(Otakara, 500), 800);
    // Lumotto_Sango gets 0 back instead of its score, as no best is kept for it.
    EXPECT_EQ(ranking.RenewHighScore(Lumotto_Sango, 900), 0);

    const RankingTypeId board = RankingTypeId::HighScoreOtakara;
    // The player's old row at 600 goes, and the new one at 850 takes rank 2, whatever rank it came
    // with. B and C tie at 700 and share rank 3; the smaller last value puts C first. D stays at
    // 5, since a tie uses up the rank after it.
    ranking.SetRankingDatas(
        board,
        {{1, "A", 900, "a"}, {2, "B", 700, "b", 2}, {2, "C", 700, "c", 1}, {4, "Me", 600, "me"}, {5, "D", 500, "d"}});
    ranking.SetOwnerRankingData(board, {0, "Me", 850, "me"});
    std::string rows;
    for (const auto& row : ranking.GetRanking(board)->GetRankingData())
        rows += fmt::format("{}{} ", row._rank, row._name);
    EXPECT_EQ(rows, "1A 2Me 3C 3B 5D ");
    EXPECT_EQ(ranking.GetHighScore(Otakara), 850);
}

// A play can end below zero: the first score a board records is its best, whatever its sign, and it is kept.
TEST_F(Progress, ABoardsFirstScoreIsItsBestEvenBelowZero) {
    // An empty board reports 0, but a recorded 0 is a real best, which -5 does not replace.
    const struct {
        std::vector<int64_t> scores;
        int64_t best;
    } cases[] = {{{}, 0}, {{-30}, -30}, {{-30, -50}, -30}, {{-30, -10}, -10}, {{0, -5}, 0}, {{-5, 120, 40}, 120}};
    for (const auto& c : cases) {
        RankingSaveData ranking;
        for (const int64_t score : c.scores)
            ranking.RenewHighScore(Ruins, score);
        EXPECT_EQ(ranking.GetHighScore(Ruins), c.best) << testing::PrintToString(c.scores);
    }

    acceptSave();
    graph().getRankingData()->RenewHighScore(Ruins, -30);
    // A file from before scores below zero were kept: a best above zero stands against a lower score.
    graph().getRankingData()->GetRanking(RankingTypeId::HighScoreSango)->_highScore = 500;
    graph().getRankingData()->GetRanking(RankingTypeId::HighScoreSango)->_hasHighScore = false;
    Manager::trySave();
    relaunch();
    RankingSaveData& ranking = *graph().getRankingData();
    EXPECT_EQ(ranking.GetHighScore(Ruins), -30);
    // The board must still know after the relaunch that it holds a score; otherwise -50 would pass
    // as its first and replace -30.
    EXPECT_EQ(ranking.RenewHighScore(Ruins, -50), -30);
    EXPECT_EQ(ranking.RenewHighScore(Sango, 100), 500);
    // Ship has no recorded score and no best above zero, so its first score counts even at -8.
    EXPECT_EQ(ranking.RenewHighScore(Ship, -8), -8);
}

TEST_F(Progress, APlaysBalanceDecidesItsRank) {
    stockTheShop();
    fill<DataTableIngameResult>(
        R"({"stage_id": "Sango", "rank_c_medal": 10, "rank_b_medal": 69, "rank_a_medal": 80, "rank_s_medal": 90})");
    IngameResultData result;
    result.Setup(Sango);
    // The fish and the bonus bring 30 + 50 = 80, and the cast and the skill attack together cost
    // 11, which leaves 69. That is exactly the B limit, and 69 + 21 = 90 is exactly the S limit:
    // reaching a limit is enough.
    result.SetGetFishLog(FishId::akae00, 30, ArcadeRodId::Normal);
    result.SetRodCostLog(ArcadeRodId::Normal, false);
    result.SetSkillAttackLog(1);
    result.SetMedalBonusLog(50);
    EXPECT_EQ(result.GetTotalMedal(), 69);
    EXPECT_EQ(result.GetTotalRank(0), IngameResultData::Rank::BRank);
    EXPECT_EQ(result.GetTotalRank(21), IngameResultData::Rank::SRank);
    // Ship has no result row to compare with, so even 1000 ranks as D.
    EXPECT_EQ(result.GetScoreRank(Ship, 1000), IngameResultData::Rank::DRank);
}

TEST_F(Progress, StagesFollowEachOtherPastThoseThatAreNotUsable) {
    using namespace AppArcadeElement;
    EXPECT_EQ(nextNormalStageID(Ruins), Sango);
    EXPECT_FALSE(canUseMaboroshiStage(Sango));
    // The answers below depend on the stages supplied here: canUseMaboroshiStage(Sango) turns from
    // false to true.
    for (const ArcadeStageId stage : {DeepSea, Koori, Lumotto_Deepsea, Kodai, Machine})
        arcade().supplyStage(stage);
    arcade().debSupplyStage(Ruins);

    EXPECT_TRUE(canUseMaboroshiStage(Sango));
    EXPECT_FALSE(canUseMaboroshiStage(Ruins));
    EXPECT_EQ(nextNormalStageID(Bluehole), DeepSea);
    EXPECT_EQ(nextMaboroshi2StageID(Koori), DeepSea);
    EXPECT_EQ(nextLegend2StageID(Dragon), Sango);
    EXPECT_EQ(nextNormalStageID2Lumotto(Bluehole), Lumotto_Deepsea);
    EXPECT_EQ(nextNormalStageID2Lumotto(Sango), Invalid);
    EXPECT_EQ(useJewelTypeArr(), (std::vector{AppDef::JewelType::Red, AppDef::JewelType::Silver}));
    EXPECT_EQ(UISDDef::sd_getEnableJewelCount(), 1);

    // These are bit numbers in the save.
    EXPECT_EQ(getArcadeStageID2Index(Space), 9);
    // Another number here would make the bits of stored saves stand for other stages.
    EXPECT_EQ(getArcadeStageID2Index(Rock), 23);
    EXPECT_EQ(getArcadeStageID2Index(tutorialInit), 30);
}

TEST_F(Progress, TheRowOfMachinesBeginsWithTheSavedOneThenTheNewStages) {
    fill<DataTableArcadeStage>(
        R"({"id": "Sango"}, {"id": "Bluehole", "machine_random_rate": 5}, {"id": "Ship", "machine_random_rate": 99})");
    ArcadeMachineSaveData& machines = *graph().getArcadeMachineSaveData();
    const auto row = [] {
        std::vector<ArcadeStageId> stages;
        for (int i = 0; i < UISDDef::sd_getArcadeStageInfoCount(); ++i)
            stages.push_back(UISDDef::sd_getArcadeStageInfoByIndex(i)->getStageID());
        return stages;
    };
    EXPECT_EQ(row(), (std::vector{Bluehole, Sango, Sango}));

    machines.getStageInfo()->setStageID(Rock);
    // After the saved Rock come three stocked stages, the newest first. The second Ryugu neither
    // repeats it nor moves it forward, tutorial1 and Lumotto_Ship are left out, Taikai_cm is
    // listed as Taikai_kg, and the oldest, Ship, has dropped out.
    for (const ArcadeStageId stage : {Ship, Kodai, Ryugu, tutorial1, Lumotto_Ship, Taikai_cm, Ryugu, Space})
        machines.setStockStageID(stage);
    EXPECT_EQ(row(), (std::vector{Rock, Space, Taikai_kg, Ryugu}));
    EXPECT_FALSE(machines.checkStockStageID(Ship));
}

TEST_F(Progress, TheOptionListCountsVibrationBackwards) {
    // In the option list 0 stands for vibration on and 1 for off.
    EXPECT_EQ(UISDDef::sd_getOptionSettingValue(OptionSettingType::Vibration), 0);
    UISDDef::sd_setOptionSettingValue(OptionSettingType::Vibration, 1);
    EXPECT_FALSE(UISDDef::sd_isOptionVibrationEnabled());
    UISDDef::sd_setOptionSettingValue(OptionSettingType::SE, -5);
    EXPECT_EQ(UISDDef::sd_getOptionSEVolumeRatio(), 0.0f);

    restart();
    EXPECT_EQ(UISDDef::sd_addArcadeMoney(ArcadeMedalBoxType::Medal, 5), 0) << "there is no save manager now";
}

TEST_F(Progress, StonesAreAddedWholeAndStayWithinTheirLimit) {
    // Each case builds on the one before: 300 - 44 = 256, 256 + 700 = 956, and 956 + 256 = 1212
    // stops at 999. A count cut to eight bits would turn 256 into 0.
    const struct { int add, expected; } cases[] = {{300, 300}, {-44, 256}, {700, 956}, {256, 999}, {-2000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(UISDDef::sd_addGoldFloatUltraStoneCount(c.add), c.expected) << "after adding " << c.add;
}

TEST_F(Progress, ColoursAreWhiteUntilTheDatabaseHasThem) {
    using enum ColorDB::ColorType;
    const Color white{1, 1, 1, 1};
    EXPECT_EQ(ColorDB::getColor(Player1p00), white);
    ColorDB::initializeInstance(Assets::load<ColorDB>("layouts/system/colors"));
    EXPECT_NE(ColorDB::getColor(Player1p00), white);
    EXPECT_EQ(ColorDB::getColor(AvatarHair00), white);
    // The loop runs over the values below NotUsed. Each label in snake case must turn into the
    // name of its enum value, so a renamed or misplaced label is caught.
    for (int type = 0; type < toUnderlying(NotUsed); ++type)
        EXPECT_EQ(ColorDB::snakeToPascal(ColorDB::getColorLabel(ColorDB::ColorType{type})),
                  enumName(ColorDB::ColorType{type}));
}

}  // namespace
}  // namespace tide

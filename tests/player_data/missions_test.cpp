/*
 * Missions and events are tested by filling small tables, feeding catches or casts to the managers
 * and reading the counts and line-ups back. Three kinds take part: the missions offered for one
 * play, the timed stage events that raise a reward, and the arcade missions, regular and daily,
 * which casts move on. Two tests load the baked tables instead and check their rows. Tables have
 * to be filled before a line-up is set or checkDailyTime runs, as the results depend on the rows.
 */
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/ingame_event_tables.h"
#include "data/tables/play/ingame_mission_tables.h"
#include "data/text/fish_class_text.h"
#include "engine/core/problems.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/missions/mission_accessors.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using enum ArcadeStageId;

class PlayMissions : public PlayerDataTest {
protected:
    /// Sango offers normal fish and both monsters; its great fish has not been bought.
    PlayMissions() {
        fill<DataTableArcadeStagePattern>(R"({"id": "Sango"})");
        fill<DataTableFish>(R"({"id": "akae00", "class_id": "NORMAL"}, {"id": "akae01", "class_id": "GREAT"},
                               {"id": "shrk00", "class_id": "MONSTER"}, {"id": "shrk50", "class_id": "GOLD_MONSTER"})");
        fill<DataTableArcadeStageFishEntry>(R"(
            {"stage_pattern_id": "Sango", "fish_id": "akae00"}, {"stage_pattern_id": "Sango", "fish_id": "akae01"},
            {"stage_pattern_id": "Sango", "fish_id": "shrk00"}, {"stage_pattern_id": "Sango", "fish_id": "shrk50"})");
        fill<DataTableShopStageLevelFish>(R"({"stage_level_id": "Sango02", "fish_id": "akae01"})");
    }

    // Doubled braces come out as single ones, since fmt::format reads a single brace as a
    // placeholder.
    static std::string row(int id, int level, const char* type, int target, const char* fishClass = "Invalid") {
        return fmt::format(
            R"({{"id": {}, "level": {}, "type": "{}", "condition_num": {}, "condition_fish_class_id": "{}",
                                "stage_id": "Sango", "stage_level": -1}})",
            id, level, type, target, fishClass);
    }
    static void offer(const std::vector<std::string>& rows) {
        fill<DataTableIngameMission>(fmt::format("{}", fmt::join(rows, ",")));
    }

    std::vector<uint32_t> lineup() {
        std::vector<uint32_t> ids;
        for (const auto& mission : manager.getCurrentIngameMissionList())
            ids.push_back(rawId(mission->_table->id));
        return ids;
    }

    IngameMissionManager manager;
};

// The open fish have three classes, so 2 (a great fish) and 3 (four kinds) cannot be achieved,
// which leaves 1 at level 0. At level 1, 4 repeats the type of 1, and 6 asks for a monster and is
// not offered here, which leaves 5. At level 2, 9 is FishNum again, so no third ordinary mission
// joins.
TEST_F(PlayMissions, AreAchievableOfDifferentTypesAndNotThoseOfTheLastPlay) {
    offer({row(1, 0, "FishNum", 3), row(2, 0, "FishClass", 1, "GREAT"), row(3, 0, "FishKind", 4),
           row(4, 1, "FishNum", 9), row(5, 1, "FishKind", 3), row(6, 1, "FishClass", 1, "MONSTER"),
           row(7, 2, "FishClass", 1, "MONSTER"), row(8, 2, "FishClass", 1, "GOLD_MONSTER"), row(9, 2, "FishNum", 1)});
    // Repeated so that a line-up that varied from play to play would be noticed. The second
    // line-up of each pass takes 4, which frees 1 and 5 for the next pass.
    for (int play = 0; play < 10; ++play) {
        manager.setOpenMonsterMission(false);
        manager.settingMissionLineup(Sango, true);
        manager.settingMonsterMissionLineup(Sango, true);
        EXPECT_EQ(lineup(), (std::vector{1u, 5u}));
        manager.setOpenMonsterMission(true);
        // Read once without a check: reading the list again must not add mission 8 a second time.
        lineup();
        EXPECT_EQ(lineup(), (std::vector{1u, 5u, 8u}));

        // 1 and 5 belonged to the last play, so 4 is left, and 9 has the same type as 4.
        manager.settingMissionLineup(Sango, true);
        EXPECT_EQ(lineup(), std::vector{4u}) << "and the monster mission does not join a single one";
    }

    // No row names Ship, so the line-up is empty and one problem is reported.
    manager.settingMissionLineup(Ship, false);
    EXPECT_TRUE(lineup().empty());
    EXPECT_EQ(Problems::take().size(), 1u);
}

// The catches are 3 normal, 1 gold, a failure and 2 normal. FishNum gives 3 + 1 + 2 = 6 and
// FishClass 3 + 2 = 5. No catch sets a fish id, so FishKind goes by class: normal and gold make 2.
// TotalWeight adds 400 + 700 + 800 = 1900, not multiplied by the number of fish, and counts whole
// thousands, so 1.
TEST_F(PlayMissions, CountCatchesByTheirType) {
    const struct {
        IngameMissionTypeId type;
        uint32_t target;
        int expected;
    } cases[] = {{IngameMissionTypeId::FishNum, 9, 6},
                 {IngameMissionTypeId::FishClass, 9, 5},
                 {IngameMissionTypeId::FishKind, 9, 2},
                 {IngameMissionTypeId::TotalWeight, 9, 1},
                 {IngameMissionTypeId::SuccessContinueNum, 9, 2},
                 {IngameMissionTypeId::SuccessContinueNum, 4, 6}};
    for (const auto& c : cases) {
        DataRecordIngameMission table;
        table.type = c.type;
        table.condition_num = c.target;
        table.condition_fish_class_id = FishClassId::NORMAL;
        IngameMissionManager::IngameMissionData mission(table);
        mission.successFishing({._fish_count = 3, ._fish_class_id = FishClassId::NORMAL, ._fish_weight = 400});
        mission.successFishing({._fish_count = 1, ._fish_class_id = FishClassId::GOLD, ._fish_weight = 700});
        // With a target of 9 the failure drops the run of 4 to zero, and the last catch makes it
        // 2. With a target of 4 the mission was achieved before the failure, which then takes
        // nothing away: 4 + 2 = 6.
        mission.failureFishing();
        mission.successFishing({._fish_count = 2, ._fish_class_id = FishClassId::NORMAL, ._fish_weight = 800});
        EXPECT_EQ(mission._num, c.expected) << enumName(c.type);
        EXPECT_EQ(mission._isAchieved, c.target == 4);
    }
}

// A mission names a class by the word the catches show. Every baked catch that shows that word must count for it, or
// a player who sees the word on a catch finds the mission unmoved.
using BakedPlayMissions = PlayerDataTest;

TEST_F(BakedPlayMissions, OfAClassCountEveryFishOfTheStageThatGoesByItsName) {
    DataTableCatalogue::loadNow();
    for (const auto& row : DataTableIngameMission::getAllRecord()) {
        if (row.type != IngameMissionTypeId::FishClass)
            continue;
        const auto name = getFishClassTextId(row.condition_fish_class_id);
        for (const auto& entry : DataTableArcadeStageFishEntry::getAllRecord()) {
            const auto* fish = DataTableFish::find(entry.fish_id);
            // The low byte of a pattern id tells the patterns of one stage apart; with it cleared,
            // the id equals that of the stage.
            constexpr uint32_t PatternNumberMask = 0xFF;
            const bool isOfTheStage = (rawId(entry.stage_pattern_id) & ~PatternNumberMask) == rawId(row.stage_id);
            if (!isOfTheStage || !fish || getFishClassTextId(fish->class_id) != name)
                continue;
            IngameMissionManager::IngameMissionData mission(row);
            mission.successFishing({._fish_count = 1, ._fish_id = fish->id, ._fish_class_id = fish->class_id});
            EXPECT_EQ(mission._num, 1) << idText(row.id) << " on " << idText(row.stage_id) << " for "
                                       << idText(fish->id) << " of " << idText(fish->class_id);
        }
    }
}

class Events : public PlayerDataTest {
protected:
    static IngameEventManager& events() { return *Manager::getIngameEventManager(); }
    // Sango gets no weight, so with a positive shipWeight the draw can only fall on Ship.
    static void offer(int shipWeight) {
        fill<DataTableIngameEventType>(
            R"({"id": "Mission", "reset_time": 6, "min_num": 3, "max_num": 3, "reward_rate": 1.5})");
        fill<DataTableIngameEvent>(
            fmt::format(R"({{"stage_id": "Sango"}}, {{"stage_id": "Ship", "weight": {}}})", shipWeight));
    }
};

TEST_F(Events, OutliveARestartPayOnceAndComeDueAgain) {
    offer(100);
    ASSERT_TRUE(events().isEventSet());
    events().settingEventLineup();
    EXPECT_FALSE(events().isEventSet());
    acceptSave();
    Manager::trySave();

    relaunch();
    offer(100);
    EXPECT_FALSE(events().isEvent(Sango));
    events().isEventStageCheck(Ship);
    // 3 x 1.5 = 4.5 comes out as 5, while Sango, which has no event, keeps its 3.
    EXPECT_EQ(events().getMissionRewardNum(Ship, 3), 5u);
    EXPECT_EQ(events().getMissionRewardNum(Sango, 3), 3u);
    // The stage check has used the event up, so this line-up ends it, and no new one is drawn
    // before the reset time is over.
    events().settingEventLineup();
    EXPECT_FALSE(events().isEvent(Ship));

    // The row's reset_time of 6 is in hours; once they have passed, a new line-up is due.
    headless().clock().moveDate(TimeSpan::fromHours(6));
    EXPECT_TRUE(events().isEventSet());
}

TEST_F(Events, WithoutAnyWeightAreAProblemAndNoEvent) {
    offer(0);
    events().isEventSet();
    events().settingEventLineup();
    EXPECT_TRUE(player().getEventList().empty());
    EXPECT_EQ(Problems::take().size(), 1u);
}

class ArcadeMissions : public PlayerDataTest {
protected:
    static ArcadeMissionSaveData& missions() { return *Manager::GetArcadeMissionSaveData(); }

    /// Without a fish, the line is cut.
    static void cast(FishId fish, int count = 1) {
        ArcadeAssessmentInfo info;
        info.setFishID(fish);
        info.setCutLine(fish == FishId::Invalid);
        info.setFishCount(count);
        info.setRodID(ArcadeRodId::Super);
        info.setBlowMedal(2);
        Manager::ArcadeMission_AssessmentFish(info);
    }
};

TEST_F(ArcadeMissions, CountCastsByTheirWorkContent) {
    // Six casts bring 7 fish, one cast being cut. The fishID counts take jell02 as jell01 and
    // count casts, not fish: 1 + 3 = 4. Each cast costs 5 for the rod and 2 blown medals, also the
    // cut one: 6 x 7 = 42. Three casts succeed before the cut, but the run then starts over and
    // ends at 2.
    const struct {
        const char* content;
        const char* outline;
        int target, expected;
    } cases[] = {{"count", "ALL", 99, 7},
                 {"count", "ALL", 4, 4},
                 {"count", "Ship", 99, 0},
                 {"type", "ALL", 99, 3},
                 {"fishID_count", "ALL", 99, 4},
                 {"fishID_SuperRod", "ALL", 99, 4},
                 {"fishID_NormalRod", "ALL", 99, 0},
                 {"Item_SuperRod", "ALL", 99, 6},
                 {"Item_Medal_Count", "ALL", 99, 42},
                 {"challenge_fishcontinuous", "ALL", 99, 2}};
    std::string rows;
    std::string levels;
    for (int i = 0; i < std::ssize(cases); ++i) {
        const uint32_t id = rawId(ArcadeMissionUtility::getMissionIndex2ArcadeMission(i));
        rows += fmt::format(R"({{"id": {}, "work_content": "{}", "outline_number": "{}", "fishID": "jell01"}},)", id,
                            cases[i].content, cases[i].outline);
        levels += fmt::format(R"({{"id": {}, "param": {}}},)", id, cases[i].target);
    }
    fill<DataTableArcadeMission>(rows.substr(0, rows.size() - 1));
    // The added row gives All001 a second level with a target of 1, which the end of the test
    // needs.
    fill<DataTableArcadeMissionLevel>(levels + R"({"id": "0x9000101", "param": 1})");
    fill<DataTableArcadeDailymission>("");
    fill<DataTableArcadeRod>(R"({"id": "Super", "cost": 5, "is_used": true})");
    missions().checkDailyTime();

    cast(FishId::jell02, 3);
    for (const FishId fish : {FishId::akae00, FishId::jell01, FishId::Invalid, FishId::jell01, FishId::jell01})
        cast(fish);
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(missions().getMissionItemInfo(ArcadeMissionUtility::getMissionIndex2ArcadeMission(i))->Count(),
                  cases[i].expected)
            << cases[i].content;

    EXPECT_EQ(missions().countClearMissionItemInfo(), 1);
    MissionItemInfo& cleared = *missions().getMissionItemInfo(ArcadeMissionId::All001);
    EXPECT_TRUE(cleared.changeLevel());
    // The new level starts from zero, so one more fish clears it, and there is no third level to
    // change to.
    EXPECT_EQ(ArcadeMissionAccessor(ArcadeMissionId::All001).AchievementRate(), 0.0f);
    cast(FishId::akae00);
    EXPECT_TRUE(cleared.isClear());
    EXPECT_FALSE(cleared.changeLevel());
}

TEST_F(ArcadeMissions, DailyOnesRunInTurnAndChangeWithTheDay) {
    fill<DataTableArcadeMission>("");
    fill<DataTableArcadeDailymission>(R"(
        {"id": "Fish_00_00", "work_category": 0, "work_content": "type", "param": 2, "machine_level": "NORMAL00"},
        {"id": "Fish_01_00", "work_category": 0, "work_content": "type", "param": 2, "machine_level": "NORMAL00"},
        {"id": "Item_00_00", "work_category": 1, "work_content": "type", "param": 5, "machine_level": "NORMAL00"},
        {"id": "Item_01_00", "work_category": 1, "machine_level": "NORMAL01"})");
    missions().checkDailyTime();
    const auto daily = [](int index) { return *missions().getDailyItemInfoIndex(index); };
    // One daily mission runs at a time: the third cast brings the second type and clears the first
    // mission, so only the fourth cast counts for the next. Run side by side, the second would
    // stand at 2.
    for (const FishId fish : {FishId::akae00, FishId::akae00, FishId::akae01, FishId::akae01})
        cast(fish);
    missions().checkDailyTime();
    EXPECT_TRUE(daily(0).isClear());
    EXPECT_EQ(daily(1).Count(), 1);
    EXPECT_FALSE(daily(2).isValid());

    // With two Fish rows the first mission can differ from the day before. Item_01_00 names
    // another machine level and is not chosen, so the second mission stays at Item_00_00.
    for (int day = 0; day < 8; ++day) {
        const uint32_t yesterday = daily(0).MissionLevelID();
        headless().clock().moveDate(TimeSpan::fromDays(1));
        missions().checkDailyTime();
        EXPECT_NE(daily(0).MissionLevelID(), yesterday);
        EXPECT_EQ(ArcadeDailyMissionAccessor(1).getDailyMissionID(), ArcadeDailymissionId::Item_00_00);
    }

    // These are the only Fish rows in the table, yet a valid mission must still come out.
    const std::array both{ArcadeDailymissionId::Fish_00_00, ArcadeDailymissionId::Fish_01_00};
    EXPECT_NE(ArcadeMissionUtility::getCategoryRandom(ArcadeMissionWorkCategoryId::Fish, both),
              ArcadeDailymissionId::Invalid);
}

TEST_F(ArcadeMissions, EveryBakedMissionExplainsItself) {
    DataTableCatalogue::loadNow();
    ASSERT_FALSE(DataTableArcadeMissionLevel::empty());
    for (const auto& level : DataTableArcadeMissionLevel::getAllRecord()) {
        const std::string text = ArcadeMissionUtility::makeArcadeMissionWorkContextText(level.id);
        // A brace left in the text is a placeholder that was not filled in.
        EXPECT_FALSE(text.empty() || contains(text, "{")) << idText(level.id) << ": " << text;
    }
}

}  // namespace
}  // namespace tide

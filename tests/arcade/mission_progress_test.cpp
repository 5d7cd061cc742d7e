/*
 * Checks how the missions of a play are turned into progress entries with a status, a shown count
 * and a reward. The fixture replaces the data tables with small ones, play() draws the missions
 * for a stage, and land() reports catches to the mission manager. A progress group is then built
 * from that manager's state. The group does not follow later catches by itself:
 * updateProgressStatus() brings it up to date. The managers are shared objects reached through
 * Manager, so what one play sets stays until it is set again.
 */
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/ingame_event_tables.h"
#include "data/tables/play/ingame_mission_tables.h"
#include "engine/core/problems.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/missions/mission_progress_param.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using Status = MissionProgressParam::Status;

/// A play of Sango with a few missions drawn, and its monster's mission waiting.
class MissionProgress : public PlayerDataTest {
protected:
    MissionProgress() {
        endTutorial();
        fill<DataTableArcadeStagePattern>(R"({"id": "Sango"}, {"id": "Otakara"})");
        fill<DataTableFish>(R"({"id": "akae00", "class_id": "NORMAL"}, {"id": "shrk00", "class_id": "MONSTER"})");
        fill<DataTableArcadeStageFishEntry>(R"(
            {"stage_pattern_id": "Sango", "fish_id": "akae00"}, {"stage_pattern_id": "Sango", "fish_id": "shrk00"},
            {"stage_pattern_id": "Otakara", "fish_id": "akae00"}, {"stage_pattern_id": "Otakara", "fish_id": "shrk00"})");
        // Each stage has one row for each level, and the third asks for a fish of class MONSTER.
        // Both stages get the same three, so any difference between them comes from the code and
        // not from the data.
        fill<DataTableIngameMission>(R"(
            {"id": 1, "level": 0, "type": "FishNum", "condition_num": 3, "get_medal": 15, "stage_id": "Sango", "stage_level": -1},
            {"id": 2, "level": 1, "type": "SuccessContinueNum", "condition_num": 5, "get_medal": 30, "stage_id": "Sango", "stage_level": -1},
            {"id": 3, "level": 2, "type": "FishClass", "condition_num": 1, "condition_fish_class_id": "MONSTER",
             "get_medal": 50, "stage_id": "Sango", "stage_level": -1},
            {"id": 4, "level": 0, "type": "FishNum", "condition_num": 3, "get_medal": 15, "stage_id": "Otakara", "stage_level": -1},
            {"id": 5, "level": 1, "type": "SuccessContinueNum", "condition_num": 5, "get_medal": 30, "stage_id": "Otakara", "stage_level": -1},
            {"id": 6, "level": 2, "type": "FishClass", "condition_num": 1, "condition_fish_class_id": "MONSTER",
             "get_medal": 50, "stage_id": "Otakara", "stage_level": -1})");
    }

    static IngameMissionManager& missions() { return *Manager::getIngameMissionManager(); }
    // Closes the monster's mission first, since an earlier play in the same test may have left it
    // open, then draws both lineups for the stage.
    static void play(ArcadeStageId stage) {
        missions().setOpenMonsterMission(false);
        missions().settingMissionLineup(stage, false);
        missions().settingMonsterMissionLineup(stage, false);
    }
    // The catch is of class NORMAL, so it can never count towards the mission that asks for a
    // MONSTER.
    static void land(int fish) {
        missions().successFishing({._fish_count = fish, ._fish_class_id = FishClassId::NORMAL, ._fish_weight = 100});
    }
    static std::vector<Status> statuses(const MissionProgressParamGroup& group) {
        std::vector<Status> all;
        for (const auto& mission : group.getMissions())
            all.push_back(mission.getStatus());
        return all;
    }
};

TEST_F(MissionProgress, OnlyTheFirstMissionNotYetClearedIsInProgress) {
    play(ArcadeStageId::Sango);
    land(1);
    auto group = MissionProgressParamGroup::createMissionProgressParamGroup(ArcadeStageId::Sango);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getMissionCount(), 2);
    // One fish of three leaves the first mission unfinished, so the second has not started.
    EXPECT_EQ(statuses(*group), (std::vector{Status::InProgress, Status::NotStart}));

    // A count beyond the target shows as the target.
    missions().failureFishing();
    // 1 + 3 = 4 fish are now landed against a target of 3, and the shown count stops at 3. The
    // second mission needs 5 and remains open.
    land(3);
    // The group was built when one fish had been landed; without this call it would still show
    // that state.
    group->updateProgressStatus();
    EXPECT_EQ(statuses(*group), (std::vector{Status::Achieved, Status::InProgress}));
    EXPECT_EQ(group->getMissionProgressParam(0)->getAchieveCurrentCount(), 3);
    EXPECT_EQ(group->getClearedMissionCount(), 1);
    EXPECT_EQ(group->getNotClearedMission(), group->getMissionProgressParam(1));
    // The group holds two missions, so index 5 is past the end and gives nothing back.
    EXPECT_FALSE(group->getMissionProgressParam(5));
    EXPECT_FALSE(group->isAllCleared());
}

TEST_F(MissionProgress, TheMonstersMissionJoinsOnceItOpensButNeverOnTheTreasureStage) {
    // Sango has its two missions plus the monster's, which makes 3. Otakara has a monster row in
    // the table as well, yet stays at 2, so the stage itself is what keeps it out.
    for (const auto& [stage, expected] : {std::pair{ArcadeStageId::Sango, 3}, std::pair{ArcadeStageId::Otakara, 2}}) {
        play(stage);
        // Opened after play(), which closes it, and before the group is built, which is when the
        // missions are gathered.
        missions().setOpenMonsterMission(true);
        const auto group = MissionProgressParamGroup::createMissionProgressParamGroup(stage);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->getMissionCount(), expected) << enumName(stage);
    }
}

TEST_F(MissionProgress, AnEventStageRaisesTheRewardToTheNextWholeMedal) {
    // With min_num and max_num both 1 and Sango as the sole candidate, the event can fall on no
    // other stage.
    fill<DataTableIngameEventType>(
        R"({"id": "Mission", "reset_time": 6, "min_num": 1, "max_num": 1, "reward_rate": 1.5})");
    fill<DataTableIngameEvent>(R"({"stage_id": "Sango", "weight": 100})");
    auto& events = *Manager::getIngameEventManager();
    // The event is put in place before the missions are drawn and the group is built. The answers
    // of the two calls phrased as questions are not used here.
    events.isEventSet();
    events.settingEventLineup();
    events.isEventStageCheck(ArcadeStageId::Sango);
    play(ArcadeStageId::Sango);
    const auto group = MissionProgressParamGroup::createMissionProgressParamGroup(ArcadeStageId::Sango);
    ASSERT_TRUE(group);
    // The first mission pays 15 medals, and 15 * 1.5 = 22.5, which is raised to 23.
    EXPECT_EQ(group->getMissionProgressParam(0)->getGetMedal(), 23u);
    EXPECT_TRUE(group->getMissionProgressParam(0)->isEvent());
}

}  // namespace
}  // namespace tide

#pragma once

#include <memory>
#include <vector>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/stage_ids.h"
#include "data/ids/tackle_ids.h"

namespace tide {

struct DataRecordIngameMission;

/// The missions of one play: up to two drawn when the stage is chosen, and a monster mission that may join them.
class IngameMissionManager {
public:
    /// One landed catch.
    struct FishCatchParameter {
        int _fish_count = 0;
        FishId _fish_id = FishId::Invalid;
        FishClassId _fish_class_id = FishClassId::Invalid;
        int _fish_weight = 0;  ///< In grams.
        ArcadeRodId _rod_id = ArcadeRodId::Invalid;
    };

    /// One drawn mission and its progress.
    class IngameMissionData {
    public:
        explicit IngameMissionData(const DataRecordIngameMission& row) : _table(&row) {}

        bool isAchieved() const;
        void successFishing(const FishCatchParameter& landed);
        /// A cut line ends a run of catches, unless that was long enough already.
        void failureFishing();

        const DataRecordIngameMission* _table;
        int _num = 0;  ///< May run past the target.
        bool _isAchieved = false;
        bool _isGetReward = false;     ///< Set by the player's unit when it has paid the reward.
        bool _isViewAnnounce = false;  ///< Set by the player's unit when it has queued the announcement.

    private:
        std::vector<FishClassId> _fish_class_list;
        int _weight_total = 0;
    };

    /// The lists, the board and the player's unit all share one record for each mission.
    using MissionList = std::vector<std::shared_ptr<IngameMissionData>>;

    // Drawing, when a stage is chosen.
    /// Two missions of different types, or fewer; none of them was in the lineup before.
    void settingMissionLineup(ArcadeStageId stageId, bool isGoldMonsterAppear);
    void settingMonsterMissionLineup(ArcadeStageId stageId, bool isGoldMonsterAppear);
    void reset() { _missionList.clear(); }

    // The lists.
    /// First lets the monster mission join, if it is open and there are exactly two others.
    const MissionList& getCurrentIngameMissionList();
    const MissionList& getIngameMissionList() const { return _missionList; }
    MissionList getCopyIngameMissionList() const { return _missionList; }
    const MissionList& getIngameMonsterMissionList() const { return _monsterMissionList; }
    bool getIsOpenMonsterMission() const { return isOpenMonsterMission; }
    void setOpenMonsterMission(bool isOpen) { isOpenMonsterMission = isOpen; }

    // Counting.
    void successFishing(const FishCatchParameter& landed);
    void failureFishing();

private:
    bool isOpenMonsterMission = false;
    MissionList _missionList;
    MissionList _monsterMissionList;
};

}  // namespace tide

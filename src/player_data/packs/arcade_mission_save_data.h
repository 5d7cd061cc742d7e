#pragma once

#include <array>

#include "player_data/missions/arcade_mission_utility.h"
#include "player_data/missions/daily_item_info.h"
#include "player_data/missions/mission_item_info.h"
#include "player_data/packs/time_pack.h"

namespace tide {

/// The long-running missions, the day's three missions, and the kinds of fish that they count.
class ArcadeMissionSaveData final : public AppSaveDataPackBase {
public:
    static constexpr int MissionSaveCountMax = (ArcadeMissionUtility::MissionSaveNumMax + 3) / 4 * 4;
    static constexpr int DailyMissionSaveCountMax = 3;
    static constexpr int MissionOutlineCountMax = 19;

    ArcadeMissionSaveData();

    void OnDeserialization() override;
    void SavePreProcess() override;

    // Counting casts.
    /// Offers one cast to every mission, and to the first daily one that is not cleared.
    void assessmentFish(ArcadeAssessmentInfo info);
    /// Names the stage that casts count for. Until then only the missions of every stage take them.
    void setAssessmentParam(ArcadeStageId stageId, bool checkStageCount);
    void checkChangeStage();
    void setOldFishInfo(ArcadeStageId stageId, FishId fishId);
    /// Lets a run of the same fish on this stage go on from where it was saved.
    void checkOldFishData(ArcadeStageId stageId);

    // Long-running missions.
    MissionItemInfo* getMissionItemInfo(ArcadeMissionId missionId);
    std::vector<MissionItemInfo*> getMissionCategory(ArcadeMissionOutlineId outline);
    int countClearMissionItemInfo() const;

    // Daily missions. A pointer to one lasts until they are drawn again.
    /// Draws new ones when the day has changed.
    void checkDailyTime();
    void reCreateDaily();
    bool isValidDaily() const { return _DailyItemInfoArr.size() == DailyMissionSaveCountMax; }
    DailyItemInfo* getDailyItemInfoIndex(int index);
    /// Whether a daily count has changed since the flag was last cleared.
    bool isDailyDirtyFlag(bool clearFlag);

    // The kinds caught since the running daily mission began.
    void supplyFishKindFlag(FishId id, bool flag) { changeFishFlag(_FishKindBitFlag, id, flag); }
    bool isOwnerFishKind(FishId id) const { return isFishFlag(_FishKindBitFlag, id); }
    int countFishKind() const { return countArrBitUintFlag(_FishKindBitFlag); }

    // The kinds caught, by outline: one set for missions that count kinds, one for those that complete a stage.
    void supplyFishKindFlagMissionPack(FishId id);
    void supplyFishKindFlagMission(FishId id, ArcadeMissionOutlineId outline, bool flag);
    void supplyFishKindFlagMissionComp(FishId id, ArcadeMissionOutlineId outline, bool flag);
    bool isOwnerFishKindMission(FishId id, ArcadeMissionOutlineId outline) const;
    bool isOwnerFishKindMissionComp(FishId id, ArcadeMissionOutlineId outline) const;
    int countFishKindMission(ArcadeMissionOutlineId outline) const;
    int countFishKindMissionComp(ArcadeMissionOutlineId outline) const;
    void clearFishKindFlagMission(ArcadeMissionOutlineId outline);
    void clearFishKindFlagMissionComp(ArcadeMissionOutlineId outline);
    /// The outlines of the stages where the fish lives.
    static std::vector<ArcadeMissionOutlineId> getFishID2ArrIdxTbl(FishId id);

    void describe(Fields& fields);

private:
    void checkMissionItemInfoArr();
    void assessMissions(const ArcadeAssessmentInfo& info);
    void assessDaily(const ArcadeAssessmentInfo& info);
    void drawDailyIfMissing();

    std::vector<MissionItemInfo> _MissionItemInfoArr;
    TimePack _DailyTime{true};
    std::vector<std::optional<DailyItemInfo>> _DailyItemInfoArr;  ///< Empty until the daily table has been loaded.
    FlagWords _FishKindBitFlag;
    std::array<FlagWords, MissionOutlineCountMax> _FishKindBitFlagMission;
    std::array<FlagWords, MissionOutlineCountMax> _FishKindBitFlagMissionComp;
    bool _dailyDirtyFlag = false;

    // Not stored.
    ArcadeStageId _stageID = ArcadeStageId::Invalid;
    ArcadeMissionOutlineId _stageOutline = ArcadeMissionOutlineId::Invalid;
    ArcadeStageId _stageOldID = ArcadeStageId::Invalid;
    FishId _fishOldID = FishId::Invalid;
};

}  // namespace tide

#pragma once

#include <optional>

#include "data/tables/home/arcade_mission_tables.h"
#include "player_data/missions/mission_info_base.h"

namespace tide {

/// One of the day's missions. It saves a copy of its row, so that an update of the table does not change it midway.
class DailyItemInfo final : public MissionInfoBase {
public:
    bool isValid() const override { return _dailyPtr.has_value(); }
    void changeID(uint32_t id) override;
    /// Takes the row from the table, unless there is a copy already.
    void refreshData();

    std::string getTitle() const;
    ArcadeMissionWorkContentId getWorkContent() const override;
    int getClearCount() const override { return _dailyPtr ? _dailyPtr->param : 0; }
    int getRewardMedal() const override { return _dailyPtr ? _dailyPtr->reward_medal : 0; }
    int getRewardGoldFloat() const { return _dailyPtr ? _dailyPtr->reward_gold_Float : 0; }

    void assessmentFish(const ArcadeAssessmentInfo& info, int fishKind) override;

    void describe(Fields& fields);

private:
    std::optional<DataRecordArcadeDailymission> _dailyPtr;
};

}  // namespace tide

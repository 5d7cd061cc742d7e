#pragma once

#include <memory>
#include <vector>

#include "data/ids/stage_ids.h"
#include "messages/hud/mission_progress_param.h"

namespace tide {

/// The missions of a play, in order. Only the first that is not cleared is in progress.
class MissionProgressParamGroup {
public:
    /// With the monster mission once that is open. Null in the tutorial.
    static std::shared_ptr<MissionProgressParamGroup> createMissionProgressParamGroup(ArcadeStageId stageId);
    explicit MissionProgressParamGroup(std::vector<MissionProgressParam> progressParams);

    /// Takes over the counts of the play.
    void updateProgressStatus();

    const std::vector<MissionProgressParam>& getMissions() const { return _progressParams; }
    int getMissionCount() const { return static_cast<int>(_progressParams.size()); }
    /// Null past the end.
    const MissionProgressParam* getMissionProgressParam(int index) const;
    /// Counts up to the first that is not cleared.
    int getClearedMissionCount() const;
    const MissionProgressParam* getNotClearedMission() const {
        return getMissionProgressParam(getClearedMissionCount());
    }
    bool isAllCleared() const { return !getNotClearedMission(); }

private:
    std::vector<MissionProgressParam> _progressParams;
};

}  // namespace tide

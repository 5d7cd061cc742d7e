#pragma once

#include "data/ids/stage_ids.h"

namespace tide {

struct DataRecordIngameEventType;

/// Draws the stages whose next play pays more for its missions. The lineup is kept in the save.
class IngameEventManager {
public:
    using EventType = IngameEventTypeId;

    static const DataRecordIngameEventType* getEventType(EventType type);

    // The lineup.
    /// Whether a new lineup is due. When it is, the old one is dropped.
    bool isEventSet();
    /// Draws the lineup that is due, and sets the time of the next.
    void settingEventLineup();
    bool isEvent(ArcadeStageId stageId) const;

    // The play.
    /// Called when a stage is chosen: uses up its event, if it has one.
    void isEventStageCheck(ArcadeStageId stageId);
    bool isNowEventStage(ArcadeStageId stageId) const { return stageId == _nowPlayStageId; }
    void resetNowPlayStageId() { _nowPlayStageId = {}; }
    /// A mission's reward of `num` medals, raised if the stage is being played as an event.
    uint32_t getMissionRewardNum(ArcadeStageId stageId, uint32_t num) const;

private:
    static int getLotsCount(EventType type);
    static void setNextEvent(EventType type);

    ArcadeStageId _nowPlayStageId{};
};

}  // namespace tide

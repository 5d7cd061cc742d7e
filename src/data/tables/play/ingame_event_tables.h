#pragma once

#include "data/ids/stage_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A stage that can be drawn to host an event.
struct DataRecordIngameEvent : FwDataRecordWithIds<IngameEventId> {
    IngameEventTypeId type{};
    IngameEventId id{};
    std::string label;
    ArcadeStageId stage_id{};
    int32_t weight = 0;

    void describe(Fields& fields) {
        fields("type", type)("id", id)("label", label)("stage_id", stage_id)("weight", weight);
    }
};
using DataTableIngameEvent = DataTable<DataRecordIngameEvent, "ingame_event">;

/// How event stages are drawn and what they pay.
struct DataRecordIngameEventType : FwDataRecordWithIds<IngameEventTypeId> {
    IngameEventTypeId id{};
    std::string label;
    int32_t reset_time = 0;  ///< Hours from one draw to the next.
    int32_t min_num = 0;     ///< Fewest stages in a draw.
    int32_t max_num = 0;
    float reward_rate = 0;     ///< Factor on the mission rewards of an event play.
    ArcadeStageId stage_id{};  ///< Nothing is drawn until this stage is open at `stage_level`.
    int32_t stage_level = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("reset_time", reset_time)("min_num", min_num)("max_num", max_num);
        fields("reward_rate", reward_rate)("stage_id", stage_id)("stage_level", stage_level);
    }
};
using DataTableIngameEventType = DataTable<DataRecordIngameEventType, "ingame_event_type">;

using DataTableIngameEventLoader = DataTableGroup<DataTableIngameEvent, DataTableIngameEventType>;

}  // namespace tide

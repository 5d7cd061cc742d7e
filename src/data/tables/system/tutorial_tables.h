#pragma once

#include "data/ids/system_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A window of the first tutorial. Not read by the game.
struct DataRecordTutorialWindowType : FwDataRecordWithIds<TutorialWindowTypeId> {
    TutorialWindowTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableTutorialWindowType = DataTable<DataRecordTutorialWindowType, "tutorial_window_type">;

/// The place of a tutorial window. Not read by the game.
struct DataRecordTutorial : FwDataRecord {
    uint32_t id = 0;
    TutorialWindowTypeId window_type{};
    float offset_x = 0;
    float offest_y = 0;

    void describe(Fields& fields) {
        fields("id", id)("window_type", window_type)("offset_x", offset_x)("offest_y", offest_y);
    }
};
using DataTableTutorial = DataTable<DataRecordTutorial, "tutorial">;

using DataTableTutorialLoader = DataTableGroup<DataTableTutorialWindowType, DataTableTutorial>;

}  // namespace tide

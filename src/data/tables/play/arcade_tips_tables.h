#pragma once

#include "data/ids/stage_ids.h"
#include "data/text/text_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// A tip shown during a play. Each language may have its own table.
struct DataRecordArcadeTips : FwDataRecordWithIds<ArcadeTipsId> {
    ArcadeTipsId id{};
    std::string label;
    TextId text_id = 0;
    float texticon_x = 0;  ///< Where the icon sits inside the text, in canvas units.

    void describe(Fields& fields) { fields("id", id)("label", label)("text_id", text_id)("texticon_x", texticon_x); }
};
using DataTableArcadeTips = DataTable<DataRecordArcadeTips, "arcade_tips">;

using DataTableArcadeTipsLoader = DataTableGroup<DataTableArcadeTips>;

}  // namespace tide

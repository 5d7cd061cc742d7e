#pragma once

#include "data/ids/system_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A category: the top byte of an id.
struct DataRecordObjectCategory : FwDataRecordWithIds<ObjectCategoryId> {
    ObjectCategoryId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableObjectCategory = DataTable<DataRecordObjectCategory, "object_category">;

using DataTableObjectCategoryLoader = DataTableGroup<DataTableObjectCategory>;

}  // namespace tide

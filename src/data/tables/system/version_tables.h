#pragma once

#include "data/ids/system_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A platform. Not read by the game.
struct DataRecordVersionType : FwDataRecordWithIds<VersionTypeId> {
    VersionTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableVersionType = DataTable<DataRecordVersionType, "version_type">;

/// The game's version on a platform.
struct DataRecordVersion : FwDataRecordWithIds<VersionId> {
    VersionId id{};
    VersionTypeId version_type{};
    std::string label;
    std::string version;
    std::string old_version;
    std::string maintenance_version;
    std::string disp_version;  ///< Shown on the title screen.
    uint32_t code = 0;

    void describe(Fields& fields) {
        fields("id", id)("version_type", version_type)("label", label)("version", version)("old_version", old_version);
        fields("maintenance_version", maintenance_version)("disp_version", disp_version)("code", code);
    }
};
using DataTableVersion = DataTable<DataRecordVersion, "version">;

/// A data slot. Not read by the game.
struct DataRecordZelSlot : FwDataRecordWithIds<ZelSlotId> {
    ZelSlotId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableZelSlot = DataTable<DataRecordZelSlot, "zel_slot">;

using DataTableZelSlotLoader = DataTableGroup<DataTableZelSlot>;
using DataTableVersionLoader = DataTableGroup<DataTableVersionType, DataTableVersion>;

}  // namespace tide

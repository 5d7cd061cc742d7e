#pragma once

#include "data/ids/tackle_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A rod of the play.
struct DataRecordArcadeRod : FwDataRecordWithIds<ArcadeRodId> {
    ArcadeRodId id{};
    std::string label;
    std::string name;
    int32_t cost = 0;      ///< Medals charged per cast.
    bool is_used = false;  ///< A rod out of service costs nothing and cannot be granted.

    void describe(Fields& fields) { fields("id", id)("label", label)("name", name)("cost", cost)("is_used", is_used); }
};
using DataTableArcadeRod = DataTable<DataRecordArcadeRod, "arcade_rod">;

/// A family of special attacks.
struct DataRecordArcadeRodSpecialType : FwDataRecordWithIds<ArcadeRodSpecialTypeId> {
    ArcadeRodSpecialTypeId id{};
    std::string label;
    float fishing_rate = 0;  ///< Stands for the rod's cost in the attack's catch chance.

    void describe(Fields& fields) { fields("id", id)("label", label)("fishing_rate", fishing_rate); }
};
using DataTableArcadeRodSpecialType = DataTable<DataRecordArcadeRodSpecialType, "arcade_rod_special_type">;

/// One outcome of a special attack, with its draw weights.
struct DataRecordArcadeRodSpecial : FwDataRecordWithIds<ArcadeRodSpecialId> {
    ArcadeRodSpecialId id{};
    std::string label;
    ArcadeRodSpecialTypeId special_type{};
    int32_t escape_probability = 0;    ///< Weight while the fish is going to get away.
    int32_t get_probability = 0;       ///< Weight once the catch is granted.
    int32_t critical_probability = 0;  ///< Weight after a critical hit.
    bool is_critical = false;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("special_type", special_type)("escape_probability", escape_probability);
        fields("get_probability", get_probability)("critical_probability", critical_probability);
        fields("is_critical", is_critical);
    }
};
using DataTableArcadeRodSpecial = DataTable<DataRecordArcadeRodSpecial, "arcade_rod_special">;

using DataTableArcadeRodLoader =
    DataTableGroup<DataTableArcadeRod, DataTableArcadeRodSpecialType, DataTableArcadeRodSpecial>;

}  // namespace tide

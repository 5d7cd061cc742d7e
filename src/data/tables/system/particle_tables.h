#pragma once

#include "data/ids/particle_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// A group of effects: those whose ids share its upper half.
struct DataRecordParticleGroup : FwDataRecordWithIds<ParticleGroupId> {
    ParticleGroupId id{};
    std::string label;
    bool is_abpack = false;  ///< Its effects are loaded together, as one pack.

    void describe(Fields& fields) { fields("id", id)("label", label)("is_abpack", is_abpack); }
};
using DataTableParticleGroup = DataTable<DataRecordParticleGroup, "particle_group">;

/// Where the template of an effect is found.
struct DataRecordParticle : FwDataRecordWithIds<ParticleId> {
    ParticleId id{};
    std::string label;
    std::string res_path;          ///< Its folder, when its group is not a pack.
    bool is_builtin_data = false;  ///< Under "builtin", not "download".
    std::string res_name;          ///< Its template's name. Effects that share one are stopped and hidden together.

    void describe(Fields& fields) {
        fields("id", id)("label", label)("res_path", res_path)("is_builtin_data", is_builtin_data);
        fields("res_name", res_name);
    }
};
using DataTableParticle = DataTable<DataRecordParticle, "particle">;

using DataTableParticleLoader = DataTableGroup<DataTableParticleGroup, DataTableParticle>;

}  // namespace tide

/*
 * Checks that table rows lead to things that exist: model packs, particle prefabs and the names of
 * sounds. Each check walks whole tables and reports through the shared TableCheck, going on after
 * a failure so that one run shows every bad row. The three groups use nothing from one another, so
 * their order only affects the order of reports.
 */
#include "bake/tables/table_check.h"
#include "data/sound/sound_ids.h"
#include "data/tables/fish/fish_performance_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/system/particle_tables.h"
#include "data/tables/system/voice_tables.h"
#include "framework/data/fw_data_def.h"

namespace tide::bake {
namespace {

/// These two are drawn with the models of other fish.
bool borrowsModel(FishId fish) {
    return fish == FishId::kapa61 || fish == FishId::mamd61;
}

void checkFishModels(TableCheck& check) {
    // For the folder "fish/" and the label shrk00 this gives
    // download/_res_/model/fish/shrk00_abpack. The folder may carry the start of a file name too,
    // as "fishshadow/fish_" does.
    const auto pack = [](std::string_view folder, std::string_view name) {
        return fmt::format("download/_res_/model/{}{}_abpack", folder, name);
    };
    for (const auto& fish : DataTableFish::getAllRecord()) {
        if (!borrowsModel(fish.id))
            check.needAsset(fish, pack("fish/", fish.label));
        // Asked of fish with borrowed models as well: the exemption above covers only the pack
        // under fish/.
        if (DataTableArcadeFishbookFish::findRecord(&DataRecordArcadeFishbookFish::fish_id, fish.id))
            check.needAsset(fish, pack("fishview/", fish.label));
    }
    for (const auto& shadow : DataTableFishShadow::getAllRecord())
        check.needAsset(shadow, pack("fishshadow/fish_", shadow.label));
    for (const auto& motion : DataTableFishMotion::getAllRecord())
        check.needAsset(motion, pack("animation/", motion.label));
}

void checkParticles(TableCheck& check) {
    for (const auto& row : DataTableParticle::getAllRecord()) {
        // The group comes from the row's own id, not from a column, so renumbering a particle can
        // move it to another group.
        const auto* group = DataTableParticleGroup::find(ParticleGroupId{FwDataDef::OBJECTID_TO_TYPEID(rawId(row.id))});
        check.expect(row, group, "its group has no row");
        check.expect(row, !row.res_name.empty(), "res_name may not be empty");
        // Both expectations above are reported first; without a group no path can be built, and
        // the code below would read through null.
        if (!group)
            continue;
        // A packed group has one asset for all its rows, so the row's own path and name go unused.
        // Otherwise a built-in row with path "hit" and name "splash" needs
        // builtin/_res_/particle/hit/prefabs/splash.
        const std::string place =
            group->is_abpack ? group->label + "_abpack" : row.res_path + "/prefabs/" + row.res_name;
        check.needAsset(row, fmt::format("{}/_res_/particle/{}", row.is_builtin_data ? "builtin" : "download", place));
    }
}

void checkCueNames(TableCheck& check) {
    constexpr std::string_view notAnEffect = "it must name a sound effect";
    for (const auto& row : DataTableFishPerformanceFishSe::getAllRecord())
        check.expect(row, parseEnum<SoundSe>(row.se_label).has_value(), notAnEffect);
    for (const auto& row : DataTableFishPerformanceStageSe::getAllRecord())
        check.expect(row, parseEnum<SoundSe>(row.se_id).has_value(), notAnEffect);
    for (const auto& row : DataTableVoicePriority::getAllRecord())
        check.expect(row, parseEnum<SoundVoice>(row.voice_label).has_value(), "it must name a voice");
}

}  // namespace

void checkAssetRules(TableCheck& check) {
    checkFishModels(check);
    checkParticles(check);
    checkCueNames(check);
}

}  // namespace tide::bake

/*
 * Starts, reloads and lists the game's data tables through one constant list of table groups. Each
 * entry holds a function that returns the group's tables and a flag saying whether start-up waits
 * for them. loadAllData asks every group to load, and isStartUpDataLoaded then reports when the
 * awaited ones are done. loadNow goes through the same list and also sets up the text dictionary.
 */
#include "data/catalogue.h"

#include "data/all_tables.h"
#include "data/text/data_table_text_manager.h"

namespace tide {
namespace {

/// A group of tables, and whether the first screen waits for it.
struct StartUpGroup {
    // Called anew at each use, so the list itself holds no table pointers.
    std::vector<FwDataTableBase*> (*slots)();
    bool isAwaited;
};

template <class Group>
constexpr StartUpGroup started() {
    return {&Group::slots, false};
}

template <class Group>
constexpr StartUpGroup awaited() {
    return {&Group::slots, true};
}

// Groups are loaded in this order. The choice of started or awaited changes only what
// isStartUpDataLoaded checks, not how a group is loaded.
constexpr StartUpGroup kStartUpGroups[] = {
    started<DataTableObjectCategoryLoader>(),
    started<DataTableParticleLoader>(),
    started<DataTableAdviceLoader>(),
    awaited<DataTableHelpLoader>(),
    awaited<DataTableShopLoader>(),
    awaited<DataTableIngameMissionLoader>(),
    awaited<DataTableIngameResultLoader>(),
    awaited<DataTableRankingLoader>(),
    awaited<DataTableNewsLoader>(),
    started<DataTableVoicePriorityLoader>(),
    awaited<DataTableIngameEventLoader>(),
    started<DataTableFishLoader>(),
    started<DataTableFishPerformanceLoader>(),
    started<DataTableFishGetLoader>(),
    started<DataTableArcadeStageLoader>(),
    started<DataTableArcadeRodLoader>(),
    started<DataTableArcadeLoader>(),
    started<DataTableArcadeFishLoader>(),
    started<DataTableArcadeFishbookLoader>(),
    started<DataTableArcadeRouletteLoader>(),
    started<DataTableArcadeCardpackLoader>(),
    started<DataTableArcadeMissionLoader>(),
    started<DataTableArcadeDailymissionLoader>(),
    started<DataTableArcadeMachinedevelopLoader>(),
    started<DataTableArcadeTipsLoader>(),
    started<DataTableFishingLoader>(),
    started<DataTableStageLoader>(),
    started<DataTableRodLoader>(),
    started<DataTableReelLoader>(),
    started<DataTableFloatLoader>(),
    started<DataTableFishingElementLoader>(),
    started<DataTableGameModeLoader>(),
    started<DataTableAdLoader>(),
    awaited<DataTableTextGameLoader>(),
    awaited<DataTableTextvoiceLoader>(),
    awaited<DataTableMobileLoader>(),
    started<DataTableUserRankEmpiricalValueLoader>(),
    started<DataTableMonsterMissionTimeDebugLoader>(),
    started<DataTableMonsterMissionStageInfoLoader>(),
    awaited<DataTableStageInfoLoader>(),
    started<DataTableZelSlotLoader>(),
    started<DataTableTutorialLoader>(),
    awaited<DataTableVersionLoader>(),
    awaited<DataTableRankingDataLoader>(),
};

}  // namespace

std::vector<FwDataTableBase*> DataTableCatalogue::allTables() {
    // The ruby tables come first and are added here by hand, since they are not among the start-up
    // groups; the loading loops below therefore don't reach them.
    std::vector<FwDataTableBase*> tables = DataTableRubyLoader::slots();
    for (const StartUpGroup& group : kStartUpGroups)
        std::ranges::copy(group.slots(), std::back_inserter(tables));
    return tables;
}

void DataTableCatalogue::loadAllData() {
    for (const StartUpGroup& group : kStartUpGroups) {
        for (FwDataTableBase* table : group.slots())
            table->load();
    }
}

bool DataTableCatalogue::isStartUpDataLoaded() {
    return std::ranges::all_of(kStartUpGroups, [](const StartUpGroup& group) {
        // A group that isn't awaited passes at once, so a true result doesn't promise that the
        // fish, stage or rod tables are loaded.
        return !group.isAwaited || std::ranges::all_of(group.slots(), &FwDataTableBase::isLoaded);
    });
}

// Reloads just these three groups; the other tables keep what they have.
void DataTableCatalogue::reloadLocalisedData() {
    DataTableFishGetLoader::reloadAllData();
    DataTableArcadeTipsLoader::reloadAllData();
    DataTableTextGameLoader::reloadAllData();
}

bool DataTableCatalogue::isTextLoaded() {
    // Looks at the game text alone, so after reloadLocalisedData it says nothing about the
    // fish-get or tips tables.
    return DataTableTextGameLoader::isLoadFinishAllData();
}

void DataTableCatalogue::loadNow() {
    for (const StartUpGroup& group : kStartUpGroups) {
        for (FwDataTableBase* table : group.slots())
            table->loadNow();
    }
    // Must follow the loop, so that the text tables have had their loadNow call before the
    // dictionary is set up. loadAllData does not take this step.
    DataTableTextManager::setupTextDict();
}

}  // namespace tide

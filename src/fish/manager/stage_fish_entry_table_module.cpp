/*
 * Gathers the fish entries of one stage pattern and draws among them by weight. The setup step
 * keeps the entries in one owning list and files plain pointers to them under the shadow kind of
 * their fish. The getters hand out those pointers, which hold for as long as the module lives. The
 * random picks take such a list, and accept the null that a kind without entries gives.
 */
#include "fish/manager/stage_fish_entry_table_module.h"

#include <algorithm>

#include "fish/manager/fish_parameter_table.h"
#include "fish/manager/fish_random.h"

namespace tide {

void ArcadeStageFishEntryTableModule::setup(StagePatternId patternId, const std::set<FishId>& notAppearFishIds) {
    for (const auto& record : DataTableArcadeStageFishEntry::getAllRecord()) {
        if (record.stage_pattern_id != patternId || notAppearFishIds.contains(record.fish_id))
            continue;
        auto& entry =
            _allArcadeStageFishEntryParameterList.emplace_back(std::make_unique<ArcadeStageFishEntryParameter>(record));
        // An entry whose fish has no parameters stays in the owning list, so
        // getAllStageFishEntryParameterList still gives it though no kind does.
        if (const auto* fish = FishParameterTable::instance().getFishParameter(record.fish_id))
            _arcadeStageFishEntryParameterTable[fish->fishStageShadowId].push_back(entry.get());
    }
}

StageFishEntryList ArcadeStageFishEntryTableModule::getAllStageFishEntryParameterList() const {
    StageFishEntryList all;
    for (const auto& entry : _allArcadeStageFishEntryParameterList)
        all.push_back(entry.get());
    return all;
}

const StageFishEntryList* ArcadeStageFishEntryTableModule::getArcadeStageFishEntryParameterList(
    FishStageShadowId kind) const {
    const auto found = _arcadeStageFishEntryParameterTable.find(kind);
    return found == _arcadeStageFishEntryParameterTable.end() ? nullptr : &found->second;
}

namespace {

template <class Weight>
const IStageFishEntryParameter* pick(const StageFishEntryList* entries, Weight weight) {
    if (!entries || entries->empty())
        return nullptr;
    // The weights keep the order of the entries, so the index drawn is also the index of the
    // entry.
    std::vector<int32_t> weights;
    for (const auto* entry : *entries)
        weights.push_back(weight(*entry));
    const int32_t index = randomIndex(weights);
    return index < 0 ? nullptr : (*entries)[index];
}

}  // namespace

const IStageFishEntryParameter* randomStageFishEntry(const StageFishEntryList* entries) {
    return pick(entries, [](const IStageFishEntryParameter& entry) { return entry.getAppearProbability(); });
}

const IStageFishEntryParameter* randomStageSpecialFishEntry(const StageFishEntryList* entries) {
    return pick(entries, [](const IStageFishEntryParameter& entry) { return entry.getSpecialFishAppearProbability(); });
}

const IStageFishEntryParameter* randomNonAppearingStageFishEntry(const StageFishEntryList* entries,
                                                                 std::span<const uint32_t> onScreen) {
    if (!entries || entries->empty())
        return nullptr;
    StageFishEntryList absent = *entries;
    for (uint32_t entryId : onScreen) {
        // An id that is already gone finds nothing: entries 1, 2, 3 with 2 and 2 on screen leave 1
        // and 3.
        const auto found = std::ranges::find_if(absent, [&](const auto* entry) { return entry->getId() == entryId; });
        if (found != absent.end())
            absent.erase(found);
    }
    // With every entry on screen the draw goes back to the whole list, so a fish may repeat rather
    // than none come.
    return randomStageFishEntry(absent.empty() ? entries : &absent);
}

}  // namespace tide

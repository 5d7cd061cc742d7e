/*
 * Loads the built tables into the game's own slots and runs the rules over them. The constructor
 * fills the slots and notes each record's origin by its address, the rules report through expect
 * and need, and the destructor empties the slots. The built tables must outlive the check, which
 * keeps pointers to their origins.
 */
#include "bake/tables/table_check.h"

#include <set>

#include "data/catalogue.h"
#include "engine/core/strings.h"

namespace tide::bake {
namespace {

/// On a board the id is the rank, which places can share; a unique reward's id says which reward it is.
bool allowsEqualIds(std::string_view key) {
    return key.starts_with("ranking_data") || key == "arcade_machinedevelop_reward_unique";
}

}  // namespace

CheckResult checkTables(const BuiltTables& tables, AssetLabels labels) {
    TableCheck check(tables, std::move(labels));
    for (const auto rules : {checkFishRules, checkStageRules, checkMissionRules, checkHomeRules, checkAssetRules,
                             checkSystemRules, checkCardRules})
        rules(check);
    // Copied into the return value before the destructor of `check` runs.
    return check.result();
}

bool canDraw(std::initializer_list<int32_t> weights) {
    // {0, 5} can draw, {0, 0} and {-1, 5} cannot. The list must not be empty, since min and max
    // need an element.
    return std::ranges::min(weights) >= 0 && std::ranges::max(weights) > 0;
}

TableCheck::TableCheck(const BuiltTables& tables, AssetLabels labels) : _labels(std::move(labels)) {
    for (FwDataTableBase* slot : DataTableCatalogue::allTables()) {
        // Emptied even if no built table follows, so that no earlier rows remain.
        slot->remove();
        if (const auto table = tables.find(std::string(slot->key())); table != tables.end())
            load(*slot, table->second);
    }
}

TableCheck::~TableCheck() {
    for (FwDataTableBase* slot : DataTableCatalogue::allTables())
        slot->remove();
}

void TableCheck::load(FwDataTableBase& slot, const BuiltTable& table) {
    slot.init(table.file);
    std::set<int64_t> ids;
    for (int i = 0; i < slot.count(); ++i) {
        const auto index = static_cast<size_t>(i);
        const FwDataRecord& row = *slot.getRecordBaseByIndex(i);
        // Rules must pass the slot's own record and not a copy, because about looks it up by
        // address and at() throws for an unknown one.
        _origins[&row] = {slot.key(), &table.origins[index]};
        const bool isNewId = ids.insert(table.file["records"][index]["id"].asInteger()).second;
        expect(row, isNewId || allowsEqualIds(slot.key()), "its id is already taken");
    }
}

void TableCheck::expect(const FwDataRecord& row, bool holds, std::string_view rule) {
    if (!holds)
        _result.faults.push_back(about(row, rule));
}

void TableCheck::need(const FwDataRecord& row, bool exists, std::string_view what) {
    if (!exists)
        _result.gaps.push_back(about(row, fmt::format("needs {}", what)));
}

void TableCheck::needAsset(const FwDataRecord& row, std::string_view label) {
    const std::string lowerCase = toLowerAscii(label);
    need(row, _labels.contains(lowerCase), "an asset labelled " + lowerCase);
}

SourceError TableCheck::about(const FwDataRecord& row, std::string_view message) const {
    const Origin& origin = _origins.at(&row);
    return {origin.row->place, fmt::format("table {}, row {}: {}", origin.table, origin.row->id, message)};
}

}  // namespace tide::bake

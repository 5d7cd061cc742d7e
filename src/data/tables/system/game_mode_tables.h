/*
 * Lays out a row of the game_mode table and gives that table a loader group of its own.
 */
#pragma once

#include "data/ids/system_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A game mode. Not read by the game.
struct DataRecordGameMode : FwDataRecordWithIds<GameModeId> {
    GameModeId id{};
    std::string label;
    // The wordings are strings and not text ids, so a row holds one of each.
    std::string name;
    std::string overview;
    std::string explanation;
    int32_t playerCountMin = 0;
    int32_t playerCountMax = 0;
    bool is_open = false;

    // Keys copy the members' mixed spelling, as in playerCountMin and is_open.
    void describe(Fields& fields) {
        fields("id", id)("label", label)("name", name)("overview", overview)("explanation", explanation);
        fields("playerCountMin", playerCountMin)("playerCountMax", playerCountMax)("is_open", is_open);
    }
};
using DataTableGameMode = DataTable<DataRecordGameMode, "game_mode">;

using DataTableGameModeLoader = DataTableGroup<DataTableGameMode>;

}  // namespace tide

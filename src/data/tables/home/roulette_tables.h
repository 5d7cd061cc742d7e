#pragma once

#include "data/ids/home_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// The roulette's limits: one row.
struct DataRecordArcadeRouletteSetting : FwDataRecord {
    uint32_t id = 0;
    int32_t cool_time = 0;  ///< Minutes after a spin until a play announces the next.
    int32_t limit_num = 0;  ///< Extra spins that adverts can unlock during one wait.

    void describe(Fields& fields) { fields("id", id)("cool_time", cool_time)("limit_num", limit_num); }
};
using DataTableArcadeRouletteSetting = DataTable<DataRecordArcadeRouletteSetting, "arcade_roulette_setting">;

/// A medal situation. Not read by the game.
struct DataRecordArcadeRouletteSituation : FwDataRecordWithIds<ArcadeRouletteSituationId> {
    ArcadeRouletteSituationId id{};
    int32_t medal_count = 0;

    void describe(Fields& fields) { fields("id", id)("medal_count", medal_count); }
};
using DataTableArcadeRouletteSituation = DataTable<DataRecordArcadeRouletteSituation, "arcade_roulette_situation">;

/// A multiplier of the double-up wheel. Row n is rank n.
struct DataRecordArcadeRouletteBonusRate : FwDataRecordWithIds<ArcadeRouletteBonusRateId> {
    ArcadeRouletteBonusRateId id{};
    std::string label;
    float rate = 0;

    void describe(Fields& fields) { fields("id", id)("label", label)("rate", rate); }
};
using DataTableArcadeRouletteBonusRate = DataTable<DataRecordArcadeRouletteBonusRate, "arcade_roulette_bonus_rate">;

/// A prize of the wheel. Row n is rank n.
struct DataRecordArcadeRouletteRank : FwDataRecordWithIds<ArcadeRouletteRankId> {
    ArcadeRouletteRankId id{};
    std::string label;
    int32_t medal_count = 0;

    void describe(Fields& fields) { fields("id", id)("label", label)("medal_count", medal_count); }
};
using DataTableArcadeRouletteRank = DataTable<DataRecordArcadeRouletteRank, "arcade_roulette_rank">;

/// Odds by situation. Not read by the game.
struct DataRecordArcadeRoulette : FwDataRecord {
    uint32_t id = 0;
    ArcadeRouletteSituationId situation_id{};
    int32_t jackpot_percent = 0;
    int32_t large_percent = 0;
    int32_t medium_percent = 0;
    int32_t small_percent = 0;
    int32_t cost = 0;

    void describe(Fields& fields) {
        fields("id", id)("situation_id", situation_id)("jackpot_percent", jackpot_percent);
        fields("large_percent", large_percent)("medium_percent", medium_percent)("small_percent", small_percent);
        fields("cost", cost);
    }
};
using DataTableArcadeRoulette = DataTable<DataRecordArcadeRoulette, "arcade_roulette">;

using DataTableArcadeRouletteLoader =
    DataTableGroup<DataTableArcadeRouletteSetting, DataTableArcadeRouletteSituation, DataTableArcadeRouletteBonusRate,
                   DataTableArcadeRouletteRank, DataTableArcadeRoulette>;

}  // namespace tide

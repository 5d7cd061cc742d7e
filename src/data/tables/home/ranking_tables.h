/*
 * Declares the definitions of the ranking boards and the rows of nine boards. The boards share one
 * record type and differ only in the table name given to DataTable, which is a template argument
 * and so makes each alias a distinct type. Definitions and board rows sit in two separate loader
 * groups, so one can be requested without naming the other.
 */
#pragma once

#include "data/ids/home_ids.h"
#include "data/ids/stage_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A kind of board. Not read by the game.
struct DataRecordRankingType : FwDataRecordWithIds<RankingTypeId> {
    RankingTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableRankingType = DataTable<DataRecordRankingType, "ranking_type">;

/// A board of the hall of fame. Not read by the game.
struct DataRecordRanking : FwDataRecordWithIds<RankingId> {
    RankingId id{};
    std::string label;
    std::string ranking_name;
    int32_t score_min = 0;
    // Wider than score_min: a bound of 4294967295, the largest score that a place's uint32_t can
    // hold, fits here but would not fit in an int32_t.
    int64_t score_max = 0;
    std::string generation;
    int32_t calc_hour = 0;
    ArcadeStageId stage__id{};

    void describe(Fields& fields) {
        fields("id", id)("label", label)("ranking_name", ranking_name)("score_min", score_min)("score_max", score_max);
        // The string carries the same double underscore as the member. Spelling it with one would
        // pass a different name to fields.
        fields("generation", generation)("calc_hour", calc_hour)("stage__id", stage__id);
    }
};
using DataTableRanking = DataTable<DataRecordRanking, "ranking">;

/// A place on a board of the hall of fame.
struct DataRecordRankingPlace : FwDataRecord {
    uint32_t id = 0;  ///< The rank.
    std::string player_name;
    // Unsigned, while score_min is signed. Where int is 32 bits, comparing the two directly
    // converts the minimum to unsigned, so -1 would count as 4294967295; widen both to int64_t
    // first.
    uint32_t score = 0;

    // Serves all nine boards, so a pair added for one of them applies to the others too. A board
    // that needs its own columns needs its own record type.
    void describe(Fields& fields) { fields("id", id)("player_name", player_name)("score", score); }
};
using DataTableRankingDataTotalgetmedal = DataTable<DataRecordRankingPlace, "ranking_data_totalgetmedal">;
using DataTableRankingDataHighscoretotal = DataTable<DataRecordRankingPlace, "ranking_data_highscoretotal">;
using DataTableRankingDataHighscorebluehole = DataTable<DataRecordRankingPlace, "ranking_data_highscorebluehole">;
using DataTableRankingDataHighscoredeepsea = DataTable<DataRecordRankingPlace, "ranking_data_highscoredeepsea">;
using DataTableRankingDataHighscoreotakara = DataTable<DataRecordRankingPlace, "ranking_data_highscoreotakara">;
using DataTableRankingDataHighscorerock = DataTable<DataRecordRankingPlace, "ranking_data_highscorerock">;
using DataTableRankingDataHighscoreruins = DataTable<DataRecordRankingPlace, "ranking_data_highscoreruins">;
using DataTableRankingDataHighscoresango = DataTable<DataRecordRankingPlace, "ranking_data_highscoresango">;
using DataTableRankingDataHighscoreship = DataTable<DataRecordRankingPlace, "ranking_data_highscoreship">;

using DataTableRankingLoader = DataTableGroup<DataTableRankingType, DataTableRanking>;
using DataTableRankingDataLoader = DataTableGroup<
    DataTableRankingDataTotalgetmedal, DataTableRankingDataHighscoretotal, DataTableRankingDataHighscorebluehole,
    DataTableRankingDataHighscoredeepsea, DataTableRankingDataHighscoreotakara, DataTableRankingDataHighscorerock,
    DataTableRankingDataHighscoreruins, DataTableRankingDataHighscoresango, DataTableRankingDataHighscoreship>;

}  // namespace tide

/*
 * Finds a stage's background movie by its place in a table.
 */
#include "messages/play/bg_movie_messages.h"

#include <algorithm>
#include <array>

namespace tide {

MovieIdx movieOfStage(ArcadeStageId stage) {
    using enum ArcadeStageId;
    // Must follow the order of MovieIdx: Kodai stands at index 6 in both.
    static constexpr std::array<ArcadeStageId, toIndex(MovieIdx::Count)> StageOfMovie{
        Sango,         Bluehole,     Ruins,           Ship,         DeepSea,       Rock,
        Kodai,         Ryugu,        Machine,         Dragon,       Koori,         Kaichu,
        Yoru,          Space,        Crystal,         Otakara,      Lumotto_Sango, Lumotto_Bluehole,
        Lumotto_Ruins, Lumotto_Ship, Lumotto_Deepsea, Lumotto_Rock, Taikai_cm,     Taikai_kg,
        Taikai_kinds,  tutorial1,    tutorial2,       tutorial3,    tutorial4};
    // For a stage not listed, find returns the end, 29 places in, which equals MovieIdx::Count.
    return static_cast<MovieIdx>(std::ranges::find(StageOfMovie, stage) - StageOfMovie.begin());
}

}  // namespace tide

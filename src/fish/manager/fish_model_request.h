#pragma once

#include <functional>
#include <span>
#include <vector>

#include "fish/manager/fish_manager_data.h"
#include "fish/manager/stage_fish_appear_timer_module.h"
#include "fish/manager/stage_fish_entry_table_module.h"

namespace tide {

/// How many fish and shadow models a stage makes before play, so that none is made while it runs.
struct FishModelRequests {
    std::vector<FishManagerData::ModelCreateRequest> fishModels;    ///< By fish model id.
    std::vector<FishManagerData::ModelCreateRequest> shadowModels;  ///< By fish shadow id.
};

/// Walks the timetable in order and keeps, for each model, the most that can be on the water at once: a line holds its
/// models from its start until well after its latest end (15 s for a shadow, 30 s for a full model), super fish leave
/// room for the fish drawn to golden floats, and the shoal's fish are made in their numbers. Full models are capped at
/// four of a kind but for the shoal's. Each presentation fish of the stage's performances has a model and a shadow of
/// its own.
FishModelRequests calcFishModelRequest(const ArcadeStageFishAppearTimerModule& timetable,
                                       const std::function<const StageFishEntryList*(int)>& entriesOfRow,
                                       const StageFishEntryList* shoalEntries, std::span<const FishId> allFishIds,
                                       int aimFishCountMax, int goldenUkiCountMax,
                                       std::span<const FishId> performanceFish = {});

}  // namespace tide

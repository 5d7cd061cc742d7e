/*
 * Works out how many models to make by simulating the timetable with running counters that
 * remember their peaks. Ids are registered first, then the performance fish are added for good,
 * then the lines are walked in order, giving back the models of lines long over before adding
 * those of the next. The shoal's numbers are set last, and the peaks become the requests. The
 * count is right only if entriesOfRow gives the same list each time it is asked for a row, since a
 * line is taken off by asking again.
 */
#include "fish/manager/fish_model_request.h"

#include <algorithm>
#include <map>
#include <set>

#include "fish/manager/fish_parameter_table.h"

namespace tide {

namespace {

constexpr int32_t SHADOW_RELEASE_DELAY = 15;
constexpr int32_t MODEL_RELEASE_DELAY = 30;
constexpr int32_t FISH_MODEL_COUNT_MAX = 4;
// The shoal's entries alternate between these two numbers by position, beginning with the larger.
constexpr int32_t SHOAL_EVEN_MODEL_COUNT = 20;
constexpr int32_t SHOAL_ODD_MODEL_COUNT = 8;

/// Counters in the order in which their ids first came.
struct Counters {
    std::vector<uint32_t> order;
    std::map<uint32_t, FishManagerData::MaxCounter> byId;

    // Registers an unknown id with a count of 0, so it appears in the result even if nothing ever
    // raises it.
    FishManagerData::MaxCounter& at(uint32_t id) {
        if (!byId.contains(id))
            order.push_back(id);
        return byId[id];
    }
    // A negative amount lowers the current count but leaves the peak alone.
    void add(uint32_t id, int32_t amount) { at(id).setCurrent(at(id).getCurrent() + amount); }
};

struct RowModels {
    std::set<uint32_t> models;
    std::set<uint32_t> shadows;
};

// Sets, so two fish of a line that share a model or shadow count once. Adding and giving back both
// count this way, which keeps the counters balanced.
RowModels modelsOf(const StageFishEntryList* entries) {
    RowModels out;
    if (!entries)
        return out;
    auto& table = FishParameterTable::instance();
    for (const auto* entry : *entries) {
        out.models.insert(rawId(FishManagerData::getFishModelId(entry->getFishId())));
        if (const auto* fish = table.getFishParameter(entry->getFishId()))
            out.shadows.insert(rawId(fish->fishShadowId));
    }
    return out;
}

}  // namespace

FishModelRequests calcFishModelRequest(const ArcadeStageFishAppearTimerModule& timetable,
                                       const std::function<const StageFishEntryList*(int)>& entriesOfRow,
                                       const StageFishEntryList* shoalEntries, std::span<const FishId> allFishIds,
                                       int aimFishCountMax, int goldenUkiCountMax,
                                       std::span<const FishId> performanceFish) {
    auto& table = FishParameterTable::instance();
    Counters models, shadows;
    for (FishId fishId : allFishIds) {
        // Only registers the id, which also fixes its place in the output order.
        models.at(rawId(FishManagerData::getFishModelId(fishId)));
        if (const auto* fish = table.getFishParameter(fishId))
            shadows.at(rawId(fish->fishShadowId));
    }

    // Never given back, so these raise the peak of their ids throughout. A fish listed twice
    // counts twice.
    for (FishId fishId : performanceFish) {
        models.add(rawId(FishManagerData::getFishModelId(fishId)), 1);
        if (const auto* fish = table.getFishParameter(fishId))
            shadows.add(rawId(fish->fishShadowId), 1);
    }

    const auto& rows = timetable.getArcadeStageFishAppearParameterArray();
    const int count = static_cast<int>(rows.size());
    std::vector<std::pair<int, int32_t>> ends;
    for (int index = 0; index < count; ++index) {
        const auto& row = rows[index];
        // The latest possible end, with the random delay at its full length: time 10, random 5 and
        // duration 30 give 45.
        ends.emplace_back(index, row.getTime() + row.getRandomTime() + row.getDuration());
    }
    // Sorted by end so that one forward pass can release the lines. Ties keep the timetable's
    // order.
    std::stable_sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    const auto isShoal = [&](int index) { return rows[index].getFishStageShadowId() == FishStageShadowId::SHOAL; };
    std::set<uint32_t> goldenRoomGiven;
    size_t shadowRelease = 0, modelRelease = 0;
    for (int index = 0; index < count; ++index) {
        if (isShoal(index))
            continue;
        const int32_t start = rows[index].getTime();
        // A line ending at 45 gives its shadows back at the first line starting at 60 or later,
        // and its full models at 75. The index test stops the pass at a line not yet added, so no
        // count is lowered before it was raised. Shoal lines are stepped over, as they were never
        // added.
        for (; shadowRelease < ends.size() && ends[shadowRelease].first < index &&
               ends[shadowRelease].second <= start - SHADOW_RELEASE_DELAY;
             ++shadowRelease)
            if (!isShoal(ends[shadowRelease].first))
                for (uint32_t id : modelsOf(entriesOfRow(ends[shadowRelease].first)).shadows)
                    shadows.add(id, -1);
        for (; modelRelease < ends.size() && ends[modelRelease].first < index &&
               ends[modelRelease].second <= start - MODEL_RELEASE_DELAY;
             ++modelRelease)
            if (!isShoal(ends[modelRelease].first))
                for (uint32_t id : modelsOf(entriesOfRow(ends[modelRelease].first)).models)
                    models.add(id, -1);

        const StageFishEntryList* entries = entriesOfRow(index);
        if (!entries || entries->empty())
            continue;
        for (uint32_t id : modelsOf(entries).models)
            models.add(id, 1);
        std::set<uint32_t> added;
        for (const auto* entry : *entries) {
            const auto* fish = table.getFishParameter(entry->getFishId());
            if (!fish || !added.insert(rawId(fish->fishShadowId)).second)
                continue;
            const uint32_t shadow = rawId(fish->fishShadowId);
            const bool golden = fish->fishStageShadowId == FishStageShadowId::SUPER ||
                                fish->fishStageShadowId == FishStageShadowId::MSUB;
            // The extra room is added once per shadow id and never released. With 3 aiming fish
            // and 2 golden floats it is 6, so a single such line brings the peak to 7.
            if (golden && goldenRoomGiven.insert(shadow).second)
                shadows.add(shadow, aimFishCountMax * goldenUkiCountMax);
            shadows.add(shadow, 1);
        }
    }

    std::set<uint32_t> shoalModels;
    if (shoalEntries)
        for (size_t k = 0; k < shoalEntries->size(); ++k) {
            const uint32_t id = rawId(FishManagerData::getFishModelId((*shoalEntries)[k]->getFishId()));
            shoalModels.insert(id);
            // Overwrites the current count, which is harmless now that the walk is over. The peak
            // stays at the larger of the timetable's and this number.
            models.at(id).setCurrent(k % 2 == 0 ? SHOAL_EVEN_MODEL_COUNT : SHOAL_ODD_MODEL_COUNT);
        }

    FishModelRequests requests;
    for (uint32_t id : models.order) {
        const int32_t peak = models.byId[id].getMax();
        // A timetable peak of 6 is cut to 4, unless the shoal also uses the model, in which case
        // it stays whole.
        requests.fishModels.push_back({id, shoalModels.contains(id) ? peak : std::min(peak, FISH_MODEL_COUNT_MAX)});
    }
    for (uint32_t id : shadows.order)
        requests.shadowModels.push_back({id, shadows.byId[id].getMax()});
    return requests;
}

}  // namespace tide

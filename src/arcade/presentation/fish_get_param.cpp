/*
 * Builds the record of one catch from a fish's report and completes it from the fish class table.
 * createFishGetParamByMsg() collects the names and counts by kind and passes them to the
 * constructor, which looks up the row.
 */
#include "arcade/presentation/fish_get_param.h"

#include <numeric>

#include "data/tables/fish/fish_class_tables.h"
#include "engine/core/problems.h"
#include "messages/play/fish_state_message.h"

namespace tide {

// The parameters hide the members of the same name. In the body fishNames, fishCounts and
// fishLabel have been moved from, so code added there must reach the members through this->.
// isBossFish is not a parameter and starts as false.
FishGetParam::FishGetParam(FishClassId fishClassId, int medal, std::vector<std::string> fishNames,
                           std::vector<int> fishCounts, int fishLength, int fishWeight, int fishPoint,
                           float medalGetHudOffsetY, std::string fishLabel, bool isNewKind, int fishPrice,
                           FishId fishID)
    : fishClassId(fishClassId),
      medal(medal),
      fishNames(std::move(fishNames)),
      fishCounts(std::move(fishCounts)),
      fishLabel(std::move(fishLabel)),
      fishLength(fishLength),
      fishWeight(fishWeight),
      fishPoint(fishPoint),
      isNewKind(isNewKind),
      fishPrice(fishPrice),
      fishID(fishID),
      medalGetHudOffsetY(medalGetHudOffsetY) {
    const DataRecordFishClass* row = DataTableFishClass::find(fishClassId);
    if (!row) {
        Problems::report("a catch of fish class {} has no row in fish_class", enumName(fishClassId));
        return;
    }
    fishHitClassId = row->hit_class_id;
    fishGetClassId = row->get_class_id;
    collaborationId = row->collaboration_id;
}

FishGetParam FishGetParam::createFishGetParamByMsg(const AppFishStateMessage& message) {
    // With several kinds in the catch, fishID is that of kind 0 alone. A length of 12.9 becomes
    // 12.
    return FishGetParam(message.getFishClassId(), message.getMedal(), getFishNamesByMsg(message),
                        getFishCountsByMsg(message), static_cast<int>(message.getFishLength()),
                        static_cast<int>(message.getFishWeight()), message.getFishPoint(),
                        message.getMedalGetHudOffsetY(), message.getFishLabel(), message.newFishKindFlag,
                        message.getFishPrice(), message.getFishID(0));
}

std::vector<std::string> FishGetParam::getFishNamesByMsg(const AppFishStateMessage& message) {
    std::vector<std::string> names;
    // The same bound and order as in getFishCountsByMsg(), so that one index finds the name and
    // the count of a kind.
    for (int kind = 0; kind < message.getFisheryKind(); ++kind)
        names.push_back(message.getFishName(kind));
    return names;
}

std::vector<int> FishGetParam::getFishCountsByMsg(const AppFishStateMessage& message) {
    std::vector<int> counts;
    for (int kind = 0; kind < message.getFisheryKind(); ++kind)
        counts.push_back(message.getFishKindCount(kind));
    return counts;
}

// Counts of 2 and 1 give 3. FishGetUIController picks its call by this total.
int FishGetParam::getFishTotalCount() const {
    return std::accumulate(fishCounts.begin(), fishCounts.end(), 0);
}

}  // namespace tide

/*
 * Filters, orders and searches the answered list in place, so an index found by class holds only
 * until the list is next filtered or sorted.
 */
#include "messages/play/stage_mng_info_ai_message.h"

#include <algorithm>
#include <cmath>

#include "data/tables/fish/fish_tables.h"

namespace tide {

void AppStageMngInfoAIMessage::areaCheckList(float areaX, float areaZ) {
    std::erase_if(fishList, [&](const SwimFishModel* fish) {
        const Vec3 position = fish->getFishBasePosition();
        // Height is ignored, and a fish exactly on the edge stays.
        return std::abs(position.x) > areaX || std::abs(position.z) > areaZ;
    });
}

void AppStageMngInfoAIMessage::sortFishShadowID() {
    std::ranges::stable_sort(fishList, {}, [](const SwimFishModel* fish) {
        return DataTableFish::require(fish->getFishId()).stage_shadow_id;
    });
}

int AppStageMngInfoAIMessage::serchFirstIndex_FishClass(FishClassId fishClass) const {
    const auto found = std::ranges::find_if(fishList, [&](const SwimFishModel* fish) {
        // The first match in the list's current order, which need not be the lowest class that
        // qualifies.
        return DataTableFish::require(fish->getFishId()).class_id >= fishClass;
    });
    return found == fishList.end() ? -1 : static_cast<int>(found - fishList.begin());
}

}  // namespace tide

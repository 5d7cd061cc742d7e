/*
 * Gathers ids for a scripted scene and requests their motions or models together. The animation
 * loader turns fish ids into motion ids while gathering; the model loader keeps the fish ids.
 */
#include "fish/units/fish_event_loaders.h"

#include "data/tables/fish/fish_tables.h"
#include "engine/core/problems.h"

namespace tide {

void FishAnimationEventLoader::AddFishID(FishId fishId) {
    const DataRecordFish* fish = DataTableFish::find(fishId);
    if (!fish) {
        Problems::report("an event fish {} has no row, so its motions are not loaded", rawId(fishId));
        return;
    }
    _idList.push_back(fish->motion_id);
}

void FishAnimationEventLoader::startLoad() {
    load(_idList);
}

Ref<FishAnimationClipList> FishAnimationEventLoader::getFishAnimationClipList_FishID(FishId fishId) const {
    return getFishAnimationClipList(getFishMotionIdFromFish(fishId));
}

void FishEventLoadManager::startLoad() {
    if (_idList.empty())
        return;
    load(_idList);
    // Not reached with an empty list, so isStarted() then stays false.
    _isStarted = true;
}

}  // namespace tide

/*
 * Turns the seat's catch message into the record that the HUD keeps, copying each value so that
 * the record no longer depends on the message.
 */
#include "messages/hud/fish_get_param.h"

#include <algorithm>

#include "data/app_def.h"
#include "messages/play/fish_state_message.h"

namespace tide {

FishGetParam FishGetParam::createFishGetParamByMsg(const AppFishStateMessage& message) {
    FishGetParam param;
    param._fishClassId = message.getFishClassId();
    param._fishGetClassId = AppDef::convFishClassIdToFishGetClassId(param._fishClassId);
    param._medal = message.getMedal();
    // The arrays hold FishKindMax entries, so the count is capped before the loop: a report of 3
    // kinds stores the first 2, and one of 0 leaves names and counts at their defaults.
    param._fishKindCount = std::min(message.getFisheryKind(), FishKindMax);
    for (int kind = 0; kind < param._fishKindCount; ++kind) {
        param._fishNames[kind] = message.getFishName(kind);
        param._fishCounts[kind] = message.getFishKindCount(kind);
    }
    // Whole numbers, cut towards zero as the book records them.
    param._length = static_cast<int>(message.getFishLength());
    param._weight = static_cast<int>(message.getFishWeight());
    param._point = message.getFishPoint();
    param._price = message.getFishPrice();
    param._medalHudOffsetY = message.getMedalGetHudOffsetY();
    param._fishLabel = message.getFishLabel();
    param._isNewKind = message.newFishKindFlag;
    // Only the first kind's ID is kept, even when two kinds were caught.
    param._fishID = message.getFishID(0);
    return param;
}

}  // namespace tide

#pragma once

#include <vector>

#include "data/ids/fish_class_ids.h"
#include "framework/message/fw_message.h"
#include "messages/play/swim_fish_model.h"

namespace tide {

/// The computer angler asks which fish are swimming.
struct AppStageMngInfoAIMessage final : FwMessage {
    enum class Style { SwimFishList };

    Style style = Style::SwimFishList;
    std::vector<const SwimFishModel*> fishList;  ///< Answer; good for this frame only.

    int getFishListCount() const { return static_cast<int>(fishList.size()); }
    /// Drops the fish that are further than this from the middle of the water.
    void areaCheckList(float areaX, float areaZ);
    void sortFishShadowID();
    /// The first fish of at least this class; -1 when there is none.
    int serchFirstIndex_FishClass(FishClassId fishClass) const;
};

}  // namespace tide

#pragma once

#include <array>
#include <string>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"

namespace tide {

class AppFishStateMessage;

/// A landed catch as the HUD presents it: the net stores it, and the catch presentation shows it.
struct FishGetParam {
    static constexpr int FishKindMax = 2;

    FishClassId _fishClassId = FishClassId::Invalid;
    FishGetClassId _fishGetClassId = FishGetClassId::Invalid;  ///< Picks the presentation.
    int _medal = 0;
    std::array<std::string, FishKindMax> _fishNames;
    std::array<int, FishKindMax> _fishCounts{};
    int _fishKindCount = 0;
    int _length = 0;
    int _weight = 0;
    int _point = 0;
    int _price = 0;
    float _medalHudOffsetY = 0;
    std::string _fishLabel;
    bool _isNewKind = false;
    FishId _fishID = FishId::Invalid;
    bool _isBossFish = false;  ///< Waits before the net scoops; a catch report never sets it.

    /// From the seat's report of a booked catch.
    static FishGetParam createFishGetParamByMsg(const AppFishStateMessage& message);
};

}  // namespace tide

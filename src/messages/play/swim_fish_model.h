#pragma once

#include "data/ids/fish_id.h"
#include "engine/core/math.h"

namespace tide {

/// What an angler can see of a swimming fish.
class SwimFishModel {
public:
    virtual ~SwimFishModel() = default;

    virtual FishId getFishId() const = 0;
    virtual Vec3 getFishBasePosition() const = 0;
    /// Where a float hangs when this fish has it.
    virtual Vec3 getUkiPosition() const = 0;
};

}  // namespace tide

#pragma once

#include "engine/core/math.h"

namespace tide {

class SceneObject;
struct FishParameter;

/// Where a landed fish lies in the net, in the world.
struct CatchNetPlacement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
};

/// How far a storage position of the fish table moves a fish of that model scale.
float convStoragePosition(int storagePosition, float modelScale);

/// A fish of this model scale in the net, by its storage place, turn and size (`catchScale`, already the model scale
/// with the storage scales applied), turned round when its motion lands it upside down, moved by `offset` (a shoal's
/// place among its fellows). Without a parameter it lies at the offset unturned; without a net, in the world as it is.
CatchNetPlacement calcCatchNetPlacement(const FishParameter* parameter, float modelScale, float catchScale,
                                        bool isTurnedUp, Vec3 offset, const SceneObject* net);

}  // namespace tide

#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tide {

class SceneObject;

/// What the tutorial's pointing hand looks like, and where it stands.
struct MobileTutorialSetHandUIInitParam {
    enum class HandType { HandOnly, HandRing, HandReel, Count };
    enum class HandAngleType { LeftUp, LeftDown, RightUp, RightDown, Count };

    HandType type = HandType::Count;
    HandAngleType angleType = HandAngleType::Count;
    Ref<SceneObject> parent;
    Vec3 uiPos{};  ///< Under the parent.
};

}  // namespace tide

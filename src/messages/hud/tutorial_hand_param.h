#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tide {

class SceneObject;

/// What the tutorial's pointing hand looks like, and where it stands.
class MobileTutorialSetHandUIInitParam {
public:
    enum class HandType { HandOnly, HandRing, HandReel, Count };
    enum class HandAngleType { LeftUp, LeftDown, RightUp, RightDown, Count };

    MobileTutorialSetHandUIInitParam() = default;
    MobileTutorialSetHandUIInitParam(HandType type, HandAngleType angleType, Ref<SceneObject> parent = {},
                                     Vec3 uiPos = {}, float lean = 0) {
        setInitPram(type, angleType, parent, uiPos);
        _lean = lean;
    }

    /// Without a parent the hand stays under its own, and the position is a place there.
    void setInitPram(HandType type, HandAngleType angleType, Ref<SceneObject> parent, Vec3 uiPos) {
        _type = type;
        _angleType = angleType;
        _parent = parent;
        _uiPos = uiPos;
    }

    HandType getType() const { return _type; }
    HandAngleType getAngleType() const { return _angleType; }
    const Ref<SceneObject>& getParent() const { return _parent; }
    Vec3 getPos() const { return _uiPos; }  ///< Under the parent.
    /// How many degrees nearer to upright, or to straight down, than its angle's usual slant the finger stands: for a
    /// control in a bar at the edge of the screen, so that the hand reaches in from the open side and not along the bar
    /// over the controls beside it.
    float getLean() const { return _lean; }

private:
    HandType _type = HandType::Count;
    HandAngleType _angleType = HandAngleType::Count;
    Vec3 _uiPos{};
    float _lean = 0;
    Ref<SceneObject> _parent;
};

}  // namespace tide

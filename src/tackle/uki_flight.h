#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tide {

/// The path of a cast float. It slows as it flies, and bounces off the sides and the far edge of the water.
class UkiFlight {
public:
    static constexpr float FlyTime = 0.8f;

    UkiFlight() = default;
    /// `area` is half the water's width and depth; `angle` is in radians from +z towards +x.
    UkiFlight(Vec2 area, Vec3 home, float angle, float length);

    bool IsOverFlyTime() const { return _elapsed >= _duration; }
    /// Where a float at `position` is after so many more seconds.
    Vec3 advance(Vec3 position, float seconds);
    Vec3 getHeading() const { return _flyNVector; }
    const std::vector<Vec3>& getBounces() const { return _bounceVec; }

private:
    enum Axis { NoAxis = -1, Sides, FarEdge };

    struct Leg {
        Vec3 from;
        Vec3 to;
        Vec3 heading;
        std::vector<Vec3> bounces{};
    };

    Axis calcStartAxis(Vec3 position, Vec3 step) const;
    /// Folds a leg back into the water, and answers on how many axes it bounced.
    int fold(Leg& leg) const;
    static bool reflect(Leg& leg, int component, float wall);
    void calcBounceLine(Vec3 home);

    Vec2 _area{0};
    float _farWall = 0;  ///< The z of the edge opposite the seat; 0 for a seat in the middle, which has none.
    Vec3 _flyNVector{0};
    float _flyLength = 0;
    float _elapsed = 0;
    float _duration = 0;
    std::vector<Vec3> _bounceVec;
    int _bounceCou = 0;     ///< Bounces left before the heading is turned.
    float _bounceAxis = 0;  ///< That turn, in degrees.
};

}  // namespace tide

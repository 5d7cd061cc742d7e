/*
 * Moves a cast float step by step over a rectangle of water, mirroring it off the sides and the
 * far edge. The constructor folds the whole flight once to learn whether it would come back;
 * advance then folds each step the same way and turns the heading after the foreseen bounces. The
 * position is not kept here, so the caller passes each result into the next call.
 */
#include "tackle/uki_flight.h"

#include "tackle/curve_math.h"

namespace tide {

namespace {
constexpr int X = 0;
constexpr int Z = 2;
/// A float that would come back at its seat is turned aside by so many degrees.
constexpr float TurnAside = 15;

bool isBeyond(float value, float wall) {
    return wall > 0 ? value > wall : wall < 0 && value < wall;
}
}  // namespace

UkiFlight::UkiFlight(Vec2 area, Vec3 home, float angle, float length)
    : _area(area),
      _farWall(-glm::sign(home.z) * area.y),
      _flyNVector(std::sin(angle), 0, std::cos(angle)),
      _flyLength(length),
      _duration(FlyTime) {
    calcBounceLine(home);
}

Vec3 UkiFlight::advance(Vec3 position, float seconds) {
    // Taking the difference of eased progress before and after makes the steps add up to the same
    // length however the frames divide the flight.
    const float before = math::easeOut(_elapsed, _duration);
    _elapsed += seconds;
    const float share = math::easeOut(_elapsed, _duration) - before;

    Leg leg{position, position + _flyNVector * share * _flyLength, _flyNVector};
    const int bounces = fold(leg);
    _flyNVector = leg.heading;
    _bounceVec.insert(_bounceVec.end(), leg.bounces.begin(), leg.bounces.end());
    _bounceCou -= bounces;
    if (bounces > 0 && _bounceCou <= 0 && _bounceAxis != 0)
        _flyNVector = angleAxis(std::exchange(_bounceAxis, 0.f), AxisUp) * _flyNVector;
    return leg.to;
}

UkiFlight::Axis UkiFlight::calcStartAxis(Vec3 position, Vec3 step) const {
    // How much of the step lies beyond each wall: the wall with more was crossed first.
    const auto share = [](float value, float limit, float stride) {
        return std::abs((std::abs(value) - limit) / stride);
    };
    const float pastSide = std::abs(position.x) > _area.x ? share(position.x, _area.x, step.x) : 0;
    const float pastEdge = isBeyond(position.z, _farWall) ? share(position.z, _area.y, step.z) : 0;
    if (math::isZero(Vec2(pastSide, pastEdge)))
        return NoAxis;
    // With a half width of 10, a step in x from 8 to 12 has 2 / 4 = 0.5 of itself beyond the side.
    // If only 0.2 lies beyond the far edge, the side came first.
    return pastSide > pastEdge ? Sides : FarEdge;
}

int UkiFlight::fold(Leg& leg) const {
    int count = 0;
    int axis = calcStartAxis(leg.to, leg.to - leg.from);
    for (int pass = 0; pass < 2; ++pass, axis = (axis + 1) % 2) {
        if (axis == Sides) {
            const bool hitRight = reflect(leg, X, _area.x);
            const bool hitLeft = reflect(leg, X, -_area.x);
            count += hitRight || hitLeft;
        } else if (axis == FarEdge) {
            count += reflect(leg, Z, _farWall);
        }
    }
    return count;
}

// With a wall at 10, a leg from 8 to 12 overshoots by 2: its start moves to 10, the bounce point,
// and its end is mirrored to 8. A second reflection then measures from that bounce.
bool UkiFlight::reflect(Leg& leg, int component, float wall) {
    if (!isBeyond(leg.to[component], wall))
        return false;
    const float overshoot = leg.to[component] - wall;
    const Vec3 step = leg.to - leg.from;
    if (std::abs(step[component]) >= 1e-5f)
        leg.from += step * (1 - std::abs(overshoot / step[component]));
    leg.bounces.push_back(leg.from);
    leg.to[component] -= 2 * overshoot;
    leg.heading[component] = -leg.heading[component];
    return true;
}

void UkiFlight::calcBounceLine(Vec3 home) {
    Leg whole{home, home + _flyNVector * _flyLength, _flyNVector};
    fold(whole);
    std::vector<Vec3>& points = whole.bounces;
    if (points.empty())
        return;
    points.resize(std::min<size_t>(points.size(), 2));
    const Vec3 out = normalized(whole.to - points.back());
    // Zero or more means that the last leg does not run back against the first, so no turn is
    // planned.
    if (glm::dot(out, normalized(points.front() - home)) >= 0)
        return;
    _bounceCou = int(points.size());
    const bool leavesRightwards = points.size() == 2 ? points[0].x < points[1].x : out.x > 0;
    _bounceAxis = leavesRightwards ? -TurnAside : TurnAside;
}

}  // namespace tide

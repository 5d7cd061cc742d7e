#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"

/// Geometry on the water. A yaw is in degrees: 0 faces +z, and 90 faces +x.
namespace tide::FishMath {

/// Equal but for rounding.
inline bool approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}
inline bool isZero(float value) {
    return approximately(value, 0);
}
inline bool isZero(Vec3 vector) {
    return isZero(glm::dot(vector, vector));
}

// Vectors, with their height left out.
inline Vec3 flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
inline Vec3 flatDirection(Vec3 vector) {
    return normalized(flat(vector));
}
inline float calcSqrDistanceXZ(Vec3 a, Vec3 b) {
    return glm::dot(flat(a - b), flat(a - b));
}
inline float distanceXZ(Vec3 a, Vec3 b) {
    return std::sqrt(calcSqrDistanceXZ(a, b));
}
/// How far `vector` points to the right of `heading`; negative to its left.
inline float rightOf(Vec3 heading, Vec3 vector) {
    return vector.x * heading.z - vector.z * heading.x;
}

// Yaws.
inline float yawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}
/// In [0, 360).
inline float yawOf(Quat rotation) {
    return toEuler(rotation).y;
}
inline Quat yawRotation(float yaw) {
    return angleAxis(yaw, AxisUp);
}
/// Into (-180, 180].
inline float wrapAngle(float angle) {
    return deltaAngle(0, angle);
}
/// The turn that ends at the same heading, in the opposite direction.
inline float otherWayRound(float turn) {
    return turn >= 0 ? turn - 360 : turn + 360;
}
inline float clampMagnitude(float value, float limit) {
    return std::clamp(value, -limit, limit);
}

// Time.
/// Rises from 0 to 1 in the middle of each cycle, and falls back.
inline float triangleWave(float time, float cycle) {
    return 1 - std::abs(repeat(time, cycle) / cycle * 2 - 1);
}
/// Runs a timer down, and answers whether it has reached 0.
inline bool countDown(float& remainingTime, float deltaTime) {
    remainingTime = deltaTime < remainingTime ? remainingTime - deltaTime : 0;
    return remainingTime <= 0;
}

}  // namespace tide::FishMath

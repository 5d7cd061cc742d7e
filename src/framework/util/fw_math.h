#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// Clamps, moves and plane geometry. Angles are degrees; the water is the x-z plane.
namespace tide::FwMath {

/// Unlike `std::clamp` it accepts `minV > maxV`, and then answers `maxV`.
template <class T>
constexpr T inRange(T val, std::type_identity_t<T> minV, std::type_identity_t<T> maxV) {
    const T raised = val < minV ? minV : val;
    return raised <= maxV ? raised : maxV;
}

// Moves; `t` is not clamped.
inline Vec3 move(float t, Vec3 start, Vec3 end) {
    return start + (end - start) * t;
}
/// An arc: the offset is added in full halfway and not at all at the ends.
Vec3 move(float t, Vec3 start, Vec3 end, Vec3 offset);

// Angles.
float calcArc(float radius, float degree);
/// Between two unit vectors.
float calcAngle(Vec3 vec, Vec3 forward);
/// From `forward` to the direction of the target; negative to the left.
float calcAngle(Vec3 basePos, Vec3 forward, Vec3 targetPos);
bool isRight(Vec3 basePos, Vec3 dir, Vec3 targetPos);
/// Raises a negative angle into [0, 360).
float normalizeDegree(float degree);
Vec3 normalizeAngle(Vec3 angle);
Quat lookRotation(Vec3 start, Vec3 end);

// Between space and the water's plane.
inline Vec2 Vector3ToVector2_XZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 Vector2ToVector3_XZ(Vec2 v) {
    return {v.x, 0, v.y};
}
inline Vec3 Vector3ToVector3_XZ(Vec3 v) {
    return {v.x, 0, v.z};
}
/// From the first three values; missing ones are 0.
Vec3 createVector3(std::span<const float> values);

// Where two segments, or two lines in space, cross.
std::optional<Vec2> lineSegmentsIntersection(Vec2 p1s, Vec2 p1e, Vec2 p2s, Vec2 p2e);
std::optional<Vec3> lineSegmentsIntersection_XZ(Vec3 p1s, Vec3 p1e, Vec3 p2s, Vec3 p2e);
std::optional<Vec3> lineSegmentIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);

// Decimal digits, without the sign.
int calcDigitCount(int value);
/// Least significant first.
std::vector<int> createDigitValues(int value);

// Lotteries on the shared generator: the first index whose running weight reaches the draw, or -1.
int calcSum(std::span<const int> values);
int drawLots(std::span<const int> percents, int maxPercent);
int drawLots(std::span<const int> percents);

}  // namespace tide::FwMath

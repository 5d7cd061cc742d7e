/*
 * Provides stateless helpers for angles, crossings, digits and weighted draws. Questions of left
 * and right and the flat crossings drop the height and share one 2D cross product, whose sign
 * tells the side and whose zero means parallel.
 */
#include "framework/util/fw_math.h"

#include <cmath>
#include <numeric>

#include "framework/util/fw_random.h"

namespace tide::FwMath {

namespace {

float cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when the target lies to the right of the direction.
float sideOf(Vec3 basePos, Vec3 dir, Vec3 targetPos) {
    // With dir (0, 0, 1) and a target 1 along x from the base, this is 1 * 1 - 0 * 0 = 1, so to
    // the right.
    return cross2(Vector3ToVector2_XZ(targetPos - basePos), Vector3ToVector2_XZ(dir));
}

}  // namespace

Vec3 move(float t, Vec3 start, Vec3 end, Vec3 offset) {
    return move(t, start, end) + offset * std::sin(t * Pi);
}

float calcArc(float radius, float degree) {
    return radius * glm::radians(degree);
}

float calcAngle(Vec3 vec, Vec3 forward) {
    // Rounding can push the dot product of unit vectors just past 1, where acos would give NaN.
    return glm::degrees(std::acos(inRange(glm::dot(vec, forward), -1, 1)));
}

float calcAngle(Vec3 basePos, Vec3 forward, Vec3 targetPos) {
    const Vec3 toTarget = targetPos - basePos;
    // A zero vector has no direction and can't be normalized.
    if (glm::length(forward) * glm::length(toTarget) < 1e-15f)
        return 0;
    const float angle = calcAngle(glm::normalize(toTarget), glm::normalize(forward));
    // The size of the angle is measured in space, but its sign comes from the x-z plane alone. A
    // target straight behind gives +180.
    return sideOf(basePos, forward, targetPos) < 0 ? -angle : angle;
}

bool isRight(Vec3 basePos, Vec3 dir, Vec3 targetPos) {
    return sideOf(basePos, dir, targetPos) > 0;
}

float normalizeDegree(float degree) {
    // Angles from 0 up pass unchanged, so 370 stays 370, while -90 becomes 270.
    return degree >= 0 ? degree : repeat(degree, 360);
}

Vec3 normalizeAngle(Vec3 angle) {
    return {normalizeDegree(angle.x), normalizeDegree(angle.y), normalizeDegree(angle.z)};
}

Quat lookRotation(Vec3 start, Vec3 end) {
    return tide::lookRotation(end - start);
}

Vec3 createVector3(std::span<const float> values) {
    const auto at = [&](size_t i) { return i < values.size() ? values[i] : 0.0f; };
    return {at(0), at(1), at(2)};
}

std::optional<Vec2> lineSegmentsIntersection(Vec2 p1s, Vec2 p1e, Vec2 p2s, Vec2 p2e) {
    const Vec2 first = p1e - p1s;
    const Vec2 second = p2e - p2s;
    const float area = cross2(first, second);
    if (area == 0)
        return std::nullopt;
    const float t = cross2(p2s - p1s, second) / area;
    const float u = cross2(p2s - p1s, first) / area;
    // Both shares must lie on their segments, ends included. For (0,0)-(4,0) and (1,-1)-(1,1),
    // area is 8, t is 2 / 8 and u is 4 / 8, which gives (1, 0).
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return std::nullopt;
    return p1s + first * t;
}

std::optional<Vec3> lineSegmentsIntersection_XZ(Vec3 p1s, Vec3 p1e, Vec3 p2s, Vec3 p2e) {
    const auto flat = Vector3ToVector2_XZ;
    if (const auto hit = lineSegmentsIntersection(flat(p1s), flat(p1e), flat(p2s), flat(p2e)))
        return Vector2ToVector3_XZ(*hit);
    return std::nullopt;
}

std::optional<Vec3> lineSegmentIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    constexpr float Tolerance = 1e-4f;
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 normal = glm::cross(lineVec1, lineVec2);
    const float squaredNormal = glm::dot(normal, normal);
    // The first test rejects lines that pass each other at different depths, the second parallel
    // ones. The result may lie beyond either vector, as the lines have no ends.
    if (std::abs(glm::dot(between, normal)) >= Tolerance || squaredNormal <= Tolerance)
        return std::nullopt;
    return linePoint1 + lineVec1 * (glm::dot(glm::cross(between, lineVec2), normal) / squaredNormal);
}

int calcDigitCount(int value) {
    int count = 1;
    // Dividing before the test gives 0 its one digit.
    while ((value /= 10) != 0)
        ++count;
    return count;
}

std::vector<int> createDigitValues(int value) {
    std::vector<int> digits(calcDigitCount(value));
    for (int& digit : digits) {
        // The sign is dropped digit by digit, because the lowest int has no positive counterpart.
        digit = std::abs(value % 10);
        value /= 10;
    }
    return digits;
}

int calcSum(std::span<const int> values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

int drawLots(std::span<const int> percents, int maxPercent) {
    const int drawn = FwRandom::random(maxPercent);
    int sum = 0;
    for (size_t i = 0; i < percents.size(); ++i) {
        sum += percents[i];
        // Weights 20, 30, 50 and a draw of 45: the sum reaches 20, then 50, so index 1 wins.
        if (sum >= drawn)
            return static_cast<int>(i);
    }
    return -1;
}

int drawLots(std::span<const int> percents) {
    return drawLots(percents, calcSum(percents));
}

}  // namespace tide::FwMath

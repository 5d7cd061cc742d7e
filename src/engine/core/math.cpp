/*
 * Geometry and colour helpers that keep no state and give degenerate input a defined result. Both
 * normalized overloads share unitOrZero, whose exact zero tells angleAxis and lookRotation that
 * there is no direction. Angles wrap through repeat, and toEuler undoes the axis order of
 * fromEuler, so those two must change together.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>

namespace tide {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V>
V unitOrZero(V v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : V(0);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t hex = 0;
    // The digits must run to the end: "#12g456" stops at the g and is refused.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // With eight digits the lowest byte is alpha: "#ff000080" gives red with alpha 128/255.
    return text.size() == 7 ? rgb(hex) : rgb(hex >> 8, (hex & 0xFF) / 255.f);
}

float repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly length, which becomes 0 here, as does the
    // NaN of a zero length.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float deltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 normalized(Vec2 v) {
    return unitOrZero(v);
}

Vec3 normalized(Vec3 v) {
    return unitOrZero(v);
}

float angleBetween(Vec3 a, Vec3 b) {
    // Both arguments grow with the two lengths, so the vectors need not be unit length.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, AxisUp) * glm::angleAxis(radians.x, AxisRight) *
           glm::angleAxis(radians.z, AxisForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[2] is the turned forward axis: its y is minus the sine of the pitch, and level is the
    // cosine. Pitch thus stays within 90 degrees of level, and fromEuler({100, 0, 0}) reads back
    // as about (80, 180, 180), the same rotation.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-3f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn; it is all counted as yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {repeat(degrees.x, 360), repeat(degrees.y, 360), repeat(degrees.z, 360)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0))
        return NoRotation;
    Vec3 x = normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to z. The substitute is never parallel to z, and for a forward
    // straight up or down it leaves x at AxisRight.
    if (x == Vec3(0))
        x = normalized(glm::cross(std::abs(z.z) < 0.9f ? AxisForward * -z.y + Vec3(0, z.x, 0) : AxisUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    return {Vec4(r[0] * scale.x, 0), Vec4(r[1] * scale.y, 0), Vec4(r[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace tide

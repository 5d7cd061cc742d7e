#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// The world is left-handed: x right, y up, z forward. Euler angles are degrees, applied about z, then x, then y.
namespace tide {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};
inline constexpr float Pi = 3.14159265358979f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    static constexpr Color fromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vec4 toVec4() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect fromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Linear interpolation, with t held to 0..1.
template <class T>
T lerpClamped(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Color lerpClamped(const Color& from, const Color& to, float t) {
    return Color::fromVec4(lerpClamped(from.toVec4(), to.toVec4(), t));
}

/// The value wrapped into [0, length).
float repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
/// In degrees, 0..180.
float angleBetween(Vec3 a, Vec3 b);

Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z) {
    return fromEuler({x, y, z});
}
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// The rotation that turns z towards `forward` and y as near to `up` as it can.
Quat lookRotation(Vec3 forward, Vec3 up = AxisUp);

/// Scale, then rotation, then translation.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace tide

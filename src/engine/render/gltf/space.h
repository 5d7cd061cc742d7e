#pragma once

#include <glm/gtc/color_space.hpp>

#include "engine/core/math.h"

/// Conversions between the game and glTF, which is right-handed and keeps colours in linear light.
namespace tide::gltf {

// The two spaces are mirror images across x = 0, so each of these converts both ways. Models face +z in both, and
// triangles keep their winding.
inline Vec3 mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
inline Quat mirrored(Quat rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}
inline Mat4 mirrored(const Mat4& matrix) {
    const Mat4 mirror = composeMatrix(Vec3(0), NoRotation, {-1, 1, 1});
    return mirror * matrix * mirror;
}

inline Vec4 toLinear(const Color& color) {
    return glm::convertSRGBToLinear(glm::clamp(color.toVec4(), 0.f, 1.f));
}
inline Color fromLinear(Vec4 linear) {
    return Color::fromVec4(glm::convertLinearToSRGB(linear));
}

}  // namespace tide::gltf

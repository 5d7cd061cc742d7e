/*
 * Boxes kept as centre and full size are grown and transformed here, and a ray is met with a
 * sphere.
 */
#include "engine/render/bounds.h"

#include <cmath>

#include "engine/core/fields.h"

namespace tide {

std::array<Vec3, 8> Bounds::corners() const {
    std::array<Vec3, 8> points;
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = center + extents() * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return points;
}

void Bounds::encapsulate(const Vec3& point) {
    *this = between(glm::min(min(), point), glm::max(max(), point));
}

// Sums each matrix column, made absolute and scaled by that axis's size: a unit cube turned 45
// degrees about z becomes about 1.41 wide.
Bounds Bounds::transformed(const Mat4& matrix) const {
    Vec3 newSize(0);
    for (int axis = 0; axis < 3; ++axis)
        newSize += glm::abs(Vec3(matrix[axis])) * size[axis];
    return {Vec3(matrix * Vec4(center, 1)), newSize};
}

void Bounds::describe(Fields& fields) {
    fields("center", center)("size", size);
}

std::optional<float> Ray::hitSphere(const Vec3& center, float radius) const {
    const float nearest = glm::dot(center - origin, direction);
    const Vec3 miss = center - pointAt(nearest);
    // By Pythagoras, which needs a direction of length 1: radius 5 passed 3 off centre leaves 4.
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (halfChordSquared < 0)
        return std::nullopt;
    const float halfChord = std::sqrt(halfChordSquared);
    if (nearest + halfChord < 0)
        return std::nullopt;
    // An origin inside the sphere gives 0.
    return std::max(nearest - halfChord, 0.f);
}

}  // namespace tide

#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace tide {

class Fields;

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    static Bounds between(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
    std::array<Vec3, 8> corners() const;

    /// Grows to hold a point.
    void encapsulate(const Vec3& point);
    /// The smallest box along the axes that holds this one once transformed.
    Bounds transformed(const Mat4& matrix) const;

    void describe(Fields& fields);
};

/// A half line; the direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 pointAt(float distance) const { return origin + direction * distance; }
    /// How far along the ray a sphere is first met.
    std::optional<float> hitSphere(const Vec3& center, float radius) const;
};

}  // namespace tide

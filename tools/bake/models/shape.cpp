/*
 * Builds triangle meshes in code. Most makers describe a sheet to `surface`, which lays a grid of
 * vertices over u and v and smooths it, and the operations then change the shape in place.
 * `smoothNormals` joins vertices by place, so the duplicates along a seam keep their own UV but
 * share a normal. Lathes, spheres and boxes have normals of their own, which a later `deform`
 * replaces with smoothed ones.
 */
#include "bake/models/shape.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tide::bake {
namespace {

constexpr float WeldDistance = 1e-5f;

/// The point of the unit circle in the x-z plane that, seen from outside, moves to the right as `turn` grows.
Vec3 around(float turn) {
    // A turn of 1 wraps to 0, so the last column lands exactly on the first and the seam closes.
    const float angle = 2 * Pi * repeat(turn, 1);
    return {std::cos(angle), 0, std::sin(angle)};
}

/// The item of a list that one of its own evenly spaced fractions stands for.
size_t indexAt(float fraction, size_t count) {
    // Undoes the division in `surface`: of 5 items, 0.5 gives index 2. Rounding, unlike
    // truncating, survives a fraction that comes out a hair low.
    return size_t(std::lround(fraction * float(count - 1)));
}

/// The unit vector, however short the vector is: the areas of a small shape's triangles are tiny.
Vec3 directionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : AxisUp;
}

// Adds the directions of the segments before and after the point, then turns the sum a quarter:
// going down a wall, (0, -1) becomes (1, 0), which points outwards.
Vec2 profileNormal(const std::vector<Vec2>& profile, size_t i) {
    const Vec2 along = normalized(profile[i] - profile[i == 0 ? 0 : i - 1]) +
                       normalized(profile[std::min(i + 1, profile.size() - 1)] - profile[i]);
    return {-along.y, along.x};
}

}  // namespace

Shape Shape::surface(int columns, int rows, const std::function<Vec3(float, float)>& pointAt) {
    Shape shape;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            ShapeVertex& vertex = shape.vertices.emplace_back();
            vertex.uv = {float(column) / float(columns), float(row) / float(rows)};
            vertex.position = pointAt(vertex.uv.x, vertex.uv.y);
            // The last row and column start no cell. The others refer to vertices that are added
            // later: with 2 columns, vertex 0 gives (0, 3, 4) and (0, 4, 1).
            if (row == rows || column == columns)
                continue;
            const auto here = uint32_t(shape.vertices.size() - 1);
            const uint32_t below = here + uint32_t(columns) + 1;
            shape.indices.insert(shape.indices.end(), {here, below, below + 1, here, below + 1, here + 1});
        }
    }
    return shape.smoothNormals();
}

Shape Shape::lathe(const std::vector<Vec2>& profile, int sides) {
    if (profile.size() < 2)
        return {};
    const auto turned = [](Vec2 point, float u) { return around(u) * point.x + AxisUp * point.y; };
    Shape shape = surface(sides, int(profile.size()) - 1,
                          [&](float u, float v) { return turned(profile[indexAt(v, profile.size())], u); });
    // Smoothing by place would round off an edge made by a repeated point, so the normals come
    // from the profile instead.
    for (ShapeVertex& vertex : shape.vertices)
        vertex.normal = directionOf(turned(profileNormal(profile, indexAt(vertex.uv.y, profile.size())), vertex.uv.x));
    return shape;
}

Shape Shape::tube(const std::vector<Vec3>& path, const std::function<float(float)>& radiusAt, int sides) {
    if (path.size() < 2)
        return {};
    // Each ring is the last one turned as little as possible, so that the pipe does not twist.
    std::vector<Quat> frames;
    for (size_t i = 0; i < path.size(); ++i) {
        // Backwards, so that the path runs down each ring's up axis, as a lathe's profile does;
        // that keeps the front outside.
        const Vec3 back = directionOf(path[i == 0 ? 0 : i - 1] - path[std::min(i + 1, path.size() - 1)]);
        const Quat last = frames.empty() ? NoRotation : frames.back();
        frames.push_back(Quat(last * AxisUp, back) * last);
    }
    // Two more rings, of radius 0, close the ends: for 3 points, rings 0 to 4 use points 0, 0, 1,
    // 2, 2.
    const size_t ringCount = path.size() + 2;
    return surface(sides, int(ringCount) - 1, [&](float u, float v) {
        const size_t ring = indexAt(v, ringCount);
        const size_t i = std::clamp<size_t>(ring, 1, path.size()) - 1;
        const bool isCap = ring == 0 || ring == ringCount - 1;
        return path[i] + frames[i] * around(u) * (isCap ? 0 : radiusAt(float(i) / float(path.size() - 1)));
    });
}

Shape Shape::tube(const std::vector<Vec3>& path, float radius, int sides) {
    const auto constant = [radius](float) { return radius; };
    return tube(path, constant, sides);
}

Shape Shape::sphere(float radius, int sides) {
    Shape shape = surface(sides, std::max(sides / 2, 2), [radius](float u, float v) {
        return (around(u) * std::sin(v * Pi) + AxisUp * std::cos(v * Pi)) * radius;
    });
    for (ShapeVertex& vertex : shape.vertices)
        vertex.normal = directionOf(vertex.position);
    return shape;
}

Shape Shape::torus(float radius, float thickness, int sides) {
    return surface(sides, std::max(sides / 3, 4), [=](float u, float v) {
        // `thickness` is the pipe's diameter. Its section starts at the top and goes outwards
        // first, which keeps the front outside.
        const Vec3 section = around(v) * (thickness / 2);
        return around(u) * (radius + section.z) + AxisUp * section.x;
    });
}

// The faces are appended without smoothing, so the vertices at a corner keep a normal per face.
Shape Shape::box(Vec3 size) {
    const Shape face = surface(1, 1, [](float u, float v) { return Vec3(u - 0.5f, 0.5f - v, -0.5f); });
    Shape shape;
    for (Vec3 turn : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)})
        shape.append(Shape(face).rotate(turn));
    return shape.scale(size);
}

Shape Shape::fan(Vec3 hub, const std::vector<Vec3>& outline, int rings) {
    if (outline.size() < 2)
        return {};
    return surface(int(outline.size()) - 1, rings,
                   [&](float u, float v) { return glm::mix(outline[indexAt(u, outline.size())], hub, v); });
}

Shape& Shape::transform(const Mat4& matrix) {
    // Under uneven scaling, normals stay perpendicular only by the inverse transpose, so no scale
    // factor may be 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (ShapeVertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = directionOf(normalMatrix * vertex.normal);
    }
    // A mirroring matrix turns the winding round. Reversing the whole list puts it right, as that
    // reverses the corners within each triangle too.
    if (glm::determinant(matrix) < 0)
        std::ranges::reverse(indices);
    return *this;
}

Shape& Shape::deform(const std::function<Vec3(Vec3)>& newPosition) {
    for (ShapeVertex& vertex : vertices)
        vertex.position = newPosition(vertex.position);
    return smoothNormals();
}

Shape& Shape::append(const Shape& other) {
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices)
        indices.push_back(first + index);
    return *this;
}

// Works on a copy, as `append` must not read the lists it grows. The copy keeps its bones, so both
// halves follow the same ones.
Shape& Shape::mirrorX() {
    return append(Shape(*this).scale({-1, 1, 1}));
}

Shape& Shape::flip() {
    std::ranges::reverse(indices);
    for (ShapeVertex& vertex : vertices)
        vertex.normal = -vertex.normal;
    return *this;
}

Shape& Shape::smoothNormals() {
    std::map<std::array<long, 3>, Vec3> sums;
    std::vector<Vec3*> sumOf;
    for (const ShapeVertex& vertex : vertices) {
        const Vec3 cell = vertex.position / WeldDistance;
        const std::array place{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
        // Pointers into a std::map stay valid as it grows.
        sumOf.push_back(&sums.try_emplace(place, 0.f).first->second);
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 corner = vertices[indices[i]].position;
        // The cross product's length is twice the area, so large triangles count for more and
        // those collapsed at a pole for nothing. The order of the corners points it to the front.
        const Vec3 area =
            glm::cross(vertices[indices[i + 2]].position - corner, vertices[indices[i + 1]].position - corner);
        for (size_t k = 0; k < 3; ++k)
            *sumOf[indices[i + k]] += area;
    }
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i].normal = directionOf(*sumOf[i]);
    return *this;
}

Shape& Shape::paint(Color color) {
    return paint([color](const ShapeVertex&) { return color; });
}

Shape& Shape::paint(const std::function<Color(const ShapeVertex&)>& colorOf) {
    for (ShapeVertex& vertex : vertices)
        vertex.color = colorOf(vertex);
    return *this;
}

Shape& Shape::bindTo(NodeId bone) {
    return bindAlong(AxisForward, {{bone, 0}});
}

// Overwrites the bones of the whole shape, so bind parts to different bones before appending them.
// With joints at 0 and 2, a vertex at 0.5 gets weights 0.75 and 0.25; beyond the first or last
// joint, that joint holds it alone.
Shape& Shape::bindAlong(Vec3 axis, std::vector<Joint> joints) {
    if (joints.empty())
        return *this;
    std::ranges::stable_sort(joints, {}, &Joint::at);
    for (ShapeVertex& vertex : vertices) {
        const float at = glm::dot(vertex.position, axis);
        const auto above = std::ranges::upper_bound(joints, at, {}, &Joint::at);
        const Joint& low = above == joints.begin() ? *above : above[-1];
        const Joint& high = above == joints.end() ? low : *above;
        const float share = high.at > low.at ? (at - low.at) / (high.at - low.at) : 0;
        vertex.bones = {low.bone, share > 0 ? high.bone : NoNode, NoNode, NoNode};
        vertex.weights = {1 - share, share, 0, 0};
    }
    return *this;
}

}  // namespace tide::bake

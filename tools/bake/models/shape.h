#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tide::bake {

/// A node of a ModelWriter.
using NodeId = int;
inline constexpr NodeId NoNode = -1;

struct ShapeVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  ///< (0, 0) is the top left of a texture.
    Color color;
    std::array<NodeId, 4> bones{NoNode, NoNode, NoNode, NoNode};
    Vec4 weights{0};
};

/// Triangles under construction, in the game's own space. Operations change the shape and return it, so they chain:
/// `Shape::sphere(0.1f).move({0.2f, 0, 1}).paint(white).bindTo(head).mirrorX()`.
struct Shape {
    std::vector<ShapeVertex> vertices;
    std::vector<uint32_t> indices;  ///< Anticlockwise as seen from the front.

    // Making. All are smooth but the box.
    /// A sheet over u and v in 0..1, which become its UV. From the front, u runs to the right and v downwards.
    static Shape surface(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt);
    /// A profile of (radius, y) points, from top to bottom, turned about the y axis. Repeat a point for a sharp edge.
    static Shape lathe(const std::vector<Vec2>& profile, int sides = 16);
    /// A pipe with closed ends along a path; `radiusAt` is given 0 at its start and 1 at its end.
    static Shape tube(const std::vector<Vec3>& path, const std::function<float(float)>& radiusAt, int sides = 8);
    static Shape tube(const std::vector<Vec3>& path, float radius, int sides = 8);
    /// Its UV suits a world map.
    static Shape sphere(float radius, int sides = 16);
    /// A ring lying in the x-z plane.
    static Shape torus(float radius, float thickness, int sides = 24);
    static Shape box(Vec3 size);
    /// A sheet from a hub to an outline, such as a fin; give it a double-sided material.
    static Shape fan(Vec3 hub, const std::vector<Vec3>& outline, int rings = 2);

    // Placing.
    Shape& transform(const Mat4& matrix);
    Shape& move(Vec3 offset) { return transform(composeMatrix(offset, NoRotation, Vec3(1))); }
    Shape& rotate(Vec3 degrees) { return transform(composeMatrix(Vec3(0), fromEuler(degrees), Vec3(1))); }
    Shape& scale(Vec3 factors) { return transform(composeMatrix(Vec3(0), NoRotation, factors)); }
    /// Moves every vertex, and works out the normals again.
    Shape& deform(const std::function<Vec3(Vec3)>& newPosition);
    Shape& append(const Shape& other);
    /// Adds its mirror image across x = 0.
    Shape& mirrorX();
    /// Turns it inside out.
    Shape& flip();
    /// Averages the normals of the triangles that meet at each place, across seams too.
    Shape& smoothNormals();

    Shape& paint(Color color);
    Shape& paint(const std::function<Color(const ShapeVertex&)>& colorOf);

    // Skinning.
    Shape& bindTo(NodeId bone);
    struct Joint {
        NodeId bone;
        float at;  ///< Where along the axis this bone alone holds the shape.
    };
    /// Blends each vertex between the two joints on either side of it along an axis.
    Shape& bindAlong(Vec3 axis, std::vector<Joint> joints);
};

}  // namespace tide::bake

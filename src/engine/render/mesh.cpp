#include "engine/render/mesh.h"

#include <cmath>

#include "engine/core/problems.h"

namespace tide {
namespace {

Mesh::Geometry unitSquare(Vec3 up, Vec3 normal) {
    Mesh::Geometry square{{}, {0, 1, 2, 0, 2, 3}, {{0, 6}}};
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        square.vertices.push_back({AxisRight * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    return square;
}

/// A flat square of which only a round picture in it is seen, as a glow's: its corners are cut off along the tangents
/// at 45 degrees to a circle a little wider than the picture's, so that the texels read round the picture's edge stay
/// in, and the pixels of the corners, which would be blended with nothing, are not drawn.
Mesh::Geometry flatDisc() {
    // Of the square's side: the picture's half, and two texels of a glow 96 texels across.
    constexpr float Radius = 0.5f + 2.f / 96;
    const float far = Radius * std::sqrt(2.f);
    const float near = 1 - far;
    Mesh::Geometry disc;
    for (Vec2 uv : {Vec2(near, 0), Vec2(far, 0), Vec2(1, near), Vec2(1, far), Vec2(far, 1), Vec2(near, 1), Vec2(0, far),
                    Vec2(0, near)})
        disc.vertices.push_back({AxisRight * (uv.x - 0.5f) + AxisForward * (0.5f - uv.y), AxisUp, uv});
    // A fan, turning the way the plane's triangles do.
    for (uint32_t corner = 1; corner + 1 < disc.vertices.size(); ++corner)
        disc.indices.insert(disc.indices.end(), {0, corner + 1, corner});
    disc.parts = {{0, disc.indices.size()}};
    return disc;
}

}  // namespace

Mesh::Mesh(Geometry geometry) : _shared(std::make_shared<Shared>()) {
    if (!geometry.vertices.empty())
        _bounds.center = geometry.vertices.front().position;
    for (const MeshVertex& vertex : geometry.vertices)
        _bounds.encapsulate(vertex.position);
    _shared->geometry = std::move(geometry);
}

std::unique_ptr<Mesh> Mesh::load(std::string_view path) {
    if (path == "quad")
        return std::make_unique<Mesh>(unitSquare(AxisUp, -AxisForward));
    if (path == "plane")
        return std::make_unique<Mesh>(unitSquare(AxisForward, AxisUp));
    if (path == "disc")
        return std::make_unique<Mesh>(flatDisc());
    Problems::report("There is no mesh \"{}\": only \"quad\", \"plane\" and \"disc\" can be named", path);
    return nullptr;
}

std::unique_ptr<Mesh> Mesh::clone() const {
    return std::make_unique<Mesh>(*this);
}

}  // namespace tide

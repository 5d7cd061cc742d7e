#include "engine/render/mesh.h"

#include "engine/core/problems.h"

namespace tide {
namespace {

Mesh::Geometry unitSquare(Vec3 up, Vec3 normal) {
    Mesh::Geometry square{{}, {0, 1, 2, 0, 2, 3}, {{0, 6}}};
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        square.vertices.push_back({AxisRight * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    return square;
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
    Problems::report("There is no mesh \"{}\": only \"quad\" and \"plane\" can be named", path);
    return nullptr;
}

std::unique_ptr<Mesh> Mesh::clone() const {
    return std::make_unique<Mesh>(*this);
}

}  // namespace tide

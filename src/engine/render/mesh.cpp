#include "engine/render/mesh.h"

#include <cmath>
#include <cstring>
#include <numeric>
#include <unordered_map>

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

/// What makes two vertices one corner of a silhouette: where they lie and how their bones move them, bit for bit, so
/// that posed they lie together bit for bit too.
struct CornerKey {
    std::array<uint32_t, 8> bits{};

    explicit CornerKey(const MeshVertex& vertex) {
        static_assert(sizeof(vertex.position) + sizeof(vertex.bones) + sizeof(vertex.weights) == sizeof(bits));
        auto* at = reinterpret_cast<unsigned char*>(bits.data());
        std::memcpy(at, &vertex.position, sizeof(vertex.position));
        std::memcpy(at + sizeof(vertex.position), vertex.bones.data(), sizeof(vertex.bones));
        std::memcpy(at + sizeof(vertex.position) + sizeof(vertex.bones), &vertex.weights, sizeof(vertex.weights));
    }
    bool operator==(const CornerKey&) const = default;
};

struct CornerKeyHash {
    size_t operator()(const CornerKey& key) const {
        uint64_t hash = 1469598103934665603u;
        for (uint32_t word : key.bits)
            hash = (hash ^ word) * 1099511628211u;
        return size_t(hash);
    }
};

/// Groups of triangles joined by their edges.
class Groups {
public:
    explicit Groups(size_t count) : _parent(count) { std::iota(_parent.begin(), _parent.end(), 0u); }
    uint32_t find(uint32_t item) {
        while (_parent[item] != item)
            item = _parent[item] = _parent[_parent[item]];
        return item;
    }
    void join(uint32_t one, uint32_t other) { _parent[find(one)] = find(other); }

private:
    std::vector<uint32_t> _parent;
};

SilhouetteShape makeSilhouette(const Mesh::Geometry& geometry, const Mesh::Part& part) {
    SilhouetteShape shape;
    constexpr uint32_t None = UINT32_MAX;
    std::vector<uint32_t> cornerOf(geometry.vertices.size(), None);
    std::unordered_map<CornerKey, uint32_t, CornerKeyHash> known;
    const auto corner = [&](uint32_t vertex) {
        if (cornerOf[vertex] == None) {
            const auto [at, isNew] = known.try_emplace(CornerKey(geometry.vertices[vertex]), shape.corners.size());
            if (isNew)
                shape.corners.push_back(vertex);
            cornerOf[vertex] = at->second;
        }
        return cornerOf[vertex];
    };
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t index = part.firstIndex; index + 3 <= part.firstIndex + part.indexCount; index += 3) {
        const std::array<uint32_t, 3> triangle{corner(geometry.indices[index]), corner(geometry.indices[index + 1]),
                                               corner(geometry.indices[index + 2])};
        // Two corners in one place: it covers nothing, however it is posed.
        if (triangle[0] != triangle[1] && triangle[1] != triangle[2] && triangle[2] != triangle[0])
            triangles.push_back(triangle);
    }

    // For each edge, how often it is crossed from its lower corner to its higher, less the other way, and the first
    // triangle on it, which every other on it joins.
    struct Edge {
        int crossings = 0;
        uint32_t triangle = 0;
    };
    std::unordered_map<uint64_t, Edge> edges;
    Groups groups(triangles.size());
    for (uint32_t t = 0; t < triangles.size(); ++t) {
        for (size_t side = 0; side < 3; ++side) {
            const uint32_t from = triangles[t][side];
            const uint32_t to = triangles[t][(side + 1) % 3];
            const auto [at, isNew] =
                edges.try_emplace(uint64_t(std::min(from, to)) << 32 | std::max(from, to), Edge{0, t});
            at->second.crossings += from < to ? 1 : -1;
            if (!isNew)
                groups.join(t, at->second.triangle);
        }
    }
    // A group is closed when each of its edges is crossed as often one way as the other.
    std::vector<bool> isOpen(triangles.size(), false);
    for (const auto& [key, edge] : edges)
        if (edge.crossings != 0)
            isOpen[groups.find(edge.triangle)] = true;
    for (uint32_t t = 0; t < triangles.size(); ++t) {
        std::vector<uint32_t>& into = isOpen[groups.find(t)] ? shape.open : shape.closed;
        into.insert(into.end(), triangles[t].begin(), triangles[t].end());
    }
    return shape;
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

const SilhouetteShape& Mesh::silhouette(size_t part) const {
    std::call_once(_shared->silhouettesMade, [&shared = *_shared] {
        for (const Part& each : shared.geometry.parts)
            shared.silhouettes.push_back(makeSilhouette(shared.geometry, each));
    });
    return _shared->silhouettes[part];
}

std::unique_ptr<Mesh> Mesh::clone() const {
    return std::make_unique<Mesh>(*this);
}

}  // namespace tide

#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu_slot.h"

namespace tide {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Rgba8 color{255, 255, 255, 255};
    std::array<uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// One part of a mesh as its silhouette is drawn, where only where the triangles lie counts: corners that lie together
/// and bend with the same bones as one, and no triangle that two corners of its own make flat.
struct SilhouetteShape {
    /// For each corner, the vertex of the mesh that stands for it.
    std::vector<uint32_t> corners;
    /// Three corners a triangle, of the surfaces that close on themselves (where each edge is crossed as often one way
    /// as the other, as round a body), and of those that do not, as a fin's sheet.
    std::vector<uint32_t> closed;
    std::vector<uint32_t> open;
};

/// Triangles, in one part per material. Front faces wind anticlockwise as seen.
class Mesh final : public Asset {
public:
    static constexpr size_t MaxBones = 256;

    struct Part {
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };
    struct Geometry {
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Part> parts;
    };

    explicit Mesh(Geometry geometry);
    /// The unit squares "quad" (upright, facing -z) and "plane" (flat, facing up). Other meshes come with a Model.
    static std::unique_ptr<Mesh> load(std::string_view path);
    /// A mesh with the same geometry and bounds of its own.
    std::unique_ptr<Mesh> clone() const;

    const Geometry& geometry() const { return _shared->geometry; }
    const Bounds& bounds() const { return _bounds; }
    void setBounds(const Bounds& bounds) { _bounds = bounds; }

    /// For each bone, from the mesh's space to the bone's as they stood when they were bound.
    const std::vector<Mat4>& bindPoses() const { return _bindPoses; }
    void setBindPoses(std::vector<Mat4> poses) { _bindPoses = std::move(poses); }

    GpuSlot& gpu() const { return _shared->gpu; }
    /// A part as its silhouette is drawn, worked out the first time it is asked for.
    const SilhouetteShape& silhouette(size_t part) const;

private:
    struct Shared {
        Geometry geometry;
        GpuSlot gpu;
        std::once_flag silhouettesMade;
        std::vector<SilhouetteShape> silhouettes;  ///< By part.
    };

    std::shared_ptr<Shared> _shared;
    Bounds _bounds;
    std::vector<Mat4> _bindPoses;
};

}  // namespace tide

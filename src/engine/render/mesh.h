#pragma once

#include <array>
#include <memory>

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

private:
    struct Shared {
        Geometry geometry;
        GpuSlot gpu;
    };

    std::shared_ptr<Shared> _shared;
    Bounds _bounds;
    std::vector<Mat4> _bindPoses;
};

}  // namespace tide

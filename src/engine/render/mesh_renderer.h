#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace tide {

/// Draws a mesh at its object, each part with the material of the same slot.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;

    std::optional<Bounds> bounds() const override;
    void draw(Painter& painter) override;
    void describe(Fields& fields) override;

protected:
    void drawParts(Painter& painter, const Mat4& localToWorld, std::span<const PosedVertex> pose) const;
};

/// Draws a mesh that bends with its bones.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    std::vector<Ref<SceneObject>> bones;  ///< In the order of the mesh's bind poses.
    Ref<SceneObject> rootBone;
    Bounds localBounds;                ///< Of the mesh at rest, in the space of `boundsSpace`.
    bool updateWhenOffscreen = false;  ///< Never cull it.

    /// The root bone, or without one the renderer's own object.
    const SceneObject& boundsSpace() const;
    /// The mesh as its bones stand now.
    std::vector<PosedVertex> pose() const;

    std::optional<Bounds> bounds() const override;
    void draw(Painter& painter) override;
    void describe(Fields& fields) override;

private:
    /// The pose in storage that is kept from one call to the next; empty without bones. Without `withNormals` the
    /// normals are left at nothing, for drawing that does not light the mesh.
    void pose(std::vector<Mat4>& skin, std::vector<PosedVertex>& posed, bool withNormals = true) const;
    /// Whether a part is drawn lit, which alone reads the normals.
    bool isLit() const;

    // Kept from one frame's drawing to the next, so that a frame poses without allocating.
    std::vector<Mat4> _skin;
    std::vector<PosedVertex> _posed;
};

}  // namespace tide

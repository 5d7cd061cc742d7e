#include "engine/render/mesh_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

/// How far a pose may reach beyond the shape at rest, as a share of its longest side, before it is culled too soon.
constexpr float PoseMargin = 0.5f;

}  // namespace

TIDE_TYPE(MeshRenderer);
TIDE_TYPE(SkinnedMeshRenderer);

std::optional<Bounds> MeshRenderer::bounds() const {
    return (sharedMesh ? sharedMesh->bounds() : Bounds{}).transformed(object().localToWorld());
}

void MeshRenderer::draw(Painter& painter) {
    if (sharedMesh)
        drawParts(painter, object().localToWorld(), {});
}

void MeshRenderer::drawParts(Painter& painter, const Mat4& localToWorld, std::span<const Mat4> skin) const {
    // Translucent parts go last, whatever their slot.
    for (bool wantsTranslucent : {false, true}) {
        for (size_t part = 0; part < sharedMesh->geometry().parts.size(); ++part) {
            const Material* material = sharedMaterial(part).get();
            if (material && (material->renderQueue() > RenderQueue::AlphaTest) == wantsTranslucent)
                painter.drawMesh(
                    {sharedMesh.get(), part, material, &propertyBlock, color, localToWorld, skin, object().getLayer()});
        }
    }
}

void MeshRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("mesh", sharedMesh);
}

const SceneObject& SkinnedMeshRenderer::boundsSpace() const {
    return rootBone ? *rootBone : object();
}

std::optional<Bounds> SkinnedMeshRenderer::bounds() const {
    if (updateWhenOffscreen)
        return std::nullopt;
    Bounds reach = localBounds;
    reach.size += 2 * PoseMargin * std::max({reach.size.x, reach.size.y, reach.size.z});
    return reach.transformed(boundsSpace().localToWorld());
}

std::vector<Mat4> SkinnedMeshRenderer::skinMatrices() const {
    if (!sharedMesh)
        return {};
    // What a missing bone holds stays at rest.
    const std::vector<Mat4>& bindPoses = sharedMesh->bindPoses();
    std::vector<Mat4> skin(bindPoses.size(), object().localToWorld());
    for (size_t i = 0; i < std::min(skin.size(), bones.size()); ++i)
        if (bones[i])
            skin[i] = bones[i]->localToWorld() * bindPoses[i];
    return skin;
}

void SkinnedMeshRenderer::draw(Painter& painter) {
    if (!sharedMesh)
        return;
    const std::vector<Mat4> skin = skinMatrices();
    drawParts(painter, skin.empty() ? object().localToWorld() : skin.front(), skin);
}

void SkinnedMeshRenderer::describe(Fields& fields) {
    MeshRenderer::describe(fields);
    fields("bones", bones)("rootBone", rootBone)("localBounds", localBounds);
    fields("updateWhenOffscreen", updateWhenOffscreen);
}

}  // namespace tide

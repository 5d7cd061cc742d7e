#include "engine/render/mesh_renderer.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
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

void MeshRenderer::drawParts(Painter& painter, const Mat4& localToWorld, std::span<const PosedVertex> pose) const {
    // Translucent parts go last, whatever their slot.
    for (bool wantsTranslucent : {false, true}) {
        for (size_t part = 0; part < sharedMesh->geometry().parts.size(); ++part) {
            const Material* material = sharedMaterial(part).get();
            if (material && (material->renderQueue() > RenderQueue::AlphaTest) == wantsTranslucent)
                painter.drawMesh(
                    {sharedMesh.get(), part, material, &propertyBlock, color, localToWorld, pose, object().getLayer()});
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

// The meshes are small, so they are skinned here: the vertex shader stays cheap for machines without a GPU.
std::vector<PosedVertex> SkinnedMeshRenderer::pose() const {
    std::vector<Mat4> skin;
    std::vector<PosedVertex> posed;
    pose(skin, posed);
    return posed;
}

void SkinnedMeshRenderer::pose(std::vector<Mat4>& skin, std::vector<PosedVertex>& posed, bool withNormals) const {
    posed.clear();
    if (!sharedMesh || sharedMesh->bindPoses().empty())
        return;
    // What a missing bone holds stays at rest.
    const std::vector<Mat4>& bindPoses = sharedMesh->bindPoses();
    skin.assign(bindPoses.size(), object().localToWorld());
    for (size_t i = 0; i < std::min(skin.size(), bones.size()); ++i)
        if (bones[i])
            skin[i] = bones[i]->localToWorld() * bindPoses[i];

    posed.reserve(sharedMesh->geometry().vertices.size());
    for (const MeshVertex& vertex : sharedMesh->geometry().vertices) {
        Vec4 position(0);
        Vec4 normal(0);
        for (int i = 0; i < vertex.weights.length(); ++i) {
            if (const float weight = vertex.weights[i]; weight != 0) {
                const Mat4& bone = skin[vertex.bones[size_t(i)]];
                position += bone * Vec4(vertex.position, 1) * weight;
                if (withNormals)
                    normal += bone * Vec4(vertex.normal, 0) * weight;
            }
        }
        posed.push_back({position, normal});
    }
}

bool SkinnedMeshRenderer::isLit() const {
    for (size_t part = 0; part < sharedMesh->geometry().parts.size(); ++part)
        if (const Ref<Material> material = sharedMaterial(part);
            material && material->shader().kind == Shader::Kind::Lit)
            return true;
    return false;
}

void SkinnedMeshRenderer::draw(Painter& painter) {
    if (!sharedMesh)
        return;
    // A shadow, as most of a shoal's fish are, is posed without its normals.
    pose(_skin, _posed, isLit());
    drawParts(painter, boundsSpace().localToWorld(), _posed);
}

void SkinnedMeshRenderer::describe(Fields& fields) {
    MeshRenderer::describe(fields);
    fields("bones", bones)("rootBone", rootBone)("localBounds", localBounds);
    fields("updateWhenOffscreen", updateWhenOffscreen);
}

}  // namespace tide

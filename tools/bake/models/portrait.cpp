/*
 * Renders a GLB model to a small picture with a transparent background. takePortrait builds a
 * temporary scene, poses the model, fits an orthographic camera around it and draws into an
 * oversized texture, which is then averaged down. The model must be posed before it is framed,
 * because the box is measured from the posed vertices. Failures yield no picture.
 */
#include "bake/models/portrait.h"

#include "engine/animation/animator.h"
#include "engine/core/problems.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace tide::bake {
namespace {

constexpr int StudioLayer = 30;
constexpr int Supersampling = 3;
/// From the camera's view: above it and a little to its left.
constexpr Vec3 LightAngles{35, 20, 0};

/// The box around every vertex as it is posed, along the axes of a view.
Bounds boundsInView(const SceneObject& model, Quat view) {
    std::optional<Bounds> box;
    const auto include = [&](Vec3 position) {
        // The conjugate of a unit quaternion is its inverse, so this turns the world into the
        // camera's axes.
        const Vec3 seen = glm::conjugate(view) * position;
        if (!box)
            box = Bounds{seen};
        box->encapsulate(seen);
    };
    for (const Ref<MeshRenderer>& renderer : model.getComponentsInChildren<MeshRenderer>()) {
        if (const auto skinned = renderer.as<SkinnedMeshRenderer>())
            for (const PosedVertex& vertex : skinned->pose())
                include(vertex.position);
        else
            for (const MeshVertex& vertex : renderer->sharedMesh->geometry().vertices)
                include(renderer->object().transformPoint(vertex.position));
    }
    // A model without vertices gets a unit box, which keeps the camera's size and range above
    // zero.
    return box.value_or(Bounds{Vec3(0), Vec3(1)});
}

void frame(Camera& camera, const SceneObject& model, const PortraitView& view) {
    const Quat rotation = fromEuler(view.angles);
    const Bounds box = boundsInView(model, rotation);
    const float reach = glm::length(box.size);
    camera.object().setRotation(rotation);
    // Stands one box diagonal before the centre and sees two diagonals deep, so the box fits
    // between the clip planes from any angle.
    camera.object().setPosition(rotation * (box.center - AxisForward * reach));
    camera.orthographic = true;
    // Half the height seen, or the half width converted to a height if that needs more room. Half
    // a height of 2 with a margin of 0.1 gives 2 / 0.8 = 2.5, leaving a tenth free on each side.
    // The margin must stay below 0.5.
    camera.orthographicSize = std::max(box.extents().y, box.extents().x / camera.aspect()) / (1 - 2 * view.margin);
    camera.nearClipPlane = 0;
    camera.farClipPlane = 2 * reach;
}

Bitmap shrink(const Bitmap& large) {
    Bitmap small(large.width / Supersampling, large.height / Supersampling);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            glm::ivec4 sum(0);
            for (int i = 0; i < Supersampling * Supersampling; ++i) {
                const Rgba8 p = large.at(x * Supersampling + i % Supersampling, y * Supersampling + i / Supersampling);
                // Colours are weighted by alpha, so that clear pixels do not darken the edges. One
                // opaque red pixel among eight clear ones stays fully red, with alpha 255 / 9 =
                // 28.
                sum += glm::ivec4(p.r, p.g, p.b, 1) * int(p.a);
            }
            const glm::ivec4 color = sum / std::max(sum.a, 1);
            small.at(x, y) = {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b),
                              uint8_t(sum.a / (Supersampling * Supersampling))};
        }
    }
    return small;
}

}  // namespace

std::optional<Bitmap> takePortrait(ByteView glb, const PortraitView& view) {
    const std::unique_ptr<Model> model = Model::fromGlb(glb, "portrait");
    if (!model)
        return std::nullopt;
    const Ref<AnimationClip> clip = model->find<AnimationClip>(view.clip);
    if (!view.clip.empty() && !clip) {
        Problems::report("portrait: the model has no clip \"{}\"", view.clip);
        return std::nullopt;
    }
    if (!platform().window().openGraphics()) {
        Problems::report("portrait: OpenGL ES 3.0 is not available");
        return std::nullopt;
    }

    const Ref<SceneObject> studio = SceneObject::create("Studio");
    Animator animator;
    animator.root = model->root()->instantiate(studio);
    if (clip) {
        animator.layers = {{clip, view.time}};
        // Advances by no time, just applying the clip's pose at view.time.
        animator.evaluate(0);
    }
    studio->setLayer(StudioLayer);

    Texture film(view.width * Supersampling, view.height * Supersampling, Texture::Format::Target);
    const Ref<Camera> camera = SceneObject::create("Camera", studio)->addComponent<Camera>();
    camera->targetTexture = &film;
    camera->cullingMask = 1 << StudioLayer;
    camera->backgroundColor = {0, 0, 0, 0};
    frame(*camera, *animator.root, view);
    const Ref<Light> light = SceneObject::create("Light", camera->getSceneObject())->addComponent<Light>();
    light->object().setLocalRotationByEuler(LightAngles);

    Graphics::drawFrame();
    const Bitmap picture = shrink(Graphics::readTarget(film));
    // Destroyed while `film` still exists, since the camera points to it.
    studio->destroyImmediate();
    return picture;
}

}  // namespace tide::bake

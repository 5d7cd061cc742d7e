/*
 * Writes the camera's view, the ambient light and then each drawing call into one run of bytes, so
 * that two frames can be compared by comparing bytes. The constructor writes the view; each draw
 * method appends a tag, its state and its geometry, then passes the call on to the target. Without
 * a target, the textures it would have drawn with are kept ahead on the device instead. Order
 * counts: the same calls in another order give other bytes. `take` comes last, as it empties the
 * key.
 */
#include "engine/render/picture_key.h"

#include <cstring>
#include <type_traits>

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

// Values are written byte for byte, so none may hold padding, whose bytes are not the value's.
static_assert(sizeof(BatchVertex) == 11 * sizeof(float) && std::is_trivially_copyable_v<BatchVertex>);
static_assert(sizeof(PosedVertex) == 6 * sizeof(float) && std::is_trivially_copyable_v<PosedVertex>);
static_assert(sizeof(PropertyId) == sizeof(uint64_t));

/// What a call is, written before it.
enum class Call : uint8_t { Quads, Triangles, Mesh };

}  // namespace

PictureKey::PictureKey(gl::Device& device, const Camera& camera, int samples, Bytes storage, Painter* target)
    : _device(device), _camera(camera), _target(target), _bytes(std::move(storage)) {
    // Clearing a vector keeps its capacity, so storage handed back from an earlier key spares new
    // allocations.
    _bytes.clear();
    add(samples);
    add(Screen::size());
    add(camera.worldToView());
    add(camera.projection());
    add(camera.pixelRect());
    add(camera.orthographic);
    add(camera.renderType);
    add(camera.clearFlags);
    add(camera.backgroundColor);
    add(camera.object().getPosition());
    add(camera.object().getTransformForward());
    add(camera.targetTexture.get() != nullptr);
    // The ambient settings are shared rather than the camera's, so they can change while the view
    // stays the same.
    const RenderSettings& settings = global<RenderSettings>();
    add(settings.ambientMode);
    add(settings.ambientIntensity);
    add(settings.ambientSkyColor);
    add(settings.ambientEquatorColor);
    add(settings.ambientGroundColor);
}

// An unusable key comes back empty, and `matches` refuses an empty one, so it can never pass for
// an equal frame later.
PictureKey::Bytes PictureKey::take() {
    if (!_isUsable)
        _bytes.clear();
    return std::exchange(_bytes, {});
}

template <class T>
void PictureKey::add(const T& value) {
    // This does not rule out padding: a new struct passed here needs a size check like those at
    // the top, or equal values could differ in their bytes.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    _bytes.insert(_bytes.end(), bytes, bytes + sizeof(T));
}

template <class T>
void PictureKey::addAll(std::span<const T> values) {
    // The count goes first so that neighbouring lists cannot run together, such as the vertices
    // and indices of one call.
    add(values.size());
    const auto* bytes = reinterpret_cast<const std::byte*>(values.data());
    _bytes.insert(_bytes.end(), bytes, bytes + values.size_bytes());
}

// Once a texture clears `_isUsable`, nothing here sets it again; later calls are still written and
// still reach the target.
void PictureKey::addTexture(const Texture* texture) {
    add(texture ? texture->getInstanceId() : 0);
    if (!texture)
        return;
    // What a camera draws into, or what is made only as it is drawn, may change with nothing here to show it.
    if (texture->format() == Texture::Format::Target || texture->beforeDrawing)
        _isUsable = false;
    // The id stays the same when a texture's content is altered, so the count of changes is what
    // tells the two apart.
    add(texture->changes());
    add(texture->width());
    add(texture->height());
    add(texture->isOpaque());
    add(texture->isFromFile());
}

// Entries are written in the order the block holds them. Equal values set in another order
// therefore give a different key, which costs a redraw but never a false match.
void PictureKey::addValues(const PropertyBlock& values) {
    add(values.vectors().size());
    for (const auto& [id, value] : values.vectors()) {
        add(id);
        add(value);
    }
    add(values.textures().size());
    for (const PropertyBlock::TextureSlot& slot : values.textures()) {
        add(slot.id);
        addTexture(slot.texture.get());
        add(slot.offset);
        add(slot.scale);
    }
}

void PictureKey::addMaterial(const Material* material) {
    add(material ? material->getInstanceId() : 0);
    if (!material)
        return;
    add(&material->shader());
    add(material->renderQueue());
    // With the count and each length written, the keywords "ab", "c" and "a", "bc" give different
    // bytes.
    add(material->keywords().size());
    for (const std::string& keyword : material->keywords())
        addAll(std::span(keyword));
    addValues(material->values());
}

void PictureKey::addState(const BatchState& state) {
    addTexture(state.texture);
    addMaterial(state.material);
    add(state.blend);
    add(state.isDistanceField);
    add(state.repeats);
    add(state.testsDepth);
    // Whether there is a clip is written even when there is none, so its absence is part of the
    // key too.
    add(state.clip.has_value());
    if (state.clip)
        add(*state.clip);
    // A target is given the whole call and draws with the textures itself; only without one must
    // they be marked here.
    if (_target)
        return;
    // As a painter finds it: the batch's own picture before its material's.
    const Ref<Texture> own = !state.texture && state.material ? state.material->mainTexture() : nullptr;
    if (const Texture* seen = state.texture ? state.texture : own.get())
        _device.keepAhead(*seen);
}

void PictureKey::drawQuads(const BatchState& state, std::span<const BatchVertex> corners) {
    // The tag keeps quads from matching triangles that have the same state and vertices.
    add(Call::Quads);
    addState(state);
    addAll(corners);
    if (_target)
        _target->drawQuads(state, corners);
}

void PictureKey::drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                               std::span<const uint16_t> indices) {
    add(Call::Triangles);
    addState(state);
    addAll(vertices);
    addAll(indices);
    if (_target)
        _target->drawTriangles(state, vertices, indices);
}

void PictureKey::drawMesh(const MeshDraw& draw) {
    add(Call::Mesh);
    add(draw.mesh ? draw.mesh->getInstanceId() : 0);
    add(draw.part);
    addMaterial(draw.material);
    add(draw.overrides != nullptr);
    if (draw.overrides)
        addValues(*draw.overrides);
    add(draw.tint);
    add(draw.localToWorld);
    addAll(draw.pose);
    add(draw.layer);
    // The light that the painter would choose, as it sees it from the mesh.
    const Light* light = Light::strongestOn(draw.layer);
    add(light != nullptr);
    if (light) {
        add(light->color);
        add(light->intensity);
        // Column 3 of the matrix is the mesh's origin in world space. Writing the direction from
        // there, not the light's identity, lets a change of light go unnoticed when it has the
        // same effect on this mesh.
        add(light->directionFrom(Vec3(draw.localToWorld[3])));
    }
    if (_target)
        return _target->drawMesh(draw);
    keepTexturesAhead(_device, draw);
}

void keepTexturesAhead(gl::Device& device, const MeshDraw& draw) {
    // As a painter finds them: a renderer's own block before its material.
    for (const PropertyId id : {Property::MainTex, Property::EmissionMap}) {
        // The choice is made for each property apart: a block that overrides only the main texture
        // still leaves the emission map to the material.
        const Ref<Texture> own = draw.overrides ? draw.overrides->getTexture(id) : nullptr;
        if (const Ref<Texture> texture = own ? own : draw.material ? draw.material->getTexture(id) : nullptr)
            device.keepAhead(*texture);
    }
}

}  // namespace tide

#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/painter.h"

namespace tide {

namespace gl {
class Device;
}

/// Everything that a painter reads to draw what a camera's drawables hand it, written down so that one frame's drawing
/// can be compared with another's: the view, the screen, and for each call its geometry, its pictures and their
/// changes, its materials' values and the light on each mesh. Two frames with equal keys draw the same pixels. A call
/// whose picture a key cannot follow (one that a camera draws, or one made as it is drawn) leaves the key unusable.
class PictureKey final : public Painter {
public:
    using Bytes = std::vector<std::byte>;

    /// Starts a key for a camera drawn on a screen of `samples` samples a pixel, written into `storage`, which is
    /// cleared first. Each call is passed on to `target`; with none, its pictures are marked as drawn, so that the
    /// device keeps them as if they had been.
    PictureKey(gl::Device& device, const Camera& camera, int samples, Bytes storage, Painter* target = nullptr);

    bool isUsable() const { return _isUsable; }
    /// Whether the key is usable and the same as one written before; an empty one matches none.
    bool matches(const Bytes& other) const { return _isUsable && !other.empty() && _bytes == other; }
    /// The key, or nothing if it is unusable; the key is left empty.
    Bytes take();
    void passTo(Painter* target) { _target = target; }

    const Camera& camera() const override { return _camera; }
    void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) override;
    void drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                       std::span<const uint16_t> indices) override;
    void drawMesh(const MeshDraw& draw) override;

private:
    template <class T>
    void add(const T& value);
    template <class T>
    void addAll(std::span<const T> values);
    void addTexture(const Texture* texture);
    void addMaterial(const Material* material);
    void addValues(const PropertyBlock& values);
    void addState(const BatchState& state);

    gl::Device& _device;
    const Camera& _camera;
    Painter* _target;
    Bytes _bytes;
    bool _isUsable = true;
};

/// Whether anything that a drawable hands a painter reads the depth: a mesh, or a batch that tests it.
class DepthReading final : public Painter {
public:
    explicit DepthReading(const Camera& camera) : _camera(camera) {}

    bool isRead() const { return _isRead; }

    const Camera& camera() const override { return _camera; }
    void drawQuads(const BatchState& state, std::span<const BatchVertex>) override { _isRead |= state.testsDepth; }
    void drawTriangles(const BatchState& state, std::span<const BatchVertex>, std::span<const uint16_t>) override {
        _isRead |= state.testsDepth;
    }
    void drawMesh(const MeshDraw&) override { _isRead = true; }

private:
    const Camera& _camera;
    bool _isRead = false;
};

/// Keeps ahead on the device the pictures that a mesh's part would be drawn with, for a frame that draws it from a
/// kept picture or not at all.
void keepTexturesAhead(gl::Device& device, const MeshDraw& draw);

}  // namespace tide

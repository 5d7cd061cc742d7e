#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/shader.h"

namespace tide::gl {

/// Whether triangles of a batch, drawn through `viewProjection` into a view of `viewSize` pixels, read a picture of
/// `texels` texels (for texture coordinates from 0 to 1) from its largest copy alone: flat to the view, and nowhere
/// shrunk to near half its size or less. Its smaller copies then play no part, and a picture read without them costs
/// less to draw by the CPU.
bool readsOnlyLargestCopy(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                          const Mat4& viewProjection, Vec2 viewSize, Vec2 texels);

/// Which one copy of a picture with `smallerCopies` smaller copies the triangles of a batch, drawn as
/// readsOnlyLargestCopy says, read alone (0 the largest, 1 the first smaller one), or none if they read more than one
/// or come too near where the device would change from one to the next. The device reads copy n where a pixel's longer
/// step across the picture is from 2^n to 2^(n+1) texels, and the smallest where it is longer.
std::optional<int> copyReadAlone(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                                 const Mat4& viewProjection, Vec2 viewSize, Vec2 texels, int smallerCopies);

/// Whether triangles of a batch, drawn as readsOnlyLargestCopy says, put one texel on each pixel, with a texel's centre
/// at each pixel's centre (to within the few thousandths of a pixel that floats leave), along the rows and the
/// columns: reading the nearest texel then gives what blending the four nearest does, to a level or two of colour.
bool readsTexelForPixel(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                        const Mat4& viewProjection, Vec2 viewSize, Vec2 texels);

/// Draws one view into the bound framebuffer, gathering batched geometry until its state changes.
class GlPainter final : public Painter {
public:
    GlPainter(Device& device, const Camera& camera);
    /// A view without a camera, whose world is the screen in pixels. For batched geometry only.
    GlPainter(Device& device, Vec2 screenSize);
    /// Draws what is still gathered.
    ~GlPainter() override;

    const Camera& camera() const override { return *_camera; }
    /// Clears the view's colour if one is given, and its depth once something that reads it is drawn.
    void clear(const std::optional<Color>& color);
    /// Whether nothing has written the depth since the view's clear, so that a test of it passes everywhere.
    bool isDepthUntouched() const { return _isDepthUntouched; }

    void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) override;
    void drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                       std::span<const uint16_t> indices) override;
    void drawMesh(const MeshDraw& draw) override;

private:
    class Surface;

    /// How gathered silhouettes are drawn; those that follow on in an equal state share one draw call, each in its own
    /// colour.
    struct ShadowState {
        BlendMode blend = BlendMode::Alpha;
        CullMode culling = CullMode::Back;
        bool isMirrored = false;

        bool operator==(const ShadowState&) const = default;
    };

    /// Adds vertices to a batch of their state, and returns it with where they begin in it. That is the last batch, or
    /// an earlier one when nothing gathered after it touches their pixels, as drawn in either order they look the same;
    /// additive geometry without a material is gathered among blended geometry, as the same.
    /// Geometry that reads its picture through the smaller copies (`readsSmaller`) is gathered apart from geometry that
    /// reads the largest alone, so that the latter is read for less.
    std::pair<Device::Batch&, uint32_t> gather(const BatchState& given, std::span<const BatchVertex> vertices,
                                               bool readsSmaller);
    /// A box round the pixels that vertices cover, or none if one lies behind the eye.
    std::optional<Rect> pixelBox(std::span<const BatchVertex> vertices) const;
    /// Whether one of the quads leaves nothing drawn before it in the view to be seen: it writes every pixel of the
    /// view without reading what is there, as a movie over the whole screen does.
    bool hidesView(const BatchState& state, std::span<const BatchVertex> corners) const;
    /// Draws every batch gathered, in order, but those that a later one hides.
    void flush();
    void drawBatch(Device::Batch& batch);
    void clearDepthIfAsked();
    /// Whether a mesh is drawn as a silhouette, which is gathered with those around it.
    static bool isGatheredShadow(unsigned features);
    void gatherShadow(const MeshDraw& draw, const Surface& surface);
    void flushShadows();
    void setScissor(const std::optional<Rect>& pixels) const;
    /// To the camera's part of the screen, or none over the whole of it.
    void setViewScissor() const;
    void setCulling(CullMode mode, bool isMirrored) const;
    void drawPass(const MeshDraw& draw, const Surface& surface, unsigned features);
    /// How a mesh reads its picture: from its largest copy alone where that is the same, as readsOnlyLargestCopy says.
    Device::Reading readingOf(const MeshDraw& draw, const Texture& texture, const Vec4& uvTransform) const;
    void setTransforms(const Program& program, const MeshDraw& draw) const;
    void setLighting(const Program& program, const MeshDraw& draw, const Surface& surface) const;

    Device& _device;
    const Camera* _camera = nullptr;
    Mat4 _viewProjection{1};
    Vec2 _viewSize{0};      ///< In pixels.
    int _targetHeight = 0;  ///< Of the target texture, which holds its top row first; 0 for the screen.

    bool _isDepthToClear = false;
    /// Nothing has been drawn into the depth since it was cleared, or asked to be, for this view.
    bool _isDepthUntouched = false;
    Device::BatchStorage _batch;
    std::vector<Device::Batch>& _batches = _batch.batches;
    size_t _pending = 0;  ///< The batches gathered and not yet drawn, at the front of _batches.
    size_t _hidden = 0;   ///< So many of those are hidden by one gathered after them.
    ShadowState _shadowState;
    bool _areShadowsInWorld = true;  ///< Every silhouette gathered is skinned, its corners already in world space.
    std::vector<ShadowVertex>& _shadowVertices = _batch.shadowVertices;
    std::vector<uint32_t>& _shadowIndices = _batch.shadowIndices;
    std::vector<ShadowCaster>& _shadowCasters = _batch.shadowCasters;
    std::vector<Vec2>& _cornersOnScreen = _batch.cornersOnScreen;
    std::vector<uint32_t>& _cornerPlaces = _batch.cornerPlaces;
};

}  // namespace tide::gl

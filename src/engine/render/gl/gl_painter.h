#pragma once

#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/shader.h"

namespace tide::gl {

/// Draws one view into the bound framebuffer, gathering batched geometry until its state changes.
class GlPainter final : public Painter {
public:
    GlPainter(Device& device, const Camera& camera);
    /// A view without a camera, whose world is the screen in pixels. For batched geometry only.
    GlPainter(Device& device, Vec2 screenSize);
    /// Draws what is still gathered.
    ~GlPainter() override;

    const Camera& camera() const override { return *_camera; }
    /// Clears the view's depth, and its colour if one is given.
    void clear(const std::optional<Color>& color);

    void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) override;
    void drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                       std::span<const uint16_t> indices) override;
    void drawMesh(const MeshDraw& draw) override;

private:
    class Surface;

    uint32_t gather(const BatchState& state, std::span<const BatchVertex> vertices);
    void flush();
    void setScissor(const std::optional<Rect>& pixels) const;
    void setCulling(CullMode mode, const Mat4& localToWorld) const;
    void drawPass(const MeshDraw& draw, const Surface& surface, unsigned features);
    void setTransforms(const Program& program, const MeshDraw& draw) const;
    void setLighting(const Program& program, const MeshDraw& draw, const Surface& surface) const;

    Device& _device;
    const Camera* _camera = nullptr;
    Mat4 _viewProjection{1};
    int _targetHeight = 0;  ///< Of the target texture, which holds its top row first; 0 for the screen.

    BatchState _state;
    Device::BatchStorage _batch;
    std::vector<BatchVertex>& _vertices = _batch.vertices;
    std::vector<uint32_t>& _indices = _batch.indices;
};

}  // namespace tide::gl

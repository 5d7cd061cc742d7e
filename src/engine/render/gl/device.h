#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/programs.h"
#include "engine/render/gpu_slot.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"

namespace tide::gl {

/// A surface to draw into that is not the screen: colour and depth, with one or several samples a pixel.
class Framebuffer {
public:
    /// Draws into `colorTexture`, or with none into storage of its own.
    Framebuffer(int width, int height, int samples, GLuint colorTexture = 0);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    GLuint id() const { return _id; }

private:
    void attachStorage(GLenum attachment, GLenum format, int width, int height, int samples);

    GLuint _id = 0;
    std::vector<GLuint> _storage;
};

/// Owns all that lives in the graphics context, and sends textures and meshes to it as they are first used.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Frees the copies of textures and meshes that are gone, and starts the count of work afresh.
    void beginFrame();
    Graphics::Statistics statistics() const { return _statistics; }

    const Program& useProgram(unsigned features) { return _programs.use(features); }
    void bindTexture(GLuint unit, const Texture& texture, bool repeats);
    GLuint framebufferOf(const Texture& target);
    static void setBlend(BlendMode mode);

    void drawBatch(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);

    /// Where painters gather their batches, kept from one painter to the next so that a frame need not allocate.
    struct BatchStorage {
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
    };
    BatchStorage spareBatchStorage;
    void drawMeshPart(const Mesh& mesh, size_t part, std::span<const PosedVertex> pose);

private:
    struct GpuTexture;
    struct GpuMesh;

    GpuTexture& send(const Texture& texture);
    GpuMesh& send(const Mesh& mesh);
    void drawElements(size_t firstIndex, size_t count);

    Programs _programs;
    std::vector<std::shared_ptr<GpuResource>> _resources;
    GLuint _samplers[2][2] = {};  ///< By whether there are mipmaps, then by whether it repeats.
    std::unique_ptr<GpuMesh> _batchBuffers;
    GLuint _poseBuffer = 0;
    Graphics::Statistics _statistics;
};

}  // namespace tide::gl

#include "engine/render/gl/device.h"

#include <cstddef>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tide::gl {
namespace {

// Smaller mipmaps would mix the neighbours of an atlas.
constexpr GLint LastMipLevel = 3;

template <class Vertex>
void setAttribute(Attribute attribute, GLint size, GLenum type, size_t offset, bool isNormalised = false) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, isNormalised, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class Vertex>
void setCommonAttributes() {
    setAttribute<Vertex>(Position, 3, GL_FLOAT, offsetof(Vertex, position));
    setAttribute<Vertex>(Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    setAttribute<Vertex>(VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true);
}

template <class Vertex>
void setPositionAndNormal() {
    setAttribute<Vertex>(Position, 3, GL_FLOAT, offsetof(Vertex, position));
    setAttribute<Vertex>(Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
}

}  // namespace

Framebuffer::Framebuffer(int width, int height, int samples, GLuint colorTexture) {
    glGenFramebuffers(1, &_id);
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    if (colorTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    else
        attachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    attachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &_id);
    glDeleteRenderbuffers(GLsizei(_storage.size()), _storage.data());
}

void Framebuffer::attachStorage(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint& storage = _storage.emplace_back();
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

struct Device::GpuTexture : GpuResource {
    GpuTexture() { glGenTextures(1, &id); }
    ~GpuTexture() override { glDeleteTextures(1, &id); }

    GLuint id = 0;
    std::unique_ptr<Framebuffer> framebuffer;
};

struct Device::GpuMesh : GpuResource {
    GpuMesh() {
        glGenVertexArrays(1, &array);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        bind();
    }
    ~GpuMesh() override {
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }

    void bind() const {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    }

    template <class Vertex>
    void fill(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage) const {
        bind();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    }

    GLuint array = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

Device::Device() : _batchBuffers(std::make_unique<GpuMesh>()) {
    setCommonAttributes<BatchVertex>();
    setAttribute<BatchVertex>(OutlineColor, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, outlineColor), true);
    setAttribute<BatchVertex>(Edges, 3, GL_FLOAT, offsetof(BatchVertex, edge));

    for (bool hasMipmaps : {false, true}) {
        for (bool repeats : {false, true}) {
            GLuint& sampler = _samplers[hasMipmaps][repeats];
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    glGenBuffers(1, &_poseBuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(1, &_poseBuffer);
    for (auto& pair : _samplers)
        glDeleteSamplers(2, pair);
}

void Device::beginFrame() {
    std::erase_if(_resources, [](const auto& resource) { return resource->isAbandoned; });
    _statistics = {};
}

Device::GpuTexture& Device::send(const Texture& texture) {
    const bool isAlpha = texture.format() == Texture::Format::Alpha;
    const GLenum format = isAlpha ? GL_RED : GL_RGBA;
    const auto sendRows = [&](int firstRow, int rowCount, const uint8_t* pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.width(), rowCount, format, GL_UNSIGNED_BYTE, pixels);
        if (texture.isFromFile())
            glGenerateMipmap(GL_TEXTURE_2D);
    };
    if (auto* known = texture.gpu().get<GpuTexture>()) {
        glBindTexture(GL_TEXTURE_2D, known->id);
        texture.sendChangedRows(sendRows);
        return *known;
    }

    auto sent = std::make_shared<GpuTexture>();
    glBindTexture(GL_TEXTURE_2D, sent->id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.isFromFile() ? LastMipLevel : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
    if (isAlpha)
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    texture.sendAllRows(sendRows);
    texture.gpu().set(sent);
    _resources.push_back(sent);
    return *sent;
}

Device::GpuMesh& Device::send(const Mesh& mesh) {
    if (auto* known = mesh.gpu().get<GpuMesh>())
        return *known;

    auto sent = std::make_shared<GpuMesh>();
    sent->fill<MeshVertex>(mesh.geometry().vertices, mesh.geometry().indices, GL_STATIC_DRAW);
    setCommonAttributes<MeshVertex>();
    mesh.gpu().set(sent);
    _resources.push_back(sent);
    return *sent;
}

void Device::bindTexture(GLuint unit, const Texture& texture, bool repeats) {
    glActiveTexture(GL_TEXTURE0 + unit);
    send(texture);
    glBindSampler(unit, _samplers[texture.isFromFile()][repeats]);
}

GLuint Device::framebufferOf(const Texture& target) {
    GpuTexture& sent = send(target);
    if (!sent.framebuffer)
        sent.framebuffer = std::make_unique<Framebuffer>(target.width(), target.height(), 1, sent.id);
    return sent.framebuffer->id();
}

void Device::setBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Alpha)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void Device::drawBatch(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
    _batchBuffers->fill(vertices, indices, GL_STREAM_DRAW);
    drawElements(0, indices.size());
}

void Device::drawMeshPart(const Mesh& mesh, size_t part, std::span<const PosedVertex> pose) {
    send(mesh).bind();
    if (pose.empty()) {
        setPositionAndNormal<MeshVertex>();
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, _poseBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pose.size_bytes()), pose.data(), GL_STREAM_DRAW);
        setPositionAndNormal<PosedVertex>();
    }
    const Mesh::Part& range = mesh.geometry().parts[part];
    drawElements(range.firstIndex, range.indexCount);
}

void Device::drawElements(size_t firstIndex, size_t count) {
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += int(count / 3);
}

}  // namespace tide::gl

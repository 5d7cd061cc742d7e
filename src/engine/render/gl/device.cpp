#include "engine/render/gl/device.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/time.h"
#include "engine/platform/memory.h"
#include "engine/render/mesh.h"
#include "engine/render/mipmaps.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture.h"

namespace tide::gl {
namespace {

// Smaller mipmaps would mix the neighbours of an atlas.
constexpr GLint LastMipLevel = 3;
// The pixels of the pictures coming back with their screen, or sent ahead, that one frame sends at most: half of one
// of a screen's large atlases. Sending a whole atlas (its storage made and cleared by the driver, its smaller
// copies made, its rows copied) took some 13 ms of the game thread, in the frames behind a loading curtain in which
// the screen behind it is still being built. A frame sends at least one picture of this size or less; the small ones
// after it go together.
constexpr int64_t ComingBackPixelsPerFrame = int64_t(2048) * 1024;
// A larger picture goes over several frames: its storage is made in one, and its rows follow a band of
// ComingBackPixelsPerFrame a frame, its smaller copies made as they come. Until its last rows are there it is not
// drawn with: drawn before, it is sent whole there and then, as one that is not sent ahead.
constexpr int64_t BandedPixels = ComingBackPixelsPerFrame;
// For so many frames after it is sent ahead, a picture coming back counts as drawn: a curtain may still hide its
// screen, and the later look for what a change left undrawn must not let it go before the screen is seen.
constexpr int64_t ComingBackGrace = 90;
// A frame whose own work before its drawing has taken this much of the game thread's time already (a quarter of a
// frame at 30 a second), as one that has just loaded a screen's models, sends no picture ahead: sending a large one is
// as much again. The pictures wait for a lighter frame, behind the curtain that still hides them...
constexpr double BusyFrameSeconds = 0.008;
// ...but for so many frames in a row at most, so that they still come while every frame is as busy.
constexpr int MostFramesHeldBack = 2;
// A frame whose own work before its drawing is under this much of the game thread's time may compile one program ahead
// of its first use, about a millisecond more: a third of a busy play's frame.
constexpr double LightFrameSeconds = 0.004;
// An atlas's storage, most of the cost of sending it, is made in a frame whose work before its drawing has taken less
// than this, one in which the screen's loads have not run...
constexpr double StorageFrameSeconds = 0.003;
// ...if one comes within so many frames.
constexpr int MostFramesStorageHeldBack = 4;
// Pictures coming back that are decoded ahead at once, at most...
constexpr size_t ComingBackDecoding = 4;
// ...and the most that those decoded and not yet sent hold in main memory, unless one alone is larger: one of a
// screen's large atlases and a few small pictures. More only piled up while the atlases went a band a frame, on the way
// into a play, beside its pictures in the graphics memory: the game's memory peaked there.
constexpr size_t MostDecodedAhead = 20 << 20;
// The most that pictures decoded ahead of their first drawing may hold in main memory: a screen's first few atlases.
constexpr size_t RoomAhead = 24 << 20;
// Held, such a picture and its copy in the graphics memory are both resident as it is sent, while one decoded by bands
// never is whole: so that costs nothing at the peak, pictures are decoded ahead only while the graphics memory holds
// few, as through the launch and the first lessons; never in a play or at home.
constexpr size_t FewPictures = 48 << 20;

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
    GpuTexture(const Texture& texture, std::shared_ptr<size_t> pictureSize)
        : texture(&texture), isFromFile(texture.isFromFile()), pictureSize(std::move(pictureSize)) {}
    ~GpuTexture() override { letGo(); }

    bool isAsleep() const { return id == 0; }
    /// Frees the copy in the graphics memory; a picture from a file is sent again when next drawn.
    void letGo() {
        framebuffer.reset();
        glDeleteTextures(1, &id);
        id = 0;
        glDeleteTextures(1, &colorPlane);
        colorPlane = 0;
        *pictureSize -= std::exchange(size, 0);
    }

    const Texture* texture;  ///< Alive for as long as the copy is not abandoned.
    bool isFromFile;
    std::shared_ptr<size_t> pictureSize;  ///< The device's count, which this copy's size is part of.
    size_t size = 0;                      ///< In the graphics memory, for a picture from a file.
    GLuint id = 0;
    std::unique_ptr<Framebuffer> framebuffer;
    /// Of a movie's picture, whose brightness is in `id`: blue and red side by side.
    GLuint colorPlane = 0;
    int64_t lastDrawn = 0;              ///< The frame that last drew with it.
    std::vector<const void*> cameWith;  ///< The screens that had just come when it was last sent.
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

struct Device::Bands {
    std::shared_ptr<GpuTexture> coming;
    GLuint storage = 0;  ///< Being filled; the copy's own once whole.
    PictureDecoder::Picture picture;
    std::unique_ptr<MipmapMaker> mipmaps;
    int rowsSent = 0;
};

Device::Device() : _batchBuffers(std::make_unique<GpuMesh>()) {
    // Pictures and the driver's copies of them are large blocks, which must go back to the system as soon as they are
    // freed; the game has fixed this already, a tool that draws without one has not.
    fixAllocatorThresholds();
    setCommonAttributes<BatchVertex>();
    setAttribute<BatchVertex>(OutlineColor, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, outlineColor), true);
    setAttribute<BatchVertex>(Edges, 3, GL_FLOAT, offsetof(BatchVertex, edge));
    setAttribute<BatchVertex>(Covers, 1, GL_FLOAT, offsetof(BatchVertex, covers));
    _shadowBuffers = std::make_unique<GpuMesh>();
    setAttribute<ShadowVertex>(Position, 3, GL_FLOAT, offsetof(ShadowVertex, position));
    setAttribute<ShadowVertex>(Caster, 1, GL_FLOAT, offsetof(ShadowVertex, caster));

    for (bool hasMipmaps : {false, true}) {
        for (bool repeats : {false, true}) {
            GLuint& sampler = _samplers[hasMipmaps][repeats];
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    for (bool repeats : {false, true}) {
        GLuint& sampler = _nearestSamplers[repeats];
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    static_assert(std::extent_v<decltype(_copySamplers)> == LastMipLevel);
    for (int copy = 1; copy <= LastMipLevel; ++copy) {
        for (bool repeats : {false, true}) {
            // The level of detail held at one copy: the rasteriser then reads it as the shrinking would have chosen,
            // without working the shrinking out at each pixel.
            GLuint& sampler = _copySamplers[copy - 1][repeats];
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, float(copy));
            glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, float(copy));
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    glGenBuffers(1, &_poseBuffer);
    glGenBuffers(1, &_casterBuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    PictureDecoder::setRoomAhead(RoomAhead);
}

Device::~Device() {
    if (_bands)
        glDeleteTextures(1, &_bands->storage);
    PictureDecoder::setRoomAhead(0);
    glDeleteBuffers(1, &_poseBuffer);
    glDeleteBuffers(1, &_casterBuffer);
    for (auto& pair : _samplers)
        glDeleteSamplers(2, pair);
    glDeleteSamplers(2, _nearestSamplers);
    for (auto& pair : _copySamplers)
        glDeleteSamplers(2, pair);
}

void Device::beginFrame(double secondsWorked) {
    // What is sent ahead as the frame begins counts in it.
    _statistics = {};
    std::erase_if(_resources, [](const auto& resource) { return resource->isAbandoned; });
    ++_frame;
    for (const UnseenCheck& check : _unseenChecks)
        if (check.at == _frame)
            letGoOfPicturesUnseenSince(check.since);
    sendComingBack(secondsWorked);
    makeProgramAhead(secondsWorked);
    PictureDecoder::setRoomAhead(*_pictureSize < FewPictures ? RoomAhead : 0);
    PictureDecoder::get().endFrame();
}

void Device::releaseUnseenPictures() {
    // The frame of the change may still show what is going, and a screen may take a moment to go, as a curtain that
    // lifts: what the frames a little after it do not draw is let go of, and what a second or so after it does not.
    _unseenChecks = {{_frame + 1, _frame + 4}, {_frame + 27, _frame + 30}};
}

void Device::letGoOfPicturesUnseenSince(int64_t since) {
    for (const auto& resource : _resources) {
        auto* texture = dynamic_cast<GpuTexture*>(resource.get());
        if (texture && texture->isFromFile && !texture->isAsleep() && texture->lastDrawn <= since)
            texture->letGo();
    }
}

void Device::prepareScreen(const void* screen) {
    forgetGoneComingBack();
    if (std::exchange(_cameAt, _frame) != _frame)
        _came.clear();
    _came.push_back(screen);
    for (const auto& resource : _resources) {
        auto* texture = dynamic_cast<GpuTexture*>(resource.get());
        if (texture && !texture->isAbandoned && texture->isAsleep() &&
            std::ranges::find(texture->cameWith, screen) != texture->cameWith.end() &&
            std::ranges::find(_comingBack, resource) == _comingBack.end() && !(_bands && _bands->coming == resource))
            _comingBack.push_back(std::static_pointer_cast<GpuTexture>(resource));
    }
    // The largest take longest to decode: they begin first.
    std::ranges::stable_sort(_comingBack, std::greater(), [](const auto& coming) {
        return int64_t(coming->texture->width()) * coming->texture->height();
    });
    prepareComingBack();
}

void Device::sendAhead(const Texture& texture) {
    if (!texture.isFromFile() || isSent(texture))
        return;
    std::shared_ptr<GpuTexture> coming;
    if (const auto* known = texture.gpu().get<GpuTexture>()) {
        if (std::ranges::any_of(_comingBack, [&](const auto& queued) { return queued.get() == known; }) ||
            (_bands && _bands->coming.get() == known))
            return;
        const auto found = std::ranges::find(_resources, known, &std::shared_ptr<GpuResource>::get);
        coming = std::static_pointer_cast<GpuTexture>(*found);
    } else {
        // Never sent: a copy that is asleep from the start.
        coming = std::make_shared<GpuTexture>(texture, _pictureSize);
        texture.gpu().set(coming);
        _resources.push_back(coming);
    }
    _comingBack.push_back(std::move(coming));
    prepareComingBack();
}

void Device::keepAhead(const Texture& texture) {
    if (texture.format() == Texture::Format::Target)
        return;
    if (!texture.isFromFile()) {
        // Pixels made as they are seen, as a movie's, are made now, and the first of them sent: a movie's first
        // picture is decoded and its storage made behind the curtain, not in the first frame that the curtain uncovers.
        if (!isSent(texture)) {
            glActiveTexture(GL_TEXTURE0);
            send(texture);
        }
        return;
    }
    if (auto* known = texture.gpu().get<GpuTexture>(); known && !known->isAsleep())
        known->lastDrawn = std::max(known->lastDrawn, _frame);
    else
        sendAhead(texture);
}

bool Device::isSendingAhead() const {
    return (_bands && !_bands->coming->isAbandoned) || std::ranges::any_of(_comingBack, [](const auto& coming) {
               return !coming->isAbandoned && coming->isAsleep();
           });
}

void Device::prepareComingBack() {
    // Only a few are decoded ahead of being sent, so that their pixels do not pile up in main memory: a picture decoded
    // whole waits there until its frame to be sent comes, and a large one goes over several frames.
    size_t held = 0;
    for (const auto& coming : _comingBack)
        if (!coming->isAbandoned && coming->texture->isPreparing())
            held += coming->texture->byteCount();
    for (size_t coming = 0; coming < std::min(_comingBack.size(), ComingBackDecoding); ++coming) {
        const Texture& texture = *_comingBack[coming]->texture;
        if (_comingBack[coming]->isAbandoned || texture.isPreparing())
            continue;
        if (held > 0 && held + texture.byteCount() > MostDecodedAhead)
            return;
        texture.prepare();
        held += texture.byteCount();
    }
}

void Device::forgetGoneComingBack() {
    // An abandoned copy's texture is gone; one that is awake was drawn before it could be sent ahead.
    std::erase_if(_comingBack, [](const auto& coming) { return coming->isAbandoned || !coming->isAsleep(); });
}

void Device::sendComingBack(double secondsWorked) {
    // Where each frame waits for the threads' work, what a frame sends does not hang on how fast it ran either.
    if (Time::isLockstep())
        secondsWorked = 0;
    forgetGoneComingBack();
    const bool isReady =
        _bands || std::ranges::any_of(_comingBack, [](const auto& coming) { return coming->texture->isPrepared(); });
    if (isReady && secondsWorked >= BusyFrameSeconds && _framesHeldBack < MostFramesHeldBack) {
        ++_framesHeldBack;
        return prepareComingBack();
    }
    _framesHeldBack = 0;
    int64_t sent = 0;
    if (_bands) {
        // A frame with a band to send sends that alone.
        sendBand(int(BandedPixels / _bands->picture.decoded.size.width));
        return prepareComingBack();
    }
    const bool mayMakeStorage =
        secondsWorked < StorageFrameSeconds || _framesStorageHeldBack >= MostFramesStorageHeldBack;
    bool isStorageHeldBack = false;
    std::erase_if(_comingBack, [&](const std::shared_ptr<GpuTexture>& coming) {
        const int64_t pixels = int64_t(coming->texture->width()) * coming->texture->height();
        if ((sent > 0 && sent + pixels > ComingBackPixelsPerFrame) || !coming->texture->isPrepared())
            return false;
        if (pixels > BandedPixels) {
            // Its storage alone is this frame's sending.
            if (sent > 0 || _bands)
                return false;
            if (!mayMakeStorage) {
                isStorageHeldBack = true;
                return false;
            }
            if (!beginBands(coming))
                return false;
            sent = ComingBackPixelsPerFrame;
            return true;
        }
        sent += pixels;
        glActiveTexture(GL_TEXTURE0);
        // Sent ahead of its screen's first frames, it counts as drawn until they have come.
        send(*coming->texture).lastDrawn = _frame + ComingBackGrace;
        return true;
    });
    _framesStorageHeldBack = isStorageHeldBack ? _framesStorageHeldBack + 1 : 0;
    prepareComingBack();
}

bool Device::beginBands(const std::shared_ptr<GpuTexture>& coming) {
    const Texture& texture = *coming->texture;
    std::optional<PictureDecoder::Picture> picture = texture.takePrepared();
    if (!picture)
        return false;
    _bands = std::make_unique<Bands>(Bands{coming, 0, std::move(*picture), nullptr, 0});
    glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &_bands->storage);
    glBindTexture(GL_TEXTURE_2D, _bands->storage);
    const int levels = MipmapMaker::levelCount(texture.width(), texture.height(), LastMipLevel);
    coming->size = size_t(texture.width()) * size_t(texture.height()) * sizeof(Rgba8) * 4 / 3;
    *_pictureSize += coming->size;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    glTexStorage2D(GL_TEXTURE_2D, levels + 1, GL_RGBA8, texture.width(), texture.height());
    _bands->mipmaps = std::make_unique<MipmapMaker>(
        texture.width(), texture.height(), LastMipLevel,
        [](int level, int firstRow, int width, std::span<const Rgba8> rows) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, GLsizei(rows.size()) / width, GL_RGBA,
                            GL_UNSIGNED_BYTE, rows.data());
        });
    coming->cameWith = _came;
    ++_statistics.texturesSent;
    return true;
}

void Device::sendBand(int rows) {
    Bands& bands = *_bands;
    GpuTexture& coming = *bands.coming;
    if (coming.isAbandoned) {
        glDeleteTextures(1, &bands.storage);
        coming.letGo();
        _bands.reset();
        return;
    }
    const int width = bands.picture.decoded.size.width;
    const int height = bands.picture.decoded.size.height;
    const int first = bands.rowsSent;
    const int count = std::min(std::max(rows, 1), height - first);
    const Rgba8* pixels = bands.picture.decoded.memory.get() + size_t(first) * size_t(width);
    // Filled on the unit that is active, which is left as it was.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, bands.storage);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    _statistics.bytesSent += int64_t(width) * count * int64_t(sizeof(Rgba8));
    bands.mipmaps->add({pixels, size_t(width) * size_t(count)});
    bands.rowsSent += count;
    if (bands.rowsSent < height) {
        glBindTexture(GL_TEXTURE_2D, GLuint(bound));
        return;
    }
    bands.mipmaps->finish();
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    coming.id = bands.storage;
    // Sent ahead of its screen's first frames, it counts as drawn until they have come.
    coming.lastDrawn = _frame + ComingBackGrace;
    _bands.reset();
}

const Program& Device::useProgram(unsigned features) {
    const size_t known = _programs.count();
    const Program& program = _programs.use(features);
    if (_programs.count() == known)
        return program;
    ++_statistics.programsMade;
    // A lit model fades by drawing its depth first with a program of its own (GlPainter::drawMesh), which would
    // otherwise be compiled in the frame in which the fade begins, in the middle of a play.
    if ((features & Lit) && !(features & DepthOnly))
        _programsAhead.push_back(features | DepthOnly);
    return program;
}

void Device::makeProgramAhead(double secondsWorked) {
    std::erase_if(_programsAhead, [&](unsigned features) { return _programs.has(features); });
    if (_programsAhead.empty() || secondsWorked >= LightFrameSeconds)
        return;
    // Making a program puts it in use; every draw chooses its own, but the frame's state is left as it was.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    _programs.make(_programsAhead.front());
    _programsAhead.erase(_programsAhead.begin());
    ++_statistics.programsMade;
    glUseProgram(GLuint(current));
}

bool Device::isSent(const Texture& texture) const {
    const auto* known = texture.gpu().get<GpuTexture>();
    return known && !known->isAsleep();
}

Device::GpuTexture& Device::send(const Texture& texture) {
    const bool isAlpha = texture.format() == Texture::Format::Alpha;
    const bool isPlanes = texture.format() == Texture::Format::Planes;
    const GLenum format = isAlpha ? GL_RED : GL_RGBA;
    auto* known = texture.gpu().get<GpuTexture>();
    if (_bands && _bands->coming.get() == known) {
        // Drawn before its bands are all there: the rest go now.
        sendBand(texture.height());
        glBindTexture(GL_TEXTURE_2D, known->id);
    }
    const auto sendRows = [&](int firstRow, int rowCount, const uint8_t* pixels) {
        if (isPlanes)
            return sendPlanes(*known, texture, pixels);
        _statistics.bytesSent += int64_t(texture.width()) * rowCount * (isAlpha ? 1 : 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.width(), rowCount, format, GL_UNSIGNED_BYTE, pixels);
    };
    // Handed on by one reference, which a RowSink holds without allocating, as each draw of a picture asks this.
    const auto sendRowsThere = [&sendRows](int firstRow, int rowCount, const uint8_t* pixels) {
        sendRows(firstRow, rowCount, pixels);
    };
    if (known && !known->isAsleep()) {
        known->lastDrawn = _frame;
        glBindTexture(GL_TEXTURE_2D, known->id);
        texture.sendChangedRows(sendRowsThere);
        return *known;
    }

    std::shared_ptr<GpuTexture> sent;
    if (!known) {
        sent = std::make_shared<GpuTexture>(texture, _pictureSize);
        texture.gpu().set(sent);
        _resources.push_back(sent);
        known = sent.get();
    }
    glGenTextures(1, &known->id);
    ++_statistics.texturesSent;
    known->lastDrawn = _frame;
    known->cameWith = _came;
    glBindTexture(GL_TEXTURE_2D, known->id);
    if (!texture.isFromFile()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, isAlpha || isPlanes ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                     isPlanes ? GL_RED : format, GL_UNSIGNED_BYTE, nullptr);
        if (isAlpha)
            for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        texture.sendAllRows(sendRowsThere);
        return *known;
    }

    // A picture from a file has mipmaps, made here as its rows come rather than by the device once it is whole:
    // llvmpipe makes them by drawing, and compiles that drawing the first time, some 100 ms of the launch.
    const int levels = MipmapMaker::levelCount(texture.width(), texture.height(), LastMipLevel);
    // Each smaller copy is a quarter of the one above it.
    known->size = size_t(texture.width()) * size_t(texture.height()) * sizeof(Rgba8) * 4 / 3;
    *_pictureSize += known->size;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    glTexStorage2D(GL_TEXTURE_2D, levels + 1, GL_RGBA8, texture.width(), texture.height());
    MipmapMaker mipmaps(texture.width(), texture.height(), LastMipLevel,
                        [](int level, int firstRow, int width, std::span<const Rgba8> rows) {
                            glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, GLsizei(rows.size()) / width,
                                            GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
                        });
    texture.sendAllRows([&](int firstRow, int rowCount, const uint8_t* pixels) {
        sendRows(firstRow, rowCount, pixels);
        mipmaps.add({reinterpret_cast<const Rgba8*>(pixels), size_t(texture.width()) * size_t(rowCount)});
    });
    mipmaps.finish();
    return *known;
}

void Device::sendPlanes(GpuTexture& sent, const Texture& texture, const uint8_t* planes) {
    // Planes never written have no colour to send: a painter draws nothing with them, as with a clear picture.
    if (!planes)
        return;
    const glm::ivec2 size(texture.width(), texture.height());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, planes);
    _statistics.bytesSent += int64_t(size.x) * size.y;
    planes += size_t(size.x) * size_t(size.y);
    // Blue and red side by side, at half the size rounded up, on a unit of their own.
    const glm::ivec2 half = (size + 1) / 2;
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(GL_TEXTURE0 + PlanesTextureUnit);
    const bool isNew = sent.colorPlane == 0;
    if (isNew)
        glGenTextures(1, &sent.colorPlane);
    glBindTexture(GL_TEXTURE_2D, sent.colorPlane);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, half.x, half.y, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, half.x, half.y, GL_RG, GL_UNSIGNED_BYTE, planes);
    _statistics.bytesSent += int64_t(half.x) * half.y * 2;
    glActiveTexture(GLenum(unit));
}

Device::GpuMesh& Device::send(const Mesh& mesh) {
    if (auto* known = mesh.gpu().get<GpuMesh>())
        return *known;

    auto sent = std::make_shared<GpuMesh>();
    sent->fill<MeshVertex>(mesh.geometry().vertices, mesh.geometry().indices, GL_STATIC_DRAW);
    setCommonAttributes<MeshVertex>();
    ++_statistics.meshesSent;
    mesh.gpu().set(sent);
    _resources.push_back(sent);
    return *sent;
}

int Device::smallerCopiesOf(const Texture& texture) {
    return MipmapMaker::levelCount(texture.width(), texture.height(), LastMipLevel);
}

void Device::bindTexture(GLuint unit, const Texture& texture, bool repeats, Reading reading, int copy) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const GpuTexture& sent = send(texture);
    // Where each pixel's centre falls on a texel's, the nearest texel is what blending four of them gives.
    GLuint sampler = reading == Reading::TexelForPixel
                         ? _nearestSamplers[repeats]
                         : _samplers[texture.isFromFile() && reading == Reading::AsItIs][repeats];
    if (reading == Reading::OneCopy && texture.isFromFile() && copy >= 1 && copy <= LastMipLevel)
        sampler = _copySamplers[copy - 1][repeats];
    glBindSampler(unit, sampler);
    // A movie's colour is read beside its brightness, in the same way.
    if (texture.format() != Texture::Format::Planes)
        return;
    glActiveTexture(GL_TEXTURE0 + PlanesTextureUnit);
    glBindTexture(GL_TEXTURE_2D, sent.colorPlane);
    glBindSampler(PlanesTextureUnit, sampler);
    glActiveTexture(GL_TEXTURE0 + unit);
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

void Device::drawShadows(std::span<const ShadowVertex> vertices, std::span<const uint32_t> indices,
                         std::span<const ShadowCaster> casters) {
    // The whole table is bound, as the shader declares it, though only the casters given are read; the storage is
    // taken afresh, so that no earlier draw still reading the last table holds this one up.
    glBindBuffer(GL_UNIFORM_BUFFER, _casterBuffer);
    glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(ShadowCastersPerDraw * sizeof(ShadowCaster)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(casters.size_bytes()), casters.data());
    glBindBufferBase(GL_UNIFORM_BUFFER, ShadowCasterBinding, _casterBuffer);
    _shadowBuffers->fill(vertices, indices, GL_STREAM_DRAW);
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

#include "engine/render/graphics.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/coverage.h"
#include "engine/render/drawable.h"
#include "engine/render/enabled_list.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_key.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

gl::Device& device();

/// Whether a texture may hold its colours in the order of the screen's, blue first: llvmpipe copies such a picture
/// onto the screen row by row as it is, where it draws the copy of one in another order.
bool hasScreenOrder() {
    static const bool has = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint index = 0; index < count; ++index) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index)));
            if (name && std::strcmp(name, "GL_EXT_texture_format_BGRA8888") == 0)
                return true;
        }
        return false;
    }();
    return has;
}

/// What a camera that keeps its picture drew below the layer that it keeps (Camera::keepsPictureBelow).
struct KeptPicture {
    /// A picture of the screen's size, copied into from the screen and back as it is.
    struct Picture {
        Picture(int width, int height) : width(width), height(height) {
            constexpr GLenum ScreenOrder = 0x80E1;  // GL_BGRA_EXT
            const bool inScreenOrder = hasScreenOrder();
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, inScreenOrder ? ScreenOrder : GL_RGBA8, width, height, 0,
                         inScreenOrder ? ScreenOrder : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glBindTexture(GL_TEXTURE_2D, 0);
            glGenFramebuffers(1, &framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        }
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;
        ~Picture() {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteTextures(1, &texture);
        }

        size_t bytes() const { return size_t(width) * size_t(height) * sizeof(Rgba8); }

        int width;
        int height;
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };

    Ref<Camera> camera;
    std::unique_ptr<Picture> picture;  ///< Once something has come to rest.
    PictureKey::Bytes key;             ///< Of what the picture shows; empty while it shows nothing to be kept.
    PictureKey::Bytes lastKey;         ///< Of what the last frame drew, to tell when it has come to rest.
    PictureKey::Bytes spare;           ///< Storage for the next key.
    Ref<Drawable> cover;               ///< What hid the whole screen in the picture.
};

struct GraphicsState {
    std::unique_ptr<gl::Device> device;
    GLuint screen = 0;  ///< The window's framebuffer, or a capture's.
    int screenSamples = 0;
    std::optional<KeptPicture> kept;
    int keptPicturesShown = 0;  ///< In this frame.
    /// What hid the whole screen in the last frame; asked first in the next.
    Ref<Drawable> cover;
    bool isCountingPixels = false;
    Graphics::Statistics pixels;  ///< Of this frame: only its pixels are counted here.
    std::vector<Graphics::DrawnArea> areas;
    /// The game thread's time on the cores as the frame's work began, if Graphics::beginWork said so.
    std::optional<double> workBegan;
};

gl::Device& device() {
    auto& device = global<GraphicsState>().device;
    if (!device)
        device = std::make_unique<gl::Device>();
    return *device;
}

void bindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, global<GraphicsState>().screen);
}

struct SeenDrawable {
    SortKey key;
    size_t enabledOrder;  ///< Among equal keys, the one enabled first is drawn first.
    Drawable* drawable;
};

Snapshot<SeenDrawable> drawOrder(const Camera& camera) {
    Snapshot<SeenDrawable> seen;
    for (Drawable* drawable : EnabledList<Drawable>::all())
        if (drawable->isSeenBy(camera))
            seen.push_back({drawable->sortKey(camera), seen.size(), drawable});
    std::ranges::sort(seen, {}, [](const SeenDrawable& entry) {
        const SortKey& key = entry.key;
        return std::tuple(key.layer, key.order, key.queue, -key.distance, entry.enabledOrder);
    });
    return seen;
}

bool drawsToScreen(const Camera& camera) {
    return !camera.targetTexture && camera.pixelRect() == Rect::fromMinMax({0, 0}, Screen::size());
}

/// Whether a camera clears its colour and depth before it draws.
bool fills(const Camera& camera) {
    return camera.renderType == CameraRenderType::Base &&
           (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox);
}

/// Whether a camera clears the whole screen before it draws.
bool clearsScreen(const Camera& camera) {
    return drawsToScreen(camera) && fills(camera);
}

/// The time that the calling thread has spent on the cores, in seconds.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// Starts the count of the frame's work.
void beginFrame() {
    const std::optional<double> began = std::exchange(global<GraphicsState>().workBegan, std::nullopt);
    device().beginFrame(began ? threadSeconds() - *began : 0);
    global<GraphicsState>().pixels = {};
    global<GraphicsState>().areas.clear();
    global<GraphicsState>().keptPicturesShown = 0;
}

void clearScreen() {
    bindScreen();
    gl::GlPainter(device(), Screen::size()).clear(Color{0, 0, 0, 1});
}

/// Passes on what a drawable draws, to nothing when `target` is null, and sees whether it hides the whole screen.
/// `isDepthClear`: nothing has written the camera's depth before the drawable, so a test of it passes everywhere.
class CoverWatch final : public Painter {
public:
    CoverWatch(Painter* target, const Camera& camera, bool isDepthClear)
        : _target(target), _camera(camera), _isDepthClear(isDepthClear) {}

    bool covers() const { return _covers; }

    const Camera& camera() const override { return _camera; }
    void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) override {
        for (size_t first = 0; !_covers && first + 4 <= corners.size(); first += 4)
            _covers = hidesScreen(state, corners.subspan(first, 4));
        if (_target)
            _target->drawQuads(state, corners);
    }
    void drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                       std::span<const uint16_t> indices) override {
        if (_target)
            _target->drawTriangles(state, vertices, indices);
    }
    void drawMesh(const MeshDraw& draw) override {
        _isDepthClear = false;
        if (_target)
            _target->drawMesh(draw);
    }

private:
    /// Whether the quad leaves nothing of what was drawn before it to be seen: drawn without reading what is under it
    /// (or blending a picture with no transparency in full colour), square to a camera that looks straight at it,
    /// over every pixel of the screen, and cut by nothing.
    bool hidesScreen(const BatchState& state, std::span<const BatchVertex> quad) const {
        if (state.material || state.isDistanceField || (state.testsDepth && !_isDepthClear) || !_camera.orthographic ||
            !drawsToScreen(_camera))
            return false;
        const bool isOpaqueColour =
            std::ranges::all_of(quad, [](const BatchVertex& vertex) { return vertex.color.a == UINT8_MAX; });
        const bool isOpaque = state.blend == BlendMode::Opaque || (state.blend == BlendMode::Alpha && isOpaqueColour &&
                                                                   (!state.texture || state.texture->isOpaque()));
        // A movie's planes that hold no picture yet are not drawn at all.
        const bool isUnwritten =
            state.texture && state.texture->format() == Texture::Format::Planes && !state.texture->hasPixels();
        const Rect screen = Rect::fromMinMax({0, 0}, Screen::size());
        if (!isOpaque || isUnwritten || (state.clip && !encloses(*state.clip, screen)))
            return false;

        std::array<Vec2, 4> points;
        for (size_t index = 0; index < points.size(); ++index)
            points[index] = Vec2(_camera.worldToScreenPoint(quad[index].position));
        // Each side runs along x or along y.
        constexpr float Slack = 0.01f;
        for (size_t index = 0; index < points.size(); ++index) {
            const Vec2 side = glm::abs(points[(index + 1) % points.size()] - points[index]);
            if (side.x > Slack && side.y > Slack)
                return false;
        }
        Vec2 low = points[0];
        Vec2 high = points[0];
        for (const Vec2& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // A hundredth of a pixel short of the edge still covers every sample of the pixels there.
        return encloses(Rect::fromMinMax(low - Slack, high + Slack), screen);
    }

    static bool encloses(const Rect& outer, const Rect& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.max().x >= inner.max().x &&
               outer.max().y >= inner.max().y;
    }

    Painter* _target;
    const Camera& _camera;
    bool _isDepthClear;
    bool _covers = false;
};

/// What a drawable draws while a cover hides it: its colours go nowhere, but the screen under a curtain is seen as soon
/// as the curtain lifts, so the pictures that it draws with are made ready meanwhile: those from files that are not in
/// the graphics memory are decoded on the decoder's threads and sent between frames, and those that are count as drawn.
/// With `meshes`, meshes are passed on to it: under a cover on the same camera, their colours are hidden but what they
/// leave in the depth buffer may still hide some of what is drawn after the cover.
class BehindCover final : public Painter {
public:
    BehindCover(gl::Device& device, const Camera& camera, Painter* meshes = nullptr)
        : _device(device), _camera(camera), _meshes(meshes) {}

    /// Whether a mesh came, which may have written the depth.
    bool hadMesh() const { return _hadMesh; }

    const Camera& camera() const override { return _camera; }
    void drawQuads(const BatchState& state, std::span<const BatchVertex>) override { keep(state); }
    void drawTriangles(const BatchState& state, std::span<const BatchVertex>, std::span<const uint16_t>) override {
        keep(state);
    }
    void drawMesh(const MeshDraw& draw) override {
        _hadMesh = true;
        if (_meshes)
            return _meshes->drawMesh(draw);
        keepTexturesAhead(_device, draw);
    }

private:
    void keep(const BatchState& state) {
        const Texture* texture = state.texture;
        const Ref<Texture> own = !texture && state.material ? state.material->mainTexture() : nullptr;
        if (const Texture* seen = texture ? texture : own.get())
            _device.keepAhead(*seen);
    }

    gl::Device& _device;
    const Camera& _camera;
    Painter* _meshes;
    bool _hadMesh = false;
};

/// Whether the drawable that hid the screen in the last frame still does, drawn by the camera at `last`. Everything
/// drawn before it goes through its drawing to nowhere first: texts ask for their glyphs in the order of a whole
/// frame, so the glyph pages are laid out as if all had been drawn, and pictures are made ready as BehindCover says.
bool stillCovers(const Drawable& cover, const Snapshot<Camera*>& cameras, size_t last) {
    for (size_t index = 0; index <= last; ++index) {
        BehindCover nowhere(device(), *cameras[index]);
        for (const SeenDrawable& seen : drawOrder(*cameras[index])) {
            if (seen.drawable == &cover && index == last) {
                CoverWatch probe(nullptr, *cameras[index], !nowhere.hadMesh());
                seen.drawable->draw(probe);
                return probe.covers();
            }
            seen.drawable->draw(nowhere);
        }
    }
    return false;
}

/// How a material blends, as a painter reads its factors.
BlendMode blendOf(const Material& material) {
    if (BlendFactor(material.getInt(Property::SrcBlend)) == BlendFactor::DstColor)
        return BlendMode::Multiply;
    const auto destination = BlendFactor(material.getInt(Property::DstBlend));
    if (destination == BlendFactor::Zero)
        return BlendMode::Opaque;
    return destination == BlendFactor::One ? BlendMode::Additive : BlendMode::Alpha;
}

/// Passes on what a drawable draws to `target`, and counts the pixels that it covers and blends, for measuring. A
/// picture with no transparency drawn in full colour counts as unblended, as the painter draws it so.
class PixelCount final : public Painter {
public:
    PixelCount(Painter& target, const Camera& camera, const Drawable& drawable, int cameraIndex)
        : _target(target),
          _camera(camera),
          _object(drawable.object().getObjectName()),
          _cameraIndex(cameraIndex),
          _viewProjection(camera.projection() * camera.worldToView()),
          _view(camera.pixelRect()) {}

    const Camera& camera() const override { return _camera; }
    void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) override {
        Counted counted(*this, state);
        for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
            counted.add(corners[first].position, corners[first + 1].position, corners[first + 2].position);
            counted.add(corners[first].position, corners[first + 2].position, corners[first + 3].position);
        }
        counted.end(corners);
        _target.drawQuads(state, corners);
    }
    void drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                       std::span<const uint16_t> indices) override {
        Counted counted(*this, state);
        for (size_t first = 0; first + 3 <= (indices.empty() ? vertices.size() : indices.size()); first += 3) {
            const auto corner = [&](size_t at) { return vertices[indices.empty() ? at : indices[at]].position; };
            counted.add(corner(first), corner(first + 1), corner(first + 2));
        }
        counted.end(vertices);
        _target.drawTriangles(state, vertices, indices);
    }
    void drawMesh(const MeshDraw& draw) override {
        Graphics::DrawnArea area = begin(blendOf(*draw.material), draw.material->mainTexture().get());
        area.isMesh = true;
        const Mesh::Geometry& geometry = draw.mesh->geometry();
        const Mesh::Part& part = geometry.parts[draw.part];
        const auto cull = CullMode(draw.material->getInt(Property::Cull));
        const bool isMirrored = glm::determinant(glm::mat3(draw.localToWorld)) < 0;
        const Mat4 toClip = _viewProjection * (draw.pose.empty() ? draw.localToWorld : Mat4(1));
        for (size_t first = part.firstIndex; first + 3 <= part.firstIndex + part.indexCount; first += 3) {
            std::array<Vec3, 3> corners;
            for (size_t corner = 0; corner < 3; ++corner) {
                const uint32_t index = geometry.indices[first + corner];
                corners[corner] = draw.pose.empty() ? geometry.vertices[index].position : draw.pose[index].position;
            }
            const std::optional<std::array<Vec2, 3>> pixels = toPixels(toClip, corners);
            if (!pixels)
                continue;
            const bool isFront = (windingArea(*pixels) > 0) != isMirrored;
            if (cull == CullMode::Off || isFront == (cull == CullMode::Back))
                cover(area, *pixels, _view);
        }
        end(std::move(area));
        _target.drawMesh(draw);
    }

private:
    /// The pixels of one call of batched geometry.
    class Counted {
    public:
        Counted(PixelCount& count, const BatchState& state)
            : _count(count),
              _state(state),
              _area(count.begin(state.material ? blendOf(*state.material) : state.blend, texture(state))),
              _within(state.clip ? Rect::fromMinMax(glm::max(count._view.min(), state.clip->min()),
                                                    glm::min(count._view.max(), state.clip->max()))
                                 : count._view) {}

        void add(const Vec3& one, const Vec3& two, const Vec3& three) {
            if (const std::optional<std::array<Vec2, 3>> pixels =
                    _count.toPixels(_count._viewProjection, {one, two, three}))
                cover(_area, *pixels, _within);
        }
        void end(std::span<const BatchVertex> vertices) {
            const Texture* picture = texture(_state);
            if (_area.blend == BlendMode::Alpha && !_state.material && picture && picture->isOpaque() &&
                !_state.isDistanceField &&
                std::ranges::all_of(vertices, [](const BatchVertex& vertex) { return vertex.color.a == UINT8_MAX; }))
                _area.blend = BlendMode::Opaque;
            _count.end(std::move(_area));
        }

    private:
        static const Texture* texture(const BatchState& state) {
            return state.texture ? state.texture : state.material ? state.material->mainTexture().get() : nullptr;
        }

        PixelCount& _count;
        const BatchState& _state;
        Graphics::DrawnArea _area;
        Rect _within;
    };

    Graphics::DrawnArea begin(BlendMode blend, const Texture* texture) const {
        Graphics::DrawnArea area{_object, _cameraIndex};
        area.blend = blend;
        area.textureWidth = texture ? texture->width() : 0;
        area.textureHeight = texture ? texture->height() : 0;
        return area;
    }

    static void cover(Graphics::DrawnArea& area, const std::array<Vec2, 3>& pixels, const Rect& within) {
        const float covered = coveredPixels(pixels, within);
        if (covered <= 0)
            return;
        const bool isFirst = area.pixels == 0;
        area.pixels += covered;
        Vec2 low = isFirst ? Vec2(INFINITY) : area.bounds.min();
        Vec2 high = isFirst ? Vec2(-INFINITY) : area.bounds.max();
        for (const Vec2& corner : pixels) {
            low = glm::min(low, glm::clamp(corner, within.min(), within.max()));
            high = glm::max(high, glm::clamp(corner, within.min(), within.max()));
        }
        area.bounds = Rect::fromMinMax(low, high);
    }

    /// Where a triangle falls in the view, in pixels; nothing if a corner lies behind the eye.
    std::optional<std::array<Vec2, 3>> toPixels(const Mat4& toClip, const std::array<Vec3, 3>& corners) const {
        std::array<Vec2, 3> pixels;
        for (size_t index = 0; index < corners.size(); ++index) {
            const Vec4 clip = toClip * Vec4(corners[index], 1);
            if (clip.w <= 0)
                return std::nullopt;
            pixels[index] = _view.min() + (Vec2(clip) / clip.w + 1.f) * 0.5f * _view.size();
        }
        return pixels;
    }

    void end(Graphics::DrawnArea area) const {
        if (area.pixels <= 0)
            return;
        GraphicsState& state = global<GraphicsState>();
        state.pixels.pixelsFilled += area.pixels;
        if (area.blend != BlendMode::Opaque)
            state.pixels.pixelsBlended += area.pixels;
        state.areas.push_back(std::move(area));
    }

    Painter& _target;
    const Camera& _camera;
    std::string _object;
    int _cameraIndex;
    Mat4 _viewProjection;
    Rect _view;
};

/// Draws one of a camera's drawables, counted when the frame counts pixels; returns whether it hid the whole screen.
/// One that a cover hides has only its meshes drawn. With a key, what it draws is written in the key on its way.
bool drawSeen(gl::GlPainter& painter, const Camera& camera, int cameraIndex, Drawable& drawable, bool isHidden,
              PictureKey* key = nullptr) {
    std::optional<PixelCount> count;
    if (global<GraphicsState>().isCountingPixels)
        count.emplace(painter, camera, drawable, cameraIndex);
    Painter* target = count ? static_cast<Painter*>(&*count) : &painter;
    if (isHidden) {
        BehindCover meshes(device(), camera, target);
        drawable.draw(meshes);
        return false;
    }
    CoverWatch watch(target, camera, painter.isDepthUntouched());
    if (key) {
        key->passTo(&watch);
        drawable.draw(*key);
    } else {
        drawable.draw(watch);
    }
    return watch.covers();
}

/// How many of the first drawables of a camera's order are below the layer that it keeps a picture of; none when it
/// keeps none, or cannot now: its picture must cover the screen and owe nothing to what was drawn before it, no cover
/// may hide part of it, and the screen must have one sample a pixel.
size_t keptCount(const Camera& camera, const Snapshot<SeenDrawable>& order, const Drawable* hiddenBy) {
    if (!camera.keepsPictureBelow || hiddenBy || !clearsScreen(camera))
        return 0;
    // A screen of several samples a pixel, as a capture's, cannot be copied into: its picture is drawn whole. Asked of
    // the screen bound, for a window's may have them too.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    if (samples > 1)
        return 0;
    GraphicsState& state = global<GraphicsState>();
    if (state.kept && state.kept->camera.get() != &camera && state.kept->camera &&
        state.kept->camera->isActiveAndEnabled() && state.kept->camera->keepsPictureBelow)
        return 0;  // Another camera keeps the one picture.
    size_t count = 0;
    while (count < order.size() && order[count].key.layer < *camera.keepsPictureBelow)
        ++count;
    return count;
}

bool readsDepth(const Snapshot<SeenDrawable>& order, size_t first, const Camera& camera) {
    for (size_t index = first; index < order.size(); ++index) {
        DepthReading probe(camera);
        order[index].drawable->draw(probe);
        if (probe.isRead())
            return true;
    }
    return false;
}

/// Copies the screen, as a camera has drawn it so far, into the kept picture.
void keepScreen(KeptPicture& kept) {
    const GraphicsState& state = global<GraphicsState>();
    const int width = Screen::width();
    const int height = Screen::height();
    if (!kept.picture || kept.picture->width != width || kept.picture->height != height) {
        kept.picture.reset();
        kept.picture = std::make_unique<KeptPicture::Picture>(width, height);
    }
    // Turned over, the picture holds the screen's top row first, as the screen's storage does.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state.screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept.picture->framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bindScreen();
}

/// Puts the kept picture on the screen, as the camera would have drawn it. It comes first in its frame, so the copy
/// waits for nothing; turned back over, in the screen's order of colours, llvmpipe copies it row by row as it is.
void showKept(KeptPicture& kept, int cameraIndex) {
    GraphicsState& state = global<GraphicsState>();
    const int width = kept.picture->width;
    const int height = kept.picture->height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.picture->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.screen);
    glBlitFramebuffer(0, height, width, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bindScreen();
    ++state.keptPicturesShown;
    if (state.isCountingPixels) {
        const double pixels = double(kept.picture->width) * kept.picture->height;
        state.pixels.pixelsFilled += pixels;
        state.areas.push_back({"(kept picture)", cameraIndex, false, BlendMode::Opaque, 0, 0,
                               Rect{0, 0, float(kept.picture->width), float(kept.picture->height)}, pixels});
    }
}

/// Makes the storage of the kept picture as soon as a camera asks to keep one, which may be while a curtain still hides
/// the screen: made later, it would be sent to the graphics memory in the frame that the picture is first taken, one
/// of the first frames through the lifting curtain.
void prepareKeptPicture(const Snapshot<Camera*>& cameras) {
    GraphicsState& state = global<GraphicsState>();
    if (state.kept && state.kept->camera && state.kept->camera->isActiveAndEnabled() &&
        state.kept->camera->keepsPictureBelow) {
        if (!state.kept->picture)
            state.kept->picture = std::make_unique<KeptPicture::Picture>(Screen::width(), Screen::height());
        return;
    }
    const auto asking = std::ranges::find_if(
        cameras, [](const Camera* camera) { return camera->keepsPictureBelow && clearsScreen(*camera); });
    if (asking == cameras.end())
        return;
    state.kept.reset();
    state.kept.emplace().camera = Ref<Camera>(*asking);
    state.kept->picture = std::make_unique<KeptPicture::Picture>(Screen::width(), Screen::height());
}

/// Draws a camera that keeps a picture of its first `count` drawables. The picture stands in for them while they hand
/// the painter the same as when it was taken (PictureKey) and nothing drawn over it reads the depth, which it does not
/// keep. It is taken once they have drawn the same two frames in a row, so that while they move nothing is copied.
Drawable* drawKeeping(const Camera& camera, int cameraIndex, const Snapshot<SeenDrawable>& order, size_t count) {
    GraphicsState& state = global<GraphicsState>();
    if (!state.kept || state.kept->camera.get() != &camera) {
        state.kept.reset();
        state.kept.emplace().camera = Ref<Camera>(const_cast<Camera*>(&camera));
    }
    KeptPicture& kept = *state.kept;
    PictureKey key(device(), camera, state.screenSamples, std::move(kept.spare));
    bool isKeyWritten = false;
    Drawable* cover = nullptr;
    const auto drawRest = [&] {
        gl::GlPainter painter(device(), camera);
        for (size_t index = count; index < order.size(); ++index)
            if (drawSeen(painter, camera, cameraIndex, *order[index].drawable, false))
                cover = order[index].drawable;
        return cover;
    };
    if (kept.picture && !kept.key.empty()) {
        for (size_t index = 0; index < count; ++index)
            order[index].drawable->draw(key);
        isKeyWritten = true;
        if (key.matches(kept.key) && !readsDepth(order, count, camera)) {
            kept.spare = key.take();
            showKept(kept, cameraIndex);
            cover = kept.cover.get();
            return drawRest();
        }
        kept.key.clear();
    }
    {
        gl::GlPainter painter(device(), camera);
        painter.clear(camera.backgroundColor);
        for (size_t index = 0; index < count; ++index)
            if (drawSeen(painter, camera, cameraIndex, *order[index].drawable, false, isKeyWritten ? nullptr : &key))
                cover = order[index].drawable;
    }
    PictureKey::Bytes drawn = key.take();
    if (!drawn.empty() && drawn == kept.lastKey) {
        keepScreen(kept);
        kept.key = drawn;
        kept.cover = Ref<Drawable>(cover);
    }
    kept.spare = std::exchange(kept.lastKey, std::move(drawn));
    return drawRest();
}

/// Draws a camera, and returns the last of its drawables that hid the whole screen. Of what it draws before `hiddenBy`,
/// which hid the screen in the last frame and still does, only meshes are drawn: no picture of the rest is needed.
Drawable* drawCamera(const Camera& camera, int cameraIndex, const Drawable* hiddenBy = nullptr) {
    const bool isFilled = fills(camera);
    const Snapshot<SeenDrawable> order = drawOrder(camera);
    if (order.empty() && !isFilled)
        return nullptr;

    if (camera.targetTexture)
        glBindFramebuffer(GL_FRAMEBUFFER, device().framebufferOf(*camera.targetTexture));
    else
        bindScreen();
    if (const size_t kept = keptCount(camera, order, hiddenBy); kept > 0)
        return drawKeeping(camera, cameraIndex, order, kept);
    gl::GlPainter painter(device(), camera);
    // Under a picture that hides the whole screen, as a play's sea does, the colour cleared would never be seen.
    painter.clear(isFilled && !hiddenBy ? std::optional(camera.backgroundColor) : std::nullopt);
    Drawable* cover = nullptr;
    bool isHidden = hiddenBy != nullptr;
    for (const SeenDrawable& seen : order) {
        isHidden = isHidden && seen.drawable != hiddenBy;
        if (drawSeen(painter, camera, cameraIndex, *seen.drawable, isHidden))
            cover = seen.drawable;
    }
    return cover;
}

Bitmap readBoundFramebuffer(int width, int height) {
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace

void Graphics::clearFrame() {
    beginFrame();
    clearScreen();
}

void Graphics::drawFrame() {
    beginFrame();
    const Snapshot<Camera*> cameras = Camera::all();
    prepareKeptPicture(cameras);
    // Llvmpipe pays for every pixel of every layer: what lies under a picture over the whole screen is not drawn. A
    // drawable that did that in the last frame is asked first; the last camera that sees it draws it.
    // Nor is what the same camera draws under it: a screen that comes behind a curtain then needs none of its
    // pictures until the curtain lifts.
    Ref<Drawable>& cover = global<GraphicsState>().cover;
    size_t firstSeen = 0;
    const Drawable* hiddenBy = nullptr;
    if (cover && cover->isActiveAndEnabled()) {
        for (size_t index = cameras.size(); index-- > 0;) {
            if (drawsToScreen(*cameras[index]) && cover->isSeenBy(*cameras[index])) {
                if (stillCovers(*cover, cameras, index)) {
                    firstSeen = index;
                    hiddenBy = cover.get();
                }
                break;
            }
        }
    }
    // A hidden camera has been through its drawing already.
    const auto isDrawn = [&](size_t index) { return index >= firstSeen || !drawsToScreen(*cameras[index]); };
    // The first camera drawn on the screen clears all of it, as a backdrop's does: clearing it before would be a layer
    // of the screen for nothing.
    bool isCleared = false;
    for (size_t index = 0; index < cameras.size(); ++index) {
        if (isDrawn(index) && !cameras[index]->targetTexture) {
            isCleared = clearsScreen(*cameras[index]);
            break;
        }
    }
    // Nor does the screen need clearing under a picture that hides all of it; each camera clears the depth itself
    // before the first draw that reads it.
    if (!isCleared && !hiddenBy)
        clearScreen();
    Drawable* lastCover = nullptr;
    for (size_t index = 0; index < cameras.size(); ++index) {
        const Camera& camera = *cameras[index];
        if (!isDrawn(index))
            continue;
        if (Drawable* seen = drawCamera(camera, int(index), index == firstSeen ? hiddenBy : nullptr);
            seen && drawsToScreen(camera))
            lastCover = seen;
    }
    cover = lastCover;
    bindScreen();
    // The picture goes with its camera's wish to keep it: when the screen that asked for it has gone, say.
    GraphicsState& state = global<GraphicsState>();
    if (state.kept && !std::ranges::any_of(cameras, [&](const Camera* camera) {
            return camera == state.kept->camera.get() && camera->keepsPictureBelow;
        }))
        state.kept.reset();
}

void Graphics::finish() {
    glFinish();
}

void Graphics::drawOverlay(const Texture& texture, const Rect& pixels, const Color& tint) {
    const Vec2 low = pixels.min();
    const Vec2 high = pixels.max();
    const Rgba8 color = toRgba8(tint);
    const BatchVertex corners[] = {{{low.x, low.y, 0}, {0, 1}, color},
                                   {{high.x, low.y, 0}, {1, 1}, color},
                                   {{high.x, high.y, 0}, {1, 0}, color},
                                   {{low.x, high.y, 0}, {0, 0}, color}};
    BatchState state;
    state.texture = &texture;
    bindScreen();
    gl::GlPainter(device(), Screen::size()).drawQuads(state, corners);
}

Bitmap Graphics::capture(const std::function<void()>& draw, int samples) {
    const int width = Screen::width();
    const int height = Screen::height();
    const gl::Framebuffer resolved(width, height, 1);
    const gl::Framebuffer smooth(width, height, samples);
    global<GraphicsState>().screen = smooth.id();
    global<GraphicsState>().screenSamples = samples;
    draw();
    global<GraphicsState>().screen = 0;
    global<GraphicsState>().screenSamples = 0;

    glBindFramebuffer(GL_READ_FRAMEBUFFER, smooth.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.id());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.id());
    Bitmap picture = readBoundFramebuffer(width, height);
    bindScreen();
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + width, &picture.at(0, height - 1 - y));
    for (Rgba8& pixel : picture.pixels)
        pixel.a = UINT8_MAX;
    return picture;
}

Bitmap Graphics::readTarget(const Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, device().framebufferOf(target));
    Bitmap picture = readBoundFramebuffer(target.width(), target.height());
    bindScreen();
    for (Rgba8& pixel : picture.pixels)
        if (pixel.a != 0)
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = uint8_t(std::min(*channel * UINT8_MAX / pixel.a, UINT8_MAX));
    return picture;
}

Graphics::Statistics Graphics::statistics() {
    const GraphicsState& state = global<GraphicsState>();
    Statistics statistics = state.device ? state.device->statistics() : Statistics{};
    statistics.pixelsFilled = state.pixels.pixelsFilled;
    statistics.pixelsBlended = state.pixels.pixelsBlended;
    statistics.keptPicturesShown = state.keptPicturesShown;
    return statistics;
}

void Graphics::countPixels(bool isCounting) {
    global<GraphicsState>().isCountingPixels = isCounting;
}

const std::vector<Graphics::DrawnArea>& Graphics::drawnAreas() {
    return global<GraphicsState>().areas;
}

void Graphics::beginWork() {
    global<GraphicsState>().workBegan = threadSeconds();
}

void Graphics::releaseUnseenPictures() {
    if (const auto& device = global<GraphicsState>().device)
        device->releaseUnseenPictures();
}

void Graphics::prepareScreen(const void* screen) {
    if (const auto& device = global<GraphicsState>().device)
        device->prepareScreen(screen);
}

void Graphics::sendAhead(const SceneObject& tree) {
    const auto& device = global<GraphicsState>().device;
    if (!device)
        return;
    for (const Ref<Renderer>& renderer : tree.getComponentsInChildren<Renderer>(true)) {
        // As a painter finds them: a renderer's own block before its materials.
        for (const PropertyId id : {Property::MainTex, Property::EmissionMap}) {
            if (const Ref<Texture> own = renderer->propertyBlock.getTexture(id))
                device->sendAhead(*own);
            for (const Ref<Material>& material : renderer->sharedMaterials)
                if (const Ref<Texture> texture = material ? material->getTexture(id) : nullptr)
                    device->sendAhead(*texture);
        }
    }
}

void Graphics::sendAhead(const Texture& texture) {
    if (const auto& device = global<GraphicsState>().device)
        device->sendAhead(texture);
}

bool Graphics::isSendingAhead() {
    const auto& device = global<GraphicsState>().device;
    return device && device->isSendingAhead();
}

int64_t Graphics::framesBegun() {
    const auto& device = global<GraphicsState>().device;
    return device ? device->framesBegun() : 0;
}

bool Graphics::isSent(const Texture& texture) {
    const auto& device = global<GraphicsState>().device;
    return device && device->isSent(texture);
}

size_t Graphics::pictureMemory() {
    const auto& device = global<GraphicsState>().device;
    return device ? device->pictureMemory() : 0;
}

size_t Graphics::keptPictureMemory() {
    const std::optional<KeptPicture>& kept = global<GraphicsState>().kept;
    return kept && kept->picture ? kept->picture->bytes() : 0;
}

void Graphics::shutDown() {
    global<GraphicsState>().kept.reset();
    global<GraphicsState>().device.reset();
}

}  // namespace tide

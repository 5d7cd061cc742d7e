#include "engine/render/graphics.h"

#include <algorithm>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/enabled_list.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/texture.h"

namespace tide {
namespace {

constexpr int CaptureSamples = 4;

struct GraphicsState {
    std::unique_ptr<gl::Device> device;
    GLuint screen = 0;  ///< The window's framebuffer, or a capture's.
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

void drawCamera(const Camera& camera) {
    const bool fills =
        camera.renderType == CameraRenderType::Base &&
        (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox);
    const Snapshot<SeenDrawable> order = drawOrder(camera);
    if (order.empty() && !fills)
        return;

    if (camera.targetTexture)
        glBindFramebuffer(GL_FRAMEBUFFER, device().framebufferOf(*camera.targetTexture));
    else
        bindScreen();
    gl::GlPainter painter(device(), camera);
    painter.clear(fills ? std::optional(camera.backgroundColor) : std::nullopt);
    for (const SeenDrawable& seen : order)
        seen.drawable->draw(painter);
}

Bitmap readBoundFramebuffer(int width, int height) {
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace

void Graphics::clearFrame() {
    device().beginFrame();
    bindScreen();
    gl::GlPainter(device(), Screen::size()).clear(Color{0, 0, 0, 1});
}

void Graphics::drawFrame() {
    clearFrame();
    for (const Camera* camera : Camera::all())
        drawCamera(*camera);
    bindScreen();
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

Bitmap Graphics::capture(const std::function<void()>& draw) {
    const int width = Screen::width();
    const int height = Screen::height();
    const gl::Framebuffer resolved(width, height, 1);
    const gl::Framebuffer smooth(width, height, CaptureSamples);
    global<GraphicsState>().screen = smooth.id();
    draw();
    global<GraphicsState>().screen = 0;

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
    const auto& device = global<GraphicsState>().device;
    return device ? device->statistics() : Statistics{};
}

void Graphics::releaseUnseenPictures() {
    if (const auto& device = global<GraphicsState>().device)
        device->releaseUnseenPictures();
}

void Graphics::prepareScreen(const void* screen) {
    if (const auto& device = global<GraphicsState>().device)
        device->prepareScreen(screen);
}

bool Graphics::isSent(const Texture& texture) {
    const auto& device = global<GraphicsState>().device;
    return device && device->isSent(texture);
}

void Graphics::shutDown() {
    global<GraphicsState>().device.reset();
}

}  // namespace tide

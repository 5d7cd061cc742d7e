#include "engine/render/gl/gl_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tide::gl {
namespace {

constexpr Vec4 NoUvTransform{1, 1, 0, 0};
constexpr Rgba8 White{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};

/// x, y, width and height in whole pixels, counted from the other edge when `flipHeight` is not 0.
glm::ivec4 toPixels(const Rect& rect, int flipHeight) {
    const glm::ivec2 low = glm::round(rect.min());
    const glm::ivec2 high = glm::max(low, glm::ivec2(glm::round(rect.max())));
    return {low.x, flipHeight ? flipHeight - high.y : low.y, high - low};
}

/// Texels per pixel below which a picture is read from its largest copy alone: with the shader's lean to the larger
/// copy, the next is first read at two, and the margin is for how a device rounds.
constexpr float LargestCopyShrinking = 1.9f;
/// How far, in texels, a draw may be from one texel a pixel at the pixels' centres and be read as at them. A quad far
/// from its camera comes a few thousandths of a pixel off whole pixels in floats (the play's sea, 0.0023); blending in
/// at most 1/200 of a neighbour moves a colour by a level or so, which the nearest texel then differs by.
constexpr float TexelForPixelMargin = 5e-3f;
/// How many batches back new geometry may join one of its state, past those that do not touch it.
constexpr size_t BatchesLookedBack = 16;

/// How a movie's planes of colour are read from its picture's texture coordinates: each covers two by two pixels.
Vec4 planesScale(const Texture& texture) {
    const Vec2 size(texture.width(), texture.height());
    return {size / (glm::floor((size + 1.f) / 2.f) * 2.f), 0, 0};
}

/// Planes not yet written hold no picture: drawn, they would leave what is under them as it is, as a clear one does.
/// Their writer is asked first, as sending them would.
bool isUnwrittenPlanes(const Texture* texture) {
    if (!texture || texture->format() != Texture::Format::Planes || texture->hasPixels())
        return false;
    texture->beforeDrawing();
    return !texture->hasPixels();
}

bool isMirrored(const Mat4& localToWorld) {
    return glm::determinant(glm::mat3(localToWorld)) < 0;
}

void setDepth(bool tests, bool writes, GLenum comparison = GL_LEQUAL) {
    (tests ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(writes);
    glDepthFunc(comparison);
}

/// A triangle of a batch as a view draws it: where its first corner falls, in pixels and in texels, and how the texture
/// coordinates move for a pixel to the right and for one up.
struct TexelSlope {
    Vec2 pixel;
    Vec2 texel;
    Vec2 alongX;
    Vec2 alongY;
};

/// Whether `holds` is true of every triangle of a batch that covers a pixel. A triangle drawn in perspective, whose
/// texels per pixel change across it, holds nothing.
template <class Test, class IndexAt>
bool holdsForEachTriangle(std::span<const BatchVertex> vertices, size_t indexCount, const IndexAt& indexAt,
                          const Mat4& viewProjection, Vec2 viewSize, Vec2 texels, const Test& holds) {
    for (size_t first = 0; first + 3 <= indexCount; first += 3) {
        std::array<Vec2, 3> pixel;
        std::array<Vec2, 3> texel;
        float depth = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const BatchVertex& vertex = vertices[indexAt(first + corner)];
            const Vec4 clip = viewProjection * Vec4(vertex.position, 1);
            if (clip.w <= 0 || (corner > 0 && std::abs(clip.w - depth) > 1e-5f * depth))
                return false;
            depth = clip.w;
            pixel[corner] = (Vec2(clip) / clip.w + 1.f) * 0.5f * viewSize;
            texel[corner] = vertex.uv * texels;
        }
        const Vec2 across1 = pixel[1] - pixel[0];
        const Vec2 across2 = pixel[2] - pixel[0];
        const float area = across1.x * across2.y - across1.y * across2.x;
        if (area == 0)
            continue;  // It covers no pixel.
        const Vec2 moved1 = texel[1] - texel[0];
        const Vec2 moved2 = texel[2] - texel[0];
        const TexelSlope slope{pixel[0], texel[0], (moved1 * across2.y - moved2 * across1.y) / area,
                               (moved2 * across1.x - moved1 * across2.x) / area};
        if (!holds(slope))
            return false;
    }
    return true;
}

/// The longer of a pixel's two steps across the picture, in texels, by which the device picks the copy to read, is
/// short enough for the largest copy alone.
bool isReadFromLargestCopy(const TexelSlope& slope) {
    return std::max(glm::length(slope.alongX), glm::length(slope.alongY)) < LargestCopyShrinking;
}

/// The copy that a pixel's longer step across the picture, in texels, has the device read, as far from where it would
/// read the next as LargestCopyShrinking is from the first smaller one; none if nearer.
std::optional<int> copyReadAt(const TexelSlope& slope, int smallerCopies) {
    const float step = std::max(glm::length(slope.alongX), glm::length(slope.alongY));
    if (step < LargestCopyShrinking)
        return 0;
    constexpr float Margin = LargestCopyShrinking / 2;
    for (int copy = 1; copy <= smallerCopies; ++copy) {
        const auto first = float(1 << copy);
        if (step < first / Margin)
            return std::nullopt;
        if (copy == smallerCopies || step < first * 2 * Margin)
            return copy;
    }
    return std::nullopt;
}

/// The picture that a batch reads, with how its texture coordinates are moved and scaled.
std::pair<const Texture*, Vec4> pictureOf(const BatchState& state) {
    const Texture* texture = state.texture;
    if (!state.material)
        return {texture, NoUvTransform};
    const Material& material = *state.material;
    return {texture ? texture : material.getTexture(Property::MainTex).get(),
            {material.getTextureScale(Property::MainTex), material.getTextureOffset(Property::MainTex)}};
}

/// Whether geometry handed to a painter in one call reads its picture through the smaller copies somewhere, as a whole
/// batch of it does.
bool readsSmallerCopies(const BatchState& state, std::span<const BatchVertex> vertices, size_t indexCount,
                        const auto& indexAt, const Mat4& viewProjection, Vec2 viewSize) {
    const auto [texture, uvTransform] = pictureOf(state);
    if (!texture || !texture->isFromFile() || state.isDistanceField)
        return false;
    const Vec2 texels = Vec2(texture->width(), texture->height()) * Vec2(uvTransform);
    return !holdsForEachTriangle(vertices, indexCount, indexAt, viewProjection, viewSize, texels,
                                 isReadFromLargestCopy);
}

}  // namespace

bool readsOnlyLargestCopy(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                          const Mat4& viewProjection, Vec2 viewSize, Vec2 texels) {
    return holdsForEachTriangle(
        vertices, indices.size(), [&](size_t at) { return indices[at]; }, viewProjection, viewSize, texels,
        isReadFromLargestCopy);
}

std::optional<int> copyReadAlone(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                                 const Mat4& viewProjection, Vec2 viewSize, Vec2 texels, int smallerCopies) {
    std::optional<int> read;
    const bool isFlat = holdsForEachTriangle(
        vertices, indices.size(), [&](size_t at) { return indices[at]; }, viewProjection, viewSize, texels,
        [&](const TexelSlope& slope) {
            const std::optional<int> copy = copyReadAt(slope, smallerCopies);
            if (!copy || (read && read != copy))
                return false;
            read = copy;
            return true;
        });
    if (!isFlat)
        return std::nullopt;
    // Triangles that cover no pixel read nothing.
    return read.value_or(0);
}

bool readsTexelForPixel(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                        const Mat4& viewProjection, Vec2 viewSize, Vec2 texels) {
    return holdsForEachTriangle(
        vertices, indices.size(), [&](size_t at) { return indices[at]; }, viewProjection, viewSize, texels,
        [](const TexelSlope& slope) {
            const auto isNear = [](Vec2 value, Vec2 wanted) {
                return glm::all(glm::lessThan(glm::abs(value - wanted), Vec2(TexelForPixelMargin)));
            };
            // A texel a pixel along the rows and the columns, mirrored or not.
            if (!isNear(glm::abs(slope.alongX), {1, 0}) || !isNear(glm::abs(slope.alongY), {0, 1}))
                return false;
            // At any pixel's centre, a texel's centre.
            const Vec2 centre = glm::floor(slope.pixel) + 0.5f;
            const Vec2 texel = slope.texel + slope.alongX * (centre.x - slope.pixel.x) +
                               slope.alongY * (centre.y - slope.pixel.y) - 0.5f;
            return isNear(texel, glm::round(texel));
        });
}

/// A material as one draw sees it: under its renderer's property block.
class GlPainter::Surface {
public:
    explicit Surface(const Material& material, const PropertyBlock* overrides = nullptr)
        : _material(material), _overrides(overrides) {}

    Vec4 vector(PropertyId id) const {
        const std::optional<Vec4> own = _overrides ? _overrides->findVector(id) : std::nullopt;
        return own ? *own : _material.getVector(id);
    }
    float number(PropertyId id) const { return vector(id).x; }

    const Texture* texture(PropertyId id) const {
        const Texture* own = _overrides ? _overrides->getTexture(id).get() : nullptr;
        return own ? own : _material.getTexture(id).get();
    }
    Vec4 uvTransform(PropertyId id) const { return {_material.getTextureScale(id), _material.getTextureOffset(id)}; }

    Vec4 tint() const {
        const Vec4 alpha(1, 1, 1, number(Property::Alpha) * number(Property::MovieAlpha));
        return vector(Property::Color) * vector(Property::BaseColor) * vector(Property::TintColor) * alpha;
    }

    BlendMode blend() const {
        const auto destination = BlendFactor(number(Property::DstBlend));
        if (BlendFactor(number(Property::SrcBlend)) == BlendFactor::DstColor)
            return BlendMode::Multiply;
        if (destination == BlendFactor::Zero)
            return BlendMode::Opaque;
        return destination == BlendFactor::One ? BlendMode::Additive : BlendMode::Alpha;
    }

    unsigned features() const {
        const Shader::Kind kind = _material.shader().kind;
        unsigned features = 0;
        if (kind == Shader::Kind::Lit)
            features |= texture(Property::EmissionMap) ? Lit | EmissionMap : Lit;
        if (kind == Shader::Kind::Silhouette)
            features |= Silhouette;
        else if (const Texture* main = texture(Property::MainTex))
            features |= (kind == Shader::Kind::Pulse ? Textured | Pulse : Textured) |
                        (main->format() == Texture::Format::Planes ? Planes : 0);
        if (_material.isKeywordEnabled(Keyword::AlphaTest))
            features |= AlphaTest;
        if (number(Property::Dithering) > 0)
            features |= Dither;
        return features;
    }

private:
    const Material& _material;
    const PropertyBlock* _overrides;
};

GlPainter::GlPainter(Device& device, const Camera& camera)
    : _device(device),
      _camera(&camera),
      _viewProjection(camera.projection() * camera.worldToView()),
      _batch(std::exchange(device.spareBatchStorage, {})) {
    if (camera.targetTexture) {
        _targetHeight = camera.targetTexture->height();
        _viewProjection = glm::scale(Mat4(1), Vec3(1, -1, 1)) * _viewProjection;
    }
    const glm::ivec4 pixels = toPixels(camera.pixelRect(), _targetHeight);
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    _viewSize = Vec2(pixels.z, pixels.w);
}

GlPainter::GlPainter(Device& device, Vec2 screenSize)
    : _device(device),
      _viewProjection(glm::ortho(0.f, screenSize.x, 0.f, screenSize.y)),
      _viewSize(screenSize),
      _batch(std::exchange(device.spareBatchStorage, {})) {
    glViewport(0, 0, GLsizei(screenSize.x), GLsizei(screenSize.y));
}

GlPainter::~GlPainter() {
    flush();
    flushShadows();
    setScissor(std::nullopt);
    _device.spareBatchStorage = std::move(_batch);
}

void GlPainter::clear(const std::optional<Color>& color) {
    // Drawn by the CPU, a clear costs as much as a layer of the screen, and the depth's more, as it is read as well as
    // written: the depth waits for a draw that reads it, which on a camera of flat pictures never comes.
    _isDepthToClear = true;
    _isDepthUntouched = true;
    if (!color)
        return;
    setViewScissor();
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlPainter::clearDepthIfAsked() {
    if (!std::exchange(_isDepthToClear, false))
        return;
    setViewScissor();
    glDepthMask(GL_TRUE);
    // The screen's depth shares each pixel's word with a stencil that nothing draws with. Cleared alone, the depth is
    // written into that word around the stencil, pixel by pixel; cleared together, the word is filled whole, for a
    // third of the CPU.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlPainter::setViewScissor() const {
    const bool isPartial = _camera && _camera->viewport != Rect{0, 0, 1, 1};
    setScissor(isPartial ? std::optional(_camera->pixelRect()) : std::nullopt);
}

void GlPainter::setScissor(const std::optional<Rect>& pixels) const {
    (pixels ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (pixels) {
        const glm::ivec4 box = toPixels(*pixels, _targetHeight);
        glScissor(box.x, box.y, box.z, box.w);
    }
}

std::optional<Rect> GlPainter::pixelBox(std::span<const BatchVertex> vertices) const {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const BatchVertex& vertex : vertices) {
        const Vec4 clip = _viewProjection * Vec4(vertex.position, 1);
        if (clip.w <= 0)
            return std::nullopt;
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) * 0.5f * _viewSize;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A pixel a side more, for the samples of a pixel whose centre lies outside.
    return Rect::fromMinMax(low - 1.f, high + 1.f);
}

namespace {

bool touches(const Rect& one, const Rect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

}  // namespace

std::pair<Device::Batch&, uint32_t> GlPainter::gather(const BatchState& given, std::span<const BatchVertex> vertices,
                                                      bool readsSmaller) {
    flushShadows();
    // Blending adds a colour whose alpha is 0 to what is there, with what is there kept as it was, alpha and all, just
    // as additive drawing does: so additive geometry joins the blended geometry around it, as a glow behind a picture
    // from the same atlas does, instead of breaking the batch twice.
    const bool adds = given.blend == BlendMode::Additive && !given.material && !given.isDistanceField;
    BatchState state = given;
    if (adds)
        state.blend = BlendMode::Alpha;
    // Where pixels are touched by only one of two draws, either may come first: a picture joins the last batch of its
    // atlas past the texts and pictures of other atlases beside it.
    const std::optional<Rect> box = pixelBox(vertices);
    Device::Batch* into = nullptr;
    for (size_t at = _pending; at > 0 && _pending - at < BatchesLookedBack; --at) {
        Device::Batch& batch = _batches[at - 1];
        if (batch.state == state && batch.readsSmallerCopies == readsSmaller) {
            into = &batch;
            break;
        }
        if (!box || batch.isUnbounded ||
            std::ranges::any_of(batch.boxes, [&](const Rect& drawn) { return touches(drawn, *box); }))
            break;
    }
    if (!into) {
        if (_pending == _batches.size())
            _batches.emplace_back();
        into = &_batches[_pending++];
        into->state = state;
        into->readsSmallerCopies = readsSmaller;
    }
    if (box)
        into->boxes.push_back(*box);
    else
        into->isUnbounded = true;
    const auto first = uint32_t(into->vertices.size());
    into->vertices.insert(into->vertices.end(), vertices.begin(), vertices.end());
    if (adds)
        for (BatchVertex& vertex : std::span(into->vertices).subspan(first))
            vertex.covers = 0;
    return {*into, first};
}

void GlPainter::drawQuads(const BatchState& state, std::span<const BatchVertex> corners) {
    if (corners.empty())
        return;
    static constexpr std::array<uint32_t, 6> QuadCorners{0, 1, 2, 0, 2, 3};
    const bool readsSmaller = readsSmallerCopies(
        state, corners, corners.size() / 4 * 6, [](size_t at) { return at / 6 * 4 + QuadCorners[at % 6]; },
        _viewProjection, _viewSize);
    auto [batch, first] = gather(state, corners, readsSmaller);
    for (uint32_t at = first; at + 4 <= batch.vertices.size(); at += 4)
        batch.indices.insert(batch.indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    // What was gathered before the batch that this joins is under it, as the sea of a phase that has passed is under
    // the next one's while that plays its first round.
    if (hidesView(state, corners))
        _hidden = size_t(&batch - _batches.data());
}

bool GlPainter::hidesView(const BatchState& state, std::span<const BatchVertex> corners) const {
    if (state.material || state.isDistanceField || state.clip || (state.testsDepth && !_isDepthUntouched) ||
        isUnwrittenPlanes(state.texture))
        return false;
    const bool isOpaqueBlend = state.blend == BlendMode::Opaque ||
                               (state.blend == BlendMode::Alpha && (!state.texture || state.texture->isOpaque()));
    if (!isOpaqueBlend)
        return false;
    constexpr float Slack = 0.01f;
    for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
        const auto quad = corners.subspan(first, 4);
        if (state.blend != BlendMode::Opaque && !std::ranges::all_of(quad, [](const BatchVertex& vertex) {
                return vertex.color.a == UINT8_MAX && vertex.covers == 1;
            }))
            continue;
        std::array<Vec2, 4> pixels;
        bool isAhead = true;
        for (size_t corner = 0; corner < pixels.size(); ++corner) {
            const Vec4 clip = _viewProjection * Vec4(quad[corner].position, 1);
            isAhead = isAhead && clip.w > 0;
            pixels[corner] = (Vec2(clip) / clip.w + 1.f) * 0.5f * _viewSize;
        }
        // Its sides run along the rows and the columns, and it reaches past every edge of the view, or to within a
        // hundredth of a pixel of it, which still covers every sample of the pixels there.
        bool isSquare = isAhead;
        for (size_t corner = 0; corner < pixels.size(); ++corner) {
            const Vec2 side = glm::abs(pixels[(corner + 1) % pixels.size()] - pixels[corner]);
            isSquare = isSquare && (side.x <= Slack || side.y <= Slack);
        }
        const Vec2 low = glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3]));
        const Vec2 high = glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]));
        if (isSquare && glm::all(glm::lessThanEqual(low, Vec2(Slack))) &&
            glm::all(glm::greaterThanEqual(high, _viewSize - Slack)))
            return true;
    }
    return false;
}

void GlPainter::drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                              std::span<const uint16_t> indices) {
    if (vertices.empty())
        return;
    const bool readsSmaller =
        indices.empty()
            ? readsSmallerCopies(
                  state, vertices, vertices.size() / 3 * 3, [](size_t at) { return at; }, _viewProjection, _viewSize)
            : readsSmallerCopies(
                  state, vertices, indices.size(), [&](size_t at) { return indices[at]; }, _viewProjection, _viewSize);
    auto [batch, first] = gather(state, vertices, readsSmaller);
    for (uint16_t index : indices)
        batch.indices.push_back(first + index);
    if (indices.empty())
        for (uint32_t at = first; at + 3 <= batch.vertices.size(); at += 3)
            batch.indices.insert(batch.indices.end(), {at, at + 1, at + 2});
}

void GlPainter::flush() {
    for (size_t at = 0; at < _pending; ++at) {
        Device::Batch& batch = _batches[at];
        if (at >= _hidden) {
            drawBatch(batch);
            continue;
        }
        // Never seen, but its picture is kept as one drawn would be, and is there when it is seen again.
        if (const Texture* texture = pictureOf(batch.state).first)
            _device.keepAhead(*texture);
        batch.vertices.clear();
        batch.indices.clear();
        batch.boxes.clear();
        batch.isUnbounded = false;
    }
    _pending = 0;
    _hidden = 0;
}

void GlPainter::drawBatch(Device::Batch& batch) {
    const BatchState& state = batch.state;
    std::vector<BatchVertex>& vertices = batch.vertices;
    std::vector<uint32_t>& indices = batch.indices;
    const Texture* texture = state.texture;
    BlendMode blend = state.blend;
    Vec4 tint(1);
    Vec4 uvTransform = NoUvTransform;
    if (state.material) {
        const Surface surface(*state.material);
        texture = texture ? texture : surface.texture(Property::MainTex);
        blend = surface.blend();
        tint = surface.tint();
        uvTransform = surface.uvTransform(Property::MainTex);
    }

    if (isUnwrittenPlanes(texture)) {
        vertices.clear();
        indices.clear();
        batch.boxes.clear();
        batch.isUnbounded = false;
        return;
    }
    unsigned features = Batched;
    if (state.isGlowFalloff)
        features |= GlowFalloff;
    if (texture) {
        features |= state.isDistanceField ? Textured | DistanceField : Textured;
        if (texture->format() == Texture::Format::Planes)
            features |= Planes;
        // Drawn by the CPU, reading a picture through its smaller copies costs more, though for a picture drawn at its
        // own size or larger, as the large glows and lights over the screen are, they play no part; and where each
        // pixel is one texel, as the sea's movie is, the nearest texel is read for less than four blended.
        const Vec2 texels = Vec2(texture->width(), texture->height()) * Vec2(uvTransform);
        // Shrunk evenly, to between two and four times, say, it reads one smaller copy alone, which the device then
        // reads without working out at each pixel how shrunk it is.
        Device::Reading reading = Device::Reading::AsItIs;
        std::optional<int> copy;
        if (!state.isDistanceField && uvTransform == NoUvTransform &&
            readsTexelForPixel(vertices, indices, _viewProjection, _viewSize, texels))
            reading = Device::Reading::TexelForPixel;
        else if (texture->isFromFile() && (copy = copyReadAlone(vertices, indices, _viewProjection, _viewSize, texels,
                                                                Device::smallerCopiesOf(*texture))))
            reading = *copy == 0 ? Device::Reading::LargestCopy : Device::Reading::OneCopy;
        _device.bindTexture(MainTextureUnit, *texture, state.repeats || uvTransform != NoUvTransform, reading,
                            copy.value_or(0));
        // Only a picture read through its smaller copies leans towards the larger: elsewhere the lean would only cost.
        if (!state.isDistanceField && texture->isFromFile() && reading == Device::Reading::AsItIs)
            features |= Mipmapped;
        // White on white leaves a picture as it is; a picture added to what is there is not.
        if (!state.isDistanceField && tint == Vec4(1) && std::ranges::all_of(vertices, [](const BatchVertex& vertex) {
                return vertex.color == White && vertex.covers == 1;
            }))
            features |= Untinted;
    }
    // Drawn by the CPU, blending costs a read of every pixel covered; a picture that hides all under it needs none.
    if (blend == BlendMode::Alpha && texture && texture->isOpaque() && !state.isDistanceField && tint.a >= 1 &&
        std::ranges::all_of(
            vertices, [](const BatchVertex& vertex) { return vertex.color.a == UINT8_MAX && vertex.covers == 1; }))
        blend = BlendMode::Opaque;
    // Before anything has written the depth since it was cleared, every pixel passes the test: it need not be read.
    const bool testsDepth = state.testsDepth && !_isDepthUntouched;
    if (testsDepth)
        clearDepthIfAsked();
    const Program& program = _device.useProgram(features);
    program.set(Uniform::ViewProjection, _viewProjection);
    program.set(Uniform::FlatDepth, Vec4(0, state.testsDepth ? 0 : 1, 0, 0));
    program.set(Uniform::Tint, tint);
    program.set(Uniform::UvTransform, uvTransform);
    if (features & Planes)
        program.set(Uniform::Planes, planesScale(*texture));
    Device::setBlend(blend);
    setDepth(testsDepth, false);
    setScissor(state.clip);
    glDisable(GL_CULL_FACE);

    _device.drawBatch(vertices, indices);
    vertices.clear();
    indices.clear();
    batch.boxes.clear();
    batch.isUnbounded = false;
}

void GlPainter::drawMesh(const MeshDraw& draw) {
    flush();
    clearDepthIfAsked();
    _isDepthUntouched = false;
    const Surface surface(*draw.material, draw.overrides);
    const unsigned features = surface.features();
    if ((features & Textured) && isUnwrittenPlanes(surface.texture(Property::MainTex)))
        return;
    if (isGatheredShadow(features)) {
        gatherShadow(draw, surface);
        return;
    }
    flushShadows();
    const BlendMode blend = surface.blend();
    const bool writesDepth = surface.number(Property::ZWrite) > 0;
    setScissor(std::nullopt);
    setCulling(CullMode(surface.number(Property::Cull)), isMirrored(draw.localToWorld));
    Device::setBlend(blend);

    if (features & Silhouette) {
        // All of it lies at one depth, so each pixel is darkened once however many fins overlap there.
        setDepth(true, true, GL_LESS);
    } else if ((features & Lit) && blend == BlendMode::Alpha && !writesDepth) {
        // A fading model must not show its own insides: lay its depth down first.
        setDepth(true, true);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawPass(draw, surface, features | DepthOnly);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        setDepth(true, false);
    } else {
        setDepth(true, writesDepth);
    }
    drawPass(draw, surface, features);
}

bool GlPainter::isGatheredShadow(unsigned features) {
    // A silhouette has no other inputs than its place, its colour and its depth.
    return features == Silhouette;
}

void GlPainter::gatherShadow(const MeshDraw& draw, const Surface& surface) {
    const ShadowState state{surface.blend(), CullMode(surface.number(Property::Cull)), isMirrored(draw.localToWorld)};
    if (state != _shadowState || _shadowCasters.size() == ShadowCastersPerDraw)
        flushShadows();
    _shadowState = state;
    const Vec4 color = silhouetteColor(surface.tint() * draw.tint.toVec4(), surface.vector(Property::Lightest));
    const Vec4 origin = _viewProjection * draw.localToWorld[3];
    const float flatDepth = origin.z / origin.w;
    const bool isSkinned = !draw.pose.empty();
    // Placed by the same sums as alone: a skinned mesh's vertices come already in world space, and another's are
    // placed there by the shader, from its own place in the draw's table instead of once for the draw.
    const auto caster = float(_shadowCasters.size());
    _shadowCasters.push_back({isSkinned ? Mat4(1) : draw.localToWorld, color, Vec4(flatDepth, 0, 0, 0)});
    _areShadowsInWorld = _areShadowsInWorld && isSkinned;

    // The silhouette is the same whichever of a mesh's triangles cover a pixel, as all of them lie at its one depth
    // and each pixel is darkened once. Where a surface closes on itself, every point that it covers on the screen is
    // crossed by it as often turning one way as the other, so the triangles that turn one way cover all that the
    // others do, and the others are left out: those that turn the other way clearly, by more than the rasteriser's
    // rounding of the corners could turn. Drawn from both sides, an open sheet such as a fin keeps all of its own.
    // Only under an orthographic camera is the depth one to the bit over the whole mesh: in perspective, where it
    // may differ by its last bit from corner to corner, a pixel covered twice can be darkened twice, so nothing is
    // left out there.
    const SilhouetteShape& shape = draw.mesh->silhouette(draw.part);
    const Mesh::Geometry& geometry = draw.mesh->geometry();
    const auto positionOf = [&](uint32_t vertex) {
        return isSkinned ? draw.pose[vertex].position : geometry.vertices[vertex].position;
    };
    constexpr uint32_t Unplaced = UINT32_MAX;
    _cornerPlaces.assign(shape.corners.size(), Unplaced);
    const auto place = [&](uint32_t corner) {
        uint32_t& at = _cornerPlaces[corner];
        if (at == Unplaced) {
            at = uint32_t(_shadowVertices.size());
            _shadowVertices.push_back({positionOf(shape.corners[corner]), caster});
        }
        _shadowIndices.push_back(at);
    };
    for (uint32_t corner : shape.open)
        place(corner);
    if (state.culling != CullMode::Off || !_camera || !_camera->orthographic || shape.closed.empty()) {
        for (uint32_t corner : shape.closed)
            place(corner);
        return;
    }
    const Mat4 toPixels =
        glm::scale(Mat4(1), Vec3(_viewSize / 2.f, 1)) * _viewProjection * (isSkinned ? Mat4(1) : draw.localToWorld);
    _cornersOnScreen.clear();
    for (uint32_t vertex : shape.corners)
        _cornersOnScreen.emplace_back(toPixels * Vec4(positionOf(vertex), 1));
    // How far each corner may be moved by the rasteriser's rounding and by its own sums, in pixels: many times more
    // than either.
    constexpr float Slack = 1.f / 64;
    for (size_t first = 0; first < shape.closed.size(); first += 3) {
        const Vec2 from = _cornersOnScreen[shape.closed[first]];
        const Vec2 one = _cornersOnScreen[shape.closed[first + 1]] - from;
        const Vec2 other = _cornersOnScreen[shape.closed[first + 2]] - from;
        const float turn = one.x * other.y - one.y * other.x;
        const float reach = std::abs(one.x) + std::abs(one.y) + std::abs(other.x) + std::abs(other.y);
        if (turn >= -(2 * Slack * reach + 8 * Slack * Slack))
            for (size_t corner = first; corner < first + 3; ++corner)
                place(shape.closed[corner]);
    }
}

void GlPainter::flushShadows() {
    if (_shadowIndices.empty())
        return;
    setScissor(std::nullopt);
    setCulling(_shadowState.culling, _shadowState.isMirrored);
    Device::setBlend(_shadowState.blend);
    // Each mesh lies at its own one depth, so each pixel is darkened once however many of its fins overlap there, as
    // when each is drawn alone.
    setDepth(true, true, GL_LESS);
    // Skinned, as nearly all are, the corners need no places from the table, which each would read for itself.
    const Program& program =
        _device.useProgram(Silhouette | DepthPerVertex | (std::exchange(_areShadowsInWorld, true) ? InWorld : 0));
    program.set(Uniform::ViewProjection, _viewProjection);
    _device.drawShadows(_shadowVertices, _shadowIndices, _shadowCasters);
    _shadowVertices.clear();
    _shadowIndices.clear();
    _shadowCasters.clear();
}

void GlPainter::setCulling(CullMode mode, bool isMirrored) const {
    (mode == CullMode::Off ? glDisable : glEnable)(GL_CULL_FACE);
    glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
    const bool isUpsideDown = _targetHeight != 0;
    glFrontFace(isMirrored == isUpsideDown ? GL_CCW : GL_CW);
}

void GlPainter::drawPass(const MeshDraw& draw, const Surface& surface, unsigned features) {
    const Texture* texture = features & Textured ? surface.texture(Property::MainTex) : nullptr;
    const Vec4 uvTransform = surface.uvTransform(Property::MainTex);
    const Device::Reading reading = texture ? readingOf(draw, *texture, uvTransform) : Device::Reading::AsItIs;
    // A pulse reads its picture as it is, without the lean towards the larger copy.
    if (texture && texture->isFromFile() && reading == Device::Reading::AsItIs && !(features & Pulse))
        features |= Mipmapped;
    const Program& program = _device.useProgram(features);
    setTransforms(program, draw);
    const Vec4 tint = surface.tint() * draw.tint.toVec4();
    program.set(Uniform::Tint,
                features & Silhouette ? silhouetteColor(tint, surface.vector(Property::Lightest)) : tint);
    if (texture) {
        _device.bindTexture(MainTextureUnit, *texture, true, reading);
        program.set(Uniform::UvTransform, uvTransform);
        if (features & Planes)
            program.set(Uniform::Planes, planesScale(*texture));
    }
    if (features & EmissionMap) {
        _device.bindTexture(EmissionTextureUnit, *surface.texture(Property::EmissionMap), true);
        program.set(Uniform::EmissionUvTransform, surface.uvTransform(Property::EmissionMap));
    }
    if (features & Lit)
        setLighting(program, draw, surface);
    if (features & Silhouette) {
        const Vec4 origin = _viewProjection * draw.localToWorld[3];
        program.set(Uniform::FlatDepth, Vec4(origin.z / origin.w, 1, 0, 0));
    }
    if (features & Pulse)
        program.set(Uniform::PulseDrift,
                    Vec4(Vec2(surface.vector(Property::Position)), Vec2(surface.vector(Property::Distort))));
    if (features & AlphaTest)
        program.set(Uniform::Cutoff, surface.vector(Property::Cutoff));
    if (features & Dither)
        program.set(Uniform::DitherRange,
                    Vec4(surface.number(Property::DitherStart), surface.number(Property::DitherEnd), 0, 0));
    _device.drawMeshPart(*draw.mesh, draw.part, draw.pose);
}

Device::Reading GlPainter::readingOf(const MeshDraw& draw, const Texture& texture, const Vec4& uvTransform) const {
    // A backdrop of a few triangles, as home's sky is, is looked at as a batch is; a model's many are not, each frame.
    constexpr size_t MostIndicesLookedAt = 6 * 3;
    const Mesh::Geometry& geometry = draw.mesh->geometry();
    const Mesh::Part& part = geometry.parts[draw.part];
    if (!texture.isFromFile() || !draw.pose.empty() || part.indexCount > MostIndicesLookedAt)
        return Device::Reading::AsItIs;
    std::array<BatchVertex, MostIndicesLookedAt> corners;
    std::array<uint32_t, MostIndicesLookedAt> order;
    for (size_t index = 0; index < part.indexCount; ++index) {
        const MeshVertex& vertex = geometry.vertices[geometry.indices[part.firstIndex + index]];
        corners[index] = {Vec3(draw.localToWorld * Vec4(vertex.position, 1)), vertex.uv};
        order[index] = uint32_t(index);
    }
    const Vec2 texels = Vec2(texture.width(), texture.height()) * Vec2(uvTransform);
    return readsOnlyLargestCopy(std::span(corners).first(part.indexCount), std::span(order).first(part.indexCount),
                                _viewProjection, _viewSize, texels)
               ? Device::Reading::LargestCopy
               : Device::Reading::AsItIs;
}

void GlPainter::setTransforms(const Program& program, const MeshDraw& draw) const {
    const SceneObject& eye = _camera->object();
    program.set(Uniform::Eye, _camera->orthographic ? Vec4(-eye.getTransformForward(), 0) : Vec4(eye.getPosition(), 1));
    program.set(Uniform::ViewProjection, _viewProjection);
    program.set(Uniform::Model, draw.pose.empty() ? draw.localToWorld : Mat4(1));
}

void GlPainter::setLighting(const Program& program, const MeshDraw& draw, const Surface& surface) const {
    const Light* light = Light::strongestOn(draw.layer);
    program.set(Uniform::LightColor, light ? light->color.toVec4() * light->intensity : Vec4(0));
    program.set(Uniform::LightDirection, Vec4(light ? light->directionFrom(draw.localToWorld[3]) : Vec3(0, 1, 0), 0));

    const RenderSettings& settings = global<RenderSettings>();
    const bool isFlat = settings.ambientMode == AmbientMode::Flat;
    const Vec4 ambient[] = {
        settings.ambientSkyColor.toVec4() * settings.ambientIntensity,
        (isFlat ? settings.ambientSkyColor : settings.ambientEquatorColor).toVec4() * settings.ambientIntensity,
        (isFlat ? settings.ambientSkyColor : settings.ambientGroundColor).toVec4() * settings.ambientIntensity};
    program.set(Uniform::Ambient, ambient, std::size(ambient));

    constexpr float WidestHighlight = 6;
    constexpr float HighlightNarrowing = 70;
    constexpr float BrightestHighlight = 0.4f;
    const float gloss = surface.number(Property::Glossiness);
    program.set(Uniform::Gloss, Vec4(WidestHighlight + HighlightNarrowing * gloss * gloss,
                                     BrightestHighlight * gloss * surface.number(Property::GlossMapScale), 0, 0));
    program.set(Uniform::Rim, Vec4(Vec3(surface.vector(Property::RimColor)), surface.number(Property::RimPower)));
    program.set(Uniform::Emission, surface.vector(Property::EmissionColor));
}

}  // namespace tide::gl

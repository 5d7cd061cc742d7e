#include "engine/render/kept_layer.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace tide {
namespace {

/// The side of the squares by which the picture is put over the screen: only those that it holds anything in.
constexpr int ShownSquare = 32;

bool touches(const Rect& one, const Rect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

/// Whether a call blends in a way that, drawn on a clear picture that is then blended over the screen, gives what it
/// gives drawn on the screen: blended or added, colour multiplied by alpha. A material's own opaque drawing may leave
/// an alpha below 1, and multiplying depends on what is under it.
bool blendsOverClear(const BatchState& state) {
    if (state.testsDepth)
        return false;
    if (!state.material)
        return state.blend != BlendMode::Multiply;
    if (BlendFactor(state.material->getInt(Property::SrcBlend)) == BlendFactor::DstColor)
        return false;
    return BlendFactor(state.material->getInt(Property::DstBlend)) != BlendFactor::Zero;
}

/// Boxes round the squares of a kind, joined along the rows and then across them.
void joinSquares(std::span<const uint8_t> squares, uint8_t kind, int columns, int rows, glm::ivec2 screen,
                 std::vector<Rect>& boxes) {
    std::vector<Rect> open;  // Runs of the rows below that the next row may carry on.
    std::vector<Rect> next;
    for (int row = 0; row < rows; ++row) {
        next.clear();
        for (int column = 0; column < columns;) {
            if (squares[size_t(row) * size_t(columns) + size_t(column)] != kind) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && squares[size_t(row) * size_t(columns) + size_t(column)] == kind)
                ++column;
            const float x = float(first * ShownSquare);
            const float y = float(row * ShownSquare);
            Rect run{x, y, std::min(float(column * ShownSquare), float(screen.x)) - x,
                     std::min(float((row + 1) * ShownSquare), float(screen.y)) - y};
            const auto below = std::ranges::find_if(
                open, [&](const Rect& grown) { return grown.x == run.x && grown.width == run.width; });
            if (below != open.end()) {
                run = Rect{run.x, below->y, run.width, run.max().y - below->y};
                open.erase(below);
            }
            next.push_back(run);
        }
        boxes.insert(boxes.end(), open.begin(), open.end());
        std::swap(open, next);
    }
    boxes.insert(boxes.end(), open.begin(), open.end());
}

}  // namespace

class KeptLayer::Recorder final : public Painter {
public:
    Recorder(KeptLayer& layer, gl::Device& device, const Camera& camera, int cameraIndex, Drawable& drawable,
             int samples)
        : _layer(layer),
          _device(device),
          _camera(camera),
          _cameraIndex(cameraIndex),
          _drawable(drawable),
          _samples(samples),
          _viewProjection(camera.projection() * camera.worldToView()),
          _view(camera.pixelRect()) {}

    bool isRecordable() const { return _isRecordable; }

    const Camera& camera() const override { return _camera; }
    void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) override {
        if (Call* call = add(state, corners)) {
            PictureKey key(_device, _camera, _samples, std::move(call->key));
            key.drawQuads(state, corners);
            call->key = key.take();
        }
    }
    void drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                       std::span<const uint16_t> indices) override {
        if (Call* call = add(state, vertices)) {
            call->isQuads = false;
            call->indices.assign(indices.begin(), indices.end());
            PictureKey key(_device, _camera, _samples, std::move(call->key));
            key.drawTriangles(state, vertices, indices);
            call->key = key.take();
        }
    }
    void drawMesh(const MeshDraw&) override { _isRecordable = false; }

private:
    Call* add(const BatchState& state, std::span<const BatchVertex> vertices) {
        if (!_isRecordable || vertices.empty())
            return nullptr;
        const std::optional<Rect> box = pixelBox(vertices);
        if (!box || !blendsOverClear(state)) {
            _isRecordable = false;
            return nullptr;
        }
        if (_layer._count == _layer._calls.size())
            _layer._calls.emplace_back();
        Call& call = _layer._calls[_layer._count++];
        call.cameraIndex = _cameraIndex;
        call.camera = &_camera;
        call.drawable = &_drawable;
        call.isQuads = true;
        call.state = state;
        call.vertices.assign(vertices.begin(), vertices.end());
        call.indices.clear();
        call.box = *box;
        call.rests = false;
        call.isAbove = false;
        return &call;
    }

    std::optional<Rect> pixelBox(std::span<const BatchVertex> vertices) const {
        Vec2 low(INFINITY);
        Vec2 high(-INFINITY);
        for (const BatchVertex& vertex : vertices) {
            const Vec4 clip = _viewProjection * Vec4(vertex.position, 1);
            if (clip.w <= 0)
                return std::nullopt;
            const Vec2 pixel = _view.min() + (Vec2(clip) / clip.w + 1.f) * 0.5f * _view.size();
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        // With one sample a pixel, as the kept picture has, a pixel is drawn only where its centre lies inside.
        return Rect::fromMinMax(low, high);
    }

    KeptLayer& _layer;
    gl::Device& _device;
    const Camera& _camera;
    int _cameraIndex;
    Drawable& _drawable;
    int _samples;
    Mat4 _viewProjection;
    Rect _view;
    bool _isRecordable = true;
};

KeptLayer::KeptLayer() = default;
KeptLayer::~KeptLayer() = default;

void KeptLayer::prepare(gl::Device& device, Vec2 screen) {
    const int width = int(screen.x);
    const int height = int(screen.y);
    if (_target && _target->width() == width && _target->height() == height)
        return;
    _target = std::make_unique<Texture>(width, height, Texture::Format::Target);
    _picture = std::make_unique<Texture>(width, height);
    _isTaken = false;
    device.framebufferOf(*_target);
    device.keepAhead(*_picture);
}

void KeptLayer::begin() {
    std::swap(_calls, _last);
    _lastCount = _isRecordable ? _count : 0;
    _count = 0;
    _isRecordable = true;
}

bool KeptLayer::record(gl::Device& device, const Camera& camera, int cameraIndex, Drawable& drawable, int samples) {
    if (!_isRecordable)
        return false;
    Recorder recorder(*this, device, camera, cameraIndex, drawable, samples);
    drawable.draw(recorder);
    _isRecordable = recorder.isRecordable();
    return _isRecordable;
}

bool KeptLayer::plan(gl::Device& device, Vec2 screen) {
    if (!_isRecordable) {
        _lastRests.clear();
        return false;
    }
    const std::span<Call> calls(_calls.data(), _count);
    const bool isLikeLast = _lastCount == _count;
    std::vector<bool> rests(_count, false);
    for (size_t index = 0; index < _count; ++index) {
        const Call& call = calls[index];
        rests[index] =
            isLikeLast && !call.key.empty() && call.drawable == _last[index].drawable && call.key == _last[index].key;
    }
    // The picture stands in for its calls while each hands the painter what it did when it was taken.
    if (_isTaken && _pictureKeys.size() == _count && _picture && _picture->width() == int(screen.x) &&
        _picture->height() == int(screen.y)) {
        bool isSame = true;
        for (size_t index = 0; index < _count && isSame; ++index) {
            calls[index].rests = !_pictureKeys[index].empty();
            isSame = !calls[index].rests || calls[index].key == _pictureKeys[index];
        }
        if (isSame && placeChanging()) {
            _lastRests = std::move(rests);
            return true;
        }
    }
    // Taken afresh once the same calls have rested two frames in a row.
    const bool isWorthTaking = std::ranges::find(rests, true) != rests.end() && rests == _lastRests;
    _lastRests = rests;
    if (!isWorthTaking)
        return false;
    for (size_t index = 0; index < _count; ++index)
        calls[index].rests = rests[index];
    if (!placeChanging())
        return false;
    take(device, screen);
    return true;
}

bool KeptLayer::placeChanging() {
    const std::span<Call> calls(_calls.data(), _count);
    for (size_t index = 0; index < calls.size(); ++index) {
        Call& changing = calls[index];
        if (changing.rests)
            continue;
        bool isUnderAny = false;  // Something that rests came under it.
        bool isOverAny = false;   // Something that rests comes over it.
        for (size_t other = 0; other < calls.size(); ++other) {
            if (other == index || !calls[other].rests || !touches(calls[other].box, changing.box))
                continue;
            (other < index ? isUnderAny : isOverAny) = true;
        }
        if (isUnderAny && isOverAny)
            return false;
        // Under the picture it would come before what was drawn over the picture before it.
        bool isUnderLaterAbove = false;
        for (size_t earlier = 0; earlier < index; ++earlier)
            isUnderLaterAbove |=
                !calls[earlier].rests && calls[earlier].isAbove && touches(calls[earlier].box, changing.box);
        changing.isAbove = isUnderAny || isUnderLaterAbove;
        if (changing.isAbove && isOverAny)
            return false;
    }
    return true;
}

void KeptLayer::take(gl::Device& device, Vec2 screen) {
    const int width = int(screen.x);
    const int height = int(screen.y);
    prepare(device, screen);
    const std::span<const Call> calls(_calls.data(), _count);
    _pictureKeys.resize(_count);
    for (size_t index = 0; index < _count; ++index) {
        if (calls[index].rests)
            _pictureKeys[index] = calls[index].key;
        else
            _pictureKeys[index].clear();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, device.framebufferOf(*_target));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        std::optional<gl::GlPainter> painter;
        for (const Call& call : calls) {
            if (!call.rests)
                continue;
            if (!painter || &painter->camera() != call.camera) {
                painter.reset();
                painter.emplace(device, *call.camera);
            }
            if (call.isQuads)
                painter->drawQuads(call.state, call.vertices);
            else
                painter->drawTriangles(call.state, call.vertices, call.indices);
        }
    }
    // Read back once and shown from a picture of its own: llvmpipe waits for the frame's drawing so far before it reads
    // a picture that was drawn into, which a picture sent from memory is not.
    std::vector<uint8_t> drawn(size_t(width) * size_t(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
    const std::span<uint8_t> pixels = _picture->editPixels();
    const size_t rowBytes = size_t(width) * 4;
    for (int row = 0; row < height; ++row)
        std::copy_n(drawn.data() + size_t(row) * rowBytes, rowBytes,
                    pixels.data() + size_t(height - 1 - row) * rowBytes);
    _isTaken = true;

    // The squares that hold anything, and those that hide what is under them, in rows from the bottom.
    const int columns = (width + ShownSquare - 1) / ShownSquare;
    const int rows = (height + ShownSquare - 1) / ShownSquare;
    std::vector<uint8_t> held(size_t(columns) * size_t(rows), 0);
    std::vector<uint8_t> hides(held.size(), 1);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = drawn.data() + size_t(y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = row + size_t(x) * 4;
            const size_t square = size_t(y / ShownSquare) * size_t(columns) + size_t(x / ShownSquare);
            held[square] |= uint8_t((pixel[0] | pixel[1] | pixel[2] | pixel[3]) != 0);
            hides[square] &= uint8_t(pixel[3] == UINT8_MAX);
        }
    }
    _shownBoxes.clear();
    _hidingBoxes.clear();
    for (size_t square = 0; square < held.size(); ++square)
        held[square] = held[square] ? (hides[square] ? 2 : 1) : 0;
    for (const uint8_t kind : {uint8_t(1), uint8_t(2)})
        joinSquares(held, kind, columns, rows, {width, height}, kind == 2 ? _hidingBoxes : _shownBoxes);
}

void KeptLayer::reset() {
    _target.reset();
    _picture.reset();
    _pictureKeys.clear();
    _isTaken = false;
    _count = 0;
    _lastCount = 0;
    _lastRests.clear();
    _shownBoxes.clear();
    _hidingBoxes.clear();
}

}  // namespace tide

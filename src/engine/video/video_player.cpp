#include "engine/video/video_player.h"

#include <array>
#include <chrono>

#include "engine/assets/archive_set.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/core/types.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace tide {
namespace {

constexpr size_t PixelSize = 4;
/// Keeps a frame rate equal to the movie's from landing a hair before each frame, and showing some twice.
constexpr double FrameSlack = 0.01;
/// How far past the picture decoded ahead the time may be for the movie to play on; further is a jump, whose picture
/// is decoded at once.
constexpr int MostPicturesBehind = 4;

void scaleInto(Texture& target, ByteView picture, size_t width, size_t height) {
    const auto columns = static_cast<size_t>(target.width());
    const auto rows = static_cast<size_t>(target.height());
    const std::span<uint8_t> pixels = target.editPixels(true);
    for (size_t y = 0; y < rows; ++y) {
        for (size_t x = 0; x < columns; ++x) {
            const size_t from = y * height / rows * width + x * width / columns;
            std::memcpy(&pixels[(y * columns + x) * PixelSize], &picture[from * PixelSize], PixelSize);
        }
    }
}

}  // namespace

TIDE_TYPE(VideoPlayer);

void VideoPlayer::onAwake() {
    _ownTexture.beforeDrawing = {this, &VideoPlayer::showCurrentFrame};
    Routine::start(this, keepTime());
}

Routine VideoPlayer::keepTime() {
    for (;;) {
        co_await NextFrame;
        advance(Time::unscaledDeltaTime());
    }
}

void VideoPlayer::advance(float seconds) {
    if (_status != Status::Playing || _isPaused)
        return;
    _time += seconds;
    const double length = info().length();
    if (_time < length)
        return;
    if (isLooping) {
        _time = std::fmod(_time, length);
        onLoopPoint();
    } else {
        _time = length;
        _status = Status::PlayEnd;
        onEnd();
    }
}

void VideoPlayer::begin(Status status, std::function<void()> finish) {
    _status = status;
    retireMovie();
    _time = 0;
    _isPaused = false;
    _shownFrame = -1;
    Async::post({this, [this, request = ++_request, finish = std::move(finish)] {
                     if (request == _request)
                         finish();
                 }});
}

void VideoPlayer::prepare(std::string path, std::shared_ptr<const ArchiveSet> files) {
    _path = std::move(path);
    begin(Status::Preparing, [this, files] { open(_path, files.get()); });
}

void VideoPlayer::open(const std::string& path, const ArchiveSet* files) {
    const std::optional<Bytes> file = files                  ? files->read(path)
                                      : Assets::exists(path) ? Assets::read(path)
                                                             : std::nullopt;
    retireMovie();
    _movie = file ? MovieFile::open(*file) : nullptr;
    _status = _movie ? Status::Ready : Status::Error;
    if (!_movie)
        return Problems::report("movie \"{}\": the file is {}", path, file ? "damaged" : "missing");
    _ownTexture.resize(info().width, info().height, info().hasPlanes ? Texture::Format::Planes : Texture::Format::Rgba);
    // A movie is prepared a frame or more before it is first drawn, as a stage's next sea is before it fades in: its
    // first picture is decoded on the thread meanwhile, with the decoder's own memory, rather than by the frame that
    // first draws it.
    decodeAhead(0);
}

void VideoPlayer::play() {
    if (_status == Status::PlayEnd)
        _time = 0;
    if (_movie)
        _status = Status::Playing;
    _isPaused = false;
}

void VideoPlayer::stop() {
    if (_status != Status::Stop)
        begin(Status::StopProcessing, [this] { _status = Status::Stop; });
}

void VideoPlayer::setTargetTexture(Ref<Texture> target) {
    if (_target && _target->beforeDrawing == _ownTexture.beforeDrawing)
        _target->beforeDrawing = {};
    _target = target;
    if (_target)
        _target->beforeDrawing = {this, &VideoPlayer::showCurrentFrame};
    _shownFrame = -1;
}

void VideoPlayer::showCurrentFrame() {
    forgetRetired();
    if (!_movie)
        return;
    const MovieFile::Info& movie = _movie->info();
    const int due = std::min(static_cast<int>(_time * movie.frameRate() + FrameSlack), movie.frameCount - 1);
    if (due == _shownFrame)
        return;
    // Playing on, the time asks for the picture decoded ahead or one a little after it: the picture decoded ahead is
    // the next to show. Until its thread has decoded it, the shown picture stays, for a frame or two, rather than the
    // frame waiting on the thread; when it has, it is shown even if the time has gone further, and the picture of the
    // time is decoded ahead in its turn, so that the thread catches up by itself. Frames that come faster than the
    // thread decodes fall a few pictures behind; a frame that decoded those pictures itself would take several times
    // as long as the others.
    const bool isAheadOn = _shownFrame >= 0 && _ahead.isDecoded.valid() && picturesOn(_shownFrame, _ahead.frame) > 0;
    const int behind = isAheadOn ? picturesOn(_ahead.frame, due) : -1;
    const bool isPlayingOn = behind >= 0 && behind <= MostPicturesBehind;
    const int frame = isPlayingOn ? _ahead.frame : due;
    // A jump too is decoded on the thread, once it is done with the picture under way: a thread held off its core
    // holds up only the movie, which shows what it showed meanwhile. A texture that has shown nothing yet, as one
    // first drawn long after its movie began, waits for its first picture rather than showing none.
    const bool hasShown = _ownTexture.hasPixels();
    if (!_ahead.isDecoded.valid() || _ahead.frame != frame) {
        if (hasShown && isDecodingAhead())
            return;
        finishDecodingAhead();
        decodeAhead(frame);
    }
    if (hasShown && isDecodingAhead())
        return;
    _shownFrame = frame;
    const bool isAhead = finishDecodingAhead() && _ahead.pixels.size() == pictureSize();
    if (!isAhead)
        return Problems::report("movie \"{}\": the picture is damaged", _path);
    // The picture decoded ahead becomes the texture's, and the one shown before is where the next is decoded.
    _ownTexture.swapPixels(_ahead.pixels);
    // Whole, a movie's picture has no transparency: drawn over the whole screen, it hides what is under it unblended.
    const std::span<uint8_t> picture = _ownTexture.editPixels(true);
    if (_target) {
        if (movie.hasPlanes) {
            _colors.resize(static_cast<size_t>(movie.width) * static_cast<size_t>(movie.height) * PixelSize);
            MovieFile::planesToRgba(picture, movie.width, movie.height, _colors);
        }
        scaleInto(*_target, movie.hasPlanes ? ByteView(_colors) : ByteView(picture), static_cast<size_t>(movie.width),
                  static_cast<size_t>(movie.height));
    }
    // The picture after is the one most likely asked for next, unless the time has gone past it already.
    if (const int next = frame == due ? pictureAfter(frame) : due; next >= 0)
        decodeAhead(next);
}

int VideoPlayer::pictureAfter(int frame) const {
    if (frame + 1 < _movie->info().frameCount)
        return frame + 1;
    return isLooping ? 0 : -1;
}

int VideoPlayer::picturesOn(int from, int to) const {
    const int count = _movie->info().frameCount;
    const int on = to >= from ? to - from : isLooping ? to + count - from : -1;
    // Most of a loop on is a step back.
    return on < count / 2 ? on : -1;
}

bool VideoPlayer::isDecodingAhead() const {
    if (Time::isLockstep())
        return false;  // finishDecodingAhead waits for it
    return _ahead.isDecoded.valid() && _ahead.isDecoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool VideoPlayer::finishDecodingAhead() {
    return _ahead.isDecoded.valid() && _ahead.isDecoded.get();
}

size_t VideoPlayer::pictureSize() const {
    const MovieFile::Info& movie = _movie->info();
    if (movie.hasPlanes)
        return MovieFile::planesSize(movie.width, movie.height);
    return static_cast<size_t>(movie.width) * static_cast<size_t>(movie.height) * PixelSize;
}

void VideoPlayer::decodeAhead(int frame) {
    _ahead.frame = frame;
    _ahead.pixels.resize(pictureSize());
    _ahead.isDecoded = std::async(std::launch::async, [movie = _movie.get(), frame, pixels = std::span(_ahead.pixels)] {
        return movie->info().hasPlanes ? movie->decodePlanes(frame, pixels) : movie->decode(frame, pixels);
    });
}

void VideoPlayer::retireMovie() {
    if (_ahead.isDecoded.valid() && !Time::isLockstep())
        _retired.push_back({std::move(_movie), std::exchange(_ahead, {})});
    finishDecodingAhead();
    _ahead = {};
    _movie.reset();
    forgetRetired();
}

void VideoPlayer::forgetRetired() {
    std::erase_if(_retired, [](const Retired& retired) {
        return retired.ahead.isDecoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

bool VideoPlayer::isSeenBy(const Camera& camera) const {
    return _movie && renderMode != VideoRenderMode::RenderTexture && targetCamera == &camera;
}

SortKey VideoPlayer::sortKey(const Camera&) const {
    if (renderMode == VideoRenderMode::CameraFarPlane)
        return {SortingLayer::Default, std::numeric_limits<int>::min()};
    return {SortingLayer::System, std::numeric_limits<int>::max()};
}

void VideoPlayer::draw(Painter& painter) {
    const Camera& camera = painter.camera();
    const float wider = static_cast<float>(info().width) / static_cast<float>(info().height) / camera.aspect();
    Vec2 size(1);
    if (aspectRatio != VideoAspectRatio::Stretch)
        size = (wider > 1) == (aspectRatio == VideoAspectRatio::FitOutside) ? Vec2(wider, 1) : Vec2(1, 1 / wider);

    std::array<BatchVertex, 4> corners;
    const std::array<Vec2, 4> unitCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec2 corner = unitCorners[index];
        const Vec3 place(0.5f + (corner - 0.5f) * size, camera.nearClipPlane + 1);
        corners[index] = {
            camera.viewportToWorldPoint(place), {corner.x, 1 - corner.y}, toRgba8({1, 1, 1, targetCameraAlpha})};
    }
    // A movie's pictures have no transparency: unless it is faded, nothing under it need be read to draw it.
    const bool isOpaque = targetCameraAlpha >= 1;
    painter.drawQuads({.texture = &_ownTexture, .blend = isOpaque ? BlendMode::Opaque : BlendMode::Alpha}, corners);
}

}  // namespace tide

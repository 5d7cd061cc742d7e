#pragma once

#include <future>

#include "engine/core/async.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/video/movie_file.h"

namespace tide {

class ArchiveSet;

/// Where a video player's picture goes.
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture };
/// How the picture is fitted to a camera's view.
enum class VideoAspectRatio { Stretch, FitInside, FitOutside };

/// Plays a silent movie into a texture. It keeps time by the engine's clock, hidden or not, and decodes a picture only
/// when the texture is about to be drawn. Pictures are decoded on a thread of their own, the next while one is drawn,
/// and come as planes, whose colour the graphics device makes (Texture::Format::Planes). A frame never waits for that
/// thread nor decodes itself: the picture shown stays until the one asked for is decoded, after a jump too. Only where
/// the frames wait for threads (Time::isLockstep) does a frame wait for it.
class VideoPlayer final : public Drawable {
public:
    enum class Status { Stop, Preparing, Ready, Playing, PlayEnd, Error, StopProcessing };

    bool isLooping = false;
    /// Each time a looping movie starts again; and once when another reaches its end.
    Action onLoopPoint;
    Action onEnd;

    // For showing the picture over a camera's whole view.
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitOutside;
    Ref<Camera> targetCamera;
    float targetCameraAlpha = 1;

    // Preparing and stopping finish between frames.
    /// Reads through `files`, or without them from the baked folder. A failure records a problem and ends in Error.
    void prepare(std::string path, std::shared_ptr<const ArchiveSet> files = nullptr);
    /// Starts a movie that is ready or has ended.
    void play();
    void pause(bool isPaused) { _isPaused = isPaused; }
    void stop();

    Status status() const { return _status; }
    bool isPrepared() const { return _movie != nullptr; }
    bool isPaused() const { return _isPaused; }
    /// All zero until a movie is prepared.
    MovieFile::Info info() const { return _movie ? _movie->info() : MovieFile::Info{}; }
    /// Seconds into the current pass.
    float time() const { return static_cast<float>(_time); }
    void setTime(float seconds) { _time = std::clamp<double>(seconds, 0, info().length()); }

    /// The picture: in the target if there is one, scaled to its size; otherwise in a texture of the player's own.
    Ref<Texture> texture() { return _target ? _target : Ref<Texture>(&_ownTexture); }
    void setTargetTexture(Ref<Texture> target);
    /// Brings the texture up to the current time. Drawing the texture does this by itself.
    void showCurrentFrame();
    /// The picture that the player's thread is decoding, or has decoded and the texture has not shown yet; -1 for none.
    /// A prepared movie's first, so that the frame that first draws it does not decode it.
    int pictureDecodedAhead() const { return _ahead.isDecoded.valid() ? _ahead.frame : -1; }

    bool isSeenBy(const Camera& camera) const override;
    SortKey sortKey(const Camera& camera) const override;
    void draw(Painter& painter) override;

private:
    void onAwake() override;
    Routine keepTime();
    void advance(float seconds);
    /// Replaces whatever was under way by `finish`, which is called between frames.
    void begin(Status status, std::function<void()> finish);
    void open(const std::string& path, const ArchiveSet* files);
    /// Waits for the picture being decoded ahead, which leaves the movie to this thread alone.
    bool finishDecodingAhead();
    /// Lets go of the movie without waiting for a picture still being decoded from it: both go once it is done.
    void retireMovie();
    void forgetRetired();
    void decodeAhead(int frame);
    /// The picture that follows `frame` as the movie plays: -1 after the last of one that does not loop.
    int pictureAfter(int frame) const;
    /// How many pictures on from `from` playing reaches `to`, over the end of a looping movie; -1 for a step back.
    int picturesOn(int from, int to) const;
    /// A picture is being decoded ahead and is not done yet.
    bool isDecodingAhead() const;

    Status _status = Status::Stop;
    uint32_t _request = 0;
    std::unique_ptr<MovieFile> _movie;
    /// The picture's bytes as the movie gives them: planes where it can, else colour.
    size_t pictureSize() const;
    std::string _path;
    double _time = 0;
    bool _isPaused = false;
    int _shownFrame = -1;
    Texture _ownTexture{1, 1};
    Ref<Texture> _target;

    /// Declared after the movie, so that it is waited for before the movie goes.
    struct Ahead {
        int frame = -1;
        Bytes pixels;
        std::future<bool> isDecoded;
    };
    Ahead _ahead;
    /// Movies let go of while a picture was being decoded from them, until it is done.
    struct Retired {
        std::unique_ptr<MovieFile> movie;
        Ahead ahead;
    };
    std::vector<Retired> _retired;
    Bytes _colors;  ///< A picture of planes in colour, for a target texture.
};

}  // namespace tide

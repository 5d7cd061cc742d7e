/*
 * Plays movies by handing nearly each operation straight to one VideoPlayer component. Callers
 * choose where the picture goes through the setVideo methods, while the underscored overrides
 * supply the steps of preparing, playing and stopping that differ between kinds of player.
 */
#pragma once

#include "engine/video/video_player.h"
#include "framework/media/movie/fw_movie_base.h"
#include "framework/system/fw_placement.h"

namespace tide {

/// A player for loose files of the baked folder, which draws into a texture or over a camera's view.
class FwMoviePlayer final : public FwMovieBase {
public:
    void pauseMovie() override { _videoPlayer->pause(true); }
    void resumeMovie() override { _videoPlayer->pause(false); }
    bool isMoviePaused() const override { return _videoPlayer->isPaused(); }
    void setMovieCurrentTime(float seconds) override { _videoPlayer->setTime(seconds); }
    float getMovieCurrentTime() const override { return _videoPlayer->time(); }
    float getMovieLength() const override { return static_cast<float>(_videoPlayer->info().length()); }
    // Switches the whole scene object, not just the picture.
    void setMovieDraw(bool isDraw) override { setSceneObjectActive(isDraw); }
    /// Of the picture on a camera.
    void setMovieAlpha(float alpha) override { _videoPlayer->targetCameraAlpha = alpha; }

    // FwMovieUI sets RenderTexture here and then names its texture with setVideoRenderTexture.
    void setVideoRenderMode(VideoRenderMode mode) { _videoPlayer->renderMode = mode; }
    void setVideoAspectRatio(VideoAspectRatio ratio) { _videoPlayer->aspectRatio = ratio; }
    void setVideoRenderTexture(Ref<Texture> texture) { _videoPlayer->setTargetTexture(texture); }
    void setVideoTargetCamera(Ref<Camera> camera) { _videoPlayer->targetCamera = camera; }
    /// Always the main camera, whichever is named.
    void setVideoTargetCamera(CameraType);

private:
    void processAwake() override;
    void processUpdate() override;

    // The name goes to the component unchanged, whereas FwMwMoviePlayer changes the extension and
    // looks the file up in its archive.
    void _prepareMovie_(const std::string& movieFileName) override { _videoPlayer->prepare(movieFileName); }
    void _playMovie_() override;
    void _stopMovie_() override { _videoPlayer->stop(); }
    bool _isMoviePrepared_() const override { return _videoPlayer->isPrepared(); }
    // No stop is reported as still under way, unlike in FwMwMoviePlayer, which asks for its
    // component's status.
    bool _isMovieStopping_() const override { return false; }

    // Added in processAwake and used without a null test, so nothing here may be called before
    // then.
    Ref<VideoPlayer> _videoPlayer;
};

}  // namespace tide

/*
 * Connects the general movie player to an engine VideoPlayer component. The component is added on
 * awake, its end and loop signals are passed on as movie events, and the loop setting is copied to
 * it on each update and again just before playing.
 */
#include "framework/media/movie/fw_movie_player.h"

#include "engine/core/types.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/fw_camera_manager.h"

namespace tide {

TIDE_TYPE(FwMoviePlayer);

void FwMoviePlayer::processAwake() {
    FwMovieBase::processAwake();
    _videoPlayer = safeAddComponent<VideoPlayer>();
    _videoPlayer->onEnd = {this, [this] { invokeMovieEvent(MovieEvent::EndOfStream); }};
    _videoPlayer->onLoopPoint = {this, [this] { invokeMovieEvent(MovieEvent::LoopPointReached); }};
}

void FwMoviePlayer::processUpdate() {
    FwMovieBase::processUpdate();
    // Copied each time because the loop setting may change after the movie was started, as
    // FwMovieUIBase::playMovie does.
    _videoPlayer->isLooping = isLoopPlaying();
    if (FwInputManager::checkInstance() && FwInputManager::Instance()->isAnyPushed(FwInputDef::Button::X))
        playMovie();
}

void FwMoviePlayer::_playMovie_() {
    _videoPlayer->isLooping = isLoopPlaying();
    _videoPlayer->play();
}

// Passes the main camera to the Camera overload; without a camera manager the former target stays.
void FwMoviePlayer::setVideoTargetCamera(CameraType) {
    if (FwCameraManager::checkInstance())
        setVideoTargetCamera(FwCameraManager::Instance()->getFwCamera(CameraType::Main)->getCamera());
}

}  // namespace tide

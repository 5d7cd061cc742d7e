/*
 * Plays movies from one archive that all players of this kind share. Loading binds the archive,
 * preparing creates a VideoPlayer and links its texture to the target image or material, and the
 * end of a stop destroys that component again. Between those points _isPauseMovie holds the pause
 * that callers asked for, apart from pauses caused by the application or by the 15-frame mode.
 */
#include "framework/media/movie/fw_mw_movie_player.h"

#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/archive/fw_mw_binder.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/system/fw_sys_def.h"

namespace tide {
namespace {

constexpr int BackgroundQueue = 1000;

// A type that only this file can name, so the global binder is reached through binder() alone.
struct MovieArchive {
    FwMwBinder binder;
};

FwMwBinder& binder() {
    return global<MovieArchive>().binder;
}

bool standsStill() {
    return FwQualitySettings::getCurrentTargetFrameRateMode() == FwQualitySettings::FwTargetFrameRateMode::TFR_15;
}

}  // namespace

TIDE_TYPE(FwMwMoviePlayer);

// Each player asks for the same archive, and processLoadWait then waits until the shared binder
// has nothing left to bind.
void FwMwMoviePlayer::processLoad() {
    binder().rquestBind(FwSysDef::getMwSteamingAssetsFilePath(MoviePakName), FwMwBinder::BindType::Pak, 0);
}

bool FwMwMoviePlayer::processLoadWait() {
    return binder().isAllBinded();
}

void FwMwMoviePlayer::disposeBinder() {
    binder().disposeBinder();
}

void FwMwMoviePlayer::setUpController() {
    _mwMovie = addComponent<VideoPlayer>();
    _mwMovie->onEnd = {this, [this] { invokeMovieEvent(MovieEvent::EndOfStream); }};
    _mwMovie->onLoopPoint = {this, [this] { invokeMovieEvent(MovieEvent::LoopPointReached); }};
    if (isUI())
        getTargetGraphic()->texture = _mwMovie->texture();
    else if (getTargetRenderer() && getTargetRenderer()->material())
        getTargetRenderer()->material()->setMainTexture(_mwMovie->texture());
}

void FwMwMoviePlayer::_prepareMovie_(const std::string& movieFileName) {
    // The component is gone after a finished stop, so the next prepare builds it and links its
    // texture anew.
    if (!_mwMovie)
        setUpController();
    // The archive holds the movies under another extension: "a.mp4" is looked up as "a.usme".
    const std::string path = replaceAll(movieFileName, "mp4", "usme");
    _mwMovie->isLooping = isLoopPlaying();
    _mwMovie->prepare(path, FwAASFileLoader::findFilesHolding(path, &binder()));
    // Counts as paused until it is played, so onApplicationPause leaves a movie that is only
    // prepared alone.
    _isPauseMovie = true;
}

void FwMwMoviePlayer::_playMovie_() {
    if (!_mwMovie)
        return;
    _mwMovie->play();
    // Pausing right after the start holds the picture in 15-frame mode; in other modes this call
    // lifts any earlier pause.
    _mwMovie->pause(standsStill());
    _isPauseMovie = false;
}

void FwMwMoviePlayer::_stopMovie_() {
    if (_mwMovie)
        _mwMovie->stop();
}

void FwMwMoviePlayer::_callbackMovieStopped_() {
    // The field is cleared before the component is destroyed, so nothing called during the
    // destruction finds it there.
    if (_mwMovie)
        std::exchange(_mwMovie, nullptr)->destroyComponent();
}

bool FwMwMoviePlayer::_isMoviePrepared_() const {
    return _mwMovie && _mwMovie->isPrepared();
}

bool FwMwMoviePlayer::_isMovieStopping_() const {
    return _mwMovie && _mwMovie->status() == VideoPlayer::Status::StopProcessing;
}

void FwMwMoviePlayer::setPaused(bool isPaused) {
    // Only a movie that is playing can change its pause state, and repeating the present state
    // does nothing.
    if (_isPauseMovie == isPaused || !_mwMovie || !isMoviePlaying())
        return;
    // In 15-frame mode the component is paused already and must stay so; only the wish is
    // recorded.
    if (!standsStill())
        _mwMovie->pause(isPaused);
    _isPauseMovie = isPaused;
}

void FwMwMoviePlayer::onApplicationPause(bool isPaused) {
    // A movie paused by its caller is skipped, or returning to the application would set it going
    // again.
    if (_mwMovie && !standsStill() && !_isPauseMovie)
        _mwMovie->pause(isPaused);
}

// Reports the component's state, so it can be true in 15-frame mode although no caller has paused.
bool FwMwMoviePlayer::isMoviePaused() const {
    return _mwMovie && _mwMovie->isPaused();
}

float FwMwMoviePlayer::getMovieCurrentTime() const {
    return _mwMovie ? _mwMovie->time() : 0;
}

float FwMwMoviePlayer::getMovieLength() const {
    const MovieFile::Info info = _mwMovie ? _mwMovie->info() : MovieFile::Info{};
    // Integer division drops the fraction of the frame rate: 30000 / 1001 counts as 29, so 290
    // frames give 10 seconds. A rate below one frame a second gives length 0.
    const uint32_t wholeRate = info.rateNumerator / info.rateDenominator;
    return wholeRate == 0 ? 0 : static_cast<float>(info.frameCount) / static_cast<float>(wholeRate);
}

// Affects a renderer only; a panel hides its own image through FwMovieUIBase.
void FwMwMoviePlayer::setMovieDraw(bool isDraw) {
    if (getTargetRenderer())
        getTargetRenderer()->setEnabled(isDraw);
}

void FwMwMoviePlayer::setMovieAlpha(float alpha) {
    if (isUI())
        getTargetGraphic()->setAlpha(alpha);
    else if (getTargetRenderer())
        getTargetRenderer()->color.a = alpha;
}

// Depth is added to the base queue, so depth 5 gives queue 1005.
void FwMwMoviePlayer::setRenderDepth(int depth) {
    if (getTargetRenderer() && getTargetRenderer()->material())
        getTargetRenderer()->material()->setRenderQueue(BackgroundQueue + depth);
}

}  // namespace tide

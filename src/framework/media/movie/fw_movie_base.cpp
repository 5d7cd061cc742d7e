/*
 * Drives a movie player through its states, leaving the real work to the hooks of the derived
 * player. Preparing a file enters MovieLoading, which waits for its turn; MoviePreparing then
 * waits for the player or the time-out, and playback follows at once if it was asked for. Stopping
 * is likewise spread over updates, until the player reports that it has finished.
 */
#include "framework/media/movie/fw_movie_base.h"

#include <filesystem>

#include "engine/core/fields.h"
#include "engine/core/global.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"
#include "framework/media/movie/fw_movie_manager.h"

namespace tide {
namespace {

struct MovieUniqueIdSource {
    uint32_t next = 0;
};

}  // namespace

void FwMovieBase::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields("_targetRenderer", _targetRenderer)("_targetGraphic", _targetGraphic)("_isLoop", _isLoop);
}

void FwMovieBase::processAwake() {
    // Ids count up from 0 in the order in which players wake; until then a player has
    // InvalidMovieId.
    _movieUniqueId = global<MovieUniqueIdSource>().next++;
    setScriptKind(ScriptKind::Movie);
    // Only the states that wait for something have a handler; the others are left by a call from
    // outside or by another handler.
    _stateCtrl.registerState(State::MovieLoading, {this, &FwMovieBase::stateMovieLoading});
    _stateCtrl.registerState(State::MoviePreparing, {this, &FwMovieBase::stateMoviePreparing});
    _stateCtrl.registerState(State::MovieStopping, {this, &FwMovieBase::stateMovieStopping});
}

void FwMovieBase::callbackPauseScript(bool isPause) {
    if (isPause)
        pauseMovie();
    else
        resumeMovie();
}

void FwMovieBase::prepareMovie(std::string movieFileName) {
    _movieFileName = std::move(movieFileName);
    _stateCtrl.changeState(State::MovieLoading);
}

void FwMovieBase::playMovie(std::string movieFileName) {
    _isAutoPlay = true;
    prepareMovie(std::move(movieFileName));
}

void FwMovieBase::playMovie() {
    if (!isMoviePrepared())
        return;
    _playMovie_();
    _stateCtrl.changeState(State::MoviePlaying);
}

void FwMovieBase::stopMovie() {
    _stopMovie_();
    _stateCtrl.changeState(State::MovieStopping);
}

bool FwMovieBase::isStopped() const {
    return _stateCtrl.checkCurrentState(State::None) || _stateCtrl.checkCurrentState(State::MovieStop);
}

bool FwMovieBase::equalMovieFileName(std::string_view movieFileName) const {
    using std::filesystem::path;
    // "a/op.mp4" equals "b/op.webm", as both have the stem "op". A player without a file equals
    // nothing, not even an empty name.
    return !_movieFileName.empty() && path(_movieFileName).stem() == path(movieFileName).stem();
}

uint32_t FwMovieBase::setMovieEventCallback(EventCallback callback) {
    _callbackMovieEvent = std::move(callback);
    return _movieUniqueId;
}

void FwMovieBase::stateMovieLoading() {
    // A new file may be asked for while the old one is still stopping, so that has to finish
    // first.
    if (_isMovieStopping_() || (FwMovieManager::checkInstance() && FwMovieManager::Instance()->isMoviePreparing()))
        return;
    _prepareMovie_(_movieFileName);
    _preparingTimer.initTimer(PreparingTimeOut);
    _stateCtrl.changeState(State::MoviePreparing);
}

void FwMovieBase::stateMoviePreparing() {
    // Giving up after PreparingTimeOut also frees the turn for players waiting in MovieLoading.
    if (!_isMoviePrepared_() && !_preparingTimer.update())
        return;
    // Must come before playMovie, which does nothing until the state is past MoviePreparing.
    _stateCtrl.changeState(State::MoviePrepared);
    if (_isAutoPlay)
        playMovie();
}

void FwMovieBase::stateMovieStopping() {
    if (_isMovieStopping_())
        return;
    // Set before the hook, so that the hook finds the movie stopped and may prepare another
    // without having its state overwritten.
    _stateCtrl.changeState(State::MovieStop);
    _callbackMovieStopped_();
}

}  // namespace tide

/*
 * Plays the stage's background movies and changes from one to the next. Preloading creates a fixed
 * pool of movie players; a message picks a free one and prepares its file, playMovie moves the
 * prepared movies into the playing list, and updateMovie fades them in. The movies they replace
 * are ended only when a new one reaches its loop point. _isMoviePreparing blocks a second
 * preparation until playMovie clears it.
 */
#include "play/stage/bg_movie_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/media/movie/fw_movie_manager.h"

namespace tide {

TIDE_TYPE(BgMovieManager);

namespace {

constexpr MovieIdx LastMovie = MovieIdx::Tutorial_4;

}  // namespace

void BgMovieManager::processAwake() {
    BgMovieManagerBase::processAwake();
    setScriptKind(ScriptKind::Movie);
    _transitionTimer.initTimer(0);
    setUpdateFlag(UpdateType::Update, true);
    listen(&BgMovieManager::callbackBGMovieMessage);
}

// Answers false until the players are ready. Step 0 is tried again while the movie manager is
// missing or not ready; once it has made the players, the step moves on so that they are not
// created twice, and step 1 waits for their scripts.
bool BgMovieManager::processPreLoadWait() {
    switch (_preLoadStep) {
        case 0: {
            const Ref<FwMovieManager> manager = FwMovieManager::Instance();
            if (!manager || !manager->isLoadReady())
                return false;
            for (int index = 0; index < ArrayCountMax; ++index) {
                const Ref<FwMovieUIBase> movie = manager->createMovieUI(CanvasType::WorldMain);
                // A player that could not be created leaves an empty slot, which is why later
                // loops test each entry.
                if (!movie)
                    continue;
                movie->setSceneObjectName(fmt::format("StageMovie_{}", index));
                movie->setStretchedRectOffset(0, stretchedRectOffset, 0, -stretchedRectOffset);
                movie->setLocalRotation(fromEuler(90, 0, 0));
                movie->setScreenSizeRect(stretchedRectOffset);
                _movies[index] = movie;
            }
            ++_preLoadStep;
            return false;
        }
        case 1:
            if (!isScriptsReady(_movies))
                return false;
            ++_preLoadStep;
            return false;
        default: return true;
    }
}

void BgMovieManager::processLoad() {
    BgMovieManagerBase::processLoad();
    for (int index = 0; index < ArrayCountMax; ++index) {
        if (_movies[index])
            _movies[index]->setMovieEventCallback(index, {this, &BgMovieManager::callbackMovieEvent});
    }
}

// isPreparedMovie is also true for an empty list, so _nextStageInfo is what shows that a stage has
// been requested at all.
bool BgMovieManager::processLoadWait() {
    return BgMovieManagerBase::processLoadWait() && _nextStageInfo && isPreparedMovie() && _isEndSceneLoaded;
}

void BgMovieManager::processInitialize() {
    BgMovieManagerBase::processInitialize();
    // The first movie starts here, without waiting for the transition timer or _IsWaitPlayFlag.
    playMovie();
}

void BgMovieManager::processUpdate() {
    BgMovieManagerBase::processUpdate();
    updateMovie();
}

bool BgMovieManager::isPreparedMovie() const {
    return std::ranges::all_of(_preparingMovies, [](const auto& movie) { return !movie || movie->isPreparedMovie(); });
}

bool BgMovieManager::isPlayingMovie(uint32_t movieUniqueId) const {
    return std::ranges::any_of(_playingMovies, [movieUniqueId](const auto& movie) {
        return movie && movie->getMovieUniqueId() == movieUniqueId;
    });
}

bool BgMovieManager::isMovieLoading() const {
    return std::ranges::any_of(_movies, [](const auto& movie) { return movie && movie->isMovieLoading(); });
}

bool BgMovieManager::isMoviePreparing() const {
    return std::ranges::any_of(_movies, [](const auto& movie) { return movie && movie->isMoviePreparing(); });
}

std::string BgMovieManager::getPlayingMovieFileName() const {
    return !_playingMovies.empty() && _playingMovies.front() ? _playingMovies.front()->getMovieFileName()
                                                             : std::string();
}

std::string BgMovieManager::fileNameOf(const StageInfo& info) {
    return createMovieTypeFileName(info._MovieIdx, getStagePhase2FileType(info._StagePhase), false);
}

// False means only that this file is already the front playing movie. True also covers the cases
// in which nothing was prepared: an index past LastMovie, a name of four characters or fewer, or
// no free player.
bool BgMovieManager::prepareMovie(const StageInfo& info) {
    const std::string fileName = fileNameOf(info);
    if (!_playingMovies.empty() && _playingMovies.front() && _playingMovies.front()->getMovieFileName() == fileName)
        return false;
    if (info._MovieIdx > LastMovie || fileName.size() <= 4)
        return true;
    const auto free = std::ranges::find_if(_movies, [](const auto& movie) { return movie && !movie->isUsed(); });
    if (free == _movies.end())
        return true;
    (*free)->prepareMovie(fileName, true);
    _preparingMovies.push_back(*free);
    return true;
}

// A message either asks for preparation alone or announces the next stage. The second kind
// prepares the movie too, unless an earlier message has done so. While a stage is waiting, a
// further message for the same stage and phase only lifts its wait flag.
void BgMovieManager::callbackBGMovieMessage(AppBGMovieMessage& message) {
    if (message.isMoviePrepare) {
        if (!_isMoviePreparing && prepareMovie(StageInfo(message)))
            _isMoviePreparing = true;
        return;
    }
    if (!_nextStageInfo) {
        _nextStageInfo.emplace(message);
        if (!_isMoviePreparing)
            prepareMovie(*_nextStageInfo);
        _isMoviePreparing = true;
        // Before the script is ready the request is only stored; processLoadWait waits for it and
        // processInitialize plays it.
        if (!isScriptReady())
            return;
        const float firstLength =
            _preparingMovies.empty() || !_preparingMovies.front() ? 0 : _preparingMovies.front()->getMovieLength();
        for (size_t index = 0; index < _preparingMovies.size() && index < _alphaTimers.size(); ++index) {
            // The first movie fades in at once, the others when the first is about to end: with a
            // length of 10 and a MovieAlphaTime of 1, the wait is 9.
            _alphaTimers[index]._waitTimer.initTimer(index == 0 ? 0 : firstLength - MovieAlphaTime);
            _alphaTimers[index]._alphaTimer.initTimer(MovieAlphaTime);
        }
        if (_nextStageInfo->_ChangeDelta > 0) {
            _nextStageInfo->_ChangeDltSec = _nextStageInfo->_ChangeDelta;
            _nextStageInfo->_ChangeMovieSecMax = _nextStageInfo->_ChangeDelta;
        }
        _transitionTimer.initTimer(_nextStageInfo->_ChangeDltSec);
        _moviePhase = MoviePhase::Transition;
    } else if (_nextStageInfo->_IsWaitPlayFlag && _nextStageInfo->_MovieIdx == message.stageIndex &&
               _nextStageInfo->_StagePhase == message.stagePhase) {
        _nextStageInfo->_IsWaitPlayFlag = false;
    }
}

void BgMovieManager::playMovie() {
    for (const Ref<FwMovieUIBase>& movie : _playingMovies)
        _endScheduleMovies.push_back(movie);
    _playingMovies.clear();
    for (const Ref<FwMovieUIBase>& movie : _preparingMovies) {
        if (!movie)
            continue;
        _playingMovies.push_back(movie);
        movie->playMovie(0);
    }
    _preparingMovies.clear();
    // The copy must come before the reset; an empty _nextStageInfo then lets the next stage
    // message in.
    _currentStageInfo = _nextStageInfo;
    _nextStageInfo.reset();
    _isMoviePreparing = false;
    _moviePhase = MoviePhase::Playing;
    AppBGMoviePlayStartMessage().send();
}

void BgMovieManager::updateMovie() {
    if (_moviePhase == MoviePhase::Playing) {
        for (size_t index = 0; index < _playingMovies.size() && index < _alphaTimers.size(); ++index) {
            AlphaTimer& timer = _alphaTimers[index];
            if (timer._waitTimer.update())
                timer._alphaTimer.update();
            if (_playingMovies[index])
                _playingMovies[index]->setAlpha(timer._alphaTimer.getElapsedRate());
        }
        return;
    }
    if (!_transitionTimer.update())
        return;
    // A movie that is slow to prepare, or still held by its wait flag, only delays the change: the
    // phase stays as it is and a later update tries again.
    if (isPreparedMovie() && _nextStageInfo && !_nextStageInfo->_IsWaitPlayFlag)
        playMovie();
}

void BgMovieManager::callbackMovieEvent(FwMovieUIBase::MovieEvent event, Ref<FwMovieUIBase> movie, int /*index*/) {
    if (event == FwMovieUIBase::MovieEvent::EndOfStream && movie && movie == _inMovie) {
        movie->endMovie();
        std::erase(_playingMovies, movie);
        _inMovie = nullptr;
        return;
    }
    // Only a movie in the playing list may retire the old ones; the loop point of a replaced
    // movie, or one reached during a change, is ignored.
    if (event != FwMovieUIBase::MovieEvent::LoopPointReached || _moviePhase != MoviePhase::Playing ||
        _isMoviePreparing || std::ranges::find(_playingMovies, movie) == _playingMovies.end())
        return;
    for (const Ref<FwMovieUIBase>& old : _endScheduleMovies) {
        if (old) {
            old->endMovie();
            old->setAlpha(0);
        }
    }
    _endScheduleMovies.clear();
}

}  // namespace tide

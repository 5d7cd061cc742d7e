#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/media/movie/fw_movie_ui.h"
#include "framework/util/fw_timer.h"
#include "play/stage/bg_movie_manager_base.h"

namespace tide {

/// The water of the play: a looping movie under the top-down camera. It prepares the next movie while the current one
/// plays, starts it after a delay and fades it in, and ends the old one once the new one has looped. The stage manager
/// drives it with AppBGMovieMessage, and hears each start as AppBGMoviePlayStartMessage.
class BgMovieManager final : public BgMovieManagerBase {
public:
    static constexpr float MovieAlphaTime = 0.5f;
    static constexpr int ArrayCountMax = 3;
    static constexpr float stretchedRectOffset = 50000;

    enum class MoviePhase { Playing, Transition };

    /// The screen has loaded: the first movie may start.
    void setEndSceneLoaded() { _isEndSceneLoaded = true; }
    bool isPrepared() const { return !_preparingMovies.empty(); }
    bool isPreparedMovie() const;
    bool isPlayingMovie(uint32_t movieUniqueId) const;
    bool isMovieLoading() const;
    bool isMoviePreparing() const;
    /// The file of the water on show, empty for none.
    std::string getPlayingMovieFileName() const;

private:
    /// When a movie fades in: after a wait, over a time.
    struct AlphaTimer {
        FwTimer _waitTimer{0};
        FwTimer _alphaTimer{0};
    };

    void processAwake() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    bool prepareMovie(const StageInfo& info);
    void callbackBGMovieMessage(AppBGMovieMessage& message);
    void callbackMovieEvent(FwMovieUIBase::MovieEvent event, Ref<FwMovieUIBase> movie, int index);
    void playMovie();
    void updateMovie();
    static std::string fileNameOf(const StageInfo& info);

    std::array<Ref<FwMovieUIBase>, ArrayCountMax> _movies;
    std::vector<Ref<FwMovieUIBase>> _preparingMovies;
    std::vector<Ref<FwMovieUIBase>> _playingMovies;
    std::array<AlphaTimer, ArrayCountMax> _alphaTimers;
    std::vector<Ref<FwMovieUIBase>> _endScheduleMovies;
    Ref<FwMovieUIBase> _inMovie;
    FwTimer _transitionTimer{0};
    MoviePhase _moviePhase = MoviePhase::Playing;
    std::optional<StageInfo> _nextStageInfo;
    std::optional<StageInfo> _currentStageInfo;
    int _preLoadStep = 0;
    bool _isMoviePreparing = false;
    bool _isEndSceneLoaded = false;
};

}  // namespace tide

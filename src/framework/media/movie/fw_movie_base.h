#pragma once

#include "framework/script/fw_script_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"

namespace tide {

class RawImage;
class Renderer;

/// A movie player: loads, prepares, plays and stops one file. Only one movie prepares at a time; the others wait.
class FwMovieBase : public FwScriptBase {
public:
    enum class State { None, MovieLoading, MoviePreparing, MoviePrepared, MoviePlaying, MovieStopping, MovieStop };
    enum class MovieEvent { EndOfStream, LoopPointReached };
    /// Is given the event, the player's unique id and the file.
    using EventCallback = Callback<void(MovieEvent, uint32_t, const std::string&)>;

    /// Seconds after which a movie that does not get ready is treated as if it had.
    static constexpr float PreparingTimeOut = 3;
    static constexpr uint32_t InvalidMovieId = 0xFFFFFFFF;

    // Playing.
    void prepareMovie(std::string movieFileName);
    /// Plays the file as soon as it is prepared, and so every later one too.
    void playMovie(std::string movieFileName);
    /// Does nothing unless the movie is prepared.
    void playMovie();
    void stopMovie();
    virtual void pauseMovie() = 0;
    virtual void resumeMovie() = 0;
    /// From the next prepare on.
    virtual void setLoopPlaying(bool isLoop) { _isLoop = isLoop; }

    // How far it is.
    bool isMovieLoading() const { return _stateCtrl.checkCurrentState(State::MovieLoading); }
    bool isMoviePreparing() const { return _stateCtrl.checkCurrentState(State::MoviePreparing); }
    /// Stays true while it plays, stops and is stopped.
    bool isMoviePrepared() const { return _stateCtrl.getCurrentState() > State::MoviePreparing; }
    bool isMoviePlaying() const { return _stateCtrl.checkCurrentState(State::MoviePlaying); }
    bool isMovieStopping() const { return _stateCtrl.checkCurrentState(State::MovieStopping); }
    bool isStopped() const;
    bool isLoopPlaying() const { return _isLoop; }
    virtual bool isMoviePaused() const = 0;

    // Seconds.
    virtual void setMovieCurrentTime(float seconds) = 0;
    virtual float getMovieCurrentTime() const = 0;
    virtual float getMovieLength() const = 0;

    // The picture.
    virtual void setMovieDraw(bool isDraw) = 0;
    virtual void setMovieAlpha(float alpha) = 0;
    virtual void setRenderDepth(int /*depth*/) {}
    Ref<Renderer> getTargetRenderer() const { return _targetRenderer; }
    Ref<RawImage> getTargetGraphic() const { return _targetGraphic; }
    bool isUI() const { return static_cast<bool>(_targetGraphic); }

    // Which movie, and who hears of it.
    const std::string& getMovieFileName() const { return _movieFileName; }
    /// Folder and extension are ignored.
    bool equalMovieFileName(std::string_view movieFileName) const;
    uint32_t getMovieUniqueId() const { return _movieUniqueId; }
    /// Answers the unique id.
    uint32_t setMovieEventCallback(EventCallback callback);

    void describe(Fields& fields) override;

protected:
    void processAwake() override;
    void processInitialize() override { setUpdateFlag(UpdateType::Update, true); }
    void processUpdate() override { _stateCtrl.update(); }
    void callbackPauseScript(bool isPause) override;

    void invokeMovieEvent(MovieEvent event) { _callbackMovieEvent(event, _movieUniqueId, _movieFileName); }

    // What each kind of player does at the steps of the state machine.
    virtual void _prepareMovie_(const std::string& movieFileName) = 0;
    virtual void _playMovie_() = 0;
    virtual void _stopMovie_() = 0;
    virtual void _callbackMovieStopped_() {}
    virtual bool _isMoviePrepared_() const = 0;
    virtual bool _isMovieStopping_() const = 0;

private:
    void stateMovieLoading();
    void stateMoviePreparing();
    void stateMovieStopping();

    Ref<Renderer> _targetRenderer;
    Ref<RawImage> _targetGraphic;
    bool _isLoop = false;
    bool _isAutoPlay = false;
    std::string _movieFileName;
    uint32_t _movieUniqueId = InvalidMovieId;
    EventCallback _callbackMovieEvent;
    FwStateSimpleController<State> _stateCtrl{State::None};
    FwTimer _preparingTimer;
};

}  // namespace tide

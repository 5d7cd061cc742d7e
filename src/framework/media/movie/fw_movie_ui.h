#pragma once

#include "framework/media/movie/fw_movie_base.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

class FwMovieRenderTexture;

/// A panel that shows one player's movie. FwMovieManager::createMovieUI makes one. Without a player, its operations do
/// nothing and answer false or 0.
class FwMovieUIBase : public FwUIBase {
public:
    using MovieEvent = FwMovieBase::MovieEvent;
    /// Is given the event, the panel and the id that the caller chose.
    using EventCallback = Callback<void(MovieEvent, Ref<FwMovieUIBase>, int)>;

    void initialize(bool isLowResolution) { _isLowResolution = isLowResolution; }
    void setMovie(Ref<FwMovieBase> movie);
    void setMovieEventCallback(int callbackId, EventCallback callback);

    // Playing.
    /// Hides the panel and starts loading, unless it is in use with that file already. -1 puts it last.
    void prepareMovie(const std::string& movieFileName, bool isLoopPlaying, int hierarchyIndex = -1);
    /// Shows the panel, and plays the movie if it is prepared.
    void playMovie(float alpha = 1);
    /// Shows the panel, loads the file and plays it.
    void playMovie(const std::string& movieFileName, bool isLoopPlaying, float alpha = 1);
    void pauseMovie();
    void resumeMovie();
    void endMovie();

    // How far it is.
    bool isMovieLoading() const { return _movie && _movie->isMovieLoading(); }
    bool isMoviePreparing() const { return _movie && _movie->isMoviePreparing(); }
    bool isPreparedMovie() const { return _movie && _movie->isMoviePrepared(); }
    bool isMoviePlaying() const { return _movie && _movie->isMoviePlaying(); }
    /// False once the panel is free for another movie.
    bool isUsed() const { return !_movie || _isUsed || _movie->isMovieStopping(); }
    void setMovieCurrentTime(float seconds);
    float getMovieCurrentTime() const { return _movie ? _movie->getMovieCurrentTime() : 0; }
    float getMovieLength() const { return _movie ? _movie->getMovieLength() : 0; }
    std::string getMovieFileName() const { return _movie ? _movie->getMovieFileName() : std::string(); }
    uint32_t getMovieUniqueId() const { return _movie ? _movie->getMovieUniqueId() : FwMovieBase::InvalidMovieId; }

    // The picture.
    void setMovieDraw(bool isDraw);
    void setAlpha(float alpha);
    void setColor(float red, float green, float blue, float alpha);
    /// Scales the panel so that a 16:9 picture covers the screen, and moves it down its canvas by `rectOffset`.
    void setScreenSizeRect(float rectOffset);
    Ref<RawImage> getRawImage() const { return _rawImage; }
    Ref<FwMovieBase> getMovie() const { return _movie; }
    bool isLowResolution() const { return _isLowResolution; }

    void describe(Fields& fields) override;

protected:
    bool processLoadWait() override;
    void processInitialize() override;

    virtual void callbackPrepareMovie() {}
    virtual void callbackPlayMovie() {}

private:
    void show(bool isDraw, float alpha);

    Ref<RawImage> _rawImage;
    Ref<FwMovieBase> _movie;
    EventCallback _callbackMovieEvent;
    bool _isUsed = false;
    int _callbackId = 0;
    bool _isLowResolution = true;
};

/// The panel that the game uses. Its player is part of its template.
class FwMwMovieUI final : public FwMovieUIBase {
private:
    void processLoad() override;
};

/// A panel for an FwMoviePlayer, which it makes itself together with a texture.
class FwMovieUI final : public FwMovieUIBase {
private:
    void processLoad() override;
    void callbackPrepareMovie() override;
    void callbackPlayMovie() override { callbackPrepareMovie(); }

    std::shared_ptr<FwMovieRenderTexture> _movieRTex;
};

}  // namespace tide

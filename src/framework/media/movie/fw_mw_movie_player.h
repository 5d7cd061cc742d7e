#pragma once

#include "framework/media/movie/fw_movie_base.h"

namespace tide {

class VideoPlayer;

/// The player that the game uses: reads from the movie archive, and draws into an image or onto a renderer.
/// At 15 frames a second it shows the first picture and stands still.
class FwMwMoviePlayer final : public FwMovieBase {
public:
    static constexpr std::string_view MoviePakName = "Movie/Movie.pak";

    void pauseMovie() override { setPaused(true); }
    void resumeMovie() override { setPaused(false); }
    bool isMoviePaused() const override;
    /// This player does not seek.
    void setMovieCurrentTime(float) override {}
    float getMovieCurrentTime() const override;
    float getMovieLength() const override;
    void setMovieDraw(bool isDraw) override;
    void setMovieAlpha(float alpha) override;
    void setRenderDepth(int depth) override;

    /// Lets go of the archive that all these players share.
    static void disposeBinder();

private:
    void processLoad() override;
    bool processLoadWait() override;
    void callbackActiveChanged(bool) override { object().setActive(true); }
    void onApplicationPause(bool isPaused) override;

    void _prepareMovie_(const std::string& movieFileName) override;
    void _playMovie_() override;
    void _stopMovie_() override;
    void _callbackMovieStopped_() override;
    bool _isMoviePrepared_() const override;
    bool _isMovieStopping_() const override;

    void setUpController();
    void setPaused(bool isPaused);

    /// Exists from a prepare until the stop that follows it is over.
    Ref<VideoPlayer> _mwMovie;
    bool _isPauseMovie = false;
};

}  // namespace tide

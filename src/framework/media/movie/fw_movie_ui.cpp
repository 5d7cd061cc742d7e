/*
 * Shows a movie in a raw image and steers the player behind it. A subclass supplies the player
 * while loading, through setMovie, which also routes the player's events to the panel's callback.
 * Preparing hides the image and playing shows it, while _isUsed records that a file has been
 * assigned, until endMovie releases the panel.
 */
#include "framework/media/movie/fw_movie_ui.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "engine/platform/screen.h"
#include "engine/ui/raw_image.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/movie/fw_movie_player.h"
#include "framework/media/movie/fw_movie_render_texture.h"

namespace tide {

TIDE_TYPE(FwMwMovieUI);
TIDE_TYPE(FwMovieUI);

void FwMovieUIBase::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_rawImage", _rawImage);
    fields("_movie", _movie);
}

// A panel with a player is not loaded until that player is ready too; one without a player waits
// for the base class alone.
bool FwMovieUIBase::processLoadWait() {
    return FwUIBase::processLoadWait() && (!_movie || _movie->isScriptReady());
}

void FwMovieUIBase::processInitialize() {
    FwUIBase::processInitialize();
    // A panel that was told to play while it loaded stays as it was told.
    if (!_isUsed)
        setMovieDraw(false);
}

void FwMovieUIBase::setMovie(Ref<FwMovieBase> movie) {
    _movie = movie;
    if (_movie) {
        // The callback and its id are read when the event arrives, so setMovieEventCallback may be
        // called before or after setMovie. The movie id and file name of the event are not passed
        // on.
        _movie->setMovieEventCallback({this, [this](MovieEvent event, uint32_t, const std::string&) {
                                           _callbackMovieEvent(event, this, _callbackId);
                                       }});
    }
}

void FwMovieUIBase::setMovieEventCallback(int callbackId, EventCallback callback) {
    _callbackId = callbackId;
    _callbackMovieEvent = std::move(callback);
}

void FwMovieUIBase::prepareMovie(const std::string& movieFileName, bool isLoopPlaying, int hierarchyIndex) {
    // Asking again for the file in use changes nothing, not even the loop setting or the hierarchy
    // index. After endMovie the same name is prepared afresh, because _isUsed is false again.
    if (!_movie || (_isUsed && _movie->equalMovieFileName(movieFileName)))
        return;
    _isUsed = true;
    setHierarchyIndex(hierarchyIndex);
    // Lets FwMovieUI clear its texture before the new file is prepared.
    callbackPrepareMovie();
    show(false, 0);
    _movie->prepareMovie(movieFileName);
    _movie->setLoopPlaying(isLoopPlaying);
}

void FwMovieUIBase::playMovie(float alpha) {
    if (!_movie)
        return;
    show(true, alpha);
    _movie->playMovie();
    callbackPlayMovie();
}

void FwMovieUIBase::playMovie(const std::string& movieFileName, bool isLoopPlaying, float alpha) {
    if (!_movie)
        return;
    _isUsed = true;
    show(true, alpha);
    _movie->playMovie(movieFileName);
    _movie->setLoopPlaying(isLoopPlaying);
    callbackPlayMovie();
}

void FwMovieUIBase::pauseMovie() {
    if (_movie)
        _movie->pauseMovie();
}

void FwMovieUIBase::resumeMovie() {
    if (_movie)
        _movie->resumeMovie();
}

void FwMovieUIBase::endMovie() {
    if (!_movie)
        return;
    _movie->stopMovie();
    // The panel can still count as used after this, since isUsed also asks whether the player is
    // stopping.
    _isUsed = false;
    show(false, 0);
}

void FwMovieUIBase::setMovieCurrentTime(float seconds) {
    if (_movie)
        _movie->setMovieCurrentTime(seconds);
}

// Works on the raw image only; the player's own draw switch and alpha are left alone.
void FwMovieUIBase::show(bool isDraw, float alpha) {
    setMovieDraw(isDraw);
    setAlpha(alpha);
}

void FwMovieUIBase::setMovieDraw(bool isDraw) {
    _rawImage->setEnabled(isDraw);
}

void FwMovieUIBase::setAlpha(float alpha) {
    _rawImage->setAlpha(alpha);
}

void FwMovieUIBase::setColor(float red, float green, float blue, float alpha) {
    _rawImage->color = {red, green, blue, alpha};
}

// The factor `taller` compares the screen's height-to-width ratio with that of a 16:9 picture. At
// 2000x900 it is 0.45 / 0.5625 = 0.8, so the height is scaled by 1.25; at 1024x768 it is 0.75 /
// 0.5625 = 1.33, so the width is scaled by 1.33. One axis keeps scale 1 and the other grows, so
// the picture overlaps the screen and leaves no bars.
void FwMovieUIBase::setScreenSizeRect(float rectOffset) {
    constexpr float MovieShape = 9.0f / 16;
    const float taller = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width()) / MovieShape;
    setLocalScale(taller < 1 ? Vec3(1, 1 / taller, 1) : Vec3(taller, 1, 1));
    setStretchedRectOffset(0, taller * rectOffset, 0, -taller * rectOffset);
}

void FwMwMovieUI::processLoad() {
    FwMovieUIBase::processLoad();
    // The player is already in the field, filled in from the template; setting it again hooks up
    // its events.
    setMovie(getMovie());
}

void FwMovieUI::processLoad() {
    FwMovieUIBase::processLoad();
    const Ref<FwMovieManager> manager = FwMovieManager::Instance();
    const Ref<FwMoviePlayer> player = manager->createVideoPlayer().as<FwMoviePlayer>();
    _movieRTex = manager->createMovieRenderTexture(isLowResolution());
    // Without a player or a texture the panel stays without a movie, and its operations then do
    // nothing.
    if (!player || !_movieRTex)
        return;
    setMovie(player);
    player->setVideoRenderMode(VideoRenderMode::RenderTexture);
    player->setVideoRenderTexture(_movieRTex->getRenderTexture());
    // The player draws into the same texture that the image shows.
    getRawImage()->texture = _movieRTex->getRenderTexture();
}

// Runs before a prepare and, by way of callbackPlayMovie, after a play has been requested.
void FwMovieUI::callbackPrepareMovie() {
    const Ref<FwMoviePlayer> player = getMovie().as<FwMoviePlayer>();
    if (!_movieRTex || !player)
        return;
    _movieRTex->clear();
    // Naming the texture again has the player draw its current picture anew.
    player->setVideoRenderTexture(_movieRTex->getRenderTexture());
}

}  // namespace tide

#pragma once

#include "engine/core/value.h"
#include "engine/web/web_view.h"

namespace tide {

/// The picture of a house advert: the bundled pages under pages/advert/, filled in with the words of the game's
/// language. It needs no camera and no canvas, which the game switches off while an advert plays.
class AdvertCard final : public Object {
public:
    AdvertCard();

    // Over the whole screen.
    void showCountdown(int seconds);
    /// The button is named "AdvertClose"; the back key and a pad's B press it too.
    void showCloseButton(Action onClose);

    // In a frame, in pixels from the top left.
    void showInFrame(const Rect& frame);
    void setFrame(const Rect& frame) { _view.setFrame(frame); }

private:
    void show(const std::string& page, const std::string& stage);
    void close() { _onClose(); }

    WebView _view;
    Value _words;
    int _seconds = 0;
    Action _onClose;
};

}  // namespace tide

#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace tide {

class Sprite;

/// What a web view reports about its page.
enum class WebViewEventType { Close, Screen, ExternalAppOnClose, ScrollEnd, JSFileLoaded, Loaded, Unknown };

/// What a popup says and what its buttons do:
/// `PopupParam{.buttontype = PopupParam::ButtonType::YesNo, .msgText = text, .action = {this, &Shop::buy}}`.
struct PopupParam {
    enum class ButtonType { OK, YesNo };
    /// Normal popups belong to the screen; the system popup survives screen changes.
    enum class Mode { Normal, System };
    enum class TitleImage { ServiceTerms, GlobalConsent, None };
    using WebEventListener = Callback<void(WebViewEventType, int, const std::string&)>;

    ButtonType buttontype = ButtonType::OK;
    bool isCloseButton = false;
    std::string titleText{};
    std::string msgText{};
    Callback<void()> action{};        ///< Runs once the popup has closed on OK or Yes.
    Callback<void()> cancelAction{};  ///< Runs once it has closed in any other way.
    Mode mode = Mode::Normal;
    WebEventListener onEvent{};  ///< Web pages only.
    bool disableBackButton = false;
    TitleImage titleImage = TitleImage::None;  ///< Web pages only.
    std::string buttonTextOK{};                ///< Empty for the usual word.
    std::string buttonTextCancel{};
    /// A picture beside the message, for a popup that hands the player something: the thing itself, and the frame
    /// that it stands in (none when null). Without a picture the message has the window to itself.
    Ref<Sprite> picture{};
    Ref<Sprite> pictureFrame{};

    bool isNormalMode() const { return mode == Mode::Normal; }
    bool isSystemMode() const { return mode == Mode::System; }
};

}  // namespace tide

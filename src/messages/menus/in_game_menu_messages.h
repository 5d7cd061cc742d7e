#pragma once

#include "engine/core/callback.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Asks the menus to open, over a paused play, a screen that the play's own menu leads to. Whoever opens it sets
/// `isOpened` and calls `onClosed` once with the button that closed it; the play resumes then.
struct AppInGameMenuOpenMessage final : FwMessage {
    enum class Screen { FishingLesson, OptionMenu };
    /// The buttons of both screens: Back returns to the play's menu.
    enum class Answer { Close, Back };

    Screen screen{};
    Callback<void(Answer)> onClosed;
    bool isOpened = false;  ///< Answer.

    AppInGameMenuOpenMessage(Screen screen, Callback<void(Answer)> onClosed)
        : screen(screen), onClosed(std::move(onClosed)) {}
};

}  // namespace tide

#pragma once

#include <string>

#include "framework/message/fw_message.h"
#include "framework/system/fw_placement.h"

namespace tide {

/// Asks for the simple message window to show a text.
struct AppCmnMessageRequest final : FwMessage {
    std::string text;
    CanvasType canvas;
    bool isTouchThrough =
        false;  ///< Touches pass through the window to what stands behind it, such as a guide's words.

    AppCmnMessageRequest(std::string text, CanvasType canvas, bool isTouchThrough = false)
        : text(std::move(text)), canvas(canvas), isTouchThrough(isTouchThrough) {}
};

}  // namespace tide

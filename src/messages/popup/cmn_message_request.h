#pragma once

#include <string>

#include "framework/message/fw_message.h"
#include "framework/system/fw_placement.h"

namespace tide {

/// Asks for the simple message window to show a text.
struct AppCmnMessageRequest final : FwMessage {
    std::string text;
    CanvasType canvas;

    AppCmnMessageRequest(std::string text, CanvasType canvas) : text(std::move(text)), canvas(canvas) {}
};

}  // namespace tide

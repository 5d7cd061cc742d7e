#pragma once

#include "framework/message/fw_message.h"

namespace tide {

/// The screen's safe area has been applied to the canvases.
struct FwSafeAreaMessage final : FwMessage {
    static void sendMsg() { FwSafeAreaMessage().send(); }
};

}  // namespace tide

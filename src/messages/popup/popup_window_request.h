#pragma once

#include <memory>

#include "framework/message/fw_message.h"
#include "messages/popup/popup_window_param.h"

namespace tide {

/// Opens the popup window for pad and touch over the screen, from code that cannot hold the window itself. The window
/// closes itself once a button has been pushed, so the caller only polls the result: ButtonDecided with the button,
/// then Out, then Ended. The answer is none when no window can open now (it is not loaded, or it is open already);
/// a caller then goes on as if nothing had been asked.
struct AppPopupWindowRequest final : FwMessage {
    const Popups::PopupContentParam& param;
    std::shared_ptr<Popups::PopupResult> result;

    explicit AppPopupWindowRequest(const Popups::PopupContentParam& param) : param(param) {}

    static std::shared_ptr<Popups::PopupResult> sendMsg_open(const Popups::PopupContentParam& param) {
        AppPopupWindowRequest request(param);
        request.send();
        return request.result;
    }
};

}  // namespace tide

/*
 * Finds a window for an option tab's notice, tells the option menu about it, then opens it with
 * the text and the close callback.
 */
#include "menus/options/option_notice.h"

#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/menus/menu_messages.h"

namespace tide {

void openOptionNotice(Ref<CmnMessageHost> host, const std::string& text, Action onClosed) {
    // The game keeps one message window for every screen.
    if (!host)
        host = World::get().findComponent<CmnMessageHost>();
    if (!host) {
        Problems::report("options: no message window for the notice \"{}\"", text);
        onClosed();
        return;
    }
    AppMobileOptionMenuUICtrlMessage::changeStateMessageWindow();
    // `onClosed` is moved away here, so nothing after this line may call it.
    host->OpenCmnMessage(text, std::move(onClosed), CanvasType::FrontMost);
}

}  // namespace tide

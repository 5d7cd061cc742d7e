/*
 * Sends the error as a System-mode popup message, with one closure that holds all that follows the
 * answer.
 */
#include "menus/popups/network_error_popup.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "messages/popup/popup_messages.h"
#include "messages/screens/director_params.h"
#include "messages/system/advert_messages.h"

namespace tide {

void openNetworkErrorPopup(Action callback) {
    // `callback` is captured by value, because the answer comes after this function has returned.
    const auto answer = [callback] {
        AppAdManagerMessage::sendMsg_setupCloseAll();
        callback();
        // Asked for last, so `callback` runs before the change to the title is requested.
        FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppTitleSceneDirectorInitParam());
    };
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .titleText = localText(TextGameMobile::Mobile_ErrorPopup_Title),
        .msgText = localText(TextGameMobile::Mobile_ErrorPopup_Text),
        .action = Action::unowned(answer),
        .mode = PopupParam::Mode::System,
    });
}

}  // namespace tide

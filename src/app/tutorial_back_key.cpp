#include "app/tutorial_back_key.h"

#include <algorithm>

#include "app/game.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/scene/world.h"
#include "flow/tutorial/help_window_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/popup/cmn_message_request.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/tutorial_manager.h"

namespace tide {

namespace {

bool isHelpPageShowing() {
    return std::ranges::any_of(World::get().findComponents<HelpWindowUI>(true),
                               [](const Ref<HelpWindowUI>& help) { return !help->isEnd() && !help->isHelpEnd(); });
}

}  // namespace

bool swallowBackKeyInTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial() || tutorial->getTutorialPhase() < TutorialPhase::Phase5)
        return false;
    if (FwAppManager::Instance()->isInGame())
        return false;
    // Between two screens there is nothing to be told.
    if (isScreenCovered())
        return true;
    // Where the lesson's words send the player back, the key goes back as the button they name does.
    if (FwMessage::ask(AppTutorialWayBackMessage{}).isWayBack)
        return false;
    // A help page may take the key, to ask whether it is to close; the harbour's own ways back (the tabs, the open
    // book) would leave the lesson, so while it points at something or between its words the key only says so.
    if (!FwUIManager::Instance()->checkDrawTutorialCanvas() && isHelpPageShowing())
        return false;
    // The note stands over the guides' words: a tap meant for them passes through it.
    AppCmnMessageRequest(localText(TextGameMobile::Mobile_CmnMessage_CannotSkip), CanvasType::Tutorial, true).send();
    return true;
}

}  // namespace tide

#include "app/tutorial_back_key.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/app/fw_app_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/popup/cmn_message_request.h"
#include "player_data/tutorial_manager.h"

namespace tide {

bool swallowBackKeyInTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial() || tutorial->getTutorialPhase() < TutorialPhase::Phase5)
        return false;
    if (FwAppManager::Instance()->isInGame() || !FwUIManager::Instance()->checkDrawTutorialCanvas())
        return false;
    if (tutorial->getTutorialStep() != TutorialStep::Phase5_14_startStage)
        AppCmnMessageRequest(localText(TextGameMobile::Mobile_CmnMessage_CannotSkip), CanvasType::Tutorial).send();
    return true;
}

}  // namespace tide

// The parts of home's UI that come between the tabs: the news, the login notice, and the way back from a tutorial
// replay to the tutorial menu.

#include "home/home_ui_scene_controller.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/platform_bridges.h"

namespace tide {

// Without a TutorialManager the answer is false, so home behaves as on an ordinary visit.
bool HomeUiSceneController::isTutorialReplay() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isReplay();
}

// Both conditions must hold: no first tutorial is being played, and the game save carries the
// Phase9 flag. A replay started during the first tutorial passes the first test, but the flag can
// still hold the notices back. Without a save the answer is false.
bool HomeUiSceneController::isNoticeTime() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isFirstTutorial() && !tutorial->isReplay())
        return false;
    const GameComSaveData* game = AppSaveDataManager::GetGameComSaveData();
    return game && game->isTutorialFlag(TutorialPhase::Phase9);
}

// A small state machine that can be called again and again: News leads to GameInfo or End,
// GameInfo leads to End, and a call in another state does nothing. While a page is open its flag
// stops the call here, until onCommonPopup clears it.
void HomeUiSceneController::updatePreHomeLoginDayCounter() {
    if (_isOpenNews || _isOpenGameInfo)
        return;
    using Counter = LoginDayCounterState;
    if (_loginDayCounterState != Counter::News && _loginDayCounterState != Counter::GameInfo)
        return;
    ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!arcade || !player) {
        _loginDayCounterState = Counter::End;
        return;
    }
    // Equal counters mean that the login notice has been dealt with for this login day. With 5 and
    // 5 and the news seen, News goes straight to End; with 4 and 5 it falls through to the login
    // notice.
    const bool isSameLoginDay = arcade->GetPreHomeLoginDayCounter() == arcade->GetLoginDayCounter();
    const bool isNewsSeen = player->getNewsWeight() >= NewsWeightSeen;
    if (_loginDayCounterState == Counter::News && isSameLoginDay && isNewsSeen) {
        _loginDayCounterState = Counter::End;
        return;
    }
    // Reached after the news has been shown: if the day is already counted, no second page
    // follows.
    if (_loginDayCounterState == Counter::GameInfo && isSameLoginDay) {
        _loginDayCounterState = Counter::End;
        return;
    }
    // The pages wait for the web view, however long it takes.
    if (!AppMobileCommonPopupUICtrlMessage::IsWebViewReady())
        return;
    if (_loginDayCounterState == Counter::News && !isNewsSeen) {
        // Once closed, the same visit goes on to the login notice.
        MobilePopupUtility::openNewsPopup({this, [this] { _loginDayCounterState = Counter::GameInfo; }});
        // The flag and the state are set at once, without waiting for the popup's callback, so the
        // next call cannot open the news twice. The news counts as seen from its opening, not from
        // its closing.
        _isOpenNews = true;
        _loginDayCounterState = Counter::GameInfo;
        player->setNewsWeight(NewsWeightSeen);
        return;
    }
    // The login notice is written for players in Japanese only; the others' day is not counted as handled.
    if (CountryCodeUtility::IsCountryCodeJP()) {
        // With the news skipped, the day is counted as soon as the notice opens. After the news it
        // is counted when the notice closes, and the callback fetches the save again instead of
        // keeping the pointer from this call.
        if (_loginDayCounterState == Counter::News) {
            MobilePopupUtility::opennLogInIPNotificatioPopup();
            arcade->UpdatePreHomeLoginDayCounter();
        } else {
            MobilePopupUtility::opennLogInIPNotificatioPopup({this, [this] {
                                                                  _loginDayCounterState = Counter::End;
                                                                  if (ArcadeComSaveData* pack =
                                                                          AppSaveDataManager::GetArcadeComSaveData())
                                                                      pack->UpdatePreHomeLoginDayCounter();
                                                              }});
        }
        _isOpenGameInfo = true;
    }
    _loginDayCounterState = Counter::End;
}

// Ends the wait in updatePreHomeLoginDayCounter. Both flags are cleared because the message is not
// checked for which page it closed.
void HomeUiSceneController::onCommonPopup(AppMobileCommonPopupUICtrlMessage& message) {
    if (message.getCtrlType() != AppMobileCommonPopupUICtrlMessage::CtrlType::EndWebviewPopupCallback)
        return;
    _isOpenNews = false;
    _isOpenGameInfo = false;
}

// Tutorial replays.

HomeScreenType HomeUiSceneController::takeFirstScreen() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isReplay())
        return HomeScreenType::Home;
    const HomeScreenType stored = tutorial->getStoreHomeScreenType();
    // Cleared before the range check, so an unusable value is used up as well. Values below
    // Roulette, or from Count upwards, become Home.
    tutorial->clearHomeScreenType();
    return stored >= HomeScreenType::Roulette && stored < HomeScreenType::Count ? stored : HomeScreenType::Home;
}

void HomeUiSceneController::endTutorialReplay() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isTutorialMode() || !tutorial->isReplay())
        return;
    tutorial->setTutorialMode(false);
    _isOpenTutorialMenu = true;
    // A replay chosen in the middle of the first tutorial goes back to where that stood.
    if (tutorial->isFirstTutorial()) {
        // The step and the guide state come back before the replay flag is dropped: from then on
        // isHomeTutorial can be true again, and the lesson acts on whatever step the manager
        // holds.
        tutorial->restoreTutorialStep();
        tutorial->restoreGuideState();
    }
    tutorial->setReplay(false);
}

bool HomeUiSceneController::openTutorialMenuAfterReplay() {
    // The request left by endTutorialReplay is read and cleared in one go, so the menu opens once
    // for each finished replay.
    if (!std::exchange(_isOpenTutorialMenu, false))
        return false;
    // The menu wakes home's buttons once it has come in.
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    MobilePopupUtility::OpenTutorialMenu({}, true);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isFirstTutorial() && tutorial->getGuideStateFishing() == GuideState::Show)
        AppMobileTutorialUIMessage::sendMsg_HandIconMenuFishing();
    return true;
}

}  // namespace tide

/*
 * Drives the shop tab through the states In, Stay, Out and End, while the ShopUIController does
 * the work inside it. startIn shows the tab and enters In; each update then asks the controller
 * whether it has come to rest, and only then are the tutorial tips sent and Stay entered. startOut
 * passes through Out, whose handler hides the tab and ends at End.
 */
#include "home/shop/home_screen_shop_ui.h"

#include <array>

#include "home/shop/shop_ui_controller.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(HomeScreenShopUI);

bool HomeScreenShopUI::CheckStageLevelMax(ArcadeStageId stage) {
    // Without open data the level counts as -1, and the floor of 1 rejects it whatever the stage's
    // maximum is.
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const int level = open ? open->getStageOpenLevel(stage) : -1;
    return level >= 1 && level == AppGameOpenData::getStageLevelMax(stage);
}

bool HomeScreenShopUI::isExistLevelMaxStage() {
    using enum ArcadeStageId;
    return std::ranges::any_of(std::array{Sango, Bluehole, Ruins, Ship, DeepSea, Rock}, &CheckStageLevelMax);
}

void HomeScreenShopUI::describe(Fields& fields) {
    HomeScreenBaseUI::describe(fields);
    fields.required("_shopUIController", _shopUIController);
}

void HomeScreenShopUI::processAwake() {
    HomeScreenBaseUI::processAwake();
    // Stay and End get no handler here: the tab rests in them until startOut or startIn is called.
    _stateCtrl.registerState(State::In, {this, &HomeScreenShopUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &HomeScreenShopUI::stateOut});
}

bool HomeScreenShopUI::processLoadWait() {
    return HomeScreenBaseUI::processLoadWait() && _shopUIController->isScriptReady();
}

void HomeScreenShopUI::processInitialize() {
    HomeScreenBaseUI::processInitialize();
    setSceneObjectActive(false);
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->supplyAdviceFlag(AdviceConditiontypeId::AfterShop, true);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeScreenShopUI::processUpdate() {
    HomeScreenBaseUI::processUpdate();
    _stateCtrl.update();
}

void HomeScreenShopUI::changeState(State state) {
    // Go through this method for each change of state; calling _stateCtrl.changeState directly
    // would leave the advert permission at its last value.
    _stateCtrl.changeState(state);
    // An app-open advert may show only while the shop stands still.
    MobilePopupUtility::SetAppOpenAdAllowed(state == State::Stay);
}

void HomeScreenShopUI::startIn() {
    setSceneObjectActive(true);
    _shopUIController->startIn();
    changeState(State::In);
}

void HomeScreenShopUI::startOut() {
    _shopUIController->startOut();
    changeState(State::Out);
}

void HomeScreenShopUI::stateIn() {
    // Returning keeps the state at In, so the question is asked again next update. The tips below
    // go out once per entry, because the same pass moves on to Stay.
    if (!_shopUIController->isStay())
        return;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isFirstTutorial() && tutorial->getTutorialStep() == TutorialStep::Phase7_4_tips)
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_012_ScreenO, true, false);
    // ShopBuyEffectUI sends this tip when a purchase tops out a stage; this covers a player who
    // arrives with one already there.
    if (!UISDDef::sd_isVisitedHelp(HelpId::TipsMobile_013_ScreenO) && isExistLevelMaxStage())
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_013_ScreenO, false, true);
    changeState(State::Stay);
}

void HomeScreenShopUI::stateOut() {
    changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide

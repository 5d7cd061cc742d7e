/*
 * Builds the shop's rows of cards, opens the purchase question for a pressed card and rebuilds the
 * rows after a purchase. startIn runs through Start and Tips to Stay. A purchase goes from
 * requestPurchase through openPopup to decidePurchase, and from there to the buy effect and
 * resetShopList. setShopGoodsData has to run before createShopData, which reads _lists.
 * requestPurchase switches the layout buttons and the app-open ads off, and the paths after it
 * have to switch them on again.
 */
#include "home/shop/shop_ui_controller.h"

#include <algorithm>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "home/shop/shop_buy_effect_ui.h"
#include "home/shop/shop_category_ui.h"
#include "home/shop/shop_popup_ui.h"
#include "home/shop/shop_purchase.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(ShopUIController);

void ShopUIController::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_baseCategoryObj", _baseCategoryObj)("_basePos", _basePos)("_shopBuyEffectUI", _shopBuyEffectUI);
    fields("_emptyObj", _emptyObj)("_tradeNoticeButton", _tradeNoticeButton);
}

void ShopUIController::processAwake() {
    FwAnimUIBase::processAwake();
    // Start and Out wait for the clip that startIn or startOut plays, then move to Tips and End.
    registerStateAfterClip(*this, _stateCtrl, State::Start, State::Tips);
    _stateCtrl.registerState(State::Tips, {this, &ShopUIController::stateTips});
    _stateCtrl.registerState(State::Stay, {this, &ShopUIController::stateStay});
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::End);
    listen(&ShopUIController::onButtons);
}

void ShopUIController::processLoad() {
    FwAnimUIBase::processLoad();
    AppSaveDataManager::GetAllItems();
    // The prices come from the shop table; a label keeps the price it was first given, so this is safe to repeat.
    AppSaveDataManager::GetShopItemPrice();
    setShopGoodsData();
    // This object is the template the rows are copied from, so it is hidden here and shown again
    // inside createShopData while they are made.
    _baseCategoryObj->setSceneObjectActive(false);
}

bool ShopUIController::processLoadWait() {
    // No row exists yet on the first load, as rows are made in processInitialize; a null row
    // therefore counts as ready.
    return FwAnimUIBase::processLoadWait() && (!_categoryUI || _categoryUI->isScriptReady()) &&
           (!_tradeNoticeButton || _tradeNoticeButton->isScriptReady());
}

void ShopUIController::processInitialize() {
    FwAnimUIBase::processInitialize();
    createShopData();
    if (_tradeNoticeButton) {
        // The notice is for players in Japanese only, as in the home menu's list of pages.
        if (MobilePopupUtility::isSpecifiedCommercialTransactionLawOffered()) {
            _tradeNoticeButton->addButtonEventClickListner({this, &ShopUIController::openTradeNotice});
            _tradeNoticeButton->startIn();
        } else {
            _tradeNoticeButton->setSceneObjectActive(false);
        }
    }
    setUpdateFlag(UpdateType::Update, true);
}

void ShopUIController::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ShopUIController::startIn() {
    // The clip is started before the state that waits for it.
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::Start);
    AppHomeLayoutCtrlMessage::sendMsg_DispMedal();
}

void ShopUIController::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void ShopUIController::stateTips() {
    if (_stateCtrl.getStateStep() == 0) {
        // The help is asked for and not waited for: the next update goes on to Stay.
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_012_ScreenO, false, false);
        _stateCtrl.nextStep();
        return;
    }
    _stateCtrl.changeState(State::Stay);
}

void ShopUIController::stateStay() {
    // Asked on every update in Stay. The fishing hint waits for the buy effect to end and for the
    // last affordable card to go.
    if (_shopBuyEffectUI->isEnd() && !canBuyMedal())
        guideShopToFishing();
}

void ShopUIController::setShopGoodsData() {
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    // Without open data the lists are emptied rather than kept from an earlier pass.
    _lists = open ? ShopGoodsLists::setShopGoodsData(*open, AppGameOpenData::getAllRecordShopList()) : ShopGoodsLists{};
}

void ShopUIController::createShopData() {
    // An empty shop is shown as such, never as a broken screen.
    if (AppGameOpenData::getAllRecordShopList().empty())
        Problems::report("the shop has no goods");
    _baseCategoryObj->setSceneObjectActive(true);
    for (const ShopCategoryType type : {ShopCategoryType::Rod, ShopCategoryType::Stage, ShopCategoryType::Purchase}) {
        if (!_lists.checkShopListData(type))
            continue;
        // A type without goods, or whose row cannot be made, is left out; the rest keep the order
        // Rod, Stage, Purchase.
        _categoryUI =
            FwUIManager::Instance()->instantiate<ShopCategoryUI>(_baseCategoryObj->getSceneObject(), _basePos);
        if (!_categoryUI)
            continue;
        _categoryUI->setCategoryType(type);
        _categoryList.push_back(_categoryUI);
    }
    _baseCategoryObj->setSceneObjectActive(false);
    // Each row finds its goods by the type stored on it above.
    for (const Ref<ShopCategoryUI>& row : _categoryList)
        row->createGoodsList(row->getCategoryType(), _lists.rowGoods(row->getCategoryType()),
                             Ref<ShopUIController>(this));
    // Rows may be made with no card at all (goods that no stage takes): the shop then says it has nothing for sale.
    const bool hasCards =
        std::ranges::any_of(_categoryList, [](const Ref<ShopCategoryUI>& row) { return !row->getGoodsList().empty(); });
    if (_emptyObj)
        _emptyObj->setActive(!hasCards);
}

void ShopUIController::resetShopList() {
    // The rows are made anew, but each keeps the place along it that the player had scrolled to: a purchase far along
    // the stages does not throw the player back to the first of them.
    std::vector<std::pair<ShopCategoryType, float>> scrolled;
    for (const Ref<ShopCategoryUI>& row : _categoryList) {
        scrolled.emplace_back(row->getCategoryType(), row->getScrolledDistance());
        row->destroySelfSceneObject();
    }
    // createShopData appends, so the destroyed rows must leave the list first.
    _categoryList.clear();
    _categoryUI = nullptr;
    // The purchase has changed what is owned, so the lists are worked out again before the rows.
    setShopGoodsData();
    createShopData();
    for (const Ref<ShopCategoryUI>& row : _categoryList) {
        // A kind of row that is new has no kept distance and is not scrolled.
        const auto kept =
            std::ranges::find(scrolled, row->getCategoryType(), &std::pair<ShopCategoryType, float>::first);
        if (kept != scrolled.end())
            row->scrollToDistance(kept->second);
    }
    AppHomeFooterButtonUICtrlMessage::sendMsg_UpdateBadge();
}

bool ShopUIController::canBuyMedal() const {
    return std::ranges::any_of(_categoryList, [](const Ref<ShopCategoryUI>& row) { return row->canBuyMedal(); });
}

void ShopUIController::requestPurchase(ShopCategoryType type, const DataRecordShop& goods, int stageId) {
    // The popup arrives later through the callback, so the buttons go off now to hold back a
    // second press.
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    MobilePopupUtility::SetAppOpenAdAllowed(false);
    // The answers keep only the goods' id: the card that asked is gone once the rows are made again.
    const ShopId goodsId = goods.id;
    FwUIInstManager::Instance()->startRequest<ShopPopupUI>(
        {{ShopPopupUI::ResourcePath, ShopPopupUI::ResourceName},
         CanvasType::FrontMost,
         {this, [this, type, goodsId, stageId](Ref<ShopPopupUI> popup) { openPopup(popup, type, goodsId, stageId); }}});
}

void ShopUIController::openPopup(Ref<ShopPopupUI> popup, ShopCategoryType type, ShopId goodsId, int stageId) {
    const DataRecordShop* goods = AppGameOpenData::getShopGoods(goodsId);
    if (!popup || !goods) {
        Problems::report("shop: the purchase question for goods {} could not open", toUnderlying(goodsId));
        // No popup means no answer will follow, so what requestPurchase switched off is switched
        // on here.
        AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
        MobilePopupUtility::SetAppOpenAdAllowed(true);
        return;
    }
    // Whether this popup bought: after a purchase the buy effect gives the controls back, not the popup's end.
    auto purchased = std::make_shared<bool>(false);
    const Ref<SceneObject> popupObject = popup->getSceneObject();
    popup->startIn(
        type, *goods,
        {this, [this, goodsId, purchased](
                   MobileCommonPopupUI::ButtonIndexType answer) { decidePurchase(goodsId, answer, *purchased); }},
        {this,
         [popupObject] {
             // The popup's own last state also asks for its destruction, so the object may already
             // be gone.
             const Ref<FwUIInstManager> manager = FwUIInstManager::Instance();
             if (manager && manager->checkExistObject(popupObject))
                 manager->destroyRequest(popupObject);
         }},
        stageId);
}

// Heard more than once per popup. A purchase sends Button2, which sets purchased and starts the
// effect; the Cancel of the popup's end then finds purchased set and leaves the buttons off. After
// a plain cancel both answers turn the buttons on. A Button2 whose goods cannot be found counts as
// a cancel.
void ShopUIController::decidePurchase(ShopId goodsId, MobileCommonPopupUI::ButtonIndexType answer, bool& purchased) {
    const DataRecordShop* goods = AppGameOpenData::getShopGoods(goodsId);
    if (answer == MobileCommonPopupUI::Button2 && goods && !purchased) {
        purchased = true;
        setPurchaseInfo(*goods);
    } else if (!purchased) {
        AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
    }
    MobilePopupUtility::SetAppOpenAdAllowed(true);
}

void ShopUIController::setPurchaseInfo(const DataRecordShop& goods) {
    // goods was looked up by its id and is not held by the card, so destroying the rows does not
    // take it away.
    startBuyEffect(makeShopPurchaseInfo(goods), goods);
    // This destroys the card that was pressed with all the others.
    resetShopList();
}

void ShopUIController::startBuyEffect(const ShopPurchaseInfo& info, const DataRecordShop& goods) {
    _shopBuyEffectUI->startIn(info, goods);
}

void ShopUIController::openTradeNotice(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // The notice opens only over a settled shop, with no buy effect running and the home screen
    // taking input.
    if (!isStay() || !_shopBuyEffectUI->isEnd() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    MobilePopupUtility::openSpecifiedCommercialTransactionLawPopup();
}

void ShopUIController::onButtons(AppHomeLayoutButtonsMessage& message) {
    // requestPurchase sends this message too, so the notice is locked while a purchase is being
    // asked.
    if (_tradeNoticeButton)
        _tradeNoticeButton->setButtonEnable(message.enable);
}

}  // namespace tide

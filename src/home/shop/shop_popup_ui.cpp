/*
 * Asks the player to confirm one purchase, buys the goods on Buy and tells the opener the answer.
 * startIn stores the goods and callbacks, fills the window and enters In; In waits for the window
 * to settle, Stay takes presses, Out closes the window and End destroys the popup. A press on Buy
 * buys within the click, but its answer waits in index_ until stateStay sees isHandleEnd. The
 * popup's end reports a Cancel as well, so the opener may hear two answers.
 */
#include "home/shop/shop_popup_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "messages/home/home_layout_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(ShopPopupUI);

namespace {

/// The shortage is written in pure red.
constexpr Color ShortageColor{1, 0, 0, 1};

// Zero when there is no save data, so a goods that costs anything then reads as too expensive.
int64_t playerMedals() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    return player ? player->getMedalNum() : 0;
}

}  // namespace

void ShopPopupUI::describe(Fields& fields) {
    MobileCommonPopupUI::describe(fields);
    fields.required("_goodsName", _goodsName)("_goodsInfo", _goodsInfo)("_medalObj", _medalObj)("_medalNum", _medalNum);
    fields.required("_medalAlert", _medalAlert)("_medalAlertNum", _medalAlertNum);
    fields("_haveMedalText", _haveMedalText)("_goodsImage", _goodsImage)("_stageGoods", _stageGoods)("_rodGoods",
                                                                                                     _rodGoods);
}

// In polls the window's isStay(), so button presses, which need Stay, are ignored while the window
// is still opening.
void ShopPopupUI::processAwake() {
    MobileCommonPopupUI::processAwake();
    stateCtrl_.registerState(State::Stay, {this, &ShopPopupUI::stateStay});
    stateCtrl_.registerState(State::Out, {this, &ShopPopupUI::stateOut});
    stateCtrl_.registerState(State::End, {this, &ShopPopupUI::stateEnd});
    stateCtrl_.registerState(State::In, {this, [this] {
                                             if (isStay())
                                                 stateCtrl_.changeState(State::Stay);
                                         }});
}

void ShopPopupUI::processUpdate() {
    MobileCommonPopupUI::processUpdate();
    stateCtrl_.update();
}

void ShopPopupUI::processOnDestroy() {
    MobileCommonPopupUI::processOnDestroy();
    // The callback is moved out before it is called, so whatever it sets off finds the member
    // already empty.
    std::exchange(_endCallback, {})();
}

// goods is kept as a pointer, so the record must outlive the popup. The leftovers of an earlier
// answer are cleared before In is entered, or the first Stay would report them.
void ShopPopupUI::startIn(ShopCategoryType categoryType, const DataRecordShop& goods, DecidedCallback decided,
                          Action endCallback, int stageId) {
    _categoryType = categoryType;
    _goodsData = &goods;
    callbackButtonDecided_ = std::move(decided);
    _endCallback = std::move(endCallback);
    _stageId = stageId;
    isHandleEnd = false;
    index_ = Cancel;
    setSceneObjectActive(true);
    startPopupWindow({.buttontype = ButtonType::YesNo,
                      .isCloseButton = true,
                      .titleText = localText("Mobile_ShopGoods_PurcaseConfim"),
                      .disableBackButton = true});
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &ShopPopupUI::onBackKey});
    setLayout();
    stateCtrl_.changeState(State::In);
}

void ShopPopupUI::setLayout() {
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    if (!open || !_goodsData)
        return;
    const int64_t medals = playerMedals();
    const ShopPopupLook look = makeShopPopupLook(_categoryType, *_goodsData, _stageId, *open, medals);
    const std::string texts[] = {look.cancelName, look.buyName};
    SetButtonText(texts);
    _goodsName->setText(look.goodsName);
    _goodsInfo->setText(look.goodsInfo);
    _medalAlert->setText(look.medalAlert);
    _medalAlertNum->setText(look.medalAlertNum);
    _medalAlertNum->setColor(ShortageColor);
    _medalNum->setText(look.medalNum);
    _medalNum->setColor(ShopCanPurchaseTextColor);
    // With a price of 300 and 250 medals the price object is hidden and the alert texts carry the
    // 300; with 300 medals the price shows and the alerts are empty strings.
    _medalObj->setActive(look.canBuy);
    if (_haveMedalText)
        _haveMedalText->setText(look.haveMedal);
    if (_goodsImage) {
        const bool isStage = _categoryType == ShopCategoryType::Stage;
        // A rod comes with -1; clamping to 0 keeps the cast from wrapping round to a huge index. A
        // stage beyond the end of _stageGoods gets no sprite.
        const auto index = static_cast<size_t>(std::max(_stageId, 0));
        _goodsImage->sprite = !isStage ? _rodGoods : index < _stageGoods.size() ? _stageGoods[index] : nullptr;
    }
    for (const Ref<ButtonUI>& button : getButtons())
        button->setButtonEnable(true);
    SetButtonType(Button1, ButtonUI::ButtonType::Negative);
    SetButtonType(Button2, look.canBuy ? ButtonUI::ButtonType::Positive : ButtonUI::ButtonType::Inactive);
    getCloseButton()->setButtonEnable(true);
    getCloseButton()->setButtonType(ButtonUI::ButtonType::Negative);
}

void ShopPopupUI::report(ButtonIndexType index) {
    if (callbackButtonDecided_)
        callbackButtonDecided_(index);
}

void ShopPopupUI::onBackKey() {
    // Unlike the buttons, the back key already works while the window is opening.
    if (!stateCtrl_.checkCurrentState(State::In) && !stateCtrl_.checkCurrentState(State::Stay))
        return;
    report(Cancel);
    stateCtrl_.changeState(State::Out);
    SoundAcc::playSE(SoundSe::se_system_window0_close);
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
}

void ShopPopupUI::callbackButtonClicked(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // isHandleEnd stays set from a press on Buy until the next stateStay, so a second press in
    // between is dropped.
    if (!stateCtrl_.checkCurrentState(State::Stay) || isHandleEnd)
        return;
    index_ = static_cast<ButtonIndexType>(id);
    if (id == Button1 || id == Cancel) {
        report(index_);
        stateCtrl_.changeState(State::Out);
        AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
        return;
    }
    if (id != Button2 || !_goodsData)
        return;
    for (const Ref<ButtonUI>& button : getButtons())
        button->setButtonEnable(false);
    getCloseButton()->setButtonEnable(false);
    if (const Ref<ButtonUI> buy = getButton(Button2)) {
        buy->setButtonName(localText("Mobile_ShopGoods_PurchaseProcessing"));
        buy->setButtonType(ButtonUI::ButtonType::Inactive);
    }
    // Until the buy effect has ended, the back key belongs to nobody.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({});
    // The stage is marked and the medals taken only by a purchase that goes through; one that is refused (the
    // medals fell short, or it was bought meanwhile) is reported as a cancel, and the shop gives its controls back.
    if (!buyShopGoods(*_goodsData)) {
        index_ = Cancel;
        AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
    }
    // Set for both outcomes: stateStay then reports index_, which is Button2 after a purchase and
    // Cancel after a refusal.
    isHandleEnd = true;
}

void ShopPopupUI::stateStay() {
    if (!isHandleEnd)
        return;
    isHandleEnd = false;
    report(index_);
    stateCtrl_.changeState(State::Out);
}

void ShopPopupUI::stateOut() {
    endPopupWindow(false, false);
    stateCtrl_.changeState(State::End);
}

void ShopPopupUI::stateEnd() {
    // The step lets the teardown run once, on the first update after the window has ended.
    if (!isEnd() || stateCtrl_.getStateStep() > 0)
        return;
    stateCtrl_.nextStep();
    // Sent after every way out, a purchase included; the opener has to remember whether Button2
    // came before. Dropping the callback next frees what it holds.
    report(Cancel);
    callbackButtonDecided_ = {};
    if (const Ref<FwUIInstManager> manager = FwUIInstManager::Instance())
        manager->destroyRequest(getSceneObject());
}

}  // namespace tide

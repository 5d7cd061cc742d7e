/*
 * Puts a ShopCardLook onto the widgets of one shop card and turns presses into purchase requests.
 * setGoodsLayout stores the goods, category and stage, has makeShopCardLook decide the look from
 * the open state and the player's medals, and hands it to applyLook. The stored values stay behind
 * for callbackButtonClick, which checks them along with the current open state before it passes
 * the purchase to the shop controller.
 */
#include "home/shop/shop_goods_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "home/shop/shop_ui_controller.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_variants.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(ShopGoodsUI);

namespace {

// Accepts null, which matters for _toneDownObj: describe lists it without marking it as required.
void show(const Ref<SceneObject>& object, bool isShown) {
    if (object)
        object->setActive(isShown);
}

void write(const Ref<FwRichTextUI>& text, const std::string& words) {
    if (text)
        text->setText(words);
}

// Without save data the player counts as having 0 medals, so goods with a price above 0 can't be
// afforded.
int64_t playerMedals() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    return player ? player->getMedalNum() : 0;
}

}  // namespace

// Gives an empty string when there is no open state or the label has no price entry.
std::string ShopGoodsUI::getPrice(std::string_view label) {
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const AppGameOpenData::ShopItemPriceData* price = open ? open->GetShopItemPrice(label) : nullptr;
    return price ? price->_priceString : std::string{};
}

// The same rule as the card's own price colour: holding exactly the price is enough.
bool ShopGoodsUI::isBuyItem(int64_t price) {
    return playerMedals() >= price;
}

void ShopGoodsUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_frame", _frame)("_stageGoods", _stageGoods)("_rodGoods", _rodGoods)("_noImage", _noImage);
    fields.required("_frameImage", _frameImage)("_titleText", _titleText)("_titleInfoText", _titleInfoText);
    fields.required("_goodsImage", _goodsImage)("_conditionalText", _conditionalText);
    fields.required("_conditionalObj", _conditionalObj)("_conditionalTextBG", _conditionalTextBG);
    fields.required("_addFishText", _addFishText)("_fishIconObj", _fishIconObj);
    fields.required("_medalText", _medalText)("_medalObj", _medalObj)("_stateText", _stateText);
    fields.required("_bonusUpObj", _bonusUpObj)("_lockIconObj", _lockIconObj)("_buyIconObj", _buyIconObj);
    fields.required("_buyIconAnim", _buyIconAnim)("_buttionUI", _buttionUI);
    // Unlike the fields above, the tone-down object and the three text colours are not marked as
    // required.
    fields("_toneDownObj", _toneDownObj)("_waitListTextColor", _waitListTextColor)("_saleTextColor", _saleTextColor);
    fields("_canPurchaseTextColor", _canPurchaseTextColor);
}

void ShopGoodsUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&ShopGoodsUI::onButtons);
}

// The button's scripts must be ready too, since processInitialize uses the button straight away.
bool ShopGoodsUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(std::array{_buttionUI});
}

void ShopGoodsUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The lambda reads _data at the time of the press, so it follows a later setGoodsLayout and
    // gives 0 while the card has no goods.
    _buttionUI->addButtonEvent(
        {this, [this] { callbackButtonClick(_data ? toUnderlying(_data->id) : 0, _buttionUI); }});
    _buttionUI->setPressSE(SoundSe::se_system_decide);
    _buttionUI->setFailSE(SoundSe::se_system_cancel);
    // Every card takes presses, so that a locked or owned one can answer with its sound.
    _buttionUI->startIn(0.04f * static_cast<float>(getHierarchyIndex()));
    setUpdateFlag(UpdateType::Update, true);
    MobilePopupUtility::SetAppOpenAdAllowed(true);
    MobilePopupUtility::SetAppOpenAdActive(true);
}

void ShopGoodsUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ShopGoodsUI::setGoodsLayout(ShopCategoryType type, const ShopCardEntry& entry) {
    _categoryType = type;
    _data = entry.goods;
    _stageId = entry.stageId;
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    // The goods, category and stage are already stored at this point, but the widgets keep what
    // they showed before.
    if (!_data || !open)
        return;
    // The colours are matched by position to waitList, sale and canPurchase. All three have the
    // same type, so a swapped pair would still compile and show the wrong colour.
    applyLook(makeShopCardLook(type, entry, *open, playerMedals(),
                               {_waitListTextColor, _saleTextColor, _canPurchaseTextColor}));
}

void ShopGoodsUI::applyLook(const ShopCardLook& look) {
    // _frame must hold its sprites in the order of FrameType, blue at 0 and gray at 1.
    _frameImage->sprite = _frame[static_cast<size_t>(look.frame)];
    write(_titleText, look.title);
    // A level's line stands above the fish it brings and the tag that its payouts go up: it keeps to one line, and
    // shrinks rather than wrap down into them.
    if (_titleInfoText)
        _titleInfoText->getTextComponent().wrap = !look.bonusUp;
    write(_titleInfoText, look.info);
    write(_conditionalText, look.condition);
    write(_addFishText, look.addFish);
    write(_medalText, look.medal);
    write(_stateText, look.state);
    _medalText->setColor(look.medalColor);
    _stateText->setColor(look.stateColor);
    show(_conditionalObj, look.conditionShown);
    show(_conditionalTextBG, look.conditionShown);
    show(_fishIconObj, look.fishIcon);
    show(_medalObj, look.medalShown);
    show(_bonusUpObj, look.bonusUp);
    show(_lockIconObj, look.lockIcon);
    show(_toneDownObj, look.toneDown);
    show(_buyIconObj, look.buyBadge);
    if (look.buyBadge)
        _buyIconAnim->play(0);
    // An index outside the list gives null instead of reading past the end, and the check after
    // the switch turns that into _noImage.
    const auto pick = [](const std::vector<Ref<Sprite>>& sprites, int index) {
        return index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)]
                                                                         : nullptr;
    };
    switch (look.picture) {
        case ShopCardLook::Picture::Rod: _goodsImage->sprite = pick(_rodGoods, look.pictureIndex); break;
        case ShopCardLook::Picture::Stage: _goodsImage->sprite = pick(_stageGoods, look.pictureIndex); break;
        case ShopCardLook::Picture::None: _goodsImage->sprite = _noImage; break;
    }
    // Also covers a slot within the list that has no sprite in it.
    if (!_goodsImage->sprite)
        _goodsImage->sprite = _noImage;
    // The look is gone after this call, so its flags are copied. callbackButtonClick needs
    // _isToneDown to tell a locked or owned card from one on sale.
    _isToneDown = look.toneDown;
    _canBuyMedal = look.canBuyMedal;
    _isButtonIn = look.buttonIn;
    _isBuyBadge = look.buyBadge;
    if (_isToneDown)
        _buttionUI->toneDown();
    _stateCtrl.changeState(State::In);
}

void ShopGoodsUI::callbackButtonClick(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // While the home screen takes no input, or the card has no goods, a press is dropped without a
    // sound.
    if (!AppHomeScreenUICtrlMessage::sendMsg_IsInputable() || !_data)
        return;
    // A toned-down card answers with the cancel sound here and is then stopped by the check below.
    if (_isToneDown)
        SoundAcc::playSE(SoundSe::se_system_cancel);
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    // The open state is asked again, because the look was decided when the card was laid out and
    // may be out of date. A shortage of medals doesn't stop the press here: the request still goes
    // to the controller.
    if (_isToneDown || _categoryType == ShopCategoryType::Purchase || !open || !open->isShopItemActive(_data->id))
        return;
    if (_shopUIController)
        _shopUIController->requestPurchase(_categoryType, *_data, _stageId);
}

// Lets the home layout switch the card's button on and off along with its message.
void ShopGoodsUI::onButtons(AppHomeLayoutButtonsMessage& message) {
    _buttionUI->setButtonEnable(message.enable);
}

}  // namespace tide

#include "home/shop/shop_buy_effect_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_game_time.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/rules/app_arcade_element.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(ShopBuyEffectUI);

namespace {

/// How long the medals may fly before the effect goes on without the counter's notice.
constexpr float MedalWaitSeconds = 1.5f;
/// How long the details of the purchase stay up.
constexpr float DetailSeconds = 1.6f;

}  // namespace

void ShopBuyEffectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_imageList", _imageList)("_stageGoods", _stageGoods)("_rodGoods", _rodGoods)("_image", _image);
    fields.required("_goodsImage", _goodsImage)("_textRelease", _textRelease)("_textDetail", _textDetail);
    fields.required("_rootMessage", _rootMessage)("_rootParticle", _rootParticle);
}

void ShopBuyEffectUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&ShopBuyEffectUI::onMedalCounter);
    _stateCtrl.registerState(State::In, {this, &ShopBuyEffectUI::stateIn});
    _stateCtrl.registerState(State::MoveMedal, {this, [this] {
                                                    _waitTime += FwGameTime::getDeltaTime();
                                                    if (_waitTime >= MedalWaitSeconds)
                                                        _stateCtrl.changeState(State::Message);
                                                }});
    _stateCtrl.registerState(State::Message, {this, &ShopBuyEffectUI::stateMessage});
    _stateCtrl.registerState(State::DetailText, {this, &ShopBuyEffectUI::stateDetailText});
    _stateCtrl.registerState(State::DispEnd, {this, &ShopBuyEffectUI::stateDispEnd});
    SoundAcc::loadSE({SoundSe::se_system_buy, SoundSe::se_common_heel, SoundSe::se_storyaquarium_clear,
                      SoundSe::se_common_infight_max, SoundSe::se_arcademenu_card_drop});
}

void ShopBuyEffectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void ShopBuyEffectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ShopBuyEffectUI::startIn(const ShopPurchaseInfo& info, const DataRecordShop& goods) {
    _info = info;
    setSceneObjectActive(true);
    _rootMessage->setActive(false);
    _rootParticle->setActive(false);
    const int selectIndex = HomeUIUtility::getSelectIndex(info.stageId);
    if (info.imageType == ImageType::Rod) {
        _goodsImage->sprite = _rodGoods;
        _textRelease->setText(localText("Mobile_ShopGoods_ReleaseLegendRod"));
        _textDetail->setText("");
    } else {
        if (selectIndex >= 0 && static_cast<size_t>(selectIndex) < _stageGoods.size())
            _goodsImage->sprite = _stageGoods[static_cast<size_t>(selectIndex)];
        const std::string name = AppArcadeElement::getArcadeStageName(info.stageId);
        if (info.imageType == ImageType::StageOpen) {
            _textRelease->setText(localText("Mobile_ShopGoods_ReleaseNewStage", name));
            _textDetail->setText("");
        } else {
            const std::string next = info.stageLevel == ShopStageLevelMax ? localText("Mobile_ShopGoods_Max")
                                                                          : std::to_string(info.stageLevel);
            _textRelease->setText(name + "  " + localText("Mobile_ShopGoods_StageLevelUp", info.stageLevel - 1, next));
            _textDetail->setText(localText("Mobile_ShopGoods_AddFish", getStageFishNum(goods)) + "\n" +
                                 localText("Mobile_ShopGoods_AddMedal"));
        }
    }
    _waitTime = 0;
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
}

bool ShopBuyEffectUI::isTouched() const {
    const Ref<FwTouchManager> touch = FwTouchManager::Instance();
    return touch && touch->isTouched();
}

void ShopBuyEffectUI::stateIn() {
    if (isPlayingAnimation())
        return;
    AppCmnMedalRankUICtrlMessage::sendMsg_setMedalShop(_info.medalNum);
    SoundAcc::playSE(SoundSe::se_system_buy);
    _waitTime = 0;
    _stateCtrl.changeState(State::MoveMedal);
}

void ShopBuyEffectUI::onMedalCounter(AppCmnMedalRankUICtrlMessage& message) {
    if (message.state != AppCmnMedalRankUICtrlMessage::State::End || !_stateCtrl.checkCurrentState(State::MoveMedal))
        return;
    _stateCtrl.changeState(State::Message);
}

void ShopBuyEffectUI::stateMessage() {
    if (_stateCtrl.getStateStep() == 0) {
        SoundAcc::playSE(SoundSe::se_common_heel);
        AppHomeLayoutCtrlMessage::sendMsg_UpdateMedal();
        _rootMessage->setActive(true);
        _rootParticle->setActive(true);
        _image->setEnabled(true);
        _image->sprite = _imageList[static_cast<size_t>(_info.imageType)];
        SoundAcc::playSE(SoundSe::se_storyaquarium_clear);
        _waitTime = 0;
        _stateCtrl.nextStep();
        return;
    }
    if (isTouched() && _waitTime > 0.3f) {
        startDispEnd();
        return;
    }
    _waitTime += FwGameTime::getDeltaTime();
    if (_waitTime >= DetailSeconds)
        _stateCtrl.changeState(State::DetailText);
}

void ShopBuyEffectUI::stateDetailText() {
    if (_stateCtrl.getStateStep() == 0) {
        SoundAcc::playSE(SoundSe::se_common_infight_max);
        _waitTime = 0;
        _stateCtrl.nextStep();
        return;
    }
    _waitTime += FwGameTime::getDeltaTime();
    if (_waitTime >= DetailSeconds || isTouched())
        startDispEnd();
}

void ShopBuyEffectUI::startDispEnd() {
    _stateCtrl.changeState(State::DispEnd);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_drop);
    playAnimation(AnimId::Out);
}

void ShopBuyEffectUI::stateDispEnd() {
    if (isPlayingAnimation())
        return;
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
    if (_info.isStageLevelMax)
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_013_ScreenO, false, true);
    guideShopToFishing();
}

}  // namespace tide

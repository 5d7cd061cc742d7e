/*
 * Plays the celebration of a purchase as a chain of states stepped by processUpdate. In waits for
 * the goods' picture, MoveMedal for the medal counter, Message runs the banner, DetailText the
 * picture's release, and DispEnd waits for the picture to end. startIn stores the purchase that
 * the later states read and switches the home buttons off; DispEnd is where they come back on, so
 * a skip and startOut lead there too. MoveMedal and Message share _waitTime, each counting from
 * its own reset.
 */
#include "home/shop/shop_buy_effect_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_panel_states.h"
#include "home/shop/shop_goods_picture_ui.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/tutorial/help_messages.h"

namespace tide {

TIDE_TYPE(ShopBuyEffectUI);

namespace {

/// How long the medals may fly before the effect goes on without the counter's notice.
constexpr float MedalWaitSeconds = 1.5f;
/// The words on the banner, by what was bought.
constexpr std::array<std::string_view, 4> BannerLabels{"", "Ui_Shop_Banner_Rod", "Ui_Shop_Banner_Open",
                                                       "Ui_Shop_Banner_Level"};
/// How long after the banner comes up a touch starts to skip.
constexpr float SkipGuardSeconds = 0.3f;

}  // namespace

void ShopBuyEffectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_imageList", _imageList)("_image", _image)("_goodsPictureUI", _goodsPictureUI);
    fields.required("_rootMessage", _rootMessage)("_rootParticle", _rootParticle)("_imageText", _imageText);
}

void ShopBuyEffectUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&ShopBuyEffectUI::onMedalCounter);
    _stateCtrl.registerState(State::In, {this, &ShopBuyEffectUI::stateIn});
    // The usual way out of this state is the counter's End message in onMedalCounter. The time
    // limit is the second way, so that a message that never comes cannot hold the effect here with
    // the home buttons off.
    _stateCtrl.registerState(State::MoveMedal, {this, [this] {
                                                    _waitTime += FwGameTime::getDeltaTime();
                                                    if (_waitTime >= MedalWaitSeconds)
                                                        startMessage();
                                                }});
    _stateCtrl.registerState(State::Message, {this, &ShopBuyEffectUI::stateMessage});
    _stateCtrl.registerState(State::DetailText, {this, &ShopBuyEffectUI::stateDetailText});
    _stateCtrl.registerState(State::DispEnd, {this, &ShopBuyEffectUI::stateDispEnd});
    registerStateAfterClipThen(*this, _stateCtrl, State::Stay, {this, [this] {
                                                                    playAnimation(AnimId::Out);
                                                                    _stateCtrl.changeState(State::Out);
                                                                }});
    // Joins the route of startOut to the common ending, so the home buttons return there as well.
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::DispEnd);
    // Covers the sounds of the whole chain, including se_common_infight_max, which
    // stepPictureRelease plays in the base class.
    SoundAcc::loadSE({SoundSe::se_system_buy, SoundSe::se_common_heel, SoundSe::se_storyaquarium_clear,
                      SoundSe::se_common_infight_max, SoundSe::se_arcademenu_card_drop});
    setSceneObjectActive(false);
}

bool ShopBuyEffectUI::processLoadWait() {
    // startIn uses the picture at once, so this panel is not ready before the picture is.
    return FwAnimUIBase::processLoadWait() && _goodsPictureUI->isScriptReady();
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
    setSceneObjectActive(true);
    // A celebration that runs its full course leaves both roots active, as only a skip hides them.
    // They are cleared here so that the last banner does not show while the new picture comes in.
    _rootMessage->setActive(false);
    _rootParticle->setActive(false);
    _info = info;
    _goodsPictureUI->startIn(info.imageType, info.stageId, info.stageLevel, &goods);
    _waitTime = 0;
    _stateCtrl.changeState(State::In);
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
}

void ShopBuyEffectUI::startOut() {
    // A second call while leaving would start the clip again, and one after the end would bring a
    // finished effect back into Out.
    if (_stateCtrl.checkCurrentState(State::Out) || _stateCtrl.checkCurrentState(State::End))
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    // The end waits for the picture, so it goes too.
    _goodsPictureUI->startOut();
}

bool ShopBuyEffectUI::isTouched() const {
    const Ref<FwTouchManager> touch = FwTouchManager::Instance();
    return touch && touch->isTouched();
}

void ShopBuyEffectUI::stateIn() {
    if (!_goodsPictureUI->isStay())
        return;
    AppCmnMedalRankUICtrlMessage::sendMsg_setMedalShop(_info.medalNum);
    SoundAcc::playSE(SoundSe::se_system_buy);
    _waitTime = 0;
    _stateCtrl.changeState(State::MoveMedal);
}

void ShopBuyEffectUI::onMedalCounter(AppCmnMedalRankUICtrlMessage& message) {
    // The state check drops an End that arrives late: once 1.5 seconds have passed the banner is
    // already running, and startMessage must not begin it again.
    if (message.state == AppCmnMedalRankUICtrlMessage::State::End && _stateCtrl.checkCurrentState(State::MoveMedal))
        startMessage();
}

void ShopBuyEffectUI::startMessage() {
    SoundAcc::playSE(SoundSe::se_common_heel);
    _stateCtrl.changeState(State::Message);
}

void ShopBuyEffectUI::stateMessage() {
    // A touch skips the rest; the first moments are spared, so that the press that bought is not taken for one.
    _waitTime += FwGameTime::getDeltaTime();
    // The step check matters because _waitTime still holds the medals' wait on the first pass.
    // After a timeout it is at least 1.5, well over the 0.3 guard, so a touch would skip a banner
    // not yet set up. Step 0 resets it, and from then on it measures the banner alone.
    if (_stateCtrl.getStateStep() > 0 && _waitTime > SkipGuardSeconds && isTouched()) {
        startDispEnd();
        _goodsPictureUI->Skip();
        _rootMessage->setActive(false);
        _rootParticle->setActive(false);
        _image->setEnabled(false);
        // The state is already DispEnd, so the banner steps below must not run on it.
        return;
    }
    // Has to come before stepBannerInThenOut, which plays the way in and advances the step in this
    // same pass; that is also why this block runs once per banner.
    if (_stateCtrl.getStateStep() == 0) {
        AppHomeLayoutCtrlMessage::sendMsg_UpdateMedal();
        _rootMessage->setActive(true);
        _rootParticle->setActive(true);
        _image->setEnabled(true);
        // The image type indexes both the sprites and the labels, four entries each, so it must
        // stay within 0 to 3 and both must keep one order. Type 2, for example, takes
        // _imageList[2] and "Ui_Shop_Banner_Open".
        _image->sprite = _imageList[static_cast<size_t>(_info.imageType)];
        _imageText->setText(localText(BannerLabels[static_cast<size_t>(_info.imageType)]));
        SoundAcc::playSE(SoundSe::se_storyaquarium_clear);
        _waitTime = 0;
    }
    if (stepBannerInThenOut(_stateCtrl))
        _stateCtrl.changeState(State::DetailText);
}

void ShopBuyEffectUI::stateDetailText() {
    // The first pass starts the release and later passes wait for it.
    if (stepPictureRelease(*_goodsPictureUI, _stateCtrl))
        startDispEnd();
}

void ShopBuyEffectUI::startDispEnd() {
    _stateCtrl.changeState(State::DispEnd);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_drop);
}

void ShopBuyEffectUI::stateDispEnd() {
    // After DetailText the picture has already ended; the wait is for the skip and for startOut,
    // which reach this state while the picture may still be finishing.
    if (!_goodsPictureUI->isEnd())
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

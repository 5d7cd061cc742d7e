/*
 * Runs a gift presentation as a state machine that processUpdate advances. startIn shows the
 * object and starts the goods picture, and In waits until that picture stands. Message then
 * reveals the ribbon, DetailText steps the picture's release, and DispEnd waits for the picture to
 * end before it hides the object and sends the closing messages. The picture and the state
 * controller are shared by these steps, so startIn must come first, after loading has finished.
 */
#include "home/tutorial/mobile_home_tutorial_get_rod_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/ui/fw_panel_states.h"
#include "home/shop/shop_goods_picture_ui.h"
#include "messages/hud/flow_messages.h"
#include "messages/tutorial/tutorial_messages.h"

namespace tide {

TIDE_TYPE(MobileHomeTutorialGetRodUI);

namespace {

const SoundAcc::Cues SE_IDS{SoundSe::se_system_buy, SoundSe::se_common_heel, SoundSe::se_storyaquarium_clear,
                            SoundSe::se_common_infight_max};

}  // namespace

void MobileHomeTutorialGetRodUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_image", _image).required("_sprite", _sprite).required("_goodsPictureUI", _goodsPictureUI);
    // _rootParticle is the one reference not marked as required, so it can be null and is checked
    // before use.
    fields.required("_rootMessage", _rootMessage)("_rootParticle", _rootParticle);
}

void MobileHomeTutorialGetRodUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MobileHomeTutorialGetRodUI::stateIn});
    registerStateAfterClipThen(*this, _stateCtrl, State::Stay, {this, [this] {
                                                                    playAnimation(AnimId::Out);
                                                                    _stateCtrl.changeState(State::Out);
                                                                }});
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, &MobileHomeTutorialGetRodUI::startDispEnd});
    _stateCtrl.registerState(State::DispEnd, {this, &MobileHomeTutorialGetRodUI::stateDispEnd});
    // End is also the starting state. Its empty handler leaves the updates with nothing to do
    // until startIn.
    _stateCtrl.registerState(State::End, {});
    _stateCtrl.registerState(State::Message, {this, &MobileHomeTutorialGetRodUI::stateMessage});
    _stateCtrl.registerState(State::DetailText, {this, &MobileHomeTutorialGetRodUI::stateDetailText});
    setSceneObjectActive(false);
}

void MobileHomeTutorialGetRodUI::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    SoundAcc::loadSE(SE_IDS);
}

bool MobileHomeTutorialGetRodUI::processLoadWait() {
    // The picture's script has to be ready as well, because startIn calls straight into it.
    return FwAnimUIBase::processLoadWait() && SoundAcc::isLoadFinish() && _goodsPictureUI->isScriptReady();
}

void MobileHomeTutorialGetRodUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setPauseNG(true);
    setUpdateFlag(UpdateType::Update, true);
}

void MobileHomeTutorialGetRodUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileHomeTutorialGetRodUI::startIn() {
    setSceneObjectActive(true);
    // Hidden on every start, so that a repeated run does not show the ribbon before stateMessage
    // turns it on.
    _rootMessage->setActive(false);
    if (_rootParticle)
        _rootParticle->setActive(false);
    _imageType = ShopBuyImageType::Rod;
    // A rod that is given: no stage, no level and no goods row.
    _goodsPictureUI->startIn(_imageType, ArcadeStageId::Invalid, 0, nullptr);
    _stateCtrl.changeState(State::In);
}

// The sound is played here and not in stateDispEnd, which runs again on each update while it waits
// and would repeat it.
void MobileHomeTutorialGetRodUI::startDispEnd() {
    _stateCtrl.changeState(State::DispEnd);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_drop);
}

bool MobileHomeTutorialGetRodUI::isGoodsPictureEnd() const {
    return _goodsPictureUI->isEnd();
}

void MobileHomeTutorialGetRodUI::stateIn() {
    if (_goodsPictureUI->isStay())
        _stateCtrl.changeState(State::Message);
}

void MobileHomeTutorialGetRodUI::stateMessage() {
    // Setup belongs to step 0 alone. The banner helper below gets the same controller, and the
    // sound would restart on each update for as long as the step stayed at 0.
    if (_stateCtrl.getStateStep() == 0) {
        _rootMessage->setActive(true);
        if (_rootParticle)
            _rootParticle->setActive(true);
        _image->object().setActive(true);
        _image->sprite = _sprite;
        SoundAcc::playSE(SoundSe::se_storyaquarium_clear);
    }
    if (stepBannerInThenOut(_stateCtrl))
        _stateCtrl.changeState(State::DetailText);
}

void MobileHomeTutorialGetRodUI::stateDetailText() {
    if (stepPictureRelease(*_goodsPictureUI, _stateCtrl))
        startDispEnd();
}

void MobileHomeTutorialGetRodUI::stateDispEnd() {
    // Polled on each update; until the picture has ended, the object stays active and neither
    // message goes out.
    if (!isGoodsPictureEnd())
        return;
    setSceneObjectActive(false);
    AppInGameStartUIMessage::sendMsg_setupStateEnded();
    _stateCtrl.changeState(State::End);
    AppMobileTutorialGetRodUIMessage::sendMsg_setupEnd();
}

}  // namespace tide

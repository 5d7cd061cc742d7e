/*
 * Shows full-screen alerts during play and reports when they begin and end. The controller maps a
 * requested kind to one of its widgets, starts it, sends Started, then polls isAlertEnd in its
 * update until it can send Ended. The widgets run small state machines of their own, mostly
 * advancing when a clip stops playing, and hide themselves when done. The monster alert also
 * drives a flash widget and, in its gold form, hands over to a banner that must finish before the
 * alert counts as ended. A widget's startIn has to take it out of End, because an idle widget
 * already reads as finished.
 */
#include "arcade/presentation/alert_ui.h"

#include "data/ids/stage_ids.h"
#include "data/sound/voice_priority_player.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "services/mobile_vibration_utility.h"
#include "ui/panels/panel_templates.h"

namespace tide {

TIDE_TYPE(AlertEffectUI);
TIDE_TYPE(AlertGoldAppearUI);
TIDE_TYPE(AlertMonsterUI);
TIDE_TYPE(AlertGreatUI);
TIDE_TYPE(AlertUIController);

// Answers null when the template or the parent is missing, which is why callers treat the result
// as optional. The body stands in this source file, so only code here can instantiate it for a new
// T.
template <class T>
Ref<T> AlertUIBase::instantiate(const Ref<FwAnimUIBase>& prefab, Ref<SceneObject> parent) {
    return prefab && parent ? FwUIManager::Instance()->instantiate<T>(prefab, parent) : nullptr;
}

// The flashes.

void AlertEffectUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::NormalEffect, {this, &AlertEffectUI::stateNormalEffect});
    stateCtrl.registerState(State::GoldEffect, {this, &AlertEffectUI::stateGoldEffect});
    stateCtrl.registerState(State::GoldEffectPlaying, {this, &AlertEffectUI::stateGoldEffectPlaying});
    stateCtrl.registerState(State::End, {this, &AlertEffectUI::stateEnd});
}

void AlertEffectUI::flash() {
    playAnimation(AnimId::NormalEffect);
    // Gold flashes stay without the short buzz; the gold effect has its own longer one in
    // stateGoldEffect.
    if (!isGold)
        MobileVibrationUtility::vibrationTime(VIBRATION_TIME_FLASH);
    normalPlayingCount.next();
}

// The index counts flashes already begun. With alertCount 3, the flash below moves it from 0 to 1,
// the next one to 2, and at 2 stateNormalEffect sees that only the last flash is left.
void AlertEffectUI::startNormalEffect(int alertCount, bool gold) {
    normalPlayingCount.setIndexCount(alertCount);
    normalPlayingCount.setIndex(0);
    isGold = gold;
    // Whatever was waiting or playing, the flashes take over.
    stateCtrl.changeState(State::NormalEffect);
    flash();
}

void AlertEffectUI::stateNormalEffect() {
    if (isPlayingAnimation())
        return;
    // Tested before the flash it belongs to, so End is set and the last flash still plays. With a
    // count of 2 the index is 1 after the first flash, 1 >= 1 holds, and the second flash starts
    // in the same call. Whoever waits on isEnd therefore goes on while that flash is visible.
    if (normalPlayingCount.getIndex() >= normalPlayingCount.getIndexCount() - 1)
        stateCtrl.changeState(State::End);
    flash();
}

// Only arms the delay; clip, buzz and sounds come from stateGoldEffect. A startNormalEffect call
// before the delay runs out changes the state, and the gold effect is then dropped.
void AlertEffectUI::startGoldEffect() {
    timer.initTimer(GOLD_EFFECT_DELAYTIME);
    stateCtrl.changeState(State::GoldEffect);
}

void AlertEffectUI::stateGoldEffect() {
    if (!timer.update())
        return;
    playAnimation(AnimId::GoldEffect);
    MobileVibrationUtility::vibrationTime(VIBRATION_TIME_EFFECT);
    SoundAcc::playSE(SoundSe::arc_se_goldmonster_in_01);
    SoundAcc::playSE(SoundSe::arc_se_goldmonster_in_02, 0.5f);
    // The same timer serves the delay and then the playing time, so it must be set again before
    // the state changes.
    timer.initTimer(GOLD_EFFECT_PlAYING_TIME);
    stateCtrl.changeState(State::GoldEffectPlaying);
}

void AlertEffectUI::stateGoldEffectPlaying() {
    if (timer.update())
        stateCtrl.changeState(State::End);
}

// The gold banner.

void AlertGoldAppearUI::describe(Fields& fields) {
    AlertUIBase::describe(fields);
    fields("prefabs", prefabs)("posObjects", posObjects);
    fields("textImage", textImage)("textSprites", textSprites)("signImage", signImage)("signSprites", signSprites);
    fields("signEffImage", signEffImage)("signEffSprites", signEffSprites);
    fields("effectPlayableAnimator", effectPlayableAnimator);
}

void AlertGoldAppearUI::processAwake() {
    AlertUIBase::processAwake();
    registerStateAfterClip(*this, stateCtrl, State::In, State::Stay);
    stateCtrl.registerState(State::Stay, {this, &AlertGoldAppearUI::stateStay});
    stateCtrl.registerState(State::Out, {this, &AlertGoldAppearUI::stateOut});
    stateCtrl.registerState(State::End, {this, &AlertGoldAppearUI::stateEnd});
}

void AlertGoldAppearUI::processInitialize() {
    AlertUIBase::processInitialize();
    hide();
}

void AlertGoldAppearUI::startIn(GoldType goldType, const std::vector<int>&) {
    show();
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
    // The enum value is the index into all three sprite lists, so their order in the layout has to
    // follow GoldType.
    const auto index = toIndex(goldType);
    setSpriteAt(textImage, textSprites, index);
    setSpriteAt(signImage, signSprites, index);
    setSpriteAt(signEffImage, signEffSprites, index);
    effectCount = 0;
    playFlashAnimation();
    SoundAcc::playSE(goldType == GoldType::WonderShadowMore ? SoundSe::se_common_wonder_message_appear
                                                            : SoundSe::arc_se_goldmonster_appear);
}

void AlertGoldAppearUI::playFlashAnimation() {
    if (effectPlayableAnimator)
        effectPlayableAnimator->play(toUnderlying(EffectAnimId::Flash));
    ++effectCount;
}

// Replays the flash whenever the previous one has stopped, until three have begun: startIn plays
// the first, leaving the count at 1, and two more calls bring it to 3. Without an animator nothing
// counts as flashing, so the count simply climbs by one per update and stops at 3.
void AlertGoldAppearUI::updateFlashAnimation() {
    const bool isFlashing = effectPlayableAnimator && effectPlayableAnimator->isPlayingAnimation();
    if (effectCount < EFFECT_FLASH_COUNT && !isFlashing)
        playFlashAnimation();
}

void AlertGoldAppearUI::processUpdate() {
    AlertUIBase::processUpdate();
    stateCtrl.update();
    // Checked after the state update, so no new flash begins in the update that ends the banner.
    // The flashes run beside the In and Out clips and do not hold the banner back.
    if (!isEnd())
        updateFlashAnimation();
}

void AlertGoldAppearUI::forceEndAlert() {
    stateCtrl.changeState(State::End);
    hide();
}

// There is no holding time: the first update in Stay already starts the Out clip.
void AlertGoldAppearUI::stateStay() {
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void AlertGoldAppearUI::stateOut() {
    if (isPlayingAnimation())
        return;
    hide();
    stateCtrl.changeState(State::End);
}

// The monster alert.

void AlertMonsterUI::describe(Fields& fields) {
    AlertUIBase::describe(fields);
    // Required, unlike the other fields, because the load wait and the states use this widget
    // without a null check.
    fields.required("alertEffectUI", alertEffectUI)("prefabs", prefabs)("posObjects", posObjects);
    fields("textImage", textImage)("textSprites", textSprites)("textEffImage", textEffImage);
    fields("textEffSprites", textEffSprites)("signImage", signImage)("signSprites", signSprites);
    fields("signEffImage", signEffImage)("signEffSprites", signEffSprites)("isLongAlert", isLongAlert);
}

void AlertMonsterUI::processAwake() {
    AlertUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &AlertMonsterUI::stateIn});
    stateCtrl.registerState(State::Stay, {this, &AlertMonsterUI::stateStay});
    stateCtrl.registerState(State::Out, {this, &AlertMonsterUI::stateOut});
    stateCtrl.registerState(State::GoldAppear, {this, &AlertMonsterUI::stateGoldAppear});
    stateCtrl.registerState(State::End, {this, &AlertMonsterUI::stateEnd});
}

void AlertMonsterUI::processLoad() {
    AlertUIBase::processLoad();
    // Made under this widget's parent, as a sibling, so the banner does not depend on this
    // object's own active flag. It stays null when the layout names no template, and the gold
    // alert then ends without a banner.
    alertGoldAppearUI = instantiate<AlertGoldAppearUI>(prefabs[toIndex(PrefabType::AlertGold)], getParent());
}

bool AlertMonsterUI::processLoadWait() {
    return AlertUIBase::processLoadWait() && alertEffectUI->isScriptReady() &&
           (!alertGoldAppearUI || alertGoldAppearUI->isScriptReady());
}

void AlertMonsterUI::processInitialize() {
    AlertUIBase::processInitialize();
    hide();
}

void AlertMonsterUI::startIn(MonsterAlertType type, const std::vector<int>& alertPoints) {
    // Set first, since isGold reads it for the choice of clip and effect below.
    monsterAlertType = type;
    show();
    stateCtrl.changeState(State::In);
    playAnimation(isGold() ? AnimId::GoldIn : AnimId::In);
    // The effect's 2.5-second delay runs alongside the GoldIn clip. When that clip ends, stateIn
    // starts the ordinary flashes, which take over from whatever the gold effect is doing.
    if (isGold())
        alertEffectUI->startGoldEffect();
    setSpriteAt(textImage, textSprites, 0);
    setSpriteAt(textEffImage, textEffSprites, 0);
    setSpriteAt(signImage, signSprites, 0);
    setSpriteAt(signEffImage, signEffSprites, 0);
    alertTimer.initTimer(ALERT_THREE_SHAKE_START_TIME);
    points = alertPoints;
    SoundAcc::playSE(SoundSe::arc_se_01_006);
    playMonsterAlertVoice(type);
}

void AlertMonsterUI::playMonsterAlertVoice(MonsterAlertType) {
    VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_warning_monster);
}

void AlertMonsterUI::startOut() {
    playAnimation(isGold() ? AnimId::GoldOut : AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void AlertMonsterUI::forceEndAlert() {
    stateCtrl.changeState(State::End);
    hide();
}

void AlertMonsterUI::stateIn() {
    // The isTimerEnd test keeps the message to one per alert. The timer advances only in this
    // state, so the message goes out only if the In clip lasts until the 3.2 seconds are over; the
    // check comes before the clip test so that the clip's last frame still counts.
    if (!alertTimer.isTimerEnd() && alertTimer.update())
        AppAlertUIStateMessage(AppAlertUIStateMessage::AlertState::AlertThreeShakeStarted).send();
    if (isPlayingAnimation())
        return;
    // The flashes must be started before Stay is entered: an idle effect widget is in End, and
    // stateStay would otherwise move straight on to Out.
    alertEffectUI->startNormalEffect(isLongAlert ? 3 : 2, isGold());
    stateCtrl.changeState(State::Stay);
}

void AlertMonsterUI::stateStay() {
    // This turns true as the last flash begins, so the Out clip overlaps that flash.
    if (!alertEffectUI->isEnd())
        return;
    startOut();
}

void AlertMonsterUI::stateOut() {
    if (isPlayingAnimation())
        return;
    // Told as the banner says the monster turned golden, not as the red alert begins to go: what the play shows of the
    // gold monster (the seat's board, the sea behind) changes in the same frame as the banner's words.
    if (isGold())
        AppAlertUIStateMessage(AppAlertUIStateMessage::AlertState::GoldStarted).send();
    if (isGold() && alertGoldAppearUI) {
        // This widget is not hidden yet. It waits in GoldAppear, where isAlertEnd is still false,
        // so the controller's Ended comes only after the banner.
        alertGoldAppearUI->startIn(AlertGoldAppearUI::GoldType::Monster);
        stateCtrl.changeState(State::GoldAppear);
        return;
    }
    stateCtrl.changeState(State::End);
    hide();
}

void AlertMonsterUI::stateGoldAppear() {
    if (!alertGoldAppearUI || alertGoldAppearUI->isEnd()) {
        stateCtrl.changeState(State::End);
        hide();
    }
}

// The great fish's alert.

void AlertGreatUI::describe(Fields& fields) {
    AlertUIBase::describe(fields);
    fields("prefabs", prefabs)("posObjects", posObjects)("effAnimator", effAnimator);
    fields("textImage", textImage)("textSprites", textSprites)("textObjects", textObjects);
}

void AlertGreatUI::processAwake() {
    AlertUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &AlertGreatUI::stateIn});
    stateCtrl.registerState(State::Stay, {this, &AlertGreatUI::stateStay});
    stateCtrl.registerState(State::Out, {this, &AlertGreatUI::stateOut});
    stateCtrl.registerState(State::End, {this, &AlertGreatUI::stateEnd});
}

bool AlertGreatUI::processLoadWait() {
    return AlertUIBase::processLoadWait() && (!effAnimator || effAnimator->isScriptReady());
}

void AlertGreatUI::processInitialize() {
    AlertUIBase::processInitialize();
    hide();
}

void AlertGreatUI::startIn(bool isAddGreat, int) {
    show();
    playAnimation(AnimId::In);
    if (effAnimator)
        effAnimator->play(0);
    stateCtrl.changeState(State::In);
    // Index 0 is the ordinary great fish and 1 the additional one, for the sprites here and the
    // word objects below.
    setSpriteAt(textImage, textSprites, isAddGreat ? 1 : 0);
    for (size_t i = 0; i < textObjects.size(); ++i)
        if (textObjects[i])
            textObjects[i]->setActive(i == (isAddGreat ? 1u : 0u));
    SoundAcc::playSE(SoundSe::arc_st_se_great_appear);
    voiceHandleId = VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_warning_great_000);
}

void AlertGreatUI::startOut() {
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void AlertGreatUI::forceEndAlert() {
    stateCtrl.changeState(State::End);
    hide();
}

void AlertGreatUI::stateIn() {
    if (isPlayingAnimation())
        return;
    // The five seconds start when the In clip has ended, so the clip's length comes on top of
    // them.
    timeWaiter.setWaitTime(STAY_TIME);
    stateCtrl.changeState(State::Stay);
}

void AlertGreatUI::stateStay() {
    // Clearing the handle makes the second call play once. It is tried only in Stay: a first voice
    // that ended during the In clip is followed up at the first Stay update, and one that outlasts
    // the stay gets no second call.
    if (voiceHandleId && !SoundAcc::isPlayingVoice(voiceHandleId)) {
        VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_warning_great_001, false, 0, 0.25f);
        voiceHandleId = {};
    }
    if (timeWaiter.update())
        startOut();
}

void AlertGreatUI::stateOut() {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::End);
    hide();
}

// The director.

std::optional<AlertUIController::AlertType> AlertUIController::fromMessageType(AppAlertUICtrlMessage::AlertType type) {
    using M = AppAlertUICtrlMessage::AlertType;
    switch (type) {
        case M::GreatAdd: return AlertType::GreatAdd;
        case M::Maboroshi: return AlertType::Maboroshi;
        case M::SpecialShadow:
        case M::Count:
        case M::Invalid: return std::nullopt;
        // Kinds not named above are converted by number, so both enums must keep the same values
        // for them; Great, for example, must be 4 on both sides. GreatAdd and Maboroshi are
        // matched by name. A kind added to either enum needs the same number in the other or a
        // case of its own, here and in toMessageType.
        default: return static_cast<AlertType>(toUnderlying(type));
    }
}

AppAlertUICtrlMessage::AlertType AlertUIController::toMessageType(AlertType type) {
    using M = AppAlertUICtrlMessage::AlertType;
    switch (type) {
        case AlertType::GreatAdd: return M::GreatAdd;
        case AlertType::Maboroshi: return M::Maboroshi;
        case AlertType::Count:
        case AlertType::Invalid: return M::Invalid;
        default: return static_cast<M>(toUnderlying(type));
    }
}

void AlertUIController::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("prefabs", prefabs);
}

void AlertUIController::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::Alerting, {this, &AlertUIController::stateAlerting});
    stateCtrl.registerState(State::End, {this, &AlertUIController::stateEnd});
}

void AlertUIController::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    alertMonsterUI = ui.instantiate<AlertMonsterUI>(prefabs[toIndex(PrefabType::Monster)], this);
    alertGreatUI = ui.instantiate<AlertGreatUI>(prefabs[toIndex(PrefabType::Great)], CanvasType::Main);
    treasureTargetUI = ui.instantiate<AlertUIBase>(prefabs[toIndex(PrefabType::TresureTarget)], this);
    using A = AlertType;
    // These kinds share one monster widget, so they cannot be shown at the same time. Entries not
    // filled here, such as Key and Lumotto, stay null and mean that there is nothing to wait for.
    for (const A kind :
         {A::Monster, A::MonsterGold, A::Legend, A::LegendGold, A::GoldLumotto, A::WonderShadow, A::Maboroshi})
        alertUIs[toIndex(kind)] = alertMonsterUI;
    alertUIs[toIndex(A::Great)] = alertGreatUI;
    alertUIs[toIndex(A::GreatAdd)] = alertGreatUI;
    alertUIs[toIndex(A::TreasureTarget)] = treasureTargetUI;
}

bool AlertUIController::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(alertUIs);
}

void AlertUIController::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void AlertUIController::startAlert(AlertType alertType, const std::vector<int>& points) {
    const int point = points.empty() ? 0 : points.front();
    switch (alertType) {
        case AlertType::Monster:
            if (alertMonsterUI)
                alertMonsterUI->startIn(AlertMonsterUI::MonsterAlertType::Monster, points);
            break;
        case AlertType::MonsterGold:
            if (alertMonsterUI)
                alertMonsterUI->startIn(AlertMonsterUI::MonsterAlertType::GoldMonster, points);
            break;
        case AlertType::Great:
        case AlertType::GreatAdd:
            if (alertGreatUI)
                alertGreatUI->startIn(alertType == AlertType::GreatAdd, point);
            break;
        case AlertType::TreasureTarget:
            if (treasureTargetUI)
                treasureTargetUI->startIn();
            break;
        // Kinds such as Legend have a widget in alertUIs but start nothing here. If that widget is
        // idle it already counts as ended, so Ended follows at the next update.
        default: break;
    }
    // Stored before the message below, which reads its kind from this field.
    currentAlertType = toMessageType(alertType);
    // Keeps Invalid (-1) and Count from being used as an array index.
    const bool isKnown = alertType >= AlertType::Monster && alertType < AlertType::Count;
    currentAlertUI = isKnown ? alertUIs[toIndex(alertType)] : nullptr;
    stateCtrl.changeState(State::Alerting);
    sendAlertStateMessage(AppAlertUIStateMessage::AlertState::Started);
}

void AlertUIController::startAlert(AppAlertUICtrlMessage::AlertType alertType, const std::vector<int>& points) {
    if (const auto kind = fromMessageType(alertType)) {
        startAlert(*kind, points);
        return;
    }
    // A kind with nothing to show: Started now, and Ended at the next frame.
    currentAlertType = alertType;
    currentAlertUI = nullptr;
    stateCtrl.changeState(State::Alerting);
    sendAlertStateMessage(AppAlertUIStateMessage::AlertState::Started);
}

// Must come before the monster's In clip ends, as the flag is read when the flashes start. It
// overrides the value given by the layout: the Ship stage gets three flashes, other stages two.
void AlertUIController::setStageId(uint32_t stageId) {
    if (alertMonsterUI)
        alertMonsterUI->setLongAlert(stageId == toUnderlying(ArcadeStageId::Ship));
}

void AlertUIController::forceEndAlert() {
    // An alert without a widget is not cut short here; stateAlerting ends it at the next update.
    // Together with the reset below, this also keeps a repeated call from sending a second Ended.
    if (!currentAlertUI || isEnd())
        return;
    currentAlertUI->forceEndAlert();
    currentAlertUI = nullptr;
    stateCtrl.changeState(State::End);
    sendAlertStateMessage(AppAlertUIStateMessage::AlertState::Ended);
}

void AlertUIController::sendAlertStateMessage(AppAlertUIStateMessage::AlertState state) {
    AppAlertUIStateMessage(state, currentAlertType).send();
}

void AlertUIController::stateAlerting() {
    // An alert without a widget (Key, Lumotto, ...) ends at once, so that nobody waits for it.
    if (currentAlertUI && !currentAlertUI->isAlertEnd())
        return;
    // Only the widget is forgotten; currentAlertType stays, so that Ended names the same kind as
    // Started.
    currentAlertUI = nullptr;
    stateCtrl.changeState(State::End);
    sendAlertStateMessage(AppAlertUIStateMessage::AlertState::Ended);
}

}  // namespace tide

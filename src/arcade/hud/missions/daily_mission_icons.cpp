/*
 * Runs four small timed displays: a gauge that fills, a burst, a mark that waits for that burst,
 * and a reward icon that flies to a target. Each is hidden in processInitialize, shown by startIn
 * and then carried on by its state controller until a timer or clip is done. The mark makes its
 * burst at load and leaves MissionClear when the burst reports its end. The gauge announces that
 * it is full with a message.
 */
#include "arcade/hud/missions/daily_mission_icons.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/hud/stage_overlay_messages.h"
#include "ui/panels/panel_templates.h"

namespace tide {

TIDE_TYPE(ArcadeEndGaugeUI);
TIDE_TYPE(DailyMissionClearGetUI);
TIDE_TYPE(DailyMissionClearIconUI);
TIDE_TYPE(DailyMissionRewardIconUI);

// The end gauge.

void ArcadeEndGaugeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_gaugeImage", _gaugeImage);
}

void ArcadeEndGaugeUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::GaugeUp, {this, &ArcadeEndGaugeUI::stateGaugeUp});
    _stateCtrl.registerState(State::GaugeMax, {this, &ArcadeEndGaugeUI::stateGaugeMax});
    _stateCtrl.registerState(State::End, {this, &ArcadeEndGaugeUI::stateEnd});
}

void ArcadeEndGaugeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void ArcadeEndGaugeUI::startIn(float gaugeTime) {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::GaugeUp);
    if (_gaugeImage)
        _gaugeImage->fillAmount = 0;
    _gaugeTimer.initTimer(gaugeTime);
}

void ArcadeEndGaugeUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void ArcadeEndGaugeUI::stateGaugeUp() {
    const bool isFull = _gaugeTimer.update();
    // The fill is set before the check, so the run that completes the timer still draws its last
    // step. With a gaugeTime of 4, the gauge is half full after 2. The clip and the message follow
    // once per start, because the change to GaugeMax takes the controller off this handler.
    if (_gaugeImage)
        _gaugeImage->fillAmount = _gaugeTimer.getElapsedRate();
    if (!isFull)
        return;
    playAnimation(AnimId::Max);
    _stateCtrl.changeState(State::GaugeMax);
    AppArcadeEndGaugeUIStateMessage().send();
}

// The burst of a cleared daily mission.

void DailyMissionClearGetUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::End);
    _stateCtrl.registerState(State::End, {});
}

void DailyMissionClearGetUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void DailyMissionClearGetUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

// A daily mission's mark.

void DailyMissionClearIconUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects)("_iconObj", _iconObj);
}

template <class T>
Ref<T> DailyMissionClearIconUI::instantiate(PrefabType prefab, PosObjType place) {
    return instantiateUnder<T>(_prefabs, _posObjects, prefab, place);
}

void DailyMissionClearIconUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::MissionClear, {this, &DailyMissionClearIconUI::stateMissionClear});
    _stateCtrl.registerState(State::End, {});
}

void DailyMissionClearIconUI::processLoad() {
    FwAnimUIBase::processLoad();
    _clearGetUI = instantiate<DailyMissionClearGetUI>(PrefabType::ClearGet, PosObjType::ClearGet);
}

bool DailyMissionClearIconUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_clearGetUI || _clearGetUI->isScriptReady());
}

void DailyMissionClearIconUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void DailyMissionClearIconUI::startIn(bool isCleared) {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
    // A mission passed in as cleared shows its icon at once, without the burst that
    // startMissionClear plays.
    if (_iconObj)
        _iconObj->setActive(isCleared);
}

void DailyMissionClearIconUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// This does not activate the mark's own object, so startIn must have run for anything to be seen.
// Starting the burst puts it in its In state, so stateMissionClear does not take it for finished.
void DailyMissionClearIconUI::startMissionClear() {
    if (_iconObj)
        _iconObj->setActive(true);
    if (_clearGetUI)
        _clearGetUI->startIn();
    _stateCtrl.changeState(State::MissionClear);
}

void DailyMissionClearIconUI::stateMissionClear() {
    // Without a burst there is nothing to wait for, and the mark returns to Stay on the first run.
    if (!_clearGetUI || _clearGetUI->isEnd())
        _stateCtrl.changeState(State::Stay);
}

// A daily mission's reward.

Vec3 dailyRewardFlightPoint(Vec3 start, Vec3 end, float ratio) {
    constexpr float HalfTurn = 3.14159265f;
    // A straight line plus an offset that follows half a sine wave, so the path begins and ends on
    // the given points. From x 0 to x 100, a ratio of 0.5 gives x 50 plus the full MOVING_OFFSET,
    // and 0.25 gives x 25 plus about 0.71 of it.
    return start + (end - start) * ratio + DailyMissionRewardIconUI::MOVING_OFFSET * std::sin(ratio * HalfTurn);
}

void DailyMissionRewardIconUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs)("_rewardIcon", _rewardIcon)("_rewardSprites", _rewardSprites);
    fields("_effPlayableAnimator", _effPlayableAnimator);
}

void DailyMissionRewardIconUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::Moving, {this, &DailyMissionRewardIconUI::stateMoving});
    _stateCtrl.registerState(State::End, {});
}

bool DailyMissionRewardIconUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void DailyMissionRewardIconUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void DailyMissionRewardIconUI::startIn(RewardType rewardType, int rewardCount, bool isEffEnable) {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
    if (isEffEnable) {
        if (_effPlayableAnimator)
            _effPlayableAnimator->play(0, 0);
        playAnimation(AnimId::In);
    }
    // The flight moves this object, so its place is reset here; otherwise an icon used again would
    // appear where the last flight left it.
    object().setLocalPosition(Vec3{});
    // A type beyond the sprite list keeps the picture shown before.
    if (_rewardIcon && toIndex(rewardType) < _rewardSprites.size())
        _rewardIcon->sprite = _rewardSprites[toIndex(rewardType)];
    setText(TextType::RewardCount, std::to_string(rewardCount));
}

void DailyMissionRewardIconUI::setText(TextType type, std::string_view text) {
    if (toIndex(type) < _textUIs.size() && _textUIs[toIndex(type)])
        _textUIs[toIndex(type)]->setText(text);
}

void DailyMissionRewardIconUI::startMoving(Vec3 targetWorldPos) {
    if (isEnd())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Moving);
    // Out must already be playing, as its length sets the flight time: a length of 0.6 gives a
    // flight of 0.5, which lands just before the clip is over.
    _movingTimer.initTimer(getCurrentAnimLength() - 0.1f);
    _startWorldPos = object().getPosition();
    _endWorldPos = targetWorldPos;
}

void DailyMissionRewardIconUI::stateMoving() {
    const bool isLanded = _movingTimer.update();
    object().setPosition(dailyRewardFlightPoint(_startWorldPos, _endWorldPos, _movingTimer.getElapsedRate()));
    if (!isLanded)
        return;
    // Once in End, further startMoving calls do nothing until startIn shows the icon again.
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide

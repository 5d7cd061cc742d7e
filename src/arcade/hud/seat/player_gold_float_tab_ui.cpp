/*
 * Runs two small seat displays, each on a cycle of In, Stay, Out and End that processUpdate
 * advances and that starts hidden at End. The tab holds its stock ahead of what it shows: a win
 * sets the count at once, but the number is drawn only when the flying float calls back. The tag
 * holds no count and either waits for startOut or leaves by itself after a set time.
 */
#include "arcade/hud/seat/player_gold_float_tab_ui.h"

#include "arcade/hud/stage/ultra_stone_get_ui.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(PlayerGoldFloatTabUI);
TIDE_TYPE(PlayerTagUI);

void PlayerGoldFloatTabUI::startIn() {
    // Only a tab at End makes an entrance, so a float that lands on a tab already on show changes
    // the number without replaying the clip.
    if (!isEnd())
        return;
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void PlayerGoldFloatTabUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void PlayerGoldFloatTabUI::forceEnd() {
    startOut();
    setSceneObjectActive(false);
    // startOut has just set Out, so End must be set last. resetStation relies on this, because the
    // startIn that follows is refused in any other state.
    _stateCtrl.changeState(State::End);
}

void PlayerGoldFloatTabUI::startInitAndIn(int count) {
    if (count == 0)
        return;
    _currentGoldFloatCount = count;
    showCount();
    // A flight may have left the group transparent, so a tab shown directly has to be made opaque
    // again.
    if (_canvasGroup)
        _canvasGroup->alpha = 1;
    startIn();
}

void PlayerGoldFloatTabUI::startGoldFloatGet(int targetCount, Vec3 startPos) {
    // Read before the activation below, which would otherwise hide the difference. A tab that was
    // hidden is made active but transparent, so its old number does not appear while the float is
    // still on its way.
    const bool wasActive = isSceneObjectActive();
    setSceneObjectActive(true);
    if (!wasActive && _canvasGroup)
        _canvasGroup->alpha = 0;
    const Ref<SceneObject>& icon = _posObjects[toIndex(PosObjType::GoldFloatIcon)];
    // The target is the whole new stock, not the gain: with 2 in stock and a target of 3, the tab
    // still reads 2 until landing. A float used during the flight takes the stock from 3 to 2, and
    // the landing then shows 2.
    _currentGoldFloatCount = targetCount;
    if (_goldFloatUltraStoneGetObjUI)
        _goldFloatUltraStoneGetObjUI->startInGoldFloat(targetCount, startPos,
                                                       icon ? icon->getPosition() : getPosition(),
                                                       {this, &PlayerGoldFloatTabUI::callbackGetEnd});
    else
        callbackGetEnd();  // Nothing to fly it: it lands at once.
}

void PlayerGoldFloatTabUI::callbackGetEnd() {
    showCount();
    startIn();
}

void PlayerGoldFloatTabUI::useGoldFloat() {
    if (_currentGoldFloatCount == 0)
        return;
    // From 2 the tab shows 1 and stays; from 1 it shows 0 and starts to leave. The test above
    // keeps the stock from going below zero.
    --_currentGoldFloatCount;
    showCount();
    if (_currentGoldFloatCount == 0)
        startOut();
}

void PlayerGoldFloatTabUI::showCount() {
    if (_numberScoreUI)
        _numberScoreUI->setText(std::to_string(_currentGoldFloatCount));
}

void PlayerGoldFloatTabUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabs", _prefabs).required("_posObjects", _posObjects);
    fields.required("_numberScoreUI", _numberScoreUI).required("_canvasGroup", _canvasGroup);
}

void PlayerGoldFloatTabUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Stay gets no action of its own, so the tab remains there until startOut or forceEnd is
    // called.
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::End);
}

void PlayerGoldFloatTabUI::processLoad() {
    FwAnimUIBase::processLoad();
    if (const Ref<SceneObject>& prefab = _prefabs[toIndex(PrefabType::GoldFloatGet)])
        _goldFloatUltraStoneGetObjUI = FwUIManager::Instance()->instantiate<GoldFloatUltraStoneGetObjUI>(
            prefab, _posObjects[toIndex(PosObjType::GoldFloatGet)]);
}

bool PlayerGoldFloatTabUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_numberScoreUI || _numberScoreUI->isScriptReady());
}

void PlayerGoldFloatTabUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
}

void PlayerGoldFloatTabUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The tag.

void PlayerTagUI::initScript(TagType type) {
    // A type without a sprite leaves the image as it was.
    if (_tagImage && _tagSprites[toIndex(type)])
        _tagImage->sprite = _tagSprites[toIndex(type)];
}

void PlayerTagUI::startIn(bool isStay) {
    setSceneObjectActive(true);
    // There is no check for End here, so a second call restarts both the clip and the display
    // time. The clip starts before the state changes because the In action takes a silent animator
    // as the end of the entrance.
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    _hasDispTime = !isStay;
    _timeWaiter.setWaitTime(isStay ? 0 : TAG_DISP_TIME);
}

void PlayerTagUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void PlayerTagUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_tagImage", _tagImage).required("_tagSprites", _tagSprites);
}

void PlayerTagUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, Action(this, [this] {
                                 if (!isPlayingAnimation())
                                     _stateCtrl.changeState(State::Stay);
                             }));
    _stateCtrl.registerState(State::Stay, Action(this, [this] {
                                 // The wait is polled only here, so a timed tag cannot leave
                                 // before its entrance is over. For a tag that stays, the first
                                 // test fails and the timer is not consulted at all.
                                 if (_hasDispTime && _timeWaiter.update())
                                     startOut();
                             }));
    _stateCtrl.registerState(State::Out, Action(this, [this] {
                                 if (isPlayingAnimation())
                                     return;
                                 _stateCtrl.changeState(State::End);
                                 setSceneObjectActive(false);
                             }));
}

void PlayerTagUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
}

void PlayerTagUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

}  // namespace tide

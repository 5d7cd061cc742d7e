/*
 * Drives the reel button, the skill button and the two displays of a full gauge. The buttons turn
 * pointer events into messages that say pressed or released, and in a tutorial they re-read the
 * lesson's step every frame to decide whether a touch may reach them. The gauge displays each run
 * a small state controller: an In clip, then a stay in which a help page may be asked for, then an
 * Out clip. All four hide themselves in processInitialize and wait for a start call, and the help
 * requests are held back in a replay.
 */
#include "arcade/hud/stage/hud_buttons.h"

#include <cmath>
#include <limits>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/tutorial_manager.h"

namespace tide {

TIDE_TYPE(ReelButtonUI);
TIDE_TYPE(SkillButtonUI);
TIDE_TYPE(PlayerSpecialGaugeMaxUI);
TIDE_TYPE(PlayerUltraGaugeMaxUI);

namespace {

using ReelMsg = AppFishingReelButtonUIMessage::MsgType;
using SkillMsg = AppFishingSkillButtonUIMessage::MsgType;

// Seconds the turning sprite and the strong effect stay on after the last turn reported; each new
// turn starts the time again.
constexpr float HandleTurnTime = 0.05f;
constexpr HelpId SpecialGaugeFullHelp{0x2000B};
constexpr HelpId UltraGaugeFullHelp{0x2000C};

// Null while there is no tutorial manager, so isTutorial and isReplay are then both false. Code
// that uses the pointer unchecked has to ask isTutorial first.
const TutorialManager* tutorial() {
    return TutorialManager::checkInstance() ? TutorialManager::Instance().get() : nullptr;
}

bool isTutorial() {
    return tutorial() && tutorial()->isTutorialMode();
}

bool isReplay() {
    return tutorial() && tutorial()->isReplay();
}

bool isNearlyZero(float value) {
    // The first term is always smaller than the value itself, so the second decides: only zero and
    // the few tiniest denormal floats pass. A ratio of 0.001 is compared with 0.000000001 and
    // counts as turning.
    return std::abs(value) < std::max(1e-6f * std::abs(value), 8 * std::numeric_limits<float>::denorm_min());
}

void setRaycast(const Ref<Image>& image, bool isTarget) {
    if (image)
        image->raycastTarget = isTarget;
}

void setActive(const Ref<Image>& image, bool isActive) {
    if (image)
        image->getSceneObject()->setActive(isActive);
}

}  // namespace

// The reel button.

void ReelButtonUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_reelHandleImage", _reelHandleImage)("_reelHandleSprites", _reelHandleSprites);
    fields("_strongEffObj", _strongEffObj)("_canvasGroup", _canvasGroup).required("_buttonEvent", _buttonEvent);
}

void ReelButtonUI::processAwake() {
    AppAnimUIBase::processAwake();
    _buttonEvent->setButton({this, &ReelButtonUI::callbackButtonEvent}, 0);
    // Taken from the object that receives the presses, so switching its raycastTarget opens or
    // shuts the button for touches. isPressable reads the same flag back.
    _buttonImage = _buttonEvent->getComponent<Image>();
    listen(&ReelButtonUI::callbackPlaceMessage);
}

void ReelButtonUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    if (_canvasGroup)
        _canvasGroup->alpha = ReelAlpha;
    setSceneObjectActive(false);
}

// Clears the press by hand and not through sendButtonState, so no release message leaves from
// here.
void ReelButtonUI::startOut() {
    setSceneObjectActive(false);
    // Hidden, the button lets its press go, as the seat does; a finger still down when it comes back presses again.
    _isPressed = false;
    _heldFinger = -1;
    _wasPressable = false;
}

void ReelButtonUI::callbackButtonEvent(FwUIButtonEvent buttonEvent, uint32_t /*buttonId*/) {
    // A lift is heard even by a reel that the lesson shut under the finger, or the seat would reel on with none.
    const bool isLift = _isPressed && (buttonEvent == FwUIButtonEvent::Up || buttonEvent == FwUIButtonEvent::Click);
    if (isTutorial() && !isReelButtonEnable && !isLift)
        return;
    // Up and Click both count as a release. Exit falls to the default, so a finger that slides off
    // the reel keeps reeling, whereas the skill button lets go on Exit.
    switch (buttonEvent) {
        case FwUIButtonEvent::Down: sendButtonState(ReelMsg::StateClicked); break;
        case FwUIButtonEvent::Up:
        case FwUIButtonEvent::Click: sendButtonState(ReelMsg::StateReleased); break;
        default: return;
    }
}

void ReelButtonUI::sendButtonState(ReelMsg state) {
    _isPressed = state == ReelMsg::StateClicked;
    // A release forgets the held finger whichever way it came. On a press the field is left alone,
    // and takeHeldPress fills it in after this call.
    if (!_isPressed)
        _heldFinger = -1;
    _reelButtonMsg.msgType = state;
    _reelButtonMsg.send();
}

bool ReelButtonUI::isPressable() const {
    return isActiveInHierarchy() && !(isTutorial() && !isReelButtonEnable) && _buttonImage &&
           _buttonImage->raycastTarget;
}

bool ReelButtonUI::reaches(int finger) const {
    const auto touches = FwTouchManager::Instance();
    // The touch manager's position (0, 0) is read as no touch, here and in takeHeldPress.
    if (touches->getFingerPosition(finger) == Vec2(0, 0))
        return false;
    const std::vector<RaycastHit> hits = touches->getRaycastHitList(finger);
    // Only the front hit counts, and it must lead to this button's own object. Anything drawn over
    // the button therefore keeps the finger from it.
    return !hits.empty() && hits.front().interactable &&
           PointerHandler::findReceiver(hits.front().object, PointerEventType::Down) == _buttonEvent->getSceneObject();
}

void ReelButtonUI::takeHeldPress() {
    if (!FwTouchManager::checkInstance())
        return;
    const auto touches = FwTouchManager::Instance();
    // A finger taken over while already down pressed before the button could hear it, so its lift
    // is found by polling. This stands before the pressable test so that the lift is also noticed
    // while a lesson has shut the reel.
    if (_heldFinger >= 0 && touches->getFingerPosition(_heldFinger) == Vec2(0, 0))
        sendButtonState(ReelMsg::StateReleased);
    // Only as it becomes pressable does the button look for a finger already on it; later presses reach it as events.
    const bool isPressable = this->isPressable();
    // The exchange comes first so that the flag is renewed on each call that gets this far,
    // whatever the other two tests say. Take a finger resting on the place as the button appears:
    // the flag was false and the button is now pressable, so the search below runs. In the next
    // frame the flag is true and the search is skipped.
    if (std::exchange(_wasPressable, isPressable) || !isPressable || _isPressed)
        return;
    for (int finger = 0; finger < FwTouchManager::MaxFingerCount; ++finger) {
        if (reaches(finger)) {
            sendButtonState(ReelMsg::StateClicked);
            _heldFinger = finger;
            return;
        }
    }
}

bool ReelButtonUI::isOnPlace(Vec2 screenPoint) const {
    const Ref<SceneObject> place = _buttonEvent->getSceneObject();
    const Ref<Canvas> canvas = place->getComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->rootCanvas().camera : nullptr;
    // Without a parent canvas or a camera on its root there is nothing to project with, and the
    // answer is no.
    return camera && screenBounds(*place, *camera).contains(screenPoint);
}

void ReelButtonUI::callbackPlaceMessage(AppReelButtonPlaceMessage& message) {
    // The "or" keeps a yes that another listener has already put into the message.
    message.isOnPlace = message.isOnPlace || isOnPlace(message.screenPoint);
}

void ReelButtonUI::addReelHandlePower(float ratio, bool isStrong) {
    // The angle adds up over calls. From the initial 40 degrees a ratio of 1.5 takes off 30 and
    // leaves 10; a negative ratio turns the handle the other way.
    _handleDegree += ratio * -RotationDegree;
    // The handle turns; the face and its label stay upright.
    _reelHandleImage->getSceneObject()->setLocalRotation(glm::angleAxis(glm::radians(_handleDegree), Vec3(0, 0, 1)));
    _reelHandleTimer.initTimer(HandleTurnTime);
    if (_strongEffObj)
        _strongEffObj->setActive(isStrong);
    _reelHandleImage->sprite = _reelHandleSprites[1];
    // Kept until the next report. The timer's end changes the sprite back but not this flag, so
    // the light goes out only on a ratio of zero or in putBackFromLessonFade.
    _isTurning = !isNearlyZero(ratio);
    updateLight();
}

float ReelButtonUI::getAlpha() const {
    return _canvasGroup ? _canvasGroup->alpha : 1.0f;
}

void ReelButtonUI::updateLight() {
    if (_canvasGroup)
        _canvasGroup->alpha = _isLifted || _isTurning ? 1.0f : ReelAlpha;
}

// Needs a tutorial manager, so callers test isTutorial first. The step is stored so that
// processUpdate applies the lock again only when the lesson moves on.
void ReelButtonUI::applyLessonLock() {
    _tutorialStep = tutorial()->getTutorialStep();
    // Not while the first bite is shown: the Sage's words of reeling follow it, and a press under them reels.
    setRaycast(_buttonImage, _tutorialStep != TutorialStep::Phase1_4_2_fish_hit_wait);
}

void ReelButtonUI::liftOverLessonFade() {
    // Lifted under a paused play, in front of the words that name it, the button takes a finger at once.
    if (isTutorial())
        applyLessonLock();
    setTutorialCanvas();
    _isLifted = true;
    // Set here directly as well, so the full strength does not wait for the next updateLight.
    if (_canvasGroup)
        _canvasGroup->alpha = 1.0f;
}

void ReelButtonUI::putBackFromLessonFade() {
    revertParent();
    _isLifted = false;
    // Faint again until the reel next turns.
    _isTurning = false;
    if (_canvasGroup)
        _canvasGroup->alpha = ReelAlpha;
}

void ReelButtonUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    updateLight();
    // The first test keeps a timer that has run out from being updated again, so the resting
    // sprite is put back once for each run.
    if (!_reelHandleTimer.isTimerEnd() && _reelHandleTimer.update()) {
        _reelHandleImage->sprite = _reelHandleSprites[0];
        if (_strongEffObj)
            _strongEffObj->setActive(false);
    }
    // Comes before takeHeldPress, so a finger already on the button when the lesson opens it is
    // taken in the same frame.
    if (isTutorial() && tutorial()->getTutorialStep() != _tutorialStep)
        applyLessonLock();
    takeHeldPress();
}

// The skill button.

void SkillButtonUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_buttonEvent", _buttonEvent)("_playableSkillButtonAnimator", _playableSkillButtonAnimator);
    fields("_textsImage", _textsImage)("_backImage", _backImage)("_SkillTextsImage", _SkillTextsImage);
    fields("_useSkillMedalText", _useSkillMedalText);
}

void SkillButtonUI::processAwake() {
    AppAnimUIBase::processAwake();
    _buttonEvent->setButton({this, &SkillButtonUI::callbackButtonEvent}, 0);
    _buttonImage = _buttonEvent->getComponent<Image>();
    listen(&SkillButtonUI::callbackSkillButtonUIMessage);
    listen(&SkillButtonUI::callbackSpecialTimeUICtrlMessage);
    listen(&SkillButtonUI::callbackUltraSkillUICtrlMessage);
}

void SkillButtonUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    showText(TextImage::Normal);
    // Normal shows 1, SP shows 0, and the Ultra text is hidden, since setUseSkillMedalText picks
    // by type and leaves the number unused.
    for (const TextImage type : {TextImage::Normal, TextImage::SP, TextImage::Ultra})
        setUseSkillMedalText(type, 0);
    setSceneObjectActive(false);
}

void SkillButtonUI::callbackButtonEvent(FwUIButtonEvent buttonEvent, uint32_t /*buttonId*/) {
    switch (buttonEvent) {
        case FwUIButtonEvent::Down: _skillButtonMsg.msgType = SkillMsg::StateClicked; break;
        // A finger that slides off ends the press at once. A later Up or Click would only send the
        // same released state again.
        case FwUIButtonEvent::Exit:
        case FwUIButtonEvent::Up:
        case FwUIButtonEvent::Click: _skillButtonMsg.msgType = SkillMsg::StateReleased; break;
        default: return;
    }
    _skillButtonMsg.send();
}

void SkillButtonUI::playAnimation(AnimId animId) {
    const auto& animator = _playableSkillButtonAnimator;
    if (!animator)
        return;
    const bool isGlowing =
        animator->getCurrentAnimIndex() == static_cast<int>(AnimId::Activated) && animator->isPlayingAnimation();
    // An idle request during the glow is dropped, not queued: once the glow has ended, the idle
    // clip plays only if it is asked for again. A second Activated request passes this test and
    // starts the glow anew.
    if (animId == AnimId::Idle && isGlowing)
        return;
    animator->play(static_cast<int>(animId));
}

void SkillButtonUI::setUseSkillMedalText(TextImage type, int /*num*/) {
    // A normal skill costs a medal and one in special time none; an ultra skill spends a stored skill instead.
    const auto& text = _useSkillMedalText[static_cast<size_t>(type)];
    if (!text)
        return;
    switch (type) {
        case TextImage::Normal: text->setText("1"); break;
        case TextImage::SP: text->setText("0"); break;
        default: text->setSceneObjectActive(false);
    }
}

void SkillButtonUI::showText(TextImage type) {
    // Exactly one label stays on, as the others are switched off in the same pass. Pictures that
    // were not wired up are skipped by setActive.
    for (size_t i = 0; i < _textsImage.size(); ++i)
        setActive(_textsImage[i], i == static_cast<size_t>(type));
}

void SkillButtonUI::callbackSkillButtonUIMessage(AppFishingSkillButtonUIMessage& message) {
    if (message.msgType == SkillMsg::RequestPlayActivatedAnim)
        playAnimation(AnimId::Activated);
    else if (message.msgType == SkillMsg::RequestPlayIdelAnim)
        playAnimation(AnimId::Idle);
}

void SkillButtonUI::callbackSpecialTimeUICtrlMessage(AppSpetialTimeUICtrlMessage& message) {
    using enum AppSpetialTimeUICtrlMessage::CtrlType;
    // Only the first player's messages change this button, here and in the ultra skill callback.
    if (message.playerIndex != 0)
        return;
    if (message.ctrlType == SPTimeStart || message.ctrlType == SPTimeDirectStart)
        showText(TextImage::SP);
    else if (message.ctrlType == SPTimeEnd)
        showText(TextImage::Normal);
}

void SkillButtonUI::callbackUltraSkillUICtrlMessage(AppUltraSkillUICtrlMessage& message) {
    if (message.playerIndex != 0)
        return;
    if (message.currentUltraSkillCount >= 1) {
        showText(TextImage::Ultra);
        setUseSkillMedalText(TextImage::Ultra, message.currentUltraSkillCount);
    } else {
        showText(TextImage::Normal);
    }
}

void SkillButtonUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    // The stored step starts as Count, so the first real step of a lesson differs from it and sets
    // the touch targets.
    if (!isTutorial() || tutorial()->getTutorialStep() == _tutorialStep)
        return;
    _tutorialStep = tutorial()->getTutorialStep();
    applyTouchTarget();
}

void SkillButtonUI::liftOverLessonFade() {
    setTutorialCanvas();
    _isLifted = true;
    applyTouchTarget();
}

void SkillButtonUI::putBackFromLessonFade() {
    revertParent();
    _isLifted = false;
    applyTouchTarget();
}

void SkillButtonUI::applyTouchTarget() {
    // Outside a tutorial the raycast flags are left exactly as they are.
    if (!isTutorial())
        return;
    // While the tutorial explains the skill, the button is only to be looked at; once the Scout's words ask for it, it
    // stands in front of them and takes the press they ask for.
    const TutorialStep step = tutorial()->getTutorialStep();
    const bool isExplained = step == TutorialStep::Phase2_1_1_msg || step == TutorialStep::Phase2_1_2_play ||
                             step == TutorialStep::Phase2_2_1_msg;
    // In Phase2_2_1_msg the button takes a touch only while lifted. In the other two explaining
    // steps it takes none, lifted or not, and in all remaining steps it does.
    const bool isTarget = !isExplained || (_isLifted && step == TutorialStep::Phase2_2_1_msg);
    setRaycast(_buttonImage, isTarget);
    for (const auto& image : _textsImage)
        setRaycast(image, isTarget);
    for (const auto& image : _backImage)
        setRaycast(image, isTarget);
    setRaycast(_SkillTextsImage, isTarget);
}

// The full special gauge.

void PlayerSpecialGaugeMaxUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_spGauge", _spGauge)("_spGaugeLoopAnim", _spGaugeLoopAnim);
}

void PlayerSpecialGaugeMaxUI::processAwake() {
    AppAnimUIBase::processAwake();
    // Only Start has a handler. In Stay and End the controller has nothing to run, so after
    // outAnimation the display remains until startAnimation or end is called.
    _stateCtrl.registerState(State::Start, {this, &PlayerSpecialGaugeMaxUI::stateStart});
}

void PlayerSpecialGaugeMaxUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void PlayerSpecialGaugeMaxUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerSpecialGaugeMaxUI::startAnimation(bool isFishing) {
    setSceneObjectActive(true);
    AppAnimUIBase::playAnimation(AnimId::In);
    _stateCtrl.changeState(State::Start);
    SoundAcc::playSE(SoundSe::arc_st_se_00_039);
    // Read in stateStart when the In clip is over, where it decides whether the help page is asked
    // for.
    _isFishing = isFishing;
}

void PlayerSpecialGaugeMaxUI::stateStart() {
    if (isPlayingAnimation())
        return;
    // Leaving Start at once makes the loop clip and the help request happen a single time for each
    // startAnimation.
    _stateCtrl.changeState(State::Stay);
    if (_spGaugeLoopAnim)
        _spGaugeLoopAnim->play(0);
    if (!isReplay() && _isFishing)
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(SpecialGaugeFullHelp, false, true);
}

void PlayerSpecialGaugeMaxUI::outAnimation() {
    // Shows the object even if it was hidden, so the Out clip can be seen from any state.
    setSceneObjectActive(true);
    AppAnimUIBase::playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::End);
}

void PlayerSpecialGaugeMaxUI::end() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void PlayerSpecialGaugeMaxUI::setSpGaugeFill(float value) {
    if (_spGauge)
        _spGauge->fillAmount = value;
}

// The full ultra board.

void PlayerUltraGaugeMaxUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_remainCount", _remainCount);
}

void PlayerUltraGaugeMaxUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Start, {this, &PlayerUltraGaugeMaxUI::stateStart});
    // Unlike the special gauge, End has a handler here, and it is also the initial state. It does
    // its work in whichever update first finds no clip playing.
    _stateCtrl.registerState(State::End, {this, &PlayerUltraGaugeMaxUI::stateEnd});
}

bool PlayerUltraGaugeMaxUI::processLoadWait() {
    // setRemainCount writes to this text without a null check, so loading waits until its script
    // is ready.
    return AppAnimUIBase::processLoadWait() && _remainCount->isScriptReady();
}

void PlayerUltraGaugeMaxUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void PlayerUltraGaugeMaxUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerUltraGaugeMaxUI::startAnimation() {
    setSceneObjectActive(true);
    AppAnimUIBase::playAnimation(AnimId::In);
    _stateCtrl.changeState(State::Start);
}

void PlayerUltraGaugeMaxUI::stateStart() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::Stay);
    if (!isReplay())
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(UltraGaugeFullHelp, false, true);
}

void PlayerUltraGaugeMaxUI::outAnimation() {
    // The clip starts before the state changes, so stateEnd finds it playing and does not hide the
    // board early.
    AppAnimUIBase::playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::End);
}

void PlayerUltraGaugeMaxUI::stateEnd() {
    if (!isPlayingAnimation())
        setSceneObjectActive(false);
}

void PlayerUltraGaugeMaxUI::end() {
    // Skips the Out clip: the board disappears immediately, and stateEnd has at most the same
    // hiding to repeat.
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void PlayerUltraGaugeMaxUI::setRemainCount(int count) {
    _remainCount->setText(localText(TextGameMobile::Mobile_UltSkillGaugeMax_RemainNum, count));
}

}  // namespace tide

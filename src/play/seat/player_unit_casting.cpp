/*
 * Carries one player's cast from aiming to the float's landing. driveAngleThrow keeps the
 * sequence: each call handles the current phase, a case that returns stays in it, and one that
 * breaks moves on. The sideways aim is shared through _throwSidwPower, in radians, which
 * selAnalogAngle writes and initThrowUki hands to the float. Touches arrive separately in
 * callbackTouchMessage, which raises the throw trigger and aims again. A landing leaves for
 * State::Reel, and a cancel without the gauge for State::RodNotSelect.
 */
#include "engine/platform/screen.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/input/fw_touch_message.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/button_messages.h"
#include "play/seat/player_unit.h"
#include "tackle/line_ctrl.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
using GaugeCtrl = AppCastingGaugeUICtrlMessage::CtrlType;

constexpr float DirectionWaitTime = 0.133f;
/// From the start of the swing until the float leaves.
constexpr float ThrowWaitTime = 0.166f;
/// With these, the float lands under the finger.
constexpr float PowerAtRod = 1.5f;
// Reach is measured in screen heights, so the same gesture throws alike at any resolution. A reach
// of half the height gives 0.5 * 1.6 + 1.5 = 2.3.
constexpr float PowerPerScreenHeight = 1.6f;
constexpr float DegreesPerBendPower = 0.8f * AppDef::RodStickCtrlMagnification;
}  // namespace

void PlayerUnit::driveAngleThrow() {
    enum class Phase { Init, InitWait, Throw, Cast, UkiThrow, UkiWaitWater };
    const auto now = phase<Phase>();
    // The cast can be held back only before the swing; later phases run on whatever the flag says.
    // _resumeState names the state to come back to. At Throw, prepareThrow has already shown the
    // rod, so it must be hidden; at Init it has not.
    if (_ukiNotThrow && (now == Phase::Init || now == Phase::Throw)) {
        _resumeState = State::AngleThrow2;
        changeState(State::Unctrl);
        if (now == Phase::Throw)
            outRodDisp();
        return;
    }
    switch (now) {
        case Phase::Init:
            if (!initPadPlayer())
                return;
            prepareThrow();
            break;
        case Phase::InitWait:
            if (!countDown())
                return;
            break;
        case Phase::Throw:
            if (procCancelThrow())
                return;
            updatePowerGaugeUI();
            // The aim stays put while the gauge plays, so a press meant for the gauge does not
            // turn the rod.
            if (!isPlayPowerGaugeUI())
                selAnalogAngle();
            updateAnalogThrow();
            break;
        case Phase::Cast:
            // This is the last phase that accepts a cancel; once swingRod has run, the throw goes
            // through.
            if (procCancelThrow())
                return;
            swingRod();
            break;
        case Phase::UkiThrow:
            if (!countDown())
                return;
            initThrowUki();
            break;
        case Phase::UkiWaitWater:
            // Any state but Flying ends the wait. landThrow changes the state itself, so this case
            // returns and never steps past the last phase.
            if (getUkiState() != UkiPlayState::Flying)
                landThrow();
            return;
    }
    ++_phase;
}

void PlayerUnit::prepareThrow() {
    checkDelayRewardCoin();
    changeTipsIdx();
    refleshPad();
    setRodDisp(true);
    // Aims before the first wait, so the rod already points at a finger that is down. With no
    // finger it keeps its last angle.
    selAnalogAngle();
    resetAnalogThrow();
    setActiveReelButton(false);
    setActiveSkillButton(false);
    _waitTimeSec = DirectionWaitTime;
}

void PlayerUnit::swingRod() {
    AppRodSelectUICtrlMessage(_playerNumber, RodCtrl::HideUI).send();
    setRodTryType(RodUnit::TryType::Swing);
    sendCastingGaugeUIMessage(GaugeCtrl::Out);
    deleteTipsTimer();
    initAnalogThrowParam();
    initPowerGaugeUI();
    // UkiThrow counts this down, which lets the rod move before the float leaves it.
    _waitTimeSec = ThrowWaitTime;
}

void PlayerUnit::initThrowUki() {
    // Without a float the phase still advances, and UkiWaitWater then relies on getUkiState alone.
    if (!_ukiUnit)
        return;
    // Hold time from aiming is dropped, or the next release would report it in _liftHoldSec.
    _holdDeltaTime = 0;
    _ukiUnit->setThrow(_throwPowerN, _throwSidwPower);
    if (_lineCtrl) {
        _lineCtrl->setDrawFlag(true);
        _lineCtrl->initThrow();
    }
}

void PlayerUnit::landThrow() {
    outRodDisp();
    // From here selAnalogAngle ignores the finger, so reeling touches do not move the aim.
    _ukiThrowFlag = true;
    if (_lineCtrl)
        _lineCtrl->setFloatFlag(true);
    sendUkiFishingMessage(AppUkiFishingMessage::StateType::Move);
    // The state changes before WaterLanding goes out, so its receivers find the player already
    // reeling.
    changeState(State::Reel);
    AppUkiObjCtrlMessage(AppUkiObjCtrlMessage::OrderType::WaterLanding, _playerNumber).send();
}

// Returns true when a cancel was used up, and the caller must then do nothing more in that call.
// While the gauge plays, a cancel only closes it and keeps the rod; otherwise the rod is given
// back.
bool PlayerUnit::procCancelThrow() {
    // The exchange clears the click as it reads it, so one click cancels once.
    if (!std::exchange(_isClickedRodCancelButton, false) && !isPadButtonTrig(Pad::Cansel))
        return false;
    sendPanel(PanelCtrl::HideRodSelect);
    if (isPlayPowerGaugeUI()) {
        initPowerGaugeUI();
        sendCastingGaugeUIMessage(GaugeCtrl::Out);
        return true;
    }
    outRodDisp();
    SellRod();
    MsgRenewalCoin();
    changeState(State::RodNotSelect);
    return true;
}

void PlayerUnit::selAnalogAngle() {
    createPad();
    const float before = glm::degrees(_throwSidwPower);
    float angle = before;
    const auto touches = FwTouchManager::Instance();
    if (touches->isTouched() && !_ukiThrowFlag) {
        const Vec2 finger = touches->getFingerPosition(0);
        // A zero position counts as no finger. Here and on the reel's place the aim, the bend and
        // the power all stay as they were.
        if (math::isZero(finger) || isOnReelPlace(finger))
            return;
        const auto camera = FwCameraManager::Instance()->getFwCamera(CameraType::Front);
        const Vec3 reach = Vec3(finger, 0) - camera->worldToScreenPoint(sendGetPlayerRodPosMessage());
        // Zero degrees lies along +y and grows towards +x: an offset of (100, 100) gives 45.
        angle = glm::degrees(std::atan2(reach.x, reach.y));
        if (_padSwing)
            _padSwing->setThrowPower(glm::length(reach) / float(Screen::height()) * PowerPerScreenHeight + PowerAtRod);
    }
    angle = std::clamp(angle, -AppDef::RodMaxAngleDeg, AppDef::RodMaxAngleDeg);
    // The bend follows the turn made in this call, not the angle itself. Going from 10 to 18
    // degrees bends by 8 / DegreesPerBendPower, and a still finger gives 0. It has to use the old
    // angle, before the next line replaces it.
    withRod(&RodUnit::setBendPower, (angle - before) / DegreesPerBendPower);
    _throwSidwPower = glm::radians(angle);
    setRodTurnEuler(angle);
}

bool PlayerUnit::isOnReelPlace(Vec2 screenPoint) {
    return FwMessage::ask(AppReelButtonPlaceMessage(screenPoint)).isOnPlace;
}

void PlayerUnit::updatePowerGaugeUI() {
    // The first press sets the gauge running, and the second fixes it.
    if (isPadButtonTrig(Pad::PowerGauge) && _powerGauge.presses <= 1)
        ++_powerGauge.presses;
    // Presses go from 0 (idle) to 1 (running) to 2 (fixed) and stop there until the gauge is
    // reset.
    const bool isRunning = _powerGauge.presses == 1;
    if (isRunning && !_powerGauge.isShown && !isTrigAnalogThrow()) {
        _powerGauge.isShown = true;
        sendCastingGaugeUIMessage(GaugeCtrl::In);
    } else if (!isRunning && _powerGauge.isShown) {
        _powerGauge.decision = sendCastingGaugeUIMessage(GaugeCtrl::Decision);
    }
}

float PlayerUnit::sendCastingGaugeUIMessage(GaugeCtrl request) const {
    return FwMessage::ask(AppCastingGaugeUICtrlMessage(request, _playerNumber)).result;
}

void PlayerUnit::outRodDisp() {
    setRodDisp(false);
    // Out may be sent to a gauge that is already closed, as when landThrow follows swingRod.
    sendCastingGaugeUIMessage(GaugeCtrl::Out);
}

void PlayerUnit::callbackTouchMessage(FwTouchMessage& message) {
    if (_playerNumber != 0)
        return;
    // Releases are handled before the pause and state checks, so a hold that ends in a pause or
    // another state is still closed.
    if (message.msgType == FwTouchMessage::MsgType::Released) {
        _liftHoldSec = std::exchange(_holdDeltaTime, 0.0f);
        // The finger that pressed the reel through the lesson's hand lets it go here, as the reel button never saw it.
        if (std::exchange(_isReelPressedOnHand, false))
            releaseReel();
    }
    if (message.msgType != FwTouchMessage::MsgType::Touched || FwGameTime::isPause() ||
        _state != State::RodConfirmThrow)
        return;
    const FwFinger& finger = *message.finger;
    // The lesson takes a touch anywhere as a throw, even on a button or the reel's place.
    if (isTutorialThrow()) {
        setThrowTrig(true);
        selAnalogAngle();
        return;
    }
    if (FwTouchManager::Instance()->isRaycastButtonHited(finger.getFingerIndex()))
        return;
    if (isOnReelPlace(finger.getTouchPosition())) {
        explainReelPlace();
        return;
    }
    setThrowTrig(true);
    selAnalogAngle();
}

// Replaces the advice at the front instead of stacking it: with [ReelPlace, A] queued, another tap
// leaves [ReelPlace, A], not two copies of it.
void PlayerUnit::explainReelPlace() {
    // The hidden reel's corner looks like more water, so a tap there that casts nowhere says why at once.
    // Another tap there holds it up for its whole time again.
    if (isFrontTips(ArcadeTipsId::Advice_ReelPlace))
        _tipsPackList.erase(_tipsPackList.begin());
    _tipsPackList.insert(_tipsPackList.begin(),
                         TipsPack({ArcadeTipsId::Advice_ReelPlace}, TipsPack::Kind::AdviceNoCtrl));
}

}  // namespace tide

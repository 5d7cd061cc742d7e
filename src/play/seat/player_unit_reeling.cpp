/*
 * Runs a cast from the moment the float is on the water until the rod is spent or offered again.
 * driveReel steps through the phases; while the float stays on the water, driveOnWater settles
 * automatic reeling and the hook warning, and fishingUkiDrive turns the finger's movement into
 * reel power. Button callbacks record press and lift flags, which the drive reads on its next
 * pass. When the float is done, endReel clears the display and settles the line, and the judging
 * phase decides whether the rod is used up or goes back to the strip.
 */
#include "data/tables/play/arcade_tables.h"
#include "engine/platform/screen.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/flow_messages.h"
#include "play/seat/player_unit.h"
#include "play/seat/tutorial_queries.h"
#include "services/mobile_vibration_utility.h"
#include "tackle/line_ctrl.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
using FishingState = AppUkiFishingMessage::StateType;
using ReelButton = AppFishingReelButtonUIMessage::MsgType;
using SkillButton = AppFishingSkillButtonUIMessage::MsgType;

constexpr float RestAfterReelSec = 0.8f;
constexpr float AutoReelPower = 2;

/// A finger that rubs or circles reels by how far it moved in this frame.
float rubbingPower(const DataRecordMobile& feel, Vec2 movedPixels) {
    // Each axis is divided by its screen size, so the result does not hang on the resolution: 270
    // pixels across a width of 1080 count as 0.25, before the rate and the cap.
    const float moved = glm::length(movedPixels / Vec2(Screen::width(), Screen::height()));
    return std::min(feel.reel_power_rate_taprotation * moved, feel.reel_power_taprotation_max);
}
}  // namespace

void PlayerUnit::driveReel() {
    enum class Phase { Init, OnWater, Judge, Rest };
    switch (phase<Phase>()) {
        case Phase::Init: initReelUki(); break;
        case Phase::OnWater:
            if (_ukiNotThrow && _skillActive && isTutorialPlay())
                return;
            driveOnWater();
            // A float that flies, no longer follows the line or is missing ends the phase as well,
            // since getUkiState() then answers something else.
            if (getUkiState() == UkiPlayState::OnWater)
                return;
            endReel();
            break;
        case Phase::Judge:
            _ukiThrowFlag = false;
            if (getUkiLost())
                return useUpRod();
            _waitTimeSec = RestAfterReelSec;
            break;
        case Phase::Rest:
            // Nothing bit, so the rod stays paid for.
            if (countDown() && MsgStartRod(RodCtrl::ReelBackShowUI))
                changeState(State::RodConfirmThrow);
            return;
    }
    ++_phase;
}

void PlayerUnit::initReelUki() {
    sendPanel(PanelCtrl::ShowRodSelect);
    changeTipsIdx();
    if (_padReel)
        _padReel->resetReel();
    _skillUse = {};
    _ukiFreezeSec = 0;
    _ukiPowerMaxRecord = 0;
    _knockOutFishArcade = false;
    setActiveReelButton(true);
    setActiveSkillButton(false);
    _isDispReelPullWaitAnnounce = false;
    _reelPull = false;
}

void PlayerUnit::driveOnWater() {
    bool autoReel = _knockOutFishArcade;
    if (_skillActive) {
        AppCountLimitUIMessage::sendMsg_setupPlayVoice();
        driveHookWarning();
    } else if (_ukiNotThrow && _ukiUnit) {
        // With throws barred and no fish on, the float is wound in by itself as soon as canEat()
        // answers no, so the seat does not wait for a finger.
        _ukiUnit->forceCutEat();
        autoReel = autoReel || !_ukiUnit->canEat();
    }
    fishingUkiDrive(autoReel);
    skillDrive();
}

void PlayerUnit::endReel() {
    deleteTipsTimer();
    setHookWarning(FishEscapeReason::None);
    sendUkiFishingMessage(FishingState::PutAway);
    setActiveReelButton(false);
    setActiveSkillButton(false);
    // A skill that outlasted its fish must not go on against the next one.
    if (_skillTimer > 0)
        finishSkill();
    if (!_ukiUnit)
        return;
    // Noted here because useUpRod picks the next state by it; StorageOutFinish in
    // callbackNetStateMessage clears it.
    _ukiStrageEventWaitFlag = _ukiUnit->isStrage();
    if (!_lineCtrl)
        return;
    if (_ukiUnit->isLost()) {
        _lineCtrl->eventCut();
        MsgUIFishHit(FishClassId::Invalid, std::exchange(_lostReason, FishEscapeReason::None));
    } else {
        _lineCtrl->reset();
    }
    _lineCtrl->callSkill(NoSkill);
}

void PlayerUnit::useUpRod() {
    // The price is dropped without AddCoin: these medals are spent, while SellRod gives them back.
    _buyRodCost = 0;
    subGoldFloatStock();
    changeState(_ukiStrageEventWaitFlag ? State::Event : State::EventUltra);
    if (!std::exchange(_reelPull, true))
        AppMobileReelHandUIMessage::sendMsg_HandOut();
    _touchedRodType = AppDef::RodType::NotSelect;
}

void PlayerUnit::fishingUkiDrive(bool autoReel) {
    if (!_ukiUnit)
        return;
    driveFreeze();
    if (isTutorialAt({TutorialStep::Phase1_5_1_msg}))
        return;

    const auto touches = FwTouchManager::Instance();
    // The old position is kept for this frame's comparison; a zero vector stands for no finger.
    const Vec2 previous = std::exchange(_fingerPosition, touches->getFingerPosition(0));
    // The hint has to run before the next test, which clears _isReelLifted; otherwise a quick
    // click would not count as reaching for the reel.
    if (_skillActive)
        driveReelHint();
    if (std::exchange(_isReelLifted, false) && !_isReelButtonPress && reelOnLift(previous))
        return;
    if (!_isReelButtonPress) {
        const float power = autoReel && _ukiFreezeSec <= 0 ? AutoReelPower : 0;
        _ukiUnit->reelPower(power, false);
        _ukiUnit->reelAnimeSpeed(power);
        return;
    }
    // The first frame of a touch has nothing to compare with: a finger landing at (400, 300) would
    // count as a swipe of that length from the origin.
    if (math::isZero(previous))
        return;

    const DataRecordMobile& feel = DataTableMobile::requireFirst();
    const float holdTime = feel.reel_power_taphold_start_time;
    // Power ramps up with the held time: half of holdTime gives half of reel_power_taphold, and
    // the min keeps it from going past the full value.
    if (!touches->isTouched() && _holdDeltaTime < holdTime) {
        _holdDeltaTime = std::min(_holdDeltaTime + FwGameTime::getDeltaTime(), holdTime);
        return applyReelPower(feel.reel_power_taphold * _holdDeltaTime / holdTime);
    }
    if (math::isZero(_fingerPosition))
        return;
    // The still moments of a touch add up, also those between rubs; only lifting the finger, or a cast, starts the
    // count again. Once they reach the hold time the reel turns steadily at the hold power, however the finger moves.
    if (_fingerPosition == previous)
        _holdDeltaTime += FwGameTime::getDeltaTime();
    if (_skillActive && !isAIPlayer())
        MobileVibrationUtility::vibration(MobileVibrationUtility::playMode::ReelHit);
    applyReelPower(_holdDeltaTime < holdTime ? rubbingPower(feel, _fingerPosition - previous)
                                             : feel.reel_power_taphold);
}

// Can answer true only on the frame in which a touch ends, when the last position is set and the
// new one is zero. fishingUkiDrive then stops, as its next branch would send another power over
// the one applied here.
bool PlayerUnit::reelOnLift(Vec2 previous) {
    const DataRecordMobile& feel = DataTableMobile::requireFirst();
    const float holdTime = feel.reel_power_taphold_start_time;
    if (math::isZero(previous) || !math::isZero(_fingerPosition) || _liftHoldSec >= holdTime)
        return false;
    // A touch let go before it came to hold still turns the reel on the frame it ends, by how long it rested: so a
    // quick press is not lost, though only a held or a rubbing finger reels a fish in.
    _liftHoldSec = std::min(_liftHoldSec + FwGameTime::getDeltaTime(), holdTime);
    applyReelPower(feel.reel_power_taphold * _liftHoldSec / holdTime);
    return true;
}

void PlayerUnit::driveFreeze() {
    if (_ukiFreezeSec <= 0)
        return;
    _ukiFreezeSec -= FwGameTime::getDeltaTime();
    // _skillActive ends the freeze early. Setting exactly 0 makes the first test return from then
    // on, so the shoal pick is lifted once for each freeze. The float is used unchecked, since
    // fishingUkiDrive has tested it.
    if (_ukiFreezeSec <= 0 || _skillActive) {
        _ukiFreezeSec = 0;
        _ukiUnit->setShoalPick(false);
    }
}

// _reelPull latches the first reach for the reel. Until then the hand is shown once, and it is
// taken away here only if it was shown; a tutorial outside its free play skips the hint.
void PlayerUnit::driveReelHint() {
    if (_reelPull)
        return;
    // A click that pressed and let go within one frame has reached for the reel too.
    if (_isReelButtonPress || _isReelLifted || (isTutorialPlay() && !isLessonFreePlay())) {
        _reelPull = true;
        if (_isDispReelPullWaitAnnounce)
            AppMobileReelHandUIMessage::sendMsg_HandOut();
    } else if (!std::exchange(_isDispReelPullWaitAnnounce, true)) {
        AppFishingReelButtonUIMessage(ReelButton::HandDispTutorial).send();
    }
}

void PlayerUnit::applyReelPower(float power) {
    _ukiUnit->reelPower(power, false);
    _ukiUnit->reelAnimeSpeed(power);
    if (_ukiUnit->isHit()) {
        // Automatic reeling calls the float directly and so leaves this record and the fight
        // message alone.
        _ukiPowerMaxRecord = std::max(_ukiPowerMaxRecord, power);
        AppUkiFightMessage(_playerNumber, _ukiUnit, power, NoSkill, AppUkiFightMessage::StateType::Reel, false).send();
    } else {
        sendUkiFishingMessage(FishingState::Move);
    }
}

PlayerUnit::UkiPlayState PlayerUnit::getUkiState() const {
    if (!_ukiUnit || !_ukiUnit->followMeLine())
        return UkiPlayState::None;
    return _ukiUnit->getState() == UkiBase::State::Move ? UkiPlayState::Flying : UkiPlayState::OnWater;
}

Vec3 PlayerUnit::getUkiPos() const {
    return _ukiUnit ? _ukiUnit->getUkiPos() : Vec3(0);
}

// Wider than isLost(): a float that isHit() or isStrage() costs the rod too.
bool PlayerUnit::getUkiLost() const {
    return _ukiUnit && (_ukiUnit->isHit() || _ukiUnit->isLost() || _ukiUnit->isStrage());
}

void PlayerUnit::pressReel() {
    _isReelButtonPress = true;
    sendUkiFishingMessage(FishingState::ReelClicked);
}

void PlayerUnit::releaseReel() {
    // A release without a press does not count. The lift stays noted until fishingUkiDrive takes
    // it up or the button is hidden, so a click within one frame is not missed.
    _isReelLifted = _isReelLifted || _isReelButtonPress;
    _isReelButtonPress = false;
}

void PlayerUnit::setActiveReelButton(bool isShown) {
    // Nothing is sent if the state is unchanged. Hiding the button drops a press or lift in
    // progress, so it cannot act when the button returns.
    if (std::exchange(_isActiveReelButton, isShown) == isShown)
        return;
    _isReelButtonPress = _isReelButtonPress && isShown;
    _isReelLifted = _isReelLifted && isShown;
    AppFishingReelButtonUIMessage(isShown ? ReelButton::RequestShow : ReelButton::RequestHide, _playerNumber).send();
}

void PlayerUnit::setActiveSkillButton(bool isShown) {
    if (std::exchange(_isActiveSkillButton, isShown) == isShown)
        return;
    _isSkillButtonPress = _isSkillButtonPress && isShown;
    _isSkillButtonTapped = _isSkillButtonTapped && isShown;
    AppFishingSkillButtonUIMessage(isShown ? SkillButton::RequestShow : SkillButton::RequestHide).send();
}

void PlayerUnit::sendUkiFishingMessage(FishingState state) const {
    AppUkiFishingMessage(_playerNumber, _ukiUnit, state, _ukiUnit ? _ukiUnit->getRodType() : AppDef::RodType::Count)
        .send();
}

void PlayerUnit::MsgUIFishHit(FishClassId fishClass, FishEscapeReason escapeReason) const {
    if (_ukiUnit)
        AppFishHitUICtrlMessage(_playerNumber, fishClass, _ukiUnit->getSceneObject(), escapeReason).send();
}

void PlayerUnit::driveHookWarning() {
    if (isAIPlayer() || !_ukiUnit || !_ukiUnit->isHit())
        return setHookWarning(FishEscapeReason::None);
    // Until the reel is first reached for, what the player must do is hold it, whatever the fish is about.
    if (isBiteUnreeled())
        return setHookWarning(FishEscapeReason::Unreeled);
    AppUkiFightMessage question(_playerNumber, _ukiUnit, 0, NoSkill, AppUkiFightMessage::StateType::EscapeWarning,
                                false);
    // Asked on each pass with a hit float, but setHookWarning passes on only a change of reason.
    setHookWarning(static_cast<FishEscapeReason>(FwMessage::ask(question).result));
}

bool PlayerUnit::isBiteUnreeled() const {
    return _skillActive && !_reelPull && !_knockOutFishArcade && !isAIPlayer() &&
           (!isTutorialPlay() || isLessonFreePlay());
}

void PlayerUnit::setHookWarning(FishEscapeReason reason) {
    if (std::exchange(_hookWarning, reason) == reason)
        return;
    AppHookWarningUICtrlMessage(_playerNumber, reason, _ukiUnit ? _ukiUnit->getSceneObject() : nullptr).send();
}

void PlayerUnit::callbackFishingReelButtonMessage(AppFishingReelButtonUIMessage& message) {
    if (isTutorialAt({TutorialStep::Phase1_4_2_fish_hit_wait}))
        return;
    if (message.msgType == ReelButton::StateClicked) {
        pressReel();
        _isReelPressedOnHand = false;
    } else if (message.msgType == ReelButton::StateReleased) {
        releaseReel();
    }
}

void PlayerUnit::callbackFishingSkillButtonMessage(AppFishingSkillButtonUIMessage& message) {
    // Show and hide requests use this same message type, so other values must leave the press as
    // it is.
    if (message.msgType == SkillButton::StateClicked || message.msgType == SkillButton::StateReleased)
        _isSkillButtonPress = message.msgType == SkillButton::StateClicked;
    // A quick click can press and release within one frame: it still asks for one skill.
    if (message.msgType == SkillButton::StateClicked)
        _isSkillButtonTapped = true;
}

}  // namespace tide

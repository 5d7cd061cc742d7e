/*
 * Runs the seat's state machine and ties the seat to the messages it hears. Each frame drives one
 * state, and the medals, special gauge, fangs and hints follow in that order. A new seat passes
 * from FirstInit to Unctrl, waits there until casting is no longer blocked, and goes through Init
 * to RodNotSelect. States count their own steps in the shared _phase, so they have to be switched
 * through changeState. Listeners attached in the constructor stay until CallDestroy.
 */
#include "play/seat/player_unit.h"

#include "framework/input/fw_touch_message.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/gold_float_messages.h"
#include "messages/hud/jewel_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/menus/menu_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/play/player_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "play/pad/controller_support.h"
#include "play/seat/tutorial_queries.h"
#include "player_data/rules/app_arcade_element.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
constexpr float WeakestThrow = 1.5f;
constexpr float StrongestThrow = 3.5f;

/// Until the HUD has said where the rod stands: two seats on the near side, two on the far.
Vec3 defaultCastStart(int playerNumber) {
    // Seats 0 and 1 get x = -3.4 and 3.4 at z = -5. Seats 2 and 3 get the same points negated, so
    // seat 2 starts at (3.4, 0, 5).
    const Vec3 nearSide{playerNumber % 2 == 0 ? -3.4f : 3.4f, 0, -5};
    return playerNumber < 2 ? nearSide : -nearSide;
}
}  // namespace

PlayerUnit::PlayerUnit(int playerNumber, AppDef::FishingSpot spot)
    : PlayerCtrlBase(playerNumber, spot), _ukiThrowStartPos(defaultCastStart(playerNumber)) {
    setCoinCount(getSavedMedal());
    attachHandlers(true);
    sendSpecialGaugeUpMessage();
    // Setting the minimum first turns the default range of 2 to 5 into 1.5 to 5, and the next call
    // narrows it to 1.5 to 3.5, so the ends never swap.
    setThrowPowerThresholdMin(WeakestThrow);
    setThrowPowerThresholdMax(StrongestThrow);
    initSpecialGauge();
}

// One list serves both attaching and detaching, so a handler added here is also removed when the
// seat is destroyed.
void PlayerUnit::attachHandlers(bool isAttached) {
    const auto hear = [&](auto... handlers) {
        if (isAttached)
            (FwMessagingSystemManager::attachListener(this, handlers), ...);
        else
            (FwMessagingSystemManager::detachListener(this, handlers), ...);
    };
    hear(&PlayerUnit::callbackAppFishStateMessage, &PlayerUnit::callbackUltraStoneCompleteUIStateMessage,
         &PlayerUnit::callbackAppJewelGetUIStateMessage, &PlayerUnit::callbackNetStateMessage,
         &PlayerUnit::callbackFishStateMessage, &PlayerUnit::callbackGoldFloatUltraStoneGetUIStateMessage,
         &PlayerUnit::callbackControllerSupportStateMessage, &PlayerUnit::callbackFishingReelButtonMessage,
         &PlayerUnit::callbackFishingSkillButtonMessage, &PlayerUnit::callbackTouchMessage,
         &PlayerUnit::callbackGetFishIndexMessage, &PlayerUnit::callbackAdWindowUIMessage,
         &PlayerUnit::callbackAppMobileTutorialUIMessage, &PlayerUnit::callbackAppPlayerStateMessage,
         &PlayerUnit::callbackAppPlayUIAnimationEventMessage, &PlayerUnit::callbackAppSkillEffectUIMessage,
         &PlayerUnit::callbackFishGetMissionClearUIMessage, &PlayerUnit::callbackAppMobileTutorialPlayerMedalMessage,
         &PlayerUnit::callSpetialTimeUIStateMessage, &PlayerUnit::callbackFangGetUIStateMessage);
    _attachFlag = isAttached;
}

void PlayerUnit::CallDestroy() {
    // The flag makes a second call do nothing.
    if (!_attachFlag)
        return;
    AppUkiObjCtrlMessage(AppUkiObjCtrlMessage::OrderType::DeleteAll, _playerNumber).send();
    _ukiUnit = nullptr;
    attachHandlers(false);
}

void PlayerUnit::Update() {
    PlayerCtrlBase::Update();
    procDrive();
    addCoinDrive();
    // Reads the state after procDrive, so a seat that lost control in this frame already stops
    // draining.
    if (_state != State::Unctrl && !_spGaugePauseSub)
        drainSpecialGauge();
    driveFang();
    driveTipsProc();
}

void PlayerUnit::procDrive() {
    switch (_state) {
        case State::FirstInit:
        case State::Init:
            firstInitParam();
            return changeState(_state == State::Init ? State::RodNotSelect : State::Unctrl);
        case State::Unctrl: return driveUnctrl();
        case State::RodNotSelect: return driveRodNotSelect();
        case State::RodSelect: return driveRodSelect();
        case State::RodConfirmThrow: return driveRodConfirmThrow();
        case State::AngleThrow2: return driveAngleThrow();
        case State::Reel: return driveReel();
        case State::Event: return driveEvent();
        case State::EventUltra: return driveEventUltra();
        case State::Normal: return;
    }
}

// The phase starts over only when the state really changes. Asking for the current state again
// lets it carry on where it was.
void PlayerUnit::changeState(State state) {
    if (std::exchange(_state, state) != state)
        _phase = 0;
}

// Moves on by at most one phase a frame. _unctrlFlag is therefore raised on the second frame, and
// the wait lasts as long as _ukiNotThrow is set. A block lifted early still passes through Stop
// and Resume.
void PlayerUnit::driveUnctrl() {
    enum class Phase { Enter, Stop, Wait, Resume };
    switch (phase<Phase>()) {
        case Phase::Enter: break;
        case Phase::Stop: _unctrlFlag = true; break;
        case Phase::Wait:
            // The float is still driven during the wait, with automatic reeling, except while a
            // skill is active.
            if (!_skillActive)
                fishingUkiDrive(true);
            if (_ukiNotThrow)
                return;
            break;
        case Phase::Resume:
            _unctrlFlag = false;
            initUki();
            // Taking the resume state also empties it, so the next loss of control returns to Init
            // unless a new one is set.
            return changeState(std::exchange(_resumeState, std::nullopt).value_or(State::Init));
    }
    ++_phase;
}

void PlayerUnit::finishCast() {
    MsgDeleteUki();
    // A block set during the cast takes effect here, once the float is gone.
    changeState(_ukiNotThrow ? State::Unctrl : State::Init);
}

bool PlayerUnit::countDown() {
    // Held at 0, so further calls keep answering true until a new wait is set.
    _waitTimeSec = std::max(_waitTimeSec - FwGameTime::getDeltaTime(), 0.f);
    return _waitTimeSec <= 0;
}

// False only with no float out, no throw under way, and the state at AngleThrow2 or RodNotSelect.
// Choosing or holding a rod therefore counts as fishing.
bool PlayerUnit::isPlayFishing() const {
    const bool isBetweenCasts = _state == State::AngleThrow2 || _state == State::RodNotSelect;
    return getUkiState() != UkiPlayState::None || _ukiThrowFlag || !isBetweenCasts;
}

bool PlayerUnit::initPadPlayer() {
    _padNum = _playerNumber;
    if (_padNum >= 0 && !_padPlayer)
        _padPlayer.emplace(FwInputDef::PadId(_padNum));
    return _padPlayer.has_value();
}

void PlayerUnit::createPad() {
    // A reel control that is still valid is kept, and one that has become invalid is replaced.
    if (_padNum >= 0 && !(_padReel && _padReel->isValid()))
        _padReel.emplace(FwInputDef::PadId(_padNum));
    createAnalogThrow(_padNum);
}

void PlayerUnit::refleshPad() {
    if (_padPlayer)
        _padPlayer->refleshPad();
    if (_padReel)
        _padReel->refleshPad();
    PlayerCtrlBase::refleshPad();
}

void PlayerUnit::sendPanel(PanelCtrl request) const {
    AppPlayerUICtrlMessage(_playerNumber, request).send();
}

ArcadeStageId PlayerUnit::sendGetStageID() const {
    return ArcadeStageId(FwMessage::ask(AppStageMngInfoMessage(AppStageMngInfoMessage::InfoType::getStageID)).ansNum);
}

bool PlayerUnit::isArcadeTaikaiStage() const {
    return AppArcadeElement::isTaikaiArcadeStage(sendGetStageID());
}

void PlayerUnit::callbackAppPlayerStateMessage(AppPlayerStateMessage& message) {
    // The answer travels back in the message itself; other state types leave it untouched.
    if (message.stateType == AppPlayerStateMessage::StateType::NotThrow)
        message.isDo = _ukiNotThrow;
}

void PlayerUnit::callbackAppMobileTutorialUIMessage(AppMobileTutorialUIMessage& message) {
    if (message.type != AppMobileTutorialUIMessage::MsgType::HandRingClick)
        return;
    // During the lesson's throw step, isTrigAnalogThrow refuses a swing until this request is set.
    if (isTutorialThrow())
        _requestTutorialThrow = true;
    // In the reel's step, and after it for the hand that comes once a finger that reeled on from the words lifts.
    else if (isTutorialAt({TutorialStep::Phase1_5_2_reel, TutorialStep::Phase1_6_1_get})) {
        pressReel();
        _isReelPressedOnHand = true;
    }
}

}  // namespace tide

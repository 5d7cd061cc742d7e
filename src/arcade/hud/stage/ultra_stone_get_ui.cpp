/*
 * Plays the shows for gold floats and ultra stones won: icons that flash, a prize in flight, a
 * large show of one stone, a banner for both prizes at once, and a show for a full board. A start
 * method sets up positions, timers and a first state, and processUpdate then drives the state
 * controller until the show ends. The flying prize and the large show report an arrival through a
 * callback, while the banner, the stone's flash and the full board report by message. States are
 * registered in processAwake, so that has to run before a start method switches to one.
 */
#include "arcade/hud/stage/ultra_stone_get_ui.h"

#include <cmath>
#include <numbers>
#include "framework/ui/fw_panel_states.h"

#include "arcade/hud/stage/arcade_number_ui.h"
#include "arcade/hud/stage/hud_tutorial.h"
#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/gold_float_messages.h"
#include "messages/hud/ultra_stone_messages.h"

namespace tide {

TIDE_TYPE(GoldFloatUI);
TIDE_TYPE(UltraStoneUI);
TIDE_TYPE(GoldFloatUltraStoneGetObjUI);
TIDE_TYPE(UltraStoneGetUI);
TIDE_TYPE(GoldFloatUltraStoneGetUI);
TIDE_TYPE(UltraStoneCompleteUI);
TIDE_TYPE(UltraSkillGetLightUI);

namespace {

// The widest sideways offset of a flight, in world units along x, reached halfway.
constexpr float BowWidth = 1;
constexpr float ArrivalScale = 0.2f;
// The large show: to the middle, a pause there, and on to the board.
constexpr float ToCentreTime = 0.25f;
// With the two flights around it this makes 0.25 + 1.0 + 0.65 = 1.9 seconds, counted from the end
// of the opening clip.
constexpr float AtCentreTime = 1.0f;
constexpr float ToBoardTime = 0.65f;
// The banner of a double win hands its prizes on after a moment, and leaves after a while.
constexpr float HandOnDelay = 0.1f;
constexpr float BannerStay = 1.4f;

/// The call of each stone on its arrival; the last stone has none.
constexpr SoundVoice ArrivalVoices[] = {
    SoundVoice::vo_arc_fish_ultstn_get_001,
    SoundVoice::vo_arc_fish_ultstn_get_002,
    SoundVoice::vo_arc_fish_ultstn_get_003,
    SoundVoice::vo_arc_fish_ultstn_get_004,
};

}  // namespace

// The bow is a half sine added to x, so it is zero at both ends and the prize starts and lands on
// the given points. From x = 0 to x = 4, a ratio of 0.5 gives 2 + 1 = 3. The bow goes towards
// positive x whichever way the prize flies.
Vec3 prizeFlightPoint(Vec3 start, Vec3 target, float ratio) {
    Vec3 point = start + (target - start) * ratio;
    point.x += std::sin(ratio * std::numbers::pi_v<float>) * BowWidth;
    return point;
}

// Linear from 1 down to ArrivalScale: a ratio of 0.5 gives 1 - 0.8 * 0.5 = 0.6. The ratio is not
// limited here, so the caller keeps it within 0 to 1.
float prizeFlightScale(float ratio) {
    return 1 - (1 - ArrivalScale) * ratio;
}

// Without an animator both start and stop do nothing, so a panel may leave its light unset.
void PrizeLight::start() {
    if (!_animator)
        return;
    _animator->setSceneObjectActive(true);
    _animator->play(0);
}

void PrizeLight::stop() {
    if (_animator)
        _animator->setSceneObjectActive(false);
}

// The icons.

void GoldFloatUI::startFlashAnimation() {
    setSceneObjectActive(true);
    playAnimation(0);
}

void UltraStoneUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_ultraStoneImage", _ultraStoneImage)("_ultraStoneSprites", _ultraStoneSprites);
}

void UltraStoneUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::StartAnim, {this, [this] {
                                                    // Only startFlashGetAnimation leads to this state.
                                                    // The message goes out once, as the change to Stay,
                                                    // which has no handler, ends the wait.
                                                    if (isPlayingAnimation())
                                                        return;
                                                    _stateCtrl.changeState(State::Stay);
                                                    AppUltraStoneGetUIStateMessage::sendMsg_setupEndEffect();
                                                }});
}

void UltraStoneUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The type is stored even if there is no image or no sprite for it, because getUltraStoneType is
// what the large show later reports. Sprites are indexed by the enum's value, 0 to 4, so their
// order in the prefab must follow the enum.
void UltraStoneUI::changeUltraStone(StoneType type) {
    _ultraStoneType = type;
    const int index = static_cast<int>(type);
    if (_ultraStoneImage && index >= 0 && index < std::ssize(_ultraStoneSprites))
        _ultraStoneImage->sprite = _ultraStoneSprites[index];
}

// Flashes without touching the state, so no message follows, unlike startFlashGetAnimation.
void UltraStoneUI::startFlashAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Flash);
}

void UltraStoneUI::startFlashGetAnimation() {
    setSceneObjectActive(true);
    // The clip starts before the state changes: StartAnim takes "no clip playing" as the end of
    // the flash and would report at once otherwise.
    playAnimation(AnimId::FlashGet);
    _stateCtrl.changeState(State::StartAnim);
}

// A prize in flight.

void GoldFloatUltraStoneGetObjUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_goldFloatUI", _goldFloatUI)("_ultraStoneUI", _ultraStoneUI)("_effectLight", _effectLight);
}

void GoldFloatUltraStoneGetObjUI::processAwake() {
    AppAnimUIBase::processAwake();
    // The prize rests at its start point for APPEAR_TIME, one second, before it moves.
    _stateCtrl.registerState(State::Appear, {this, [this] {
                                                 if (_timeWaiter.update())
                                                     _stateCtrl.changeState(State::Move);
                                             }});
    _stateCtrl.registerState(State::Move, {this, &GoldFloatUltraStoneGetObjUI::stateMove});
    _stateCtrl.registerState(State::MoveAfter, {this, [this] {
                                                    // Keeps the object in view until the arrival flash
                                                    // of either icon has finished. A missing icon counts
                                                    // as finished.
                                                    const bool isFlashing =
                                                        (_ultraStoneUI && _ultraStoneUI->isPlaying()) ||
                                                        (_goldFloatUI && _goldFloatUI->isPlaying());
                                                    if (isFlashing)
                                                        return;
                                                    // Hidden before End is set, so whoever polls isEnd
                                                    // finds the prize already gone from view.
                                                    setSceneObjectActive(false);
                                                    _stateCtrl.changeState(State::End);
                                                }});
}

void GoldFloatUltraStoneGetObjUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    // Each flight carries one kind of prize, which it shows when it starts.
    for (const Ref<AppAnimUIBase> icon : {Ref<AppAnimUIBase>(_goldFloatUI), Ref<AppAnimUIBase>(_ultraStoneUI)}) {
        if (icon)
            icon->setSceneObjectActive(false);
    }
    setSceneObjectActive(false);
}

void GoldFloatUltraStoneGetObjUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void GoldFloatUltraStoneGetObjUI::startInGoldFloat(int /*goldFloatCount*/, Vec3 startPos, Vec3 targetPos,
                                                   ArrivalCallback onArrival) {
    if (_goldFloatUI)
        _goldFloatUI->setSceneObjectActive(true);
    startIn(startPos, targetPos, std::move(onArrival));
}

void GoldFloatUltraStoneGetObjUI::startInUltraStone(AppDef::UltraStoneType type, Vec3 startPos, Vec3 targetPos,
                                                    ArrivalCallback onArrival) {
    // Kept as an int so that NoStone, -1, can stand beside the real stones. stateMove uses it to
    // choose the icon that flashes and passes it to the callback.
    _ultraStoneType = static_cast<int>(type);
    if (_ultraStoneUI) {
        _ultraStoneUI->setSceneObjectActive(true);
        _ultraStoneUI->changeUltraStone(type);
    }
    startIn(startPos, targetPos, std::move(onArrival));
}

// The common part of both starts. The callers show and set up their icon first; this places the
// prize and begins the wait.
void GoldFloatUltraStoneGetObjUI::startIn(Vec3 startPos, Vec3 targetPos, ArrivalCallback onArrival) {
    setSceneObjectActive(true);
    _delegateGetEnd = std::move(onArrival);
    setPosition(startPos);
    // A flight ends at a fifth of full size, so the scale has to be restored for an object that
    // flies again.
    setLocalScale(Vec3(1));
    _moveStartPos = startPos;
    _moveTargetPos = targetPos;
    // Set here but updated only in stateMove, so the wait in Appear is not taken from the flight's
    // 0.25 seconds.
    _moveTimer.initTimer(MOVE_TIME);
    PrizeLight(_effectLight).start();
    _timeWaiter.setWaitTime(APPEAR_TIME);
    _stateCtrl.changeState(State::Appear);
}

// Places the prize afresh each frame from the two end points and the elapsed share, so no error
// adds up along the way.
void GoldFloatUltraStoneGetObjUI::stateMove() {
    const bool isArrived = _moveTimer.update();
    // A long last frame must not carry the ratio past 1: the sine would turn negative and the
    // scale would drop below its arrival size.
    const float ratio = std::clamp(_moveTimer.getElapsedRate(), 0.0f, 1.0f);
    setPosition(prizeFlightPoint(_moveStartPos, _moveTargetPos, ratio));
    setLocalScale(Vec3(prizeFlightScale(ratio)));
    if (!isArrived)
        return;
    // The flash has to start before the change to MoveAfter, which hides the object as soon as
    // neither icon is playing.
    if (_ultraStoneType == NoStone) {
        if (_goldFloatUI)
            _goldFloatUI->startFlashAnimation();
    } else if (_ultraStoneUI) {
        _ultraStoneUI->startFlashGetAnimation();
    }
    // The state changes before the callback runs, so the owner finds the flight already in
    // MoveAfter and a new state set from the callback is not overwritten here.
    _stateCtrl.changeState(State::MoveAfter);
    _delegateGetEnd(_ultraStoneType);
}

// The large show of a stone.

void UltraStoneGetUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_ultraStoneUI", _ultraStoneUI)("_effectLight", _effectLight)("_moveTarget", _moveTarget);
    // stateGetMove moves _ultraStone without a null test, so the prefab has to supply it. The
    // other references are tested before use.
    fields.required("_ultraStone", _ultraStone)("_ultraStoneGetText", _ultraStoneGetText);
}

void UltraStoneGetUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::GetMove, {this, &UltraStoneGetUI::stateGetMove});
    _stateCtrl.registerState(State::TutorialEffect, {this, &UltraStoneGetUI::stateTutorialEffect});
}

void UltraStoneGetUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void UltraStoneGetUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Also used by stateTutorialEffect for each further stone. It keeps the callback and the finish
// point, which those later flights reuse.
void UltraStoneGetUI::startGetMoveAnimation(AppDef::UltraStoneType type, Vec3 startPos, Vec3 finishPos,
                                            ArrivalCallback onArrival) {
    setSceneObjectActive(true);
    _delegateGetFinish = std::move(onArrival);
    if (_ultraStoneUI) {
        _ultraStoneUI->setSceneObjectActive(true);
        _ultraStoneUI->changeUltraStone(type);
    }
    PrizeLight(_effectLight).start();
    _moveStartPos = startPos;
    // The middle is read from a marker object at each start, with the world origin in its place if
    // none is set.
    _moveTargetPos = _moveTarget ? _moveTarget->getPosition() : Vec3(0);
    _moveFinishPos = finishPos;
    _timer.initTimer(ToCentreTime);
    playAnimation(AnimId::StoneGet0);
    _stateCtrl.changeState(State::GetMove);
    SoundAcc::playSE(SoundSe::arc_st_se_00_024);
    SoundAcc::playSE(SoundSe::arc_st_se_00_025);
}

Ref<SceneObject> UltraStoneGetUI::getCaption() const {
    return _ultraStoneGetText ? _ultraStoneGetText->getSceneObject() : nullptr;
}

// Three steps: to the middle, a pause there, and on to the board. Each step sets the timer for the
// next one before it moves on, and a new show relies on beginning again at step 0.
void UltraStoneGetUI::stateGetMove(int step) {
    switch (step) {
        case 0: {
            // The first clip plays out while the stone waits; the timer is not updated until then,
            // so the flight still gets its full 0.25 seconds.
            if (isPlayingAnimation())
                return;
            const bool isThere = _timer.update();
            _ultraStone->setPosition(glm::mix(_moveStartPos, _moveTargetPos, _timer.getElapsedRate()));
            if (!isThere)
                return;
            playAnimation(AnimId::StoneGet1);
            if (_ultraStoneGetText)
                _ultraStoneGetText->play(0);
            _timer.initTimer(AtCentreTime);
            _stateCtrl.nextStep();
            SoundAcc::playSE(SoundSe::arc_st_se_00_026);
            VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_ultstn_get_000);
            return;
        }
        case 1:
            if (!_timer.update())
                return;
            playAnimation(AnimId::StoneGet2);
            // The second flight starts from where the stone really is, so it leaves the middle
            // without a jump.
            _moveStartPos = _ultraStone->getPosition();
            _stateCtrl.nextStep();
            _timer.initTimer(ToBoardTime);
            SoundAcc::playSE(SoundSe::arc_st_se_00_027);
            return;
        default: {
            const bool isThere = _timer.update();
            _ultraStone->setPosition(glm::mix(_moveStartPos, _moveFinishPos, _timer.getElapsedRate()));
            if (!isThere)
                return;
            PrizeLight(_effectLight).stop();
            const int stone = _ultraStoneUI ? static_cast<int>(_ultraStoneUI->getUltraStoneType()) : 0;
            // The owner learns of the arrival before the next state is chosen below, and gets the
            // stone's enum value, or 0 if there is no stone icon.
            _delegateGetFinish(stone);
            SoundAcc::playSE(SoundSe::arc_st_se_00_028);
            // The range test also covers the stone without a call: the array holds indices 0 to 3,
            // so stone 4 arrives with the sound effect alone.
            if (!HudTutorial::isTutorialMode() && stone >= 0 && stone < std::ssize(ArrivalVoices))
                VoicePriorityPlayer::playVoice(ArrivalVoices[stone]);
            // The count is 0 for a normal win, which ends here. Once the tutorial has begun it is
            // at least 1, so each arrival returns to stateTutorialEffect for the next stone.
            _stateCtrl.changeState(_tutorialStoneGetCount < 1 ? State::End : State::TutorialEffect);
        }
    }
}

// Needs an earlier startGetMoveAnimation, as it reuses that call's callback and finish point.
// Without a callback it does nothing and waits in this state.
void UltraStoneGetUI::stateTutorialEffect(int /*step*/) {
    if (!_delegateGetFinish)
        return;
    // The count goes up as each stone starts: 0 to 1 for the first, 3 to 4 for the last. When the
    // fourth lands, the count of 4 sets the flag. The state stays TutorialEffect, so isEnd is
    // false until end is called.
    if (_tutorialStoneGetCount >= TutorialUltraStoneNum) {
        _isTutorialStoneEffect = true;
        return;
    }
    // The callback is passed as a copy, because the call stores it back into the same member.
    // These stones start from the world origin.
    startGetMoveAnimation(static_cast<AppDef::UltraStoneType>(_nextTutorialStone), Vec3(0), _moveFinishPos,
                          _delegateGetFinish);
    // Stones go by enum value, one up each time, starting from Red.
    ++_nextTutorialStone;
    ++_tutorialStoneGetCount;
}

// Can also cut a show short. End has no handler, so a stone still on its way then does not report
// its arrival.
void UltraStoneGetUI::end() {
    if (_ultraStoneUI)
        _ultraStoneUI->setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
    stopAnimationLastFrame();
    setSceneObjectActive(false);
}

// The banner of a double win.

void GoldFloatUltraStoneGetUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_lightEff", _lightEff)("_goldFloatPlace", _goldFloatPlace)("_ultraStonePlace", _ultraStonePlace);
    fields("_scoreUIs", _scoreUIs);
}

void GoldFloatUltraStoneGetUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (isPlayingAnimation())
                                                 return;
                                             _timeWaiter.setWaitTime(HandOnDelay);
                                             _stateCtrl.changeState(State::Stay);
                                         }});
    _stateCtrl.registerState(
        State::Stay,
        {this, [this] {
             // The short wait lets the banner settle after its opening clip before the prizes
             // leave it.
             if (!_timeWaiter.update())
                 return;
             _timeWaiter.setWaitTime(BannerStay);
             _stateCtrl.changeState(State::Getting);
             // Prizes start from their own places on the banner, or from the banner's position
             // where a place is not set.
             const auto placeOf = [this](const Ref<SceneObject>& place) {
                 return place ? place->getPosition() : getPosition();
             };
             // Stone and gold float go out as two separate messages, both with the seat's index,
             // so each listener can pick out its own seat.
             AppUltraStoneGetUICtrlMessage(_selfPlayerIndex, _ultraStoneType, placeOf(_ultraStonePlace), true).send();
             AppGoldFloatGetUICtrlMessage(_selfPlayerIndex, _goldFloatCount, placeOf(_goldFloatPlace)).send();
         }});
    _stateCtrl.registerState(State::Getting, {this, [this] {
                                                  if (_timeWaiter.update())
                                                      startOut();
                                              }});
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              if (isPlayingAnimation())
                                                  return;
                                              // Sent after the closing clip has finished, so a
                                              // listener knows the banner is done and not merely
                                              // on its way out.
                                              AppGoldFloatUltraStoneGetUIStateMessage(_selfPlayerIndex).send();
                                              _stateCtrl.changeState(State::End);
                                              setSceneObjectActive(false);
                                          }});
}

void GoldFloatUltraStoneGetUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    for (const auto& score : _scoreUIs) {
        if (score)
            score->setScore(1);
    }
    setSceneObjectActive(false);
}

void GoldFloatUltraStoneGetUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The count and type are only stored here. They are sent on later, from the Stay state.
void GoldFloatUltraStoneGetUI::startIn(int goldFloatCount, AppDef::UltraStoneType type) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    _goldFloatCount = goldFloatCount;
    _ultraStoneType = type;
    PrizeLight(_lightEff).start();
    SoundAcc::playSE(SoundSe::se_common_goldfloat_panel_appear);
}

// Normally reached from Getting after BannerStay. A call during In or Stay skips the sending step,
// so the prizes would not be handed on.
void GoldFloatUltraStoneGetUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// A full board.

void UltraStoneCompleteUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_effectLight", _effectLight);
}

void UltraStoneCompleteUI::processAwake() {
    AppAnimUIBase::processAwake();
    // By real time, so that a slowed play does not hold the show back.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             _timer -= FwGameTime::getUnscaledDeltaTime();
                                             if (_timer > 0)
                                                 return;
                                             // The state is End and the object hidden before the
                                             // message goes out, so a listener that starts the
                                             // next show at once sees this one as over.
                                             _stateCtrl.changeState(State::End);
                                             setSceneObjectActive(false);
                                             AppUltraStoneCompleteUIStateMessage(
                                                 _selfPlayerIndex,
                                                 AppUltraStoneCompleteUIStateMessage::CompleteState::CompleteEnd)
                                                 .send();
                                         }});
}

void UltraStoneCompleteUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void UltraStoneCompleteUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void UltraStoneCompleteUI::startIn() {
    _timer = CompleteTime;
    _stateCtrl.changeState(State::In);
    PrizeLight(_effectLight).start();
    SoundAcc::playSE(SoundSe::arc_st_se_00_029);
}

// The light of an ultra skill.

void UltraSkillGetLightUI::describe(Fields& fields) {
    HudStatePanelUI::describe(fields);
    fields("_loopAnim", _loopAnim);
}

// Both states move on by themselves when their clip ends: In to Stay, where the light remains
// until startOut, and Out to End.
void UltraSkillGetLightUI::processAwake() {
    HudStatePanelUI::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void UltraSkillGetLightUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // The loop starts together with the opening clip, so it is already running when Stay is
    // reached.
    if (_loopAnim)
        _loopAnim->play(0);
}

// Shows the object again first, so the closing clip can be seen even if the light was hidden.
void UltraSkillGetLightUI::startOut() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide

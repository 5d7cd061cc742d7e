/*
 * Runs a stage's time displays: the spoken countdown, the start and end signal, the running board
 * and its flashing pop-up. The countdown and the running board hold a shared StageTimerParam and
 * read its seconds as they are updated, acting on a change of value; the pop-up is handed a plain
 * number instead. The panels are small state machines whose state functions are polled and move on
 * once isPlayingAnimation turns false. A clip therefore has to be started together with the state
 * that waits for it. The countdown and the signal also send a message at their end, while the two
 * boards are asked through isEnd.
 */
#include "arcade/hud/stage/stage_timer_ui.h"

#include "arcade/hud/stage/arcade_number_ui.h"
#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/stage_overlay_messages.h"

namespace tide {

TIDE_TYPE(CountLimitUI);
TIDE_TYPE(StageSignalUI);
TIDE_TYPE(StageTimerUI);
TIDE_TYPE(StageTimerSignalUI);

namespace {

/// What is called out at each of the last ten seconds, from ten down to one, and at thirty.
constexpr std::string_view CountDownVoices[] = {
    "",
    "vo_arc_fish_countdown_008",
    "vo_arc_fish_countdown_007",
    "vo_arc_fish_countdown_006",
    "vo_arc_fish_countdown_005",
    "vo_arc_fish_countdown_004",
    "vo_arc_fish_countdown_003",
    "vo_arc_fish_countdown_002",
    "vo_arc_fish_countdown_001",
    "vo_arc_fish_countdown_000",
    "vo_arc_fish_timeelapsed_cmn_002",
};
constexpr std::string_view Remain30SecVoice = "vo_arc_fish_timeelapsed_cmn_001";
constexpr std::string_view TimeUpWhileHookedVoice = "vo_arc_fish_timeelapsed_maborosi_002";
/// From three seconds down the countdown grows.
constexpr int BigCountFrom = 3;

// Indexed by SignalType, so the order must follow that enum: Start and GoldStart share one call,
// End has the end call, and PlusExtendTime uses the start call.
constexpr SoundVoice SignalVoices[] = {
    SoundVoice::vo_arc_fish_timeelapsed_monster_001,
    SoundVoice::vo_arc_fish_timeelapsed_monster_001,
    SoundVoice::vo_arc_fish_endcall,
    SoundVoice::vo_arc_fish_startcall,
};

// A missing image or an index outside the array leaves the old picture in place. With four
// sprites, index 3 is the last one used, and a Count value of 4 is ignored.
template <class Sprites>
void showSprite(const Ref<Image>& image, const Sprites& sprites, int index) {
    if (image && index >= 0 && index < std::ssize(sprites))
        image->sprite = sprites[index];
}

}  // namespace

// The last ten seconds map to their own number, so 7 becomes the value 7 although the enum has no
// name for it; updateTimeCheck relies on this when it uses the type as an index. 30 has its own
// value, and others, such as 11 or -1, give CountDownEnd, which means silence.
AnnounceType announceTypeOf(int secondsLeft) {
    if (secondsLeft >= 0 && secondsLeft <= 10)
        return static_cast<AnnounceType>(secondsLeft);
    return secondsLeft == 30 ? AnnounceType::CountDown30 : AnnounceType::CountDownEnd;
}

// The countdown.

void CountLimitUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_countText", _countText);
}

void CountLimitUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &CountLimitUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &CountLimitUI::stateStay});
    _stateCtrl.registerState(State::WaitAnimation, {this, &CountLimitUI::stateWaitAnimation});
    _stateCtrl.registerState(State::End, {this, &CountLimitUI::stateEnd});
}

void CountLimitUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    // The stage's clock runs on under a page of tips, and the stage waits for this countdown's end: were the
    // countdown paused while the time ran out, it would find zero where it left zero, and the play would never end.
    setPauseNG(true);
    setSceneObjectActive(false);
}

void CountLimitUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Hidden until animationStart shows the first number. _oldLimitTime is kept from the last cycle,
// so the first announcement needs a second that differs from the last one seen.
void CountLimitUI::startIn() {
    setSceneObjectActive(false);
    _isPlayVoice = false;
    _stateCtrl.changeState(State::In);
    AppCountLimitUIEndMessage::sendMsg_setupStart();
}

void CountLimitUI::setTextActive(bool isActive) {
    _countText->setSceneObjectActive(isActive);
}

// Can be called repeatedly: the flag is set only when the voice plays, so calls made before zero
// do not use it up. startIn clears it for the next cycle.
void CountLimitUI::timeUpHookingPlayVoice() {
    if (!_isPlayVoice && _stageParam && _stageParam->timeSecond == 0) {
        SoundAcc::playVoice(TimeUpWhileHookedVoice);
        _isPlayVoice = true;
    }
}

void CountLimitUI::stateIn() {
    _stateCtrl.changeState(State::Stay);
}

void CountLimitUI::stateStay() {
    if (_stageParam)
        updateTimeCheck(announceTypeOf(_stageParam->timeSecond));
}

// Polled from stateStay, but acts once per new value. The value is stored before the silent
// return, so 31 is remembered without a sound and 30 is then announced. At 30 the text has the
// default size, at 4 as well, and at 3 the big one. A second that the clock jumps over is not made
// up for.
void CountLimitUI::updateTimeCheck(AnnounceType type) {
    const int seconds = _stageParam->timeSecond;
    if (seconds == _oldLimitTime)
        return;
    _oldLimitTime = seconds;
    if (type == AnnounceType::CountDownEnd)
        return;

    const bool isBig = type != AnnounceType::CountDown30 && seconds <= BigCountFrom;
    using enum TextGameMobile;
    _countText->setText(localText(isBig ? Mobile_InGameCountDown_Big : Mobile_InGameCountDown_Default, seconds));
    animationStart();
    // Zero has no voice: it leaves Stay instead, which stops the reading of the clock while the
    // last clip plays. The numbers 1 to 10 reach the voice table.
    if (type == AnnounceType::CountDown30)
        SoundAcc::playVoice(Remain30SecVoice);
    else if (type == AnnounceType::CountDown0)
        _stateCtrl.changeState(State::WaitAnimation);
    else
        SoundAcc::playVoice(CountDownVoices[static_cast<int>(type)]);
}

void CountLimitUI::animationStart() {
    setSceneObjectActive(true);
    _countText->setSceneObjectActive(true);
    playAnimation(0);
}

void CountLimitUI::stateWaitAnimation() {
    if (isPlayingAnimation())
        return;
    // The end is reported only here, after zero's clip, so whoever waits for the message also
    // waits for the animation.
    _stateCtrl.changeState(State::End);
    AppCountLimitUIEndMessage::sendMsg_setupEnd();
}

void CountLimitUI::stateEnd() {
    AppCountLimitUIMessage::sendMsg_setupIn();
    setSceneObjectActive(false);
}

// The stage signal.

void StageSignalUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_signalImage", _signalImage)("_sprites", _sprites);
}

void StageSignalUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &StageSignalUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &StageSignalUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &StageSignalUI::stateOut});
}

void StageSignalUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The clip starts along with the In state because stateIn goes on to Stay as soon as it finds no
// clip playing. A type outside the tables still runs the whole sequence, but with the previous
// picture and no voice.
void StageSignalUI::startIn(SignalType signalType) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    const int index = static_cast<int>(signalType);
    showSprite(_signalImage, _sprites, index);
    if (index >= 0 && index < std::ssize(SignalVoices))
        VoicePriorityPlayer::playVoice(SignalVoices[index]);
}

void StageSignalUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void StageSignalUI::stateIn() {
    if (isPlayingAnimation())
        return;
    _timeWaiter.setWaitTime(STAY_TIME);
    _stateCtrl.changeState(State::Stay);
}

// The wait was set when stateIn ended, so STAY_TIME counts from the end of the opening clip. A
// direct call of startOut cuts it short.
void StageSignalUI::stateStay() {
    if (_timeWaiter.update())
        startOut();
}

void StageSignalUI::stateOut() {
    if (isPlayingAnimation())
        return;
    // The message goes out last, so a receiver that starts the next signal at once does not have
    // it hidden again by this function.
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    AppStageSignalUIStateMessage().send();
}

// The timer boards.

int stageTimerNumberType(StageTimerUIBase::ColorType color, bool isSmall) {
    // Each colour takes two neighbouring styles, large then small: Blue small is Num20 + 1, and
    // Red small is Num20 + 2 * 2 + 1, that is Num20 + 5. NumberType must keep eight values in a
    // row from Num20, in the order of ColorType.
    return static_cast<int>(ArcadeNumberUI::NumberType::Num20) + 2 * static_cast<int>(color) + (isSmall ? 1 : 0);
}

void StageTimerUIBase::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_restImage", _restImage)("_secondImage", _secondImage)("_boardImage", _boardImage);
    fields("_restSprites", _restSprites)("_secondSprites", _secondSprites)("_boardSprites", _boardSprites);
    fields.required("_scoreUI", _scoreUI);
}

bool StageTimerUIBase::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && _scoreUI->isScriptReady();
}

void StageTimerUIBase::changeColor(ColorType color, bool isSmall) {
    const int index = static_cast<int>(color);
    showSprite(_restImage, _restSprites, index);
    showSprite(_secondImage, _secondSprites, index);
    showSprite(_boardImage, _boardSprites, index);
    _scoreUI->changeNumberTypeMobileStageTimer(stageTimerNumberType(color, isSmall));
}

void StageTimerUIBase::setTimeSecond(int seconds) {
    _scoreUI->setScore(seconds);
}

void StageTimerUI::describe(Fields& fields) {
    StageTimerUIBase::describe(fields);
    fields("_stayAnimator", _stayAnimator);
}

void StageTimerUI::processAwake() {
    StageTimerUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::ColorChange, {this, &StageTimerUI::stateColorChange});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void StageTimerUI::processInitialize() {
    StageTimerUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The seconds are followed here and not in a state, so they go on changing during the colour clips
// too.
void StageTimerUI::processUpdate() {
    StageTimerUIBase::processUpdate();
    _stateCtrl.update();
    updateTimeByParam(false);
}

// The number is written directly, because updateTimeByParam would skip it if it equalled the last
// one shown before the restart. The parameter is moved only after that, since the local pointer is
// empty afterwards.
void StageTimerUI::startIn(std::shared_ptr<StageTimerParam> param) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    changeColor(ColorType::Blue, true);
    if (param)
        setTimeSecond(param->timeSecond);
    _stageTimerParam = std::move(param);
    _currentColor = ColorType::Blue;
    _stateCtrl.changeState(State::In);
    if (_stayAnimator)
        _stayAnimator->play(0);
}

// Only the out clip starts here; stateColorChange swaps the colour when it ends. _currentColor
// stays the old one until then, so a call with a third colour restarts the clip and the later
// colour wins.
void StageTimerUI::startColorChangeAnimation(ColorType color) {
    if (color == _currentColor)
        return;
    playAnimation(AnimId::ColorChangeOut);
    _nextColor = color;
    _stateCtrl.changeState(State::ColorChange);
}

// isForce writes the number even if it is unchanged, which is needed after the digits have changed
// style.
void StageTimerUI::updateTimeByParam(bool isForce) {
    if (!_stageTimerParam)
        return;
    if (isForce || _stageTimerParam->timeSecond != _prevTimeSecond) {
        setTimeSecond(_stageTimerParam->timeSecond);
        _prevTimeSecond = _stageTimerParam->timeSecond;
    }
}

// Dropping the parameter freezes the number for the closing clip and gives up this board's share
// of it.
void StageTimerUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    _stageTimerParam.reset();
}

void StageTimerUI::stateColorChange() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::ColorChangeIn);
    changeColor(_nextColor, true);
    updateTimeByParam(true);
    _currentColor = _nextColor;
    _stateCtrl.changeState(State::Stay);
}

void StageTimerSignalUI::processAwake() {
    StageTimerUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::End);
}

void StageTimerSignalUI::processInitialize() {
    StageTimerUIBase::processInitialize();
    setSceneObjectActive(false);
}

void StageTimerSignalUI::startIn(int seconds, AnimType animType, ColorType color) {
    setSceneObjectActive(true);
    playAnimation(static_cast<int>(animType));
    changeColor(color, false);
    setTimeSecond(seconds);
    // Two-digit numbers in the teens are drawn narrower, so that they fit the flash.
    const auto& size = seconds >= 11 && seconds <= 14 ? SMALL_SIZE : NORMAL_SIZE;
    // Set at every start, because the size from the last pop-up would otherwise remain: 14 is
    // drawn at 90 by 105, while 10 and 15 are drawn at 100 by 115.
    _scoreUI->changeNumberSize(size[0], size[1]);
    _stateCtrl.changeState(State::In);
}

}  // namespace tide

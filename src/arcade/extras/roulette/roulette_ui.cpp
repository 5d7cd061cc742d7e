/*
 * Runs the roulette as a state machine: the wheel comes in, waits for a tap, turns while the gauge
 * fills, spins until a second tap, brakes, shows the result and rests in Stay. The rank is drawn
 * as the spin starts, so the second tap decides when the wheel stops but not what it pays. Prize
 * spins and double-ups share these states and are told apart by _isDoubleUp; a double-up
 * multiplies the prize kept from the spin before. The tab learns through messages when to take
 * taps and what was won, and the medals are added to the save by the medal board.
 */
#include "arcade/extras/roulette/roulette_ui.h"

#include "arcade/extras/roulette/roulette_area.h"
#include "arcade/extras/roulette/roulette_widgets.h"
#include "data/particles/particle_acc.h"
#include "data/sound/voice_priority_player.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/util/fw_date_timer.h"
#include "messages/home/home_layout_messages.h"
#include "messages/menus/guide_messages.h"
#include "messages/tutorial/help_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/local_push_notification.h"

namespace tide {

TIDE_TYPE(RouletteUI);

namespace {

using Signal = RouletteSignalUI::SignalType;
using CanvasPart = AppMobileTutorialCanvasCtrlMessage::PrefabType;

/// The shower of coins over a win, richer with the rank.
constexpr std::array<ParticleId, 4> MEDAL_GET_EFFECTS{ParticleId::RouletteGetMedal2, ParticleId::RouletteGetMedal1,
                                                      ParticleId::RouletteGetMedal0, ParticleId::RouletteGetMedal0};

// False without a tutorial manager and outside the first tutorial, so callers need no checks of
// their own.
bool isTutorialStep(TutorialStep step) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isFirstTutorial() && tutorial->getTutorialStep() == step;
}

}  // namespace

RouletteUI::RouletteUI() : _rouletteSpin(std::make_unique<RouletteSpin>()) {}

void RouletteUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs)("_rouletteAnimator", _rouletteAnimator)("_rouletteBackEffUI", _rouletteBackEffUI);
    fields("_rouletteSignalUI", _rouletteSignalUI)("_gaugeUI", _gaugeUI)("_rouletteSpinObj", _rouletteSpinObj);
    fields("_medalTextArray", _medalTextArray)("_medalDoubleUpObjArray", _medalDoubleUpObjArray);
}

void RouletteUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &RouletteUI::stateIn});
    _stateCtrl.registerState(State::StartIn, {this, &RouletteUI::stateStartIn});
    _stateCtrl.registerState(State::PushWaiting, {this, &RouletteUI::statePushWaiting});
    _stateCtrl.registerState(State::SpinStarting, {this, &RouletteUI::applyRotation});
    _stateCtrl.registerState(State::Spinning, {this, &RouletteUI::stateSpinning});
    _stateCtrl.registerState(State::SpinningWait, {this, &RouletteUI::applyRotation});
    _stateCtrl.registerState(State::SpinDecelerating, {this, &RouletteUI::stateSpinDecelerating});
    _stateCtrl.registerState(State::Result, {this, &RouletteUI::stateResult});
    _stateCtrl.registerState(State::ResultAfter, {this, &RouletteUI::stateResultAfter});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    // End and Stay have no work per frame: the roulette remains there until a call such as startIn
    // or restartIn moves it on.
    _stateCtrl.registerState(State::End, {});
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::WaitGauge, {this, &RouletteUI::stateWaitGauge});
    // The callback holds a bare this, which is sound because the spin belongs to this object and
    // is updated from processUpdate.
    _rouletteSpin->initScript([this] { callbackRouletteSplitIndexChanged(); });
    // The advert grant is kept in the save, so a spin granted earlier but not yet played is still
    // there when the roulette is built again.
    if (const auto* save = AppSaveDataManager::GetMobileComSaveData())
        _viewedAd = save->IsViewedAdRoulette();
    listen(&RouletteUI::onTutorialCanvas);
}

bool RouletteUI::processPreLoadWait() {
    return FwAnimUIBase::processPreLoadWait() && SoundAcc::isLoadFinish();
}

void RouletteUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({SoundSe::se_common_cast_decide});
    ParticleAcc::load(MEDAL_GET_EFFECTS);
}

bool RouletteUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && ParticleAcc::isParticleLoadFinish();
}

void RouletteUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _rankScores = RouletteRules::loadRankScores();
    // Labels are matched to sectors by position, so they are filled in only when there is one for
    // each sector; with another count they keep the text they have.
    if (_medalTextArray.size() == RouletteArea::AreaCount) {
        const auto& areas = RouletteArea::areas();
        for (size_t i = 0; i < areas.size(); ++i) {
            // Several sectors can share a rank, so the prize is looked up by the sector's rank and
            // not by its position.
            const auto& score = _rankScores[static_cast<size_t>(areas[i].getAreaRank())];
            if (_medalTextArray[i])
                _medalTextArray[i]->setText(score ? std::to_string(*score) : std::string());
        }
    }
    _rankBonusRates = RouletteRules::loadRankBonusRates();
    setSceneObjectActive(false);
    for (const auto& deco : _medalDoubleUpObjArray) {
        if (deco)
            deco->setActive(false);
    }
}

void RouletteUI::processUpdate() {
    // The states run before the wheel, so they draw the angle of the step before. A stop is
    // therefore noticed one frame later, in the same call that first draws the final angle.
    _stateCtrl.update();
    _rouletteSpin->update();
}

void RouletteUI::processOnDestroy() {
    FwAnimUIBase::processOnDestroy();
    stopListening(&RouletteUI::onTutorialCanvas);
}

// Calls from the tab.

void RouletteUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    playWheel(RouletteAnimId::Default);
    // Forgets the handles of an earlier visit, so that the first ticks of this one do not stop a
    // sound through an old handle.
    _seHandleIds.fill(SoundHandle{});
    _seHandleIndex.setIndex(0);
    _stateCtrl.changeState(State::In);
}

void RouletteUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Flag and save change together: isPlayable reads the flag, while processAwake restores it from
// the save.
void RouletteUI::setViewdAd(bool flag) {
    _viewedAd = flag;
    if (auto* save = AppSaveDataManager::GetMobileComSaveData())
        save->setViewedAdRoulette(flag);
}

void RouletteUI::setDoubleUp(bool flag) {
    showFaces(flag);
    _isDoubleUp = flag;
}

// Changes only what the sectors show. _isDoubleUp stays as it is, because the result of the last
// spin is still read through it.
void RouletteUI::showFaces(bool isMultiplier) {
    for (const auto& deco : _medalDoubleUpObjArray) {
        if (deco)
            deco->setActive(isMultiplier);
    }
    for (const auto& label : _medalTextArray) {
        if (label)
            label->getSceneObject()->setActive(!isMultiplier);
    }
}

void RouletteUI::setText(TextType type, std::string_view text) {
    const auto index = static_cast<size_t>(type);
    // A type without a field is passed over: the array holds one entry, so Guide (0) is written
    // and Count (1) is not.
    if (index < _textUIs.size() && _textUIs[index])
        _textUIs[index]->setText(text);
}

bool RouletteUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

// The states.

void RouletteUI::stateIn() {
    if (isPlayingAnimation())
        return;
    // The choice is made after the clip and not in startIn, so restartIn can ask again with a bare
    // state change once an advert or the clock has freed the wheel.
    if (isPlayable()) {
        if (_rouletteSignalUI)
            _rouletteSignalUI->changeSignal(Signal::Start);
        playAnimation(AnimId::StartIn);
        _stateCtrl.changeState(State::StartIn);
    } else {
        _stateCtrl.changeState(State::Stay);
        AppHomeRouletteCtrlMessage::sendMsg_RouletteInEnd();
    }
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_011_ScreenO, false, true);
}

void RouletteUI::stateStartIn() {
    if (isPlayingAnimation())
        return;
    if (_rouletteSignalUI)
        _rouletteSignalUI->startSignalStay(Signal::Start);
    // The state is changed before the tab is told to take taps, so that a tap answering the
    // message finds the wheel waiting for it.
    _stateCtrl.changeState(State::PushWaiting);
    AppHomeRouletteCtrlMessage::sendMsg_TapScreenIn();
}

void RouletteUI::statePushWaiting() {
    if (_isTapScreen)
        startSpinning();
}

void RouletteUI::startSpinning() {
    // The light of the last Jackpot goes out with the next spin.
    if (_rouletteBackEffUI)
        _rouletteBackEffUI->setSceneObjectActive(false);
    playWheel(RouletteAnimId::Spin);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut(AppBottomGuideUICtrlMessage::TargetType::Common);
    VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_roulette_push);
    if (_rouletteSignalUI)
        _rouletteSignalUI->startSignalPush(Signal::Start);
    _stateCtrl.changeState(State::SpinStarting);
    // The tap is used up here; left set, it would also count as the second tap and stop the wheel
    // as soon as Spinning begins.
    _isTapScreen = false;
    AppHomeRouletteCtrlMessage::sendMsg_TapScreenOut();
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    // startSpin comes before the draw, so the rank it receives is still the previous one. That
    // does not affect the stop, which is planned from the rank that stateSpinning passes on later.
    if (_isDoubleUp) {
        _rouletteSpin->startSpin(_targetAreaRankBonus);
        startRouletteDoubleUp();
    } else {
        _rouletteSpin->startSpin(_targetAreaRank);
        startWebAPI_Roulette();
    }
    _drumroll = SoundAcc::playSE(SoundSe::se_tbattlemenu_drumroll);
    if (isTutorialStep(TutorialStep::Phase8_5_roulette_start)) {
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
        AppMobileTutorialCanvasCtrlMessage::sendMsg_setRevertCanvas(CanvasPart::RouletteStart);
    }
}

void RouletteUI::stateWaitGauge() {
    applyRotation();
    // Each draw restarts the gauge before it enters this state, so the End of an earlier run is
    // not taken for this one. Without a gauge the wait is skipped.
    if (_gaugeUI && !_gaugeUI->isEnd())
        return;
    if (_rouletteSignalUI)
        _rouletteSignalUI->startSignalStay(Signal::Stop);
    _stateCtrl.changeState(State::Spinning);
    SoundAcc::playSE(SoundSe::se_common_cast_decide);
    AppHomeRouletteCtrlMessage::sendMsg_TapScreenIn();
    // Set here but first updated in stateSpinDecelerating, once the wheel has stopped: it is the
    // pause between standstill and result, not a limit on the spinning.
    _timeWaiter.setWaitTime(RESULT_AFTER_TIME);
}

void RouletteUI::stateSpinning() {
    applyRotation();
    if (!_isTapScreen)
        return;
    _isTapScreen = false;
    AppHomeRouletteCtrlMessage::sendMsg_TapScreenOut();
    if (_rouletteSignalUI)
        _rouletteSignalUI->startSignalPush(Signal::Stop);
    // The braking plan starts from the present angle, so the wheel comes to the drawn rank
    // whenever the player taps.
    if (_isDoubleUp)
        _rouletteSpin->startSpinDecelerating(_targetAreaRankBonus);
    else
        _rouletteSpin->startSpinDecelerating(_targetAreaRank);
    _stateCtrl.changeState(State::SpinningWait);
    _stateCtrl.changeState(State::SpinDecelerating);
    SoundAcc::playSE(SoundSe::se_system_decide);
    AppHomeFooterButtonUICtrlMessage::sendMsg_UpdateBadge();
    // The reminder is scheduled once the result has written the next free time; see endResult.
}

void RouletteUI::stateSpinDecelerating() {
    // Drawn before the check for the stop, so that the wheel is shown at its final angle before
    // the result can begin.
    applyRotation();
    if (!_rouletteSpin->isStopped())
        return;
    // Reached on every frame of the pause that follows, hence the check that the drumroll is still
    // playing.
    if (SoundAcc::isPlayingSE(_drumroll))
        SoundAcc::stopSE(_drumroll);
    if (!_timeWaiter.update())
        return;
    startResult();
    SoundAcc::playSE(SoundSe::se_arcademenu_roulette_stop);
}

void RouletteUI::stateResult() {
    if (_timeWaiter.update())
        endResult();
}

void RouletteUI::stateResultAfter() {
    if (_timeWaiter.update())
        startOut();
}

void RouletteUI::applyRotation() {
    // The angle of the spin only grows while the wheel runs; the minus sign turns the object the
    // opposite way about z.
    if (_rouletteSpinObj)
        _rouletteSpinObj->setLocalRotation(fromEuler({0, 0, -_rouletteSpin->getCurrentDegree()}));
}

// The draws.

void RouletteUI::startWebAPI_Roulette() {
    if (_gaugeUI)
        _gaugeUI->startIn();
    // The draw happens on the spot and applies no weights to the four ranks.
    int index = Random::shared().range(0, RouletteRules::RankCount);
    auto* save = AppSaveDataManager::GetMobileComSaveData();
    if (save && !save->getV2OmmitUpdateFlg(V2OmiitUpdateFlg::RouletteFirstPlayedV2Omit)) {
        // A player's very first roulette pays the Jackpot.
        save->setV2OmmitUpdateFlg(V2OmiitUpdateFlg::RouletteFirstPlayedV2Omit);
        index = 0;
    }
    const int prize = _rankScores[static_cast<size_t>(index)].value_or(0);
    // The rank is looked up again from the prize, so it can differ from the index. With prizes of
    // 100, 50, 50 and 10, drawing index 2 gives 50, and the wheel stops at rank 1.
    _targetAreaRank = RouletteRules::rankOfScore(_rankScores, prize);
    _resultMedalNum = prize;
    _stateCtrl.changeState(State::WaitGauge);
    // The result is known already, so the message goes out at once; the gauge keeps it as a flag
    // until its filling gets to the point where it waits.
    AppRouletteGaugeCtrlMessage::sendMsg_setupEndConnecting();
}

void RouletteUI::startRouletteDoubleUp() {
    if (_gaugeUI)
        _gaugeUI->startIn();
    const int index = Random::shared().range(0, RouletteRules::RankCount);
    // A rate without a row counts as 1, which leaves the prize as it was.
    const float rate = _rankBonusRates[static_cast<size_t>(index)].value_or(1.0f);
    // _addMedal is the whole total, not the extra: a prize of 25 at a rate of 1.5 gives 37.5, cut
    // to 37. _resultMedalNum must still hold the prize of the spin before, which is why a
    // double-up does not overwrite it.
    _addMedal = RouletteRules::doubleUpMedals(rate, _resultMedalNum);
    _targetAreaRankBonus = RouletteRules::rankOfRate(_rankBonusRates, rate);
    _stateCtrl.changeState(State::WaitGauge);
    AppRouletteGaugeCtrlMessage::sendMsg_setupEndConnecting();
}

// The result.

int RouletteUI::shownRank() const {
    // Both rank types are read as one index from 0 to 3, richest first, into the clip, sound,
    // voice and particle arrays. A new rank needs an entry in each of them.
    return _isDoubleUp ? static_cast<int>(_targetAreaRankBonus) : static_cast<int>(_targetAreaRank);
}

void RouletteUI::startResult() {
    // Hands the tab the amount to show. Nothing is written to the save until endResult, after the
    // short wait set below.
    if (_isDoubleUp)
        AppHomeRouletteCtrlMessage::sendMsg_StartGetMedal(_targetAreaRankBonus, _addMedal, true);
    else
        AppHomeRouletteCtrlMessage::sendMsg_StartGetMedal(_targetAreaRank, _resultMedalNum, false);
    if (shownRank() == static_cast<int>(RouletteAreaRank::Jackpot) && _rouletteBackEffUI)
        _rouletteBackEffUI->startIn();
    playWheel(STOP_ANIM_IDS[static_cast<size_t>(shownRank())]);
    _timeWaiter.setWaitTime(RESULT_MEDAL_STARTING_TIME);
    _stateCtrl.changeState(State::Result);
}

void RouletteUI::endResult() {
    const auto rank = static_cast<size_t>(shownRank());
    SoundAcc::playSE(MEDAL_GET_SE_IDS[rank]);
    ParticleAcc::playParticleByParticleId(MEDAL_GET_EFFECTS[rank], Ref<SceneObject>(&object()), false, true);
    VoicePriorityPlayer::playVoice(_isDoubleUp ? MEDAL_GET_VOICE_IDS_BONUS[rank] : MEDAL_GET_VOICE_IDS[rank]);
    // afterSpin needs the advert flag as it was for this spin, so this comes before
    // setViewdAd(false). With the flag already cleared, an advert spin would pass for a free one
    // and push the next free time back.
    if (auto* save = AppSaveDataManager::GetMobileComSaveData()) {
        const auto after =
            RouletteRules::afterSpin({save->getMedalRouletteEnableTime(), save->getMedalRouletteExecCount()},
                                     FwDateTimer::Now(), _viewedAd, _isDoubleUp);
        save->setMedalRouletteParameter(after.enableTime, after.execCount);
        AppSaveDataManager::requestSave();
    }
    // Scheduled from the time just written, so that a free spin reminds the player when the wheel is free again.
    LocalPushNotification::setRoulette();
    // The tab's badge and its balloon follow the time just written too: after a free spin they go.
    AppHomeFooterButtonUICtrlMessage::sendMsg_UpdateBadge();
    // One advert grants one spin, and finishing any spin uses the grant up.
    setViewdAd(false);
    _stateCtrl.changeState(State::Stay);
    if (isTutorialStep(TutorialStep::Phase8_5_roulette_start)) {
        if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
            tutorial->setTutorialStep(TutorialStep::Phase8_6_free_play);
    }
}

// The grant opens the wheel even while the enable time is still ahead.
bool RouletteUI::isPlayable() const {
    const auto* save = AppSaveDataManager::GetMobileComSaveData();
    const DateTime enableTime = save ? save->getMedalRouletteEnableTime() : DateTime();
    return RouletteRules::isPlayable(enableTime, FwDateTimer::Now(), _viewedAd);
}

void RouletteUI::callbackRouletteSplitIndexChanged() {
    // Two slots take turns, so a tick can ring on into the next one; the third tick stops the
    // first and takes its slot.
    auto& slot = _seHandleIds[static_cast<size_t>(_seHandleIndex.getIndex())];
    SoundAcc::stopSE(slot);
    slot = SoundAcc::playSE(SoundSe::se_arcademenu_roulette_rotate);
    _seHandleIndex.next();
}

void RouletteUI::playWheel(RouletteAnimId clip) {
    if (_rouletteAnimator)
        _rouletteAnimator->play(static_cast<int>(clip));
}

bool RouletteUI::onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message) {
    using MsgType = AppMobileTutorialCanvasCtrlMessage::MsgType;
    // False leaves the message to others: it concerns another part, or there is no signal to move.
    if (message.prefab != CanvasPart::RouletteStart || !_rouletteSignalUI)
        return false;
    if (message.msg == MsgType::SetTutorialCanvas) {
        // Read before the signal goes to the tutorial canvas, so that the copy is given the place
        // the signal had until then.
        _signalHierarchyIndex = _rouletteSignalUI->getSceneObject()->getHierarchyIndex();
        _rouletteSignalUI->setTutorialCanvas();
        _rouletteSignalUI->setCopyObjectHierarchyIndex(_signalHierarchyIndex);
        return true;
    }
    if (message.msg == MsgType::RevertTutorialCanvas) {
        _rouletteSignalUI->revertParent();
        return true;
    }
    return false;
}

}  // namespace tide

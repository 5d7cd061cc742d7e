/*
 * Drives a counting medal box, a queued mission notice and a pause caption. They share no data but
 * follow one pattern: a start call plays a clip and sets a state, and processUpdate runs the
 * handler of that state, which waits for the clip to end. The box holds a shown count and a target
 * count; a count-up moves the first towards the second frame by frame, while withdrawals and
 * forced sets change both at once. Its empty and full looks play on a second animator, apart from
 * the widget's own clips.
 */
#include "arcade/hud/machine/arcade_medal_box_ui.h"

#include <algorithm>

#include "data/particles/particle_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ruby_ui.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_sprite_reference.h"
#include "messages/hud/medal_messages.h"

namespace tide {

TIDE_TYPE(ArcadeMedalBoxUI);
TIDE_TYPE(ArcadeMissionNoticeUI);
TIDE_TYPE(PauseMenuMedalReturnUI);

namespace {
/// The effects of one medal flying into the fishing-medal box, and out of it.
constexpr uint32_t CountUpParticle = 0x1010055;
constexpr uint32_t WithdrawParticle = 0x1010056;
constexpr int SeatsOfAMachine = 4;
}  // namespace

// The two pairs are tested apart, so one change can give two looks, the empty pair first. With a
// maxCount of 10, 0 to 5 gives ZeroOff, 5 to 8 gives nothing, and 0 to 10 gives ZeroOff and then
// MaxOn. The order counts, because the caller plays them in turn on one animator and the last one
// stays.
std::vector<MedalBoxLook> medalBoxLooksOfChange(int before, int after, int maxCount) {
    std::vector<MedalBoxLook> looks;
    if (before >= 1 && after < 1)
        looks.push_back(MedalBoxLook::ZeroOn);
    else if (before < 1 && after >= 1)
        looks.push_back(MedalBoxLook::ZeroOff);
    if (before >= maxCount && after < maxCount)
        looks.push_back(MedalBoxLook::MaxOff);
    else if (before < maxCount && after >= maxCount)
        looks.push_back(MedalBoxLook::MaxOn);
    return looks;
}

// The cast drops the fraction: from 10 to 111 at rate 0.5 the step is 50.5, so the count is 60.
// The clamp keeps a rate outside 0 to 1 from leaving the span between start and target.
int medalBoxCountAt(int start, int target, float elapsedRate) {
    return start + static_cast<int>(std::clamp(elapsedRate, 0.f, 1.f) * static_cast<float>(target - start));
}

// The medal box.

void ArcadeMedalBoxUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_boxAnimator", _boxAnimator)("_iconImage", _iconImage)("_iconSprites", _iconSprites);
    fields("_textMaterials", _textMaterials);
    fields.required("_textUIs", _textUIs);
    fields("_guideTextUIs", _guideTextUIs)("_overrideCanvas", _overrideCanvas)("_guideObj", _guideObj);
    fields("_guideImages", _guideImages)("_guideSpriteRef", _guideSpriteRef)("_medalBoxTransform", _medalBoxTransform);
    fields("_machineNextCount", _machineNextCount)("_machineNextOK", _machineNextOK)("_boxImages", _boxImages);
    fields("_machineDevImages", _machineDevImages)("_machineNextObject", _machineNextObject);
    fields("_infomationObject", _infomationObject)("_textDispUIs", _textDispUIs);
}

// The handlers of the states are virtual, and a member pointer to a virtual method calls the
// override, so a subclass can change what a state does without registering it again.
void ArcadeMedalBoxUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &ArcadeMedalBoxUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &ArcadeMedalBoxUI::stateStay});
    _stateCtrl.registerState(State::CountUp, {this, &ArcadeMedalBoxUI::stateCountUp});
    _stateCtrl.registerState(State::Out, {this, &ArcadeMedalBoxUI::stateOut});
    _stateCtrl.registerState(State::End, {this, &ArcadeMedalBoxUI::stateEnd});
    _maxMedalCount = MAX_MEDAL_COUNT;
}

bool ArcadeMedalBoxUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

bool ArcadeMedalBoxUI::isGUideTextUIReady() const {
    return isScriptsReady(_guideTextUIs);
}

// Loading also waits for both text arrays, since processInitialize writes the guide texts and
// startIn writes the count.
bool ArcadeMedalBoxUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady() && isGUideTextUIReady();
}

void ArcadeMedalBoxUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    using enum TextGameArcade;
    setGuideText(GuideTextType::NextText, localText(Arc_NextMachineDev_Needmedal_001));
    setGuideText(GuideTextType::NextOK, localText(Arc_MachineDev_OK));
    setGuideText(GuideTextType::GuideDepositMoney, localText(Arc_Deposit));
    setGuideText(GuideTextType::GuideWithdrawMoney, localText(Arc_Withdraw));
    // The guide parts may be unset in the layout, hence the null check before hiding them.
    for (const Ref<SceneObject>& hidden : {_guideObj, _machineNextOK, _machineNextCount, _machineNextObject}) {
        if (hidden)
            hidden->setActive(false);
    }
    setSceneObjectActive(false);
}

// The state runs before the particle counters drop by one, so a counter set to PARTICLE_INTERVAL
// reaches 0 after five updates. The floor at 0 is what startMedalCountUp and withdrawMedal test
// for.
void ArcadeMedalBoxUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
    for (int& counter : _particlePlayCounts)
        counter = std::max(0, counter - 1);
}

// Accepted in End and Out alone: while the box comes in, stays or counts, the call does nothing
// and initMedalCount is dropped too. A negative initMedalCount keeps the counts the box already
// has.
void ArcadeMedalBoxUI::startIn(int initMedalCount, bool isHierarchyLast) {
    if (!_stateCtrl.checkCurrentState(State::End) && !_stateCtrl.checkCurrentState(State::Out))
        return;
    // stateOut switches the object off when it ends, so it has to be switched on again before the
    // clip plays.
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    if (initMedalCount >= 0)
        _currentMedalCount = _targetMedalCount = initMedalCount;
    upateMedalDispCount();
    // One look is chosen for the count: 0 plays ZeroOn, 5 plays MaxOff as the plain look, and a
    // count at _maxMedalCount plays MaxOn.
    if (_currentMedalCount < 1)
        playBoxLook(MedalBoxLook::ZeroOn, 0, false);
    else
        playBoxLook(_currentMedalCount >= _maxMedalCount ? MedalBoxLook::MaxOn : MedalBoxLook::MaxOff, 0, false);
    if (isHierarchyLast)
        setHierarchyIndex(-1);
}

// Leaves from whatever state the box is in, and a running count-up stops there because
// stateCountUp is no longer called. stateOut does the hiding later.
void ArcadeMedalBoxUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void ArcadeMedalBoxUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

// The object is switched off after the clip has ended; doing it in startOut would hide the box
// before its exit could be seen.
void ArcadeMedalBoxUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// Sets up a count-up that stateCountUp then carries out. The target is capped at _maxMedalCount
// first, so the comparisons with the maximum below work on the capped value.
void ArcadeMedalBoxUI::startMedalCountUp(int targetMedal) {
    targetMedal = std::min(targetMedal, _maxMedalCount);
    if (isPaused()) {
        // A paused box counts nothing: it shows the new total at once.
        if (_currentMedalCount == 0)
            playMedalZeroAnimation(false, true);
        else if (_currentMedalCount < _maxMedalCount && targetMedal >= _maxMedalCount)
            playMedalMaxAnimation(true, true);
        // Both counts move together, so that a later startMedalCountUp_AddVer, which adds to the
        // target, starts from the right total.
        _currentMedalCount = _targetMedalCount = targetMedal;
        upateMedalDispCount();
        return;
    }
    // The start is the former target, not the number on show. If a sweep to 100 shows 40 when a
    // target of 200 arrives, the new sweep runs from 100 to 200. A short count goes on from the
    // number on show instead: at 5 of 10, a new target of 12 counts 6, 7 and so on up to 12.
    _countUpStartedMedalCount = _targetMedalCount;
    _targetMedalCount = targetMedal;
    playAnimation(AnimId::MedalUp);
    _stateCtrl.changeState(State::CountUp);
    // The counter spaces out the effects when medals arrive in quick succession. It is set even
    // when no effect plays, so a gain of one that comes within five updates of a gain of ten shows
    // none.
    if (_particlePlayCounts[0] == 0) {
        if (_moneyType == ArcadeMedalBoxType::MedalFishing && _targetMedalCount - _countUpStartedMedalCount == 1)
            playParticle(0, CountUpParticle);
        _particlePlayCounts[0] = PARTICLE_INTERVAL;
    }
    _countUpSETimer.initTimer(COUNTUP_SE_TIME);
    // The look of the state being left goes off here, at the start of the count; the full look
    // comes on in stateCountUp, once the number gets there.
    if (_currentMedalCount == 0)
        playMedalZeroAnimation(false, false);
    else if (_currentMedalCount >= _maxMedalCount && _targetMedalCount < _maxMedalCount)
        playMedalMaxAnimation(false, false);
    // The timer of an earlier sweep may still be running, and stateCountUp picks its way of
    // counting by this timer. Ending it first makes a short count go medal by medal: a difference
    // of 60 takes sixty frames, while 61 starts the timer and sweeps.
    _countUpTimer.end();
    if (std::abs(_targetMedalCount - _countUpStartedMedalCount) > ONE_BY_ONE_MAX)
        _countUpTimer.initTimer(COUNTUP_TIME);
}

// Moves the shown count one frame further, by the rate of the timer while it runs and by one medal
// otherwise. The state ends as soon as the count is at or past the target.
void ArcadeMedalBoxUI::stateCountUp() {
    if (!_countUpTimer.isTimerEnd()) {
        _countUpTimer.update();
        _currentMedalCount =
            medalBoxCountAt(_countUpStartedMedalCount, _targetMedalCount, _countUpTimer.getElapsedRate());
    } else {
        ++_currentMedalCount;
    }
    if (_countUpSETimer.update())
        _countUpSETimer.initTimer(COUNTUP_SE_TIME);
    // A target below the shown count meets this test on the first frame: from 50 to 20, the count
    // goes to 51, which is not below 20, and is set to 20. The text is written after this step, so
    // the 51 never shows.
    if (_currentMedalCount >= _targetMedalCount) {
        if (_targetMedalCount >= _maxMedalCount)
            playMedalMaxAnimation(true, false);
        _currentMedalCount = _targetMedalCount;
        _stateCtrl.changeState(State::Stay);
    }
    upateMedalDispCount();
}

// Adds medals to a running count-up without restarting its clip, timer or effect; when no count-up
// runs, it starts an ordinary one. Counting one by one at 5 of 10, an addition of 3 gives 8 of 13,
// and five frames remain as before.
void ArcadeMedalBoxUI::startMedalCountUp_TargetAddVer(int addMedal) {
    if (!_stateCtrl.checkCurrentState(State::CountUp))
        return startMedalCountUp_AddVer(addMedal);
    // The running count keeps its distance from the new total.
    _targetMedalCount += addMedal;
    _currentMedalCount += addMedal;
    upateMedalDispCount();
}

// Jumps to the target and goes to Stay, but leaves the look of the box alone. withdrawMedal uses
// it to settle the count.
void ArcadeMedalBoxUI::forceEndMedalCountUp() {
    if (!_stateCtrl.checkCurrentState(State::CountUp))
        return;
    _currentMedalCount = _targetMedalCount;
    upateMedalDispCount();
    _stateCtrl.changeState(State::Stay);
}

// Does what forceEndMedalCountUp does and also ends the sweep timer and plays the full look where
// the target calls for it, since stateCountUp will no longer get to do so.
void ArcadeMedalBoxUI::forceCountUpEnd() {
    if (!_stateCtrl.checkCurrentState(State::CountUp))
        return;
    forceEndMedalCountUp();
    _countUpTimer.end();
    if (_targetMedalCount >= _maxMedalCount)
        playMedalMaxAnimation(true, false);
}

// A call during a count-up just finishes the count and answers false with no medal taken, so the
// caller has to ask again. With 5 medals settled, asking for 6 answers false and changes nothing,
// while asking for 5 leaves 0, plays ZeroOn and answers true. An empty box refuses even a request
// for 0.
bool ArcadeMedalBoxUI::withdrawMedal(int medalCount) {
    if (_stateCtrl.checkCurrentState(State::CountUp)) {
        forceEndMedalCountUp();
        return false;
    }
    if (_currentMedalCount == 0 || _currentMedalCount < medalCount)
        return false;
    // Withdrawals have a counter of their own, so an effect of medals going in does not hold back
    // one of medals going out.
    if (_particlePlayCounts[1] == 0) {
        if (_moneyType == ArcadeMedalBoxType::MedalFishing && medalCount == 1)
            playParticle(1, WithdrawParticle);
        _particlePlayCounts[1] = PARTICLE_INTERVAL;
    }
    const int before = _currentMedalCount;
    // Both counts fall by the same amount; otherwise the next startMedalCountUp_AddVer would add
    // to a total that still holds the medals taken.
    _currentMedalCount -= medalCount;
    _targetMedalCount -= medalCount;
    upateMedalDispCount();
    playLooksOfChange(before, _currentMedalCount, false);
    return true;
}

// Stores the count as given and does not change the state. If a count-up was running, it ends on
// its next update: with 7 set and the timer over, the count goes to 8, passes the target and is
// set back to 7.
void ArcadeMedalBoxUI::forceMedalSet(int medalCount) {
    const int before = _currentMedalCount;
    _currentMedalCount = _targetMedalCount = medalCount;
    _countUpTimer.end();
    upateMedalDispCount();
    // A rise clears the empty look and may reach the full one, as a fall sets the empty one.
    playLooksOfChange(before, medalCount, false);
}

// A negative medalCount keeps the counts and changes the type alone, though a running count-up is
// still finished.
void ArcadeMedalBoxUI::setupMedalCount(int medalCount, ArcadeMedalBoxType moneyType) {
    if (medalCount >= 0) {
        _currentMedalCount = _targetMedalCount = medalCount;
        playMedalZeroAnimation(medalCount == 0, false);
        playMedalMaxAnimation(medalCount >= _maxMedalCount, false);
    }
    // Comes after the new counts are stored, so a count-up cut short here lands on the new total
    // and not on the old one.
    forceCountUpEnd();
    changeMedalBoxType(moneyType);
    upateMedalDispCount();
}

// Goes through the two play methods instead of playBoxLook, because they choose the start time of
// the clip for an immediate look.
void ArcadeMedalBoxUI::playLooksOfChange(int before, int after, bool isImmediate) {
    for (MedalBoxLook look : medalBoxLooksOfChange(before, after, _maxMedalCount)) {
        if (look == MedalBoxLook::ZeroOn || look == MedalBoxLook::ZeroOff)
            playMedalZeroAnimation(look == MedalBoxLook::ZeroOn, isImmediate);
        else
            playMedalMaxAnimation(look == MedalBoxLook::MaxOn, isImmediate);
    }
}

// Count is one past the end of the icon and material arrays, so it is turned away before it is
// used as an index. A type without a sprite or material keeps the one on show. The type also
// decides whether single medals play an effect.
void ArcadeMedalBoxUI::changeMedalBoxType(ArcadeMedalBoxType moneyType) {
    if (moneyType == ArcadeMedalBoxType::Count)
        return;
    _moneyType = moneyType;
    if (_iconImage && _iconSprites[toIndex(moneyType)])
        _iconImage->sprite = _iconSprites[toIndex(moneyType)];
    const Ref<FwTextUIBase>& count = _textUIs[toIndex(TextType::MedalCount)];
    if (count && _textMaterials[toIndex(moneyType)])
        count->getTextComponent().material = _textMaterials[toIndex(moneyType)];
}

void ArcadeMedalBoxUI::setupMedalBoxType(ArcadeMedalBoxType medalBoxType) {
    changeMedalBoxType(medalBoxType);
    upateMedalDispCount();
}

void ArcadeMedalBoxUI::setMedalDispCount(int medalCount) {
    setText(TextType::MedalCount, std::to_string(medalCount));
}

// The look is remembered even without an animator, so getBoxLook still answers with the last one
// asked for.
void ArcadeMedalBoxUI::playBoxLook(MedalBoxLook look, float normalizedTime, bool isImmediate) {
    _boxLook = look;
    if (!_boxAnimator)
        return;
    // The box animator may be switched off; it plays all the same and is left as it was.
    const bool wasEnabled = _boxAnimator->isAnimatorEnable();
    _boxAnimator->setAnimatorEnable(true);
    // The value of the enum is the number handed to the animator, so reordering MedalBoxLook would
    // change which look plays.
    _boxAnimator->play(static_cast<int>(look), normalizedTime);
    // An immediate look is updated with a step of zero while the animator is still on, before its
    // former setting is put back.
    if (isImmediate)
        _boxAnimator->manualUpdate(0);
    _boxAnimator->setAnimatorEnable(wasEnabled);
}

// An immediate look starts at normalized time 1, the end of the clip, so the box shows the result
// without the transition.
void ArcadeMedalBoxUI::playMedalZeroAnimation(bool isOn, bool isImmidiate) {
    playBoxLook(isOn ? MedalBoxLook::ZeroOn : MedalBoxLook::ZeroOff, isImmidiate ? 1 : 0, isImmidiate);
}

void ArcadeMedalBoxUI::playMedalMaxAnimation(bool isOn, bool isImmidiate) {
    playBoxLook(isOn ? MedalBoxLook::MaxOn : MedalBoxLook::MaxOff, 0, isImmidiate);
}

void ArcadeMedalBoxUI::playParticle(int counter, uint32_t particleId) {
    (void)counter;
    if (_medalBoxTransform)
        ParticleAcc::playParticleByParticleId(particleId, _medalBoxTransform, true, true);
}

// Raising the box alone leaves the canvas at index 1 as it was. Lowering applies to every canvas
// whatever isBoxOnly says, so one that was raised earlier comes down as well.
void ArcadeMedalBoxUI::setBoxPriority(bool isHigh, bool isBoxOnly) {
    for (size_t i = 0; i < _overrideCanvas.size(); ++i) {
        if (_overrideCanvas[i] && !(i == 1 && isHigh && isBoxOnly))
            _overrideCanvas[i]->overrideSorting = isHigh;
    }
    forceResumePause();
}

void ArcadeMedalBoxUI::destroyOverrideCanvas() {
    for (const Ref<Canvas>& canvas : _overrideCanvas) {
        if (canvas)
            canvas->destroyComponent();
    }
    // The cleared list makes later calls of setBoxPriority pass over the destroyed canvases.
    _overrideCanvas.clear();
}

// Without box images nothing changes at all, the development images and texts included.
void ArcadeMedalBoxUI::setBoxDrawFlag(bool isDraw) {
    if (_boxImages.empty())
        return;
    for (const auto* images : {&_boxImages, &_machineDevImages}) {
        for (const Ref<Image>& image : *images) {
            if (image)
                image->setEnabled(isDraw);
        }
    }
    for (const Ref<FwTextUIBase>& text : _textDispUIs) {
        if (text)
            text->setDrawFlag(isDraw);
    }
}

// The first image answers for the rest, since setBoxDrawFlag switches them all together. With no
// images, or an unset first one, the answer is false.
bool ArcadeMedalBoxUI::getBoxDrawFlag() const {
    return !_boxImages.empty() && _boxImages[0] && _boxImages[0]->isEnabled();
}

void ArcadeMedalBoxUI::setText(TextType textType, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(textType)])
        field->setText(text);
}

void ArcadeMedalBoxUI::setGuideText(GuideTextType guideTextType, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _guideTextUIs[toIndex(guideTextType)])
        field->setText(text);
}

// The box animator is resumed along with the base, and only when the base reports that it did
// resume.
bool ArcadeMedalBoxUI::forceResumePause() {
    const bool resumed = FwAnimUIBase::forceResumePause();
    if (resumed && _boxAnimator)
        _boxAnimator->forceResumePause();
    return resumed;
}

int ArcadeMedalBoxUI::getPlayerStationTotalMedalCount() {
    // Each seat is asked with a message of its own: an answer never stands in for a seat that nobody answers for.
    int total = 0;
    for (int seat = 0; seat < SeatsOfAMachine; ++seat) {
        AppCreditUICtrlCurrentGetMessage ask;
        ask.playerIndex = seat;
        ask.send();
        // The answer is read as soon as send() returns, so a receiver has to fill in currentCredit
        // during the call.
        total += ask.currentCredit;
    }
    return total;
}

// The mission notice.

void ArcadeMissionNoticeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_clearText", _clearText);
    fields.required("_missionText", _missionText);
}

void ArcadeMissionNoticeUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &ArcadeMissionNoticeUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &ArcadeMissionNoticeUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &ArcadeMissionNoticeUI::stateOut});
    _stateCtrl.registerState(State::End, {this, &ArcadeMissionNoticeUI::stateEnd});
}

void ArcadeMissionNoticeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void ArcadeMissionNoticeUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Anything but End counts as busy, the exit clip included; a text that comes during Out is picked
// up by stateOut. Given A, B and C at once, A shows while B and C wait, and the object stays
// active until C has gone out.
void ArcadeMissionNoticeUI::startIn(const std::string& missionText) {
    if (!isEnd()) {
        _missionTextQueue.push_back(missionText);
        return;
    }
    setSceneObjectActive(true);
    showText(missionText);
}

void ArcadeMissionNoticeUI::showText(const std::string& text) {
    if (_missionText)
        _missionText->setText(text);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // The wait is set here but runs in stateStay, so the time of the entry clip does not shorten
    // the stay.
    _timeWaiter.setWaitTime(STAY_TIME);
}

// Ends the text on show, not the queue: stateOut goes on to the next waiting text.
void ArcadeMissionNoticeUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void ArcadeMissionNoticeUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

void ArcadeMissionNoticeUI::stateStay() {
    if (_timeWaiter.update())
        startOut();
}

void ArcadeMissionNoticeUI::stateOut() {
    if (isPlayingAnimation())
        return;
    if (_missionTextQueue.empty()) {
        _stateCtrl.changeState(State::End);
        setSceneObjectActive(false);
        return;
    }
    // The text is moved out before pop_front destroys the element it came from. The queue is then
    // already shorter when showText runs.
    const std::string next = std::move(_missionTextQueue.front());
    _missionTextQueue.pop_front();
    showText(next);
}

// The pause menu's caption.

void PauseMenuMedalReturnUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
}

// In is the one state with work to do: when its clip ends, the caption goes to Stay and remains
// until startOut.
void PauseMenuMedalReturnUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
}

bool PauseMenuMedalReturnUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

bool PauseMenuMedalReturnUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

void PauseMenuMedalReturnUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setText(TextType::MedalReturn, localText(TextGameArcade::Arc_MedalPayOff));
    setSceneObjectActive(false);
}

void PauseMenuMedalReturnUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PauseMenuMedalReturnUI::startIn() {
    forceResumePause();
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

// There is no exit clip, so the caption is hidden and ended in the same call.
void PauseMenuMedalReturnUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void PauseMenuMedalReturnUI::setText(TextType textType, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(textType)])
        field->setText(text);
}

}  // namespace tide

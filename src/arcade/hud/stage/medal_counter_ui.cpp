/*
 * Shows the player's medals and animates the winning of more. A win sends MobileUserMedalGetUI's
 * group of cloned medals along curves to the counter; when the last has gone, a callback reaches
 * the counter, and in the combined effect the label of medals won then plays before the number
 * changes. The counter's number is read from the save data plus the held medals, so the flights
 * and labels are only a picture of a change made elsewhere. Each class advances through a state
 * controller, and messages report the end of an effect to the rest of the screen.
 */
#include "arcade/hud/stage/medal_counter_ui.h"

#include "arcade/hud/stage/hud_tutorial.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/format.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "framework/util/fw_random.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/medal_messages.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(MobileUserMedalMoveObj);
TIDE_TYPE(MobileUserMedalGetUI);
TIDE_TYPE(MobileUserMedalAdd);
TIDE_TYPE(MobileUserMedalUI);

namespace {

// A group of medals leaves in a spread, each on a curve of its own.
constexpr float SpreadX = 150;
constexpr float DropY = 20;
// Curve lengths flown per second: 1.2 needs about 0.83 seconds for the whole curve, 1.5 about
// 0.67.
constexpr float SpeedMin = 1.2f, SpeedMax = 1.5f;
// How far along the way from a medal to the target its curve bends, as a fraction. BendReach is
// how far the bend may be pushed to either side.
constexpr float BendMin = 0.2f, BendMax = 0.7f;
constexpr int BendReach = 300;
constexpr float MedalGone = 0.01f;

int savedMedals() {
    const MobileComSaveData* save = AppSaveDataManager::GetMobileComSaveData();
    // With no save data the counter reads as zero medals.
    return save ? save->getMedalNum() : 0;
}

std::string medalsText(int medals) {
    return formatNumber(medals, "N0");
}

}  // namespace

// The arithmetic of a flight.

Vec3 medalCurvePoint(Vec3 start, Vec3 control, Vec3 target, float t) {
    // A quadratic Bezier curve by repeated mixing: t = 0 gives the start, t = 1 the target, and
    // the control point only pulls the path aside. With x values 0, 100 and 100 and t = 0.5, the
    // inner mixes give 50 and 100, and the result is 75.
    return glm::mix(glm::mix(start, control, t), glm::mix(control, target, t), t);
}

float medalShrinkScale(Vec3 start, Vec3 point, Vec3 target, float scaleRate) {
    const float way = glm::length(target - start);
    // Start and target in one place: there is nothing to shrink over.
    const float ratio = way > 0 ? glm::length(target - point) / way : 0;
    // Full size until the straight distance left falls below scaleRate of the whole way, then down
    // evenly to nothing. With a rate of 0.25 and a way of 400, a medal 200 away has scale 1 and
    // one 50 away has 0.125 / 0.25 = 0.5. A rate of 0 never reaches the division, as no ratio is
    // below it.
    return ratio < scaleRate ? std::clamp(ratio / scaleRate, 0.0f, 1.0f) : 1.0f;
}

bool isMedalLanded(Vec3 start, Vec3 point, Vec3 target) {
    // Between the two ends the vectors point opposite ways and the product is negative: start 0,
    // point 60 and target 100 give -60 * 40 = -2400, still flying. At the target it is 0, landed.
    // The start gives 0 as well, so stateUpdate advances the time before it asks.
    return glm::dot(start - point, target - point) >= 0;
}

int medalFlightCount(bool isSkill, int medalNum, int medalEffectMax) {
    // A skill win flies as a single medal whatever it is worth. Otherwise 30 medals with a maximum
    // of 10 fly as 10, and 0 medals give an empty flight.
    return std::min(isSkill ? 1 : medalNum, medalEffectMax);
}

// One medal.

void MobileUserMedalMoveObj::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_particleObj", _particleObj)("_objMedal", _objMedal)("_objLight", _objLight)("_scaleRate", _scaleRate);
}

void MobileUserMedalMoveObj::processAwake() {
    FwUIBase::processAwake();
    _stateCtrl.registerState(State::Update, {this, &MobileUserMedalMoveObj::stateUpdate});
    _stateCtrl.registerState(State::End, {this, &MobileUserMedalMoveObj::stateEnd});
}

void MobileUserMedalMoveObj::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // startIn may have run before this; a medal that has left Start is already flying and must not
    // be hidden.
    if (_stateCtrl.checkCurrentState(State::Start))
        setSceneObjectActive(false);
}

void MobileUserMedalMoveObj::startIn(bool isLayerHigh, Vec3 startPos, Vec3 targetPos, Vec3 controllPos) {
    _startPos = startPos;
    _targetPos = targetPos;
    _controllPos = controllPos;
    _speed = FwRandom::random(SpeedMin, SpeedMax);
    setSceneObjectActive(true);
    if (_particleObj) {
        // The trail keeps up with a medal that flies on through a pause.
        _particleObj->setPauseNG(isPauseNG());
        _particleObj->playParticle();
        if (isLayerHigh)
            _particleObj->setParticlePriority("High", 1);
    }
    _stateCtrl.changeState(State::Update);
}

void MobileUserMedalMoveObj::stateUpdate() {
    // Unscaled time, so a slowed or stopped game clock does not hold the medal in the air.
    _time += FwGameTime::getUnscaledDeltaTime() * _speed;
    const Vec3 point = medalCurvePoint(_startPos, _controllPos, _targetPos, std::clamp(_time, 0.0f, 1.0f));
    setLocalPosition(point);
    const float scale = medalShrinkScale(_startPos, point, _targetPos, _scaleRate);
    for (const auto& part : {_objMedal, _objLight}) {
        if (part)
            part->setLocalScale(Vec3(scale));
    }
    // Either test ends the flight: the medal has shrunk to almost nothing, or it has reached its
    // target.
    if (scale <= MedalGone || isMedalLanded(_startPos, point, _targetPos)) {
        _time = 0;
        _stateCtrl.changeState(State::End);
    }
}

void MobileUserMedalMoveObj::stateEnd() {
    if (_particleObj)
        _particleObj->stopParticle(true);
    setSceneObjectActive(false);
    // Set before the object is destroyed, so the group can count this medal as gone through either
    // sign.
    _isEnd = true;
    destroySelfSceneObject();
}

// A group in flight.

void MobileUserMedalGetUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_baseObj", _baseObj)("_medalEffectMax", _medalEffectMax);
}

void MobileUserMedalGetUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::GetMove, {this, &MobileUserMedalGetUI::stateGetMove});
    _stateCtrl.registerState(State::End, {this, &MobileUserMedalGetUI::stateEnd});
}

void MobileUserMedalGetUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Same rule as for a single medal: a flight started before initialization stays visible.
    if (!_isFlightBegun)
        setSceneObjectActive(false);
}

void MobileUserMedalGetUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileUserMedalGetUI::startGetMoveAnimation(Vec3 moveStartPos, Vec3 moveFinishPos, bool isSkill, int medalNum,
                                                 Action delegateGetFinish, bool isLayerHigh) {
    // A new flight removes the medals of one still under way. The list is emptied by the exchange
    // first, and the old flight's callback is replaced below without being called.
    for (const auto& medal : std::exchange(_medalList, {})) {
        if (medal)
            medal->destroySelfSceneObject();
    }
    _isFlightBegun = true;
    setSceneObjectActive(true);
    _delegateGetFinish = std::move(delegateGetFinish);
    _medalNum = medalFlightCount(isSkill, medalNum, _medalEffectMax);

    // The template is active only while it is being copied, so it never stands among the flying
    // medals itself.
    _baseObj->setActive(true);
    for (int i = 0; i < _medalNum; ++i) {
        const auto medal =
            FwUIManager::Instance()->instantiate<MobileUserMedalMoveObj>(_baseObj, _baseObj->getParent());
        if (!medal)
            break;
        const float x = FwRandom::random(moveStartPos.x - SpreadX, moveStartPos.x + SpreadX);
        medal->setLocalPosition(Vec3(x, moveStartPos.y - DropY, moveStartPos.z));
        medal->setSceneObjectActive(true);
        // Has to be set before the medal's startIn, which hands the same setting on to its trail.
        medal->setPauseNG(isPauseNG());
        _medalList.push_back(medal);
    }
    _baseObj->setActive(false);
    _moveStartPos = moveStartPos;
    _moveFinishPos = moveFinishPos;
    _LayerHigh = isLayerHigh;
    _stateCtrl.changeState(State::GetMove);
}

void MobileUserMedalGetUI::stateGetMove(int step) {
    switch (step) {
        // The medals are launched an update after they were created, and the waiting begins two
        // steps after that.
        case 0:
            _baseObj->setActive(false);
            _stateCtrl.nextStep();
            return;
        case 1:
            for (const auto& medal : _medalList) {
                const Vec3 from = medal->getLocalPosition();
                const Vec3 bend = from + FwRandom::random(BendMin, BendMax) * (_moveFinishPos - from);
                // At right angles to the bend point, seen as a vector from the parent's origin.
                // From (0, 0) to (0, 400) with a fraction of 0.5, bend is (0, 200) and side (-1,
                // 0); a reach of 100 puts the control point at (-100, 200).
                Vec3 side(-bend.y, bend.x, 0);
                // A bend point at the origin has no direction, and normalizing it would divide by
                // zero. The curve then gets no sideways push.
                side = glm::length(side) > 1e-5f ? glm::normalize(side) : Vec3(0);
                const int reach = FwRandom::random(-BendReach, BendReach);
                // Every curve begins at the group's shared start; the medal's own spread position
                // only shapes its bend.
                medal->startIn(_LayerHigh, _moveStartPos, _moveFinishPos, bend + static_cast<float>(reach) * side);
            }
            _stateCtrl.nextStep();
            return;
        case 2: _stateCtrl.nextStep(); return;
        default:
            // A medal has gone once it reports its end, or once its object has.
            std::erase_if(_medalList,
                          [](const Ref<MobileUserMedalMoveObj>& medal) { return !medal || medal->isEnd(); });
            if (!_medalList.empty())
                return;
            // The callback runs before the change to End, so it must not start another flight
            // here: the End set on the next line would stop it. An empty flight also gets this far
            // and calls it.
            _delegateGetFinish();
            _stateCtrl.changeState(State::End);
            AppCmnMedalRankUICtrlMessage::sendMsg_setStateEnd();
    }
}

void MobileUserMedalGetUI::stateEnd(int /*step*/) {
    _medalList.clear();
}

// Stops the display early, without calling the finish callback or sending the message that a
// completed flight sends.
void MobileUserMedalGetUI::end() {
    _stateCtrl.changeState(State::End);
    stopAnimationLastFrame();
    setSceneObjectActive(false);
}

// The label of medals won.

void MobileUserMedalAdd::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_addMedalText", _addMedalText);
}

void MobileUserMedalAdd::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Start, {this, [this] {
                                                // Waits for the label's clip, then hides the label
                                                // and marks it ended. The counter's add states wait
                                                // for that mark.
                                                if (isPlayingAnimation())
                                                    return;
                                                setSceneObjectActive(false);
                                                _stateCtrl.changeState(State::End);
                                            }});
}

bool MobileUserMedalAdd::isTextUIReady() const {
    // The text is optional, and a label without one must not hold up loading.
    return !_addMedalText || _addMedalText->isScriptReady();
}

bool MobileUserMedalAdd::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

void MobileUserMedalAdd::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MobileUserMedalAdd::startIn(int addmedal) {
    setSceneObjectActive(true);
    if (_addMedalText)
        _addMedalText->setText(localText(TextGameMobile::Mobile_FishGet_MissionClearMedal, addmedal));
    playAnimation(0);
    _stateCtrl.changeState(State::Start);
}

// The counter.

void MobileUserMedalUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_medalText", _medalText)("_infoText", _infoText)("_medalBoxEffect", _medalBoxEffect);
    fields("_posObjects", _posObjects).required("_medalGetUI", _medalGetUI).required("_medalAdd", _medalAdd);
    fields("_fadeUI", _fadeUI);
}

void MobileUserMedalUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Wait, {this, &MobileUserMedalUI::stateWait});
    _stateCtrl.registerState(State::CountUp, {this, &MobileUserMedalUI::stateCountUp});
    _stateCtrl.registerState(State::CountUpWait, {this, &MobileUserMedalUI::stateCountUpWait});
    _stateCtrl.registerState(State::CountDown, {this, &MobileUserMedalUI::stateCountDown});
    _stateCtrl.registerState(State::AddMedal, {this, &MobileUserMedalUI::stateAddMedal});
    _stateCtrl.registerState(State::AddMedaltuTorial, {this, &MobileUserMedalUI::stateAddMedalTutorial});
    _stateCtrl.registerState(State::MoveAndAdd, {this, &MobileUserMedalUI::stateMoveAndAdd});
    _stateCtrl.registerState(State::EmphasizeIn, {this, &MobileUserMedalUI::stateEmphasizeIn});
    _stateCtrl.registerState(State::EmphasizeStay, {this, &MobileUserMedalUI::stateEmphasizeStay});
}

bool MobileUserMedalUI::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && _medalText->isScriptReady() && _medalGetUI->isScriptReady() &&
           _medalAdd->isScriptReady();
}

void MobileUserMedalUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    // Equal values tell stateWait that there is nothing to count.
    _currentValue = _targetValue = shownMedals();
    userTextUpdate();
    // A lesson's guide stops the game to speak of the medals: the counter, and the medals flying to and from it, go
    // on meanwhile, so that what the guide speaks of is on the screen.
    if (HudTutorial::isTutorialMode()) {
        setPauseNG(true);
        // The group passes its setting on to each medal it creates, so the flying medals need no
        // entry of their own here.
        for (FwScriptBase* part :
             {static_cast<FwScriptBase*>(_medalText.get()), static_cast<FwScriptBase*>(_medalGetUI.get()),
              static_cast<FwScriptBase*>(_medalAdd.get())}) {
            if (part)
                part->setPauseNG(true);
        }
    }
}

void MobileUserMedalUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileUserMedalUI::startIn(bool isUpdateMedalUI) {
    setSceneObjectActive(true);
    if (_infoText)
        _infoText->setText(localText(TextGameMobile::Mobile_MedalBoxInfo_Text));
    // In the tutorial's medal lesson the counter is set to a plain 0, whatever the save holds.
    // Without the update flag the old text stays.
    if (isUpdateMedalUI)
        _isTutorialMedalUpdate ? userTextUpdateTutorial() : userTextUpdate();
    playAnimation(AnimId::Effect, 1);
}

void MobileUserMedalUI::startOut() {
    setSceneObjectActive(false);
    setFade(false);
}

void MobileUserMedalUI::setFade(bool isOn) {
    if (_fadeUI)
        _fadeUI->setActive(isOn);
}

int MobileUserMedalUI::shownMedals() const {
    // Held medals are those shown on top of the saved ones. Each display built on this sum
    // includes both.
    return savedMedals() + _heldMedals;
}

void MobileUserMedalUI::userTextUpdate() {
    _medalText->setText(medalsText(shownMedals()));
}

void MobileUserMedalUI::userTextUpdateTutorial() {
    _medalText->setText("0");
}

void MobileUserMedalUI::setUserTextUpdate(int num) {
    _medalText->setText(medalsText(num));
}

void MobileUserMedalUI::setUserTextCountUpdate(int /*num*/) {
    setUserTextUpdate(_targetValue);
}

const std::string& MobileUserMedalUI::getMedalText() const {
    return _medalText->getText();
}

void MobileUserMedalUI::startCountUpText(int amount) {
    if (isPlayingAnimation()) {
        // A clip still playing puts the count off. The amount is not kept; stateCountUpWait calls
        // again with the difference of the two stored values.
        _stateCtrl.changeState(State::CountUpWait);
        return;
    }
    _targetValue = shownMedals();
    // With 130 medals shown and an amount of 30, the count runs from 100 to 130. The text takes
    // only the target; the current value serves to tell whether a count is still due.
    _currentValue = _targetValue - amount;
    _countUpTimer.initTimer(COUNT_TIME);
    _stateCtrl.changeState(State::CountUp);
}

void MobileUserMedalUI::startCountDownText(int amount) {
    _targetValue = shownMedals();
    _currentValue = _targetValue - amount;
    _countUpTimer.initTimer(COUNT_TIME);
    // Counting down does not wait for a running clip as counting up does, but cuts it to its last
    // frame.
    if (isPlayingAnimation())
        stopAnimationLastFrame();
    _stateCtrl.changeState(State::CountDown);
}

void MobileUserMedalUI::startAddMedal(int addmedal) {
    // The label starts before the state changes, so stateAddMedal does not mistake the end of an
    // earlier label for this one.
    _medalAdd->startIn(addmedal);
    _addMedal = addmedal;
    _stateCtrl.changeState(State::AddMedal);
}

void MobileUserMedalUI::addHeldMedals(int medals) {
    if (medals < 1)
        return;
    // Added before the label plays, but the number on the counter follows only when stateAddMedal
    // refreshes the text.
    _heldMedals += medals;
    startAddMedal(medals);
}

void MobileUserMedalUI::setMedalGetEffect(Vec3 startPos, Vec3 endPos, bool isSkill, int medalNum, bool isLayerHigh) {
    _medalGetUI->startGetMoveAnimation(startPos, endPos, isSkill, medalNum,
                                       {this, &MobileUserMedalUI::setMedalBoxEffect}, isLayerHigh);
}

void MobileUserMedalUI::setMedalGetEffectAndAddMedal(Vec3 startPos, Vec3 endPos, bool isSkill, int medalNum,
                                                     bool isLayerHigh) {
    // The label names the full win even when fewer medals fly: a skill win of 5 sends one medal
    // and still announces 5.
    _addMedal = medalNum;
    setMedalGetEffect(startPos, endPos, isSkill, medalNum, isLayerHigh);
    _stateCtrl.changeState(State::MoveAndAdd);
}

void MobileUserMedalUI::setMedalGetEffectActive(bool isOn) {
    if (!_medalBoxEffect)
        return;
    _medalBoxEffect->setSceneObjectActive(isOn);
    // Both arms of the conditional must have the same type, hence the cast that drops
    // playParticle's result.
    isOn ? void(_medalBoxEffect->playParticle()) : _medalBoxEffect->stopParticle(true);
}

void MobileUserMedalUI::medalGetEffect() {
    playAnimation(HudTutorial::isStep(TutorialStep::Phase1_7_1_medal) ? AnimId::EffectTutorial : AnimId::Effect);
}

void MobileUserMedalUI::playEmphasizeEfect() {
    _stateCtrl.changeState(State::EmphasizeIn);
}

Vec3 MobileUserMedalUI::getPos(PosObjType type) const {
    const auto& place = _posObjects[static_cast<size_t>(type)];
    // A place that was not wired up gives the local origin here, whereas getWorldPos falls back to
    // the counter's own position.
    return place ? place->getLocalPosition() : Vec3(0);
}

Vec3 MobileUserMedalUI::getWorldPos(PosObjType type) const {
    const auto& place = _posObjects[static_cast<size_t>(type)];
    return place ? place->getPosition() : getPosition();
}

void MobileUserMedalUI::stateWait() {
    if (!_isTutorialMedalUpdate && !isPlayingAnimation() && _currentValue != _targetValue)
        startCountUpText(_currentValue - _targetValue);
}

void MobileUserMedalUI::stateCountUpWait() {
    if (!isPlayingAnimation())
        startCountUpText(_currentValue - _targetValue);
}

void MobileUserMedalUI::stateCountUp() {
    // In the medal lesson the count is abandoned without the message that a finished one sends.
    if (_isTutorialMedalUpdate) {
        stopAnimation();
        _stateCtrl.changeState(State::Wait);
        return;
    }
    // The new number shows at once; the wait only holds back the report.
    setUserTextUpdate(_targetValue);
    if (!_countUpTimer.update())
        return;
    // Must match the target before the return to Wait, or stateWait would start another count.
    _currentValue = _targetValue;
    _stateCtrl.changeState(State::Wait);
    AppUserMedalUIStateMessage::sendMsg_setupEffectEnd();
    stopAnimation();
}

// Works like the count up, but sends no message when the time is over.
void MobileUserMedalUI::stateCountDown() {
    setUserTextUpdate(_targetValue);
    if (!_countUpTimer.update())
        return;
    _currentValue = _targetValue;
    _stateCtrl.changeState(State::Wait);
    stopAnimation();
}

void MobileUserMedalUI::stateAddMedal() {
    if (_stateCtrl.getStateStep() == 0) {
        // Step 0 waits for the label to finish, then shows the new total. Step 1 keeps it standing
        // for COUNT_TIME before the home layout and the other listeners are told.
        if (!_medalAdd->isEnd())
            return;
        userTextUpdate();
        _countUpTimer.initTimer(COUNT_TIME);
        _stateCtrl.nextStep();
    } else if (_countUpTimer.update()) {
        _stateCtrl.changeState(State::Wait);
        AppHomeLayoutCtrlMessage::sendMsg_EndAddMedal();
        AppUserMedalUIStateMessage::sendMsg_setupEffectEnd();
    }
}

void MobileUserMedalUI::stateAddMedalTutorial() {
    if (_stateCtrl.getStateStep() == 0) {
        if (!_medalAdd->isEnd())
            return;
        userTextUpdate();
        _stateCtrl.nextStep();
    } else if (!isPlayingAnimation()) {
        _stateCtrl.changeState(State::Wait);
        AppUserMedalUIStateMessage::sendMsg_setupEffectEnd();
    }
}

void MobileUserMedalUI::stateMoveAndAdd() {
    if (!_medalGetUI->isEnd())
        return;
    _medalAdd->startIn(_addMedal);
    // Picks its clip by the same tutorial step as the state change below, so in the lesson the
    // tutorial clip is the one that stateAddMedalTutorial waits for.
    medalGetEffect();
    _stateCtrl.changeState(HudTutorial::isStep(TutorialStep::Phase1_7_1_medal) ? State::AddMedaltuTorial
                                                                               : State::AddMedal);
}

void MobileUserMedalUI::stateEmphasizeIn() {
    playAnimation(AnimId::EffectTutorial);
    setUserTextUpdate(_targetValue);
    // Moves on at once, so the clip is started a single time and EmphasizeStay only watches for
    // its end.
    _stateCtrl.changeState(State::EmphasizeStay);
}

void MobileUserMedalUI::stateEmphasizeStay() {
    if (isPlayingAnimation())
        return;
    // Back in Wait before the message goes out, so a listener may start the next effect in answer
    // without having its state overwritten here.
    _stateCtrl.changeState(State::Wait);
    AppUserMedalUICtrlMessage::sendMsg_setupEmphasizeEnd();
}

}  // namespace tide

/*
 * Runs a box through growing, waiting and shrinking with a stepped state controller: startIn sets
 * the life, the sway and the first state, then processUpdate counts the life down and drives the
 * current state. Growing and shrinking share one step timer, whose elapsed share feeds the ItemBox
 * curves. Waiting moves the box around the position that setPos stored. The end of its life or a
 * call of startOut begins the shrinking, which leaves the object inactive in End.
 */
#include "tackle/mdl_item_tb_unit.h"

#include "data/particles/particle_acc.h"
#include "framework/script/fw_game_time.h"
#include "framework/util/fw_random.h"

namespace tide {

namespace {
constexpr float Turn = 2 * Pi;
constexpr float InScale = 18;
constexpr float SettleBounce = 0.2f;
constexpr float GrowSeconds = 0.35f;
constexpr float SettleSeconds = 0.15f;
constexpr float ShrinkSeconds = 0.35f;
constexpr float SwayReach = 0.1f;
constexpr float CorrectRotYDeg = 180;
constexpr float StartScale = 0.001f;
constexpr float EffectScale = 15;
}  // namespace

namespace ItemBox {
float calcInScale(float share) {
    return std::sin(share * Pi / 2) * InScale;
}

// At share 0 this gives 1.2 * 15 = 18, the size at which calcInScale ends, so the two steps join
// without a jump. It dips to 14 at share 2/3 and ends at 15.
float calcSettleScale(float share) {
    return ((1 - share) * SettleBounce * std::sin(Pi / 2 + share * 3 * Pi / 2) + 1) * ScaleDef;
}

// The sine starts just before its peak, so the box swells from about 17.8 to 18 before it falls to
// 0.
float calcOutScale(float share) {
    return std::sin(0.45f * Pi + share * 0.55f * Pi) * InScale;
}

// Takes off one turn at most, which is enough because the angles change by less than 0.03 a step.
float checkRadi(float angle) {
    if (angle > Turn)
        return angle - Turn;
    return angle < -Turn ? angle + Turn : angle;
}

// The first angle sets how far out the box is, the second in which direction. The direction vector
// has a length of root 2, so the box stays within about 0.14 of home.
Vec3 calcSwayPos(Vec3 home, std::array<float, 2> radi) {
    const float reach = SwayReach * std::sin(radi[0]);
    return home +
           Vec3(reach * (std::cos(radi[1]) - std::sin(radi[1])), 0, reach * (std::sin(radi[1]) + std::cos(radi[1])));
}
}  // namespace ItemBox

TIDE_TYPE(MdlItemTBUnit);

void MdlItemTBUnit::processAwake() {
    FwModelBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MdlItemTBUnit::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &MdlItemTBUnit::stateStay});
    _stateCtrl.registerState(State::Out, {this, &MdlItemTBUnit::stateOut});
    setSceneObjectActive(false);
}

void MdlItemTBUnit::processInitialize() {
    FwModelBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setScale(ItemBox::ScaleDef);
    setLocalRotation(angleAxis(CorrectRotYDeg, AxisUp) * getLocalRotation());
    setSceneObjectActive(false);
}

void MdlItemTBUnit::setPos(Vec3 position) {
    setLocalPosition(position);
    // The sway is worked out from this stored place each time, so its offsets do not add up.
    _defPos = position;
}

void MdlItemTBUnit::startIn(float lifeSeconds) {
    _notTimerOut = lifeSeconds <= 0;
    _timer = lifeSeconds;
    // A first angle of 0 makes the reach 0, so the swaying starts exactly at the stored place.
    _radi = {0, FwRandom::random(Turn)};
    _radiD = {FwRandom::random(Pi / 100, 3 * Pi / 100) * 0.3f, FwRandom::random(Pi / 100, 3 * Pi / 100) * 0.01f};
    if (FwRandom::random(1000) < 500)
        _radiD[1] = -_radiD[1];
    setSceneObjectActive(true);
    setScale(StartScale);
    _stateCtrl.changeState(State::In);
}

void MdlItemTBUnit::startOut() {
    // A call during the shrinking is ignored; otherwise it would start that again.
    if (_stateCtrl.checkCurrentState(State::In) || _stateCtrl.checkCurrentState(State::Stay))
        _stateCtrl.changeState(State::Out);
}

void MdlItemTBUnit::playEffect(ParticleId particle) {
    ParticleAcc::playParticleByParticleId(particle, getPosition(), Quat(1, 0, 0, 0), Vec3(EffectScale),
                                          FwLayer::Layer::FwMain);
}

void MdlItemTBUnit::playConnectEffect(ParticleId particle) {
    stopConnectEffect(true);
    _effHdl = ParticleAcc::playParticleByParticleId(particle, getSceneObject(), true, true);
}

void MdlItemTBUnit::stopConnectEffect(bool clear) {
    // The handle is reset as it is handed on, so a second call does nothing.
    if (_effHdl != ParticleAcc::InvalidHandle)
        ParticleAcc::stopParticle(std::exchange(_effHdl, ParticleAcc::InvalidHandle), clear);
}

void MdlItemTBUnit::processUpdate() {
    FwModelBase::processUpdate();
    // The life runs from the start, the growth included.
    if (!_notTimerOut && !isEnd() && !_stateCtrl.checkCurrentState(State::Out))
        _timer -= FwGameTime::getDeltaTime();
    _stateCtrl.update();
}

bool MdlItemTBUnit::runTimer(float& share) {
    _eveTimer = std::max(_eveTimer - FwGameTime::getDeltaTime(), 0.f);
    share = _eveTimerMax > 0 ? 1 - _eveTimer / _eveTimerMax : 1;
    return _eveTimer <= 0;
}

void MdlItemTBUnit::stateIn(int step) {
    float share = 0;
    switch (step) {
        case 0:
            playEffect(ParticleId::TBattleItemBox1);
            _eveTimer = _eveTimerMax = GrowSeconds;
            setScale(ItemBox::calcInScale(0));
            _stateCtrl.nextStep();
            break;
        case 1: {
            const bool isOver = runTimer(share);
            setScale(ItemBox::calcInScale(share));
            if (isOver) {
                _eveTimer = _eveTimerMax = SettleSeconds;
                setScale(ItemBox::calcSettleScale(0));
                _stateCtrl.nextStep();
            }
            break;
        }
        default: {
            const bool isOver = runTimer(share);
            setScale(ItemBox::calcSettleScale(share));
            if (isOver) {
                playConnectEffect(ParticleId::TBattleItemBox0);
                _stateCtrl.changeState(State::Stay);
            }
        }
    }
}

void MdlItemTBUnit::stateStay(int /*step*/) {
    // The life is checked here and not while growing, so a box given 0.3 seconds still completes
    // its 0.5 seconds of growth before it leaves.
    if (!_notTimerOut && _timer <= 0)
        return startOut();
    for (size_t angle = 0; angle < _radi.size(); ++angle)
        _radi[angle] = ItemBox::checkRadi(_radi[angle] + _radiD[angle]);
    setLocalPosition(ItemBox::calcSwayPos(_defPos, _radi));
}

void MdlItemTBUnit::stateOut(int step) {
    float share = 0;
    if (step == 0) {
        stopConnectEffect(false);
        playEffect(ParticleId::TBattleItemBox1);
        _eveTimer = _eveTimerMax = ShrinkSeconds;
        _stateCtrl.nextStep();
        return;
    }
    const bool isOver = runTimer(share);
    setScale(ItemBox::calcOutScale(share));
    if (isOver) {
        setSceneObjectActive(false);
        _stateCtrl.changeState(State::End);
    }
}

}  // namespace tide

/*
 * Draws a line between a rod end and a float end as a small state machine: straight in the normal
 * state, waving sideways when cut or slack. Setters store the ends and raise flags, and proc()
 * runs one step of the current state, then drops the move and cast flags. The points in _vv are
 * laid out straight by calcPoint, bent by drawWave if a wave runs, and passed to the renderer; a
 * cast writes its own points instead. Both waves share _mvScale, _timer and _calcTargetPos, so
 * startWave must come before drawWave. A step forced early makes the next processUpdate skip its
 * own.
 */
#include "tackle/line_ctrl.h"

#include "engine/core/types.h"
#include "engine/render/line_renderer.h"
#include "framework/script/fw_game_time.h"
#include "framework/util/fw_bezier_curve.h"
#include "framework/util/fw_random.h"
#include "player_data/save_data.h"

namespace tide {

namespace {
/// The line ends under the float.
constexpr Vec3 TargetOffPos{0, -0.5f, 0};
constexpr float ShortestLine = 0.05f;
constexpr int CastPointCount = 20;
constexpr float ShortestSlackLine = 1.5f;
constexpr int StillStepsBeforeSlack = 5;
constexpr float SlackDelaySeconds = 0.5f;
constexpr float SlackAmplitude = 0.15f;
constexpr float RecoilDecay = 0.75f;
constexpr std::array StoryColorTbl{Color::rgb(0xFF3200), Color::rgb(0x32FF00), Color::rgb(0x0032FF)};

int frameRate() {
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    return options ? options->getInGameFrameRate() : int(AppDef::SecFrameCount);
}
}  // namespace

TIDE_TYPE(LineCtrl);

void LineCtrl::processAwake() {
    FwModelBase::processAwake();
    _lineRend = getComponent<LineRenderer>();
    setDrawFlag(false);
}

void LineCtrl::processLoad() {
    FwModelBase::processLoad();
    _lineSkill = object().getComponentInChildren<LineSkillCtrl>(true);
}

void LineCtrl::processInitialize() {
    FwModelBase::processInitialize();
    if (_lineRend)
        _mat = _lineRend->material();
    reset();
    if (_mat && _playerIndex >= 0)
        _mat->setColor(AppDef::getLineColor(_playerIndex));
    // Comes after the seat's colour so that a story colour chosen before the material was there
    // still wins.
    if (_storyColorType >= 0)
        changeStoryLineColor(_storyColorType);
}

void LineCtrl::processUpdate() {
    FwModelBase::processUpdate();
    if (!_hasStepped)
        proc();
    _hasStepped = false;
}

void LineCtrl::changeStoryLineColor(int type) {
    _storyColorType = type;
    // The index wraps round the table, so type 4 picks entry 1.
    if (_mat)
        _mat->setColor(StoryColorTbl[size_t(type) % StoryColorTbl.size()]);
}

void LineCtrl::setDrawFlag(bool isDraw) {
    FwModelBase::setDrawFlag(isDraw);
    if (_lineSkill)
        _lineSkill->setDrawFlag(isDraw);
}

void LineCtrl::setBasePos(Vec3 position) {
    _basePos = position;
    _vv.fill(position);
}

void LineCtrl::setFlyPos(Vec3 floatPosition, Vec3 aimPoint) {
    _targetPos = floatPosition;
    _originPos = aimPoint;
    _throwFlag = true;
}

void LineCtrl::setTargetPos(Vec3 position, bool force) {
    // The stored target already includes TargetOffPos, but that shifts only the height, so x and z
    // compare directly.
    if (!force && position.x == _targetPos.x && position.z == _targetPos.z)
        return;
    _targetPos = position + TargetOffPos;
    _dirtyFlag = true;
}

void LineCtrl::reset() {
    if (!_lineRend)
        return;
    _floatFlag = false;
    _vv.fill(_basePos);
    _lineRend->positions.clear();
    // A cut in progress is left in its state; procCut calls this at its end and changes the state
    // itself.
    if (_state == State::Float)
        changeState(State::Normal);
}

void LineCtrl::callSkill(AppDef::SkillType type) {
    if (!_lineSkill)
        return;
    if (type >= NoSkill)
        return stopSkillAll();
    _lineSkill->startSkill(type);
    _lineSkill->setLinePosition(_targetPos, _basePos);
}

void LineCtrl::stopSkillAll() {
    if (_lineSkill)
        _lineSkill->stopSkill();
}

void LineCtrl::changeState(State state) {
    // Asking for the state already in force keeps its phase, so a running wave does not start
    // over.
    if (std::exchange(_state, state) != state)
        _phase = Phase::Start;
}

void LineCtrl::proc() {
    _hasStepped = true;
    if (_state == State::Float)
        procFloat();
    else if (_state == State::Cut)
        procCut();
    else
        procNormal();
    _dirtyFlag = false;
    _throwFlag = false;
}

void LineCtrl::procNormal() {
    if (_throwFlag) {
        changeAlpha(1);
        drawCast();
    } else if (_dirtyFlag) {
        calcPoint(_targetPos);
        calcLineDraw();
        changeAlpha(1);
        if (_lineSkill)
            _lineSkill->setLinePosition(_targetPos, _basePos);
        _hasGoneSlack = false;
        _waitFloat = 0;
    }
    if (_cutFlag)
        return changeState(State::Cut);
    // The line goes slack once per rest: _hasGoneSlack blocks a second time until the float end
    // moves again. The step that redraws the line sets the count to 0 and then counts itself as 1,
    // so the fourth still step after it reaches 5.
    const bool canGoSlack = _floatFlag && !_hasGoneSlack && glm::distance(_targetPos, _basePos) >= ShortestSlackLine;
    if (canGoSlack && ++_waitFloat >= StillStepsBeforeSlack)
        changeState(State::Float);
}

// Start picks a random final length and wave, Move plays them for one second, and End clears the
// line. The cut flag stays raised until Start consumes it, so a cut asked for while the line is
// slack waits for the normal state.
void LineCtrl::procCut() {
    if (_phase == Phase::Start) {
        _lenScale = FwRandom::random(0.25f) + 0.7f;
        startWave(FwRandom::random(0.3f, 1.2f), RecoilDecay, 1);
        _cutFlag = false;
    } else if (_phase == Phase::Move) {
        if (_timer.advance())
            _phase = Phase::End;
        // Goes from 0 to 1, so the line fades out and shortens while its wave grows.
        const float recoil = _timer.easedShare();
        changeAlpha(1 - recoil);
        drawWave(lerpClamped(1.f, _lenScale, recoil), recoil);
    } else {
        reset();
        changeState(State::Normal);
    }
}

void LineCtrl::procFloat() {
    if (_dirtyFlag) {
        calcPoint(_targetPos);
        calcLineDraw();
        return changeState(State::Normal);
    }
    switch (_phase) {
        case Phase::Start:
            _waitFloatEventSec = SlackDelaySeconds;
            _phase = Phase::Wait;
            break;
        case Phase::Wait:
            _waitFloatEventSec -= FwGameTime::getDeltaTime();
            if (_waitFloatEventSec <= 0)
                startWave(SlackAmplitude, 1, 2);
            break;
        case Phase::Move:
            if (_timer.advance())
                _phase = Phase::End;
            // The height is 1 - cos(share * 90°), slow at first: 0 at the start, about 0.29
            // halfway and 1 at the end. The last shape stays drawn, as the normal state does not
            // redraw a resting line.
            drawWave(1, 1 - math::CalcCurveSin(Pi / 2, 0, _timer.share(), 1));
            break;
        case Phase::End:
            _hasGoneSlack = true;
            changeState(State::Normal);
            break;
    }
}

// Gives the odd points alternating offsets, shrinking from the float end towards the rod. An
// amplitude of 0.4 with decay 0.75 gives 0.4, -0.3, 0.225 for points 9, 7 and 5. The target is
// copied so that later moves do not disturb the running wave.
void LineCtrl::startWave(float amplitude, float decay, int seconds) {
    _calcTargetPos = _targetPos;
    _mvScale.fill(0);
    for (int point = ListNum - 1; point > 0; point -= 2, amplitude *= -decay)
        _mvScale[size_t(point)] = amplitude;
    _timer = {0, seconds * frameRate()};
    _phase = Phase::Move;
}

void LineCtrl::drawWave(float lengthShare, float height) {
    const Vec3 span = _calcTargetPos - _basePos;
    calcPoint(_basePos + span * lengthShare);
    const Vec3 along = normalized(span);
    const Vec3 sideways{along.z, along.y, -along.x};
    // Point 0 has a scale of 0 and the last point is left out, so both ends stay in place.
    for (size_t point = 0; point + 1 < ListNum; ++point)
        _vv[point] += height * _mvScale[point] * sideways;
    calcCutBezerDraw();
}

void LineCtrl::drawCast() {
    // Keeps the rod end of the first cast step until initThrow clears it, so the start stays fixed
    // while the rod moves.
    _castStart = _castStart.value_or(_basePos);
    if (!_lineRend || math::isZero(_targetPos - *_castStart))
        return;
    _lineRend->positions.clear();
    for (int point = 0; point < CastPointCount; ++point)
        _lineRend->positions.push_back(lerpClamped(*_castStart, _targetPos, float(point) / (CastPointCount - 1)));
}

void LineCtrl::calcPoint(Vec3 target) {
    // A target closer than this collapses all points onto the base.
    if (glm::distance(target, _basePos) < ShortestLine)
        target = _basePos;
    for (size_t point = 0; point < ListNum; ++point)
        _vv[point] = lerpClamped(_basePos, target, float(point) / (ListNum - 1));
}

void LineCtrl::calcLineDraw() {
    if (_lineRend)
        _lineRend->positions.assign(_vv.begin(), _vv.end());
}

void LineCtrl::calcCutBezerDraw() {
    if (!_lineRend)
        return;
    constexpr int StepsPerArc = 7;
    std::vector<Vec3>& curve = _lineRend->positions;
    curve.clear();
    // The arcs start at points 0, 2, 4 and 6, and each stops at 6/7 because the next one begins at
    // its last point. Ten points leave point 9 over, so the loop below adds the later part of an
    // arc over points 7, 8 and 9.
    for (size_t first = 0; first + 2 < ListNum; first += 2) {
        for (int step = 0; step < StepsPerArc; ++step)
            curve.push_back(FwBezierCurve::bezierCurve2Include(_vv[first], _vv[first + 1], _vv[first + 2],
                                                               float(step) / StepsPerArc));
    }
    for (const float t : {0.5f, 0.8f, 1.f})
        curve.push_back(FwBezierCurve::bezierCurve2(_vv[ListNum - 3], _vv[ListNum - 2], _vv[ListNum - 1], t));
}

void LineCtrl::changeAlpha(float alpha) {
    if (_mat)
        _mat->setColor(_mat->color().withAlpha(clamp01(alpha)));
}

}  // namespace tide

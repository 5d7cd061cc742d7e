/*
 * Turns motion samples into casts, in two separate classes. PadSwingControll stores acceleration,
 * turn speed and orientation side by side; then either update finds a turn that has ended, or
 * checkThrow finds a swing and checkNext, called once that has answered true, judges how it ended.
 * FwMotionPadSwingBattleFishingRod stores and judges in one update. The rings of a class share
 * their indexes, so they must be filled and emptied together.
 */
#include "play/pad/pad_swing_controll.h"

#include "framework/input/fw_touch_manager.h"
#include "play/pad/pad_player_manager.h"
#include "tackle/curve_math.h"

namespace tide {

namespace {
using namespace MotionSearch;

constexpr int X = 0;
constexpr int Z = 2;
constexpr float TurnThreshold = -1;
constexpr int ShortestTurn = 3;
constexpr int CalmCount = 3;
constexpr int FastCount = 5;

/// Straight back, and tilted to either side.
constexpr std::array<Vec3, 3> TiltVec{{{0, 0, 1}, {-0.894427f, 0, 0.447214f}, {0.894427f, 0, 0.447214f}}};

// Here tilt is a place in TiltVec, and each test looks for a pull to the opposite side: tilt 1
// starts at negative x, so x must now exceed 0.2.
bool hasFollowedThrough(Vec3 acceleration, size_t tilt) {
    return std::array{acceleration.z<-0.3f, acceleration.x> 0.2f, acceleration.x < -0.2f}[tilt];
}
}  // namespace

PadSwingControll::PadSwingControll(PadId pad, bool isSecondHand)
    : PadAnalogControllBase(pad), _dualRightFlag(isSecondHand) {}

void PadSwingControll::refleshPad() {
    const PadId before = _ctrlPadId;
    PadAnalogControllBase::refleshPad();
    // Samples of the former pad would otherwise join those of the new one into a false swing.
    if (_ctrlPadId != before)
        resetArray();
}

int PadSwingControll::getSensorIndex() const {
    return _dualRightFlag && PadPlayerManager::getPadStyle(_ctrlPadId) == PadStyle::JoyDual ? 1 : 0;
}

void PadSwingControll::resetParam() {
    _throwTrigFlag = false;
    resetArray();
}

void PadSwingControll::resetArray(int last) {
    _accelLoop.eraseList(last);
    _angVLoop.eraseList(last);
    _quatLoop.eraseList(last);
}

void PadSwingControll::updateList(const MotionSample& sample) {
    _accelLoop.add(sample.acceleration);
    _angVLoop.add(sample.angularVelocity);
    _quatLoop.add(sample.orientation);
}

void PadSwingControll::update() {
    const auto touches = FwTouchManager::Instance();
    _throwTrigFlag = touches && touches->getTouchResult().isTaped();
    if (!_throwTrigFlag)
        checkThrow2();
}

void PadSwingControll::checkThrow2() {
    const Run turn = checkVEC3Loop_continuingAll();
    // A turn that reaches the newest sample may still be going on, so it is left for a later
    // update.
    if (!turn.isFound() || turn.last == _angVLoop.getLastTotalIndex())
        return;
    // Too short for a cast: dropped up to its end, so that it is not found again, while newer
    // samples stay.
    if (turn.span() < ShortestTurn)
        return resetArray(turn.last);
    _throwPower = std::max(searchVEC3Loop_MaxAbsLength(_angVLoop, turn.first, turn.last, X),
                           searchVEC3Loop_MaxAbsLength(_angVLoop, turn.first, turn.last, Z));
    _throwTrigFlag = true;
    resetArray();
}

Run PadSwingControll::checkVEC3Loop_continuingAll() const {
    const auto turnAbout = [&](int axis) {
        return checkVEC3Loop_continuingDirect(_angVLoop, _angVLoop.getStartTotalIndex(), _angVLoop.getLastTotalIndex(),
                                              axis, TurnThreshold, false);
    };
    const Run aboutX = turnAbout(X);
    const Run aboutZ = turnAbout(Z);
    // On equal spans the turn about Z wins; with neither found, the X result carries the failure
    // back.
    return !aboutZ.isFound() || aboutX.span() > aboutZ.span() ? aboutX : aboutZ;
}

bool PadSwingControll::checkThrow() {
    constexpr float UprightDot = 0.65f;
    const int first = _accelLoop.getStartTotalIndex();
    const int top =
        serchAccel_nearVecRevRes(_accelLoop, first, _accelLoop.getLastTotalIndex(), AxisUp, UprightDot).index;
    const Swing swing = serchAccel_nearVecAll(first, top);
    if (swing.start < 0 || isStillRising(top))
        return false;
    if (!keepsItsPlane(swing)) {
        resetArray();
        return false;
    }
    _swing = swing;
    return true;
}

PadSwingControll::Swing PadSwingControll::serchAccel_nearVecAll(int first, int top) const {
    constexpr float DotThreshold = 1;
    constexpr int BestMayBeOlderBy = 4;
    const std::array matches{serchAccel_nearVecRes(_accelLoop, first, top - 1, TiltVec[0], DotThreshold),
                             serchAccel_nearVecRevRes(_accelLoop, first, top - 1, TiltVec[1], DotThreshold),
                             serchAccel_nearVecRevRes(_accelLoop, first, top - 1, TiltVec[2], DotThreshold)};
    const auto greatest = [&](auto member) -> size_t {
        const size_t ofTwo = matches[0].*member <= matches[1].*member;
        return matches[ofTwo].*member < matches[2].*member ? 2 : ofTwo;
    };
    const size_t newest = greatest(&Match::index);
    const size_t best = greatest(&Match::dot);
    const bool isBestRecent =
        matches[best].index >= 0 && matches[newest].index - matches[best].index <= BestMayBeOlderBy;
    // The best match is preferred while it is at most 4 samples older than the newest: indexes 10
    // and 13 keep the best, 8 and 13 take the newest.
    const size_t tilt = isBestRecent ? best : newest;
    return {matches[tilt].index, top, tilt};
}

bool PadSwingControll::isStillRising(int top) const {
    float longest = 0;
    // The exchange hands back the previous sample's length, so the rise ends at the first shorter
    // sample, or at one with y below 0: lengths 1.0, 1.3, 1.2 end it at the third.
    const auto endsRise = [&](Vec3 sample) {
        const float length = glm::length(sample);
        return sample.y < 0 || length < std::exchange(longest, length);
    };
    return findFirst(_accelLoop, top + 1, _accelLoop.getLastTotalIndex(), endsRise) < 0;
}

bool PadSwingControll::keepsItsPlane(const Swing& swing) const {
    const Quat expected(TiltVec[swing.tilt], AxisUp);
    const Vec3 start = normalized(_accelLoop[swing.start]);
    // A zero sample has no direction and is passed over. The dot of unit quaternions is the cosine
    // of half the angle between them, so 0.5 tolerates up to 120 degrees.
    const auto strays = [&](Vec3 sample) {
        return !math::isZero(sample) && glm::dot(expected, Quat(start, normalized(sample))) < 0.5f;
    };
    return findFirst(_accelLoop, swing.start + 1, swing.top - 1, strays) < 0;
}

bool PadSwingControll::checkNext() {
    constexpr int LongestFollowThrough = 20;
    const int last = _accelLoop.getLastTotalIndex();
    // Without a rest within 20 samples the swing is given up; samples after its top are kept, for
    // the next swing may have begun in them.
    if (last - _swing.top > LongestFollowThrough) {
        resetArray(_swing.top);
        return true;
    }
    // At rest, a pad feels gravity alone.
    const Run rest = findNewestRun(_accelLoop, _swing.top + 1, last, CalmCount, [](Vec3 sample) {
        return glm::length(sample) >= 0.9f && glm::length(sample) <= 1.2f;
    });
    if (!rest.isFound())
        return false;
    // An index found in the acceleration ring serves here too, because updateList adds to all
    // three rings at once.
    const bool pointsUp = (_quatLoop[rest.last] * AxisForward).y > 0.5f;
    if (!pointsUp && hasFollowedThrough(_accelLoop[rest.first], _swing.tilt)) {
        _throwPower = searchVEC3Loop_MaxLength(_accelLoop, _swing.start, _swing.top);
        _throwTrigFlag = true;
    }
    resetArray();
    return true;
}

void FwMotionPadSwingBattleFishingRod::update(const MotionSample& sample) {
    constexpr float StabAngThreshold = 0.5f;
    constexpr float ThrowAngleLengthThreshold = 0.6f;
    _isThrowTrig = false;
    _angVLoop.add(sample.angularVelocity);
    _quatLoop.add(_quat = sample.orientation);

    const int first = _quatLoop.getStartTotalIndex();
    const int last = _quatLoop.getLastTotalIndex();
    const Run rest = findNewestRun(_angVLoop, first + 1, last, CalmCount,
                                   [](Vec3 turn) { return glm::length(turn) <= StabAngThreshold; });
    if (last - first < FastCount || !rest.isFound())
        return;
    const Vec2 rod = PadAnalogControllBase::getQuat2WQuat2(_quatLoop[rest.first]) * AxisUp;
    if (rod.y < 0 || glm::length(rod) < ThrowAngleLengthThreshold)
        return;
    if (const float power = checkThrowPower(first, rest.first); power > 0) {
        _throwPower = power;
        // Upright gives 0, and a lean towards positive x a negative angle: x 0.5 and y 0.5 give
        // about -0.785.
        _throwAngle = -std::atan2(rod.x, rod.y);
        _isThrowTrig = true;
    }
    // Reached even when the power was too low: this rest has been judged, and must not be judged
    // again.
    resetArray();
}

float FwMotionPadSwingBattleFishingRod::checkThrowPower(int first, int last) const {
    constexpr float ThrowAngThreshold = 1.5f;
    const Run swing = findNewestRun(_angVLoop, first, last, FastCount,
                                    [](Vec3 turn) { return glm::length(turn) >= ThrowAngThreshold; });
    float sum = 0;
    for (int index = swing.first; swing.isFound() && index <= swing.last; ++index)
        sum += glm::length(_angVLoop[index]);
    // The sum is divided by FastCount whatever the run's length; five samples of 2 give 2. Without
    // a run it stays 0, which update takes as no throw.
    return sum / FastCount;
}

void FwMotionPadSwingBattleFishingRod::resetArray() {
    _angVLoop.resetAll();
    _quatLoop.resetAll();
}

}  // namespace tide

/*
 * Plays fish clips on the skeleton and moves the model along the path of the clip's root. The
 * states run from oldest to newest: play replaces them all, crossFade adds one, and update steps
 * each, blends their poses onto the root node and drops those that have blended out. States of
 * type Turn move the model itself, through setRootMotion. The field _prevRotation holds the
 * model's rotation as this class last knew it, so any difference from the current one is a turn
 * made from outside.
 */
#include "fish/model/fish_animator.h"

#include <cmath>

#include "engine/core/types.h"
#include "fish/model/fish_math.h"
#include "framework/script/fw_game_time.h"

namespace tide {

using namespace FishMath;

TIDE_TYPE(FishAnimator);

namespace {

constexpr std::string_view RootNodePath = "Reference/bone_UKI_BASE";

// A length of zero is ruled out here because the callers divide by it.
bool loops(const FishAnimationClip* clip) {
    const Ref<AnimationClip> skeleton = clip ? clip->getAnimationClip() : nullptr;
    return skeleton && skeleton->isLooping() && !isZero(skeleton->getLength());
}

}  // namespace

// Whole loops that have passed: time 5 in a looping clip of length 2 gives 2, and calcRepeatTime
// gives the remaining 1. A clip that does not loop stays at 0.
int calcLoopCount(const FishAnimationClip* clip, float time) {
    return loops(clip) ? static_cast<int>(std::floor(time / clip->getLength())) : 0;
}

float calcRepeatTime(const FishAnimationClip* clip, float time) {
    if (!loops(clip))
        return time;
    const float length = clip->getLength();
    // Rounding can put the remainder slightly outside the clip, so it is clamped.
    return std::clamp(time - length * std::floor(time / length), 0.f, length);
}

void FishAnimator::processAwake() {
    FwScriptBase::processAwake();
    setScriptKind(ScriptKind::Animation);
    _fwPlayableAnimator = safeAddComponent<FwPlayableAnimator>();
    // The skeleton's clock stays manual until processInitialize, which hands it to game time
    // unless the manual flag is set.
    _fwPlayableAnimator->setTimeUpdateMode(FwPlayableAnimator::TimeUpdateMode::Manual);
    _fwPlayableAnimator->setAnimatorCullingMode(FwPlayableAnimator::CullingMode::AlwaysAnimate);
    _rootNode = object().find(RootNodePath);
}

bool FishAnimator::processPreparation() {
    return _fwPlayableAnimator && _fwPlayableAnimator->isScriptReady();
}

void FishAnimator::processInitialize() {
    FwScriptBase::processInitialize();
    if (!_animationManualUpdateFlag)
        _fwPlayableAnimator->setTimeUpdateMode(FwPlayableAnimator::TimeUpdateMode::GameTime);
    // A flag set before the script was ready was only stored, and takes effect here.
    FwScriptBase::setUpdateFlag(UpdateType::Update, _updateFlag);
}

void FishAnimator::processUpdate() {
    update(FwGameTime::getDeltaTime());
}

void FishAnimator::play(Ref<FishAnimationClip> clip, RootMotionType rootMotionType, float time) {
    if (!clip)
        return;
    _stateList.clear();
    // The reference must be fresh before the first step, or an older turn of the model would be
    // taken for one made since the clip began.
    if (rootMotionType == RootMotionType::Turn)
        _prevRotation = getRotation();
    FishAnimatorState& state = _stateList.emplace_back(
        FishAnimatorState{._fishAnimationClip = clip, ._rootMotionType = rootMotionType, ._time = time});
    // The first update after play does not advance the time, so the pose at the requested time is
    // not skipped.
    state._deltaTimeZeroTrigger = true;
    startState(state);

    const Ref<AnimationClip> skeleton = clip->getAnimationClip();
    // The state is already in place, so without a skeleton clip the root's path still runs.
    if (!_fwPlayableAnimator || !skeleton)
        return;
    handClipToAnimator(state);
    const float length = skeleton->getLength();
    // The animator takes the start as a fraction of the clip: time 1.5 of length 6 is 0.25.
    _fwPlayableAnimator->play(0, isZero(length) ? 0 : time / length);
}

void FishAnimator::crossFade(Ref<FishAnimationClip> clip, RootMotionType rootMotionType, float transitionDuration,
                             float time, FwEasingType easingType) {
    if (!clip)
        return;
    if (transitionDuration <= 0 || isZero(transitionDuration)) {
        play(clip, rootMotionType, time);
        return;
    }
    // The state that was newest starts to run out now. Older ones keep the time they had left.
    if (!_stateList.empty())
        _stateList.back()._transitionRemainingTime = transitionDuration;
    if (rootMotionType == RootMotionType::Turn) {
        // Turns made from outside must reach the older states before _prevRotation is overwritten,
        // as they could not be measured afterwards. The new state is not in the list yet, and
        // needs no such correction.
        if (hasTurnState())
            rebaseTurnStates();
        _prevRotation = getRotation();
    }
    startState(_stateList.emplace_back(
        FishAnimatorState{._fishAnimationClip = clip, ._rootMotionType = rootMotionType, ._time = time}));

    if (!_fwPlayableAnimator || !clip->getAnimationClip())
        return;
    handClipToAnimator(_stateList.back());
    // With the flag set, a transition of 0.5 at a time scale of 2 is given to the animator as
    // 0.25.
    const float duration = _transitionTimeScaleFlag ? transitionDuration / _timeScale : transitionDuration;
    _fwPlayableAnimator->crossFade(0, duration, easingType, 0);
}

void FishAnimator::handClipToAnimator(const FishAnimatorState& state) {
    _fwPlayableAnimator->setAnimClip(state._fishAnimationClip->getAnimationClip());
}

// Fixes what later steps measure from. The two Origin types keep one offset for the whole clip,
// while Turn keeps the last sampled pose and moves it on at each step.
void FishAnimator::startState(FishAnimatorState& state) const {
    const FishAnimationClip* clip = state._fishAnimationClip.get();
    if (!clip)
        return;
    switch (state._rootMotionType) {
        // Only z of this offset is used later. For a path from z 1 to z 4, this type shifts it to
        // run from 0 to 3, and OriginEndPositionZ from -3 to 0.
        case RootMotionType::OriginStartPositionZ: state._rootPosition = clip->getMotionPosition(0); break;
        case RootMotionType::OriginEndPositionZ:
            state._rootPosition = clip->getMotionPosition(clip->getLength());
            break;
        case RootMotionType::Turn:
            // Loops before the start time count as done, so starting at time 5 of a loop of length
            // 2 does not move the model by two loops at once.
            state._loopCount = calcLoopCount(clip, state._time);
            // Takes the clip's own first heading out, so that its path is laid along the way the
            // model faces.
            state._startRotation = glm::inverse(clip->getMotionRotation(0)) * getLocalRotation();
            state._rootRotation = clip->getMotionRotation(calcRepeatTime(clip, state._time));
            state._rootPosition = clip->getMotionPosition(calcRepeatTime(clip, state._time));
            break;
        default: break;
    }
}

bool FishAnimator::hasTurnState() const {
    return std::ranges::any_of(_stateList,
                               [](const FishAnimatorState& s) { return s._rootMotionType == RootMotionType::Turn; });
}

// Does not refresh _prevRotation, so the caller must do so before the next call, or the same turn
// would be applied twice. In update, setRootMotion does it; crossFade does it itself.
void FishAnimator::rebaseTurnStates() {
    // Whoever turned the model since the last step (its aim, mostly) turns the rest of the clip's path with it.
    const Quat turnedSince = glm::inverse(_prevRotation) * getRotation();
    for (FishAnimatorState& state : _stateList) {
        if (state._rootMotionType == RootMotionType::Turn)
            state._startRotation = turnedSince * state._startRotation;
    }
}

// Advances one state and returns its share of this step: a local pose for the root node and, for
// Turn, the travel and turn of the model since the last step. A state without a clip still ages
// but gives an empty result.
FishAnimator::FishAnimatorStateUpdateResult FishAnimator::updateState(FishAnimatorState& state, float deltaTime) const {
    FishAnimatorStateUpdateResult result;
    if (state._deltaTimeZeroTrigger)
        state._deltaTimeZeroTrigger = false;
    else
        state._time += _speed * deltaTime;
    const FishAnimationClip* clip = state._fishAnimationClip.get();
    if (!clip)
        return result;

    const float repeatTime = calcRepeatTime(clip, state._time);
    switch (state._rootMotionType) {
        case RootMotionType::Normal:
        case RootMotionType::OriginStartPositionZ:
        case RootMotionType::OriginEndPositionZ:
            result._localPosition = clip->getMotionPosition(repeatTime);
            result._localRotation = clip->getMotionRotation(repeatTime);
            if (state._rootMotionType != RootMotionType::Normal)
                result._localPosition.z -= state._rootPosition.z;
            break;
        case RootMotionType::Zero: break;
        case RootMotionType::Turn: {
            Vec3& travel = result._rootPosition;
            Quat& turn = result._rootRotation;
            const float length = clip->getLength();
            // A step from 1.8 to 2.3 in a loop of length 2 takes the path from 1.8 to 2 here,
            // starts over at 0, and leaves 0 to 0.3 for the code below. Without this the jump back
            // to the loop's start would count as travel.
            for (const int loopCount = calcLoopCount(clip, state._time); state._loopCount < loopCount;
                 ++state._loopCount) {
                // The rest of a loop that ended within this step, then a fresh start from the heading it left.
                travel += state._startRotation * (clip->getMotionPosition(length) - state._rootPosition);
                turn = (glm::inverse(state._rootRotation) * clip->getMotionRotation(length)) * turn;
                // The model has not been turned yet in this step, so the turn gathered so far is
                // put in front of its rotation.
                state._startRotation = turn * glm::inverse(clip->getMotionRotation(0)) * getLocalRotation();
                state._rootRotation = clip->getMotionRotation(0);
                state._rootPosition = clip->getMotionPosition(0);
            }
            const Vec3 position = clip->getMotionPosition(repeatTime);
            const Quat rotation = clip->getMotionRotation(repeatTime);
            travel += state._startRotation * (position - state._rootPosition);
            turn = (glm::inverse(state._rootRotation) * rotation) * turn;
            state._rootPosition = position;
            state._rootRotation = rotation;

            // The model takes just the yaw. The rest of the clip's rotation, its pitch and roll,
            // goes to the root node, with the yaw taken out so that it does not count twice.
            turn = yawRotation(yawOf(turn));
            result._localRotation = glm::inverse(yawRotation(yawOf(rotation))) * rotation;
            result._hasRootMotion = true;
            break;
        }
    }
    return result;
}

// Runs one step in a fixed order: the skeleton first, as its blend weights are read below, then
// the turns made from outside, then the states, and the removal of old states last, as the weights
// are matched to states by position.
void FishAnimator::update(float deltaTime) {
    if (_animationManualUpdateFlag && _fwPlayableAnimator)
        _fwPlayableAnimator->manualUpdate(deltaTime);
    if (hasTurnState())
        rebaseTurnStates();

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    float weightSum = 0;
    Vec3 travel{0};
    Quat turn = NoRotation;
    bool hasRootMotion = false;
    const int count = getStateCount();
    for (int i = 0; i < count; ++i) {
        FishAnimatorState& state = _stateList[i];
        const FishAnimatorStateUpdateResult result = updateState(state, deltaTime);
        // The animator counts from the newest clip and the list from the oldest: of three states,
        // the last one has index 0.
        const float weight = state._fishAnimationClip && _fwPlayableAnimator
                                 ? _fwPlayableAnimator->getAnimationWeightByBlenderIndex(count - 1 - i)
                                 : 0;
        if (!isZero(weight)) {
            localPosition += weight * result._localPosition;
            weightSum += weight;
            // Folds the rotations in one at a time by their share of the weight so far. Weights
            // 0.25 and 0.75 give steps of 1 and then 0.75, so the first replaces the identity
            // entirely.
            localRotation = glm::slerp(localRotation, result._localRotation, weight / weightSum);
        }
        // Stands outside the weight check, so a state's travel counts in full whatever its weight.
        if (result._hasRootMotion) {
            hasRootMotion = true;
            travel += result._rootPosition;
            turn = result._rootRotation * turn;
        }
    }
    if (_rootNode) {
        _rootNode->setLocalPosition(localPosition);
        _rootNode->setLocalRotation(localRotation);
    }
    // Without a Turn state the model's own position and rotation are left alone.
    if (hasRootMotion)
        setRootMotion(deltaTime, travel, turn);

    // A clip blended out takes every older one with it; the newest never runs out.
    for (size_t i = 0; i + 1 < _stateList.size();) {
        _stateList[i]._transitionRemainingTime -= deltaTime;
        if (_stateList[i]._transitionRemainingTime <= 0) {
            // Removing everything up to this state puts one not yet counted down at index 0, so
            // restarting there takes the step from no state twice. With 0.5 and 0.1 left and a
            // step of 0.2, the second runs out and both go.
            _stateList.erase(_stateList.begin(), _stateList.begin() + std::ptrdiff_t(i) + 1);
            i = 0;
        } else {
            ++i;
        }
    }
}

void FishAnimator::setRootMotion(float deltaTime, Vec3 move, Quat rotate) {
    Vec3 scale{1};
    if (const Ref<SceneObject> parent = getParent(); parent && _rootNode) {
        const Vec3 rootScale = _rootNode->getLossyScale();
        const Vec3 parentScale = parent->getLossyScale();
        // Brings the clip's travel to the scale at which the fish is shown, relative to the
        // parent: root 3 under parent 2 gives 1.5. A parent axis of zero stops travel along it
        // instead of dividing by zero.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = isZero(parentScale[axis]) ? 0 : rootScale[axis] / parentScale[axis];
    }
    move *= scale;
    setPosition(getPosition() + move);
    setRotation(rotate * getRotation());
    // Read back after the model's own turn, so that the next step does not take it for one made
    // from outside. A turn made by the callback below does count as such.
    _prevRotation = getRotation();
    _callbackRootMotion(deltaTime, move, rotate);
}

// Applies the current pose without letting time pass. The flag is set directly because
// setAnimationManualUpdateFlag would also switch the animator's clock. This uses up the held first
// step of play.
void FishAnimator::animationUpdate() {
    const bool flag = _animationManualUpdateFlag;
    _animationManualUpdateFlag = true;
    update(0);
    _animationManualUpdateFlag = flag;
}

// The states and the animator keep separate times, so both need the same speed for the root's path
// to stay in step with the skeleton.
void FishAnimator::setSpeed(float speed) {
    _speed = speed;
    if (_fwPlayableAnimator)
        _fwPlayableAnimator->setAnimSpeed(speed);
}

void FishAnimator::setAnimatorCullingMode(FwPlayableAnimator::CullingMode mode) {
    if (_fwPlayableAnimator)
        _fwPlayableAnimator->setAnimatorCullingMode(mode);
}

// Before the script is ready the flag is only stored, and processInitialize applies it.
void FishAnimator::setUpdateFlag(bool flag) {
    _updateFlag = flag;
    if (isScriptReady())
        FwScriptBase::setUpdateFlag(UpdateType::Update, flag);
}

void FishAnimator::setAnimationManualUpdateFlag(bool flag) {
    _animationManualUpdateFlag = flag;
    if (isScriptReady() && _fwPlayableAnimator)
        _fwPlayableAnimator->setTimeUpdateMode(flag ? FwPlayableAnimator::TimeUpdateMode::Manual
                                                    : FwPlayableAnimator::TimeUpdateMode::GameTime);
}

// The animator is a script of its own, so pausing has to be passed on to it as well.
void FishAnimator::setPauseNG(bool isNG) {
    if (_fwPlayableAnimator)
        _fwPlayableAnimator->setPauseNG(isNG);
    FwScriptBase::setPauseNG(isNG);
}

bool FishAnimator::forceResumePause() {
    if (_fwPlayableAnimator)
        _fwPlayableAnimator->forceResumePause();
    // The result is this script's own; the animator's is not looked at.
    return FwScriptBase::forceResumePause();
}

// This getter and those below answer for the newest state, even while older ones are still
// blending out.
Ref<FishAnimationClip> FishAnimator::getFishAnimationClip() const {
    return _stateList.empty() ? nullptr : _stateList.back()._fishAnimationClip;
}

FishAnimator::RootMotionType FishAnimator::getRootMotionType() const {
    return _stateList.empty() ? RootMotionType::Normal : _stateList.back()._rootMotionType;
}

float FishAnimator::getTime() const {
    return _stateList.empty() ? 0 : _stateList.back()._time;
}

float FishAnimator::getLength() const {
    return _stateList.empty() || !_stateList.back()._fishAnimationClip
               ? 0
               : _stateList.back()._fishAnimationClip->getLength();
}

float FishAnimator::getNormalizeTime() const {
    // A clip without length counts as played through.
    const float length = getLength();
    if (_stateList.empty())
        return 0;
    // The time is not wrapped, so a looping clip goes past 1: time 5 of length 2 gives 2.5.
    return isZero(length) ? 1 : getTime() / length;
}

}  // namespace tide

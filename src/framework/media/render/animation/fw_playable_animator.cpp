/*
 * Plays animation clips and fades from one to the next. crossFade puts the new clip in front of
 * two parallel lists, _blenders for the progress of each fade and _animator.layers for the clips,
 * and updateWeights divides the total weight among them. Each update, or manualUpdate in manual
 * mode, advances the fades through step. When the newest fade is over and its clip has run once,
 * the state moves on to looping or to a stop, which the next step carries out.
 */
#include "framework/media/render/animation/fw_playable_animator.h"

#include "engine/core/problems.h"
#include "framework/script/fw_game_time.h"

namespace tide {

TIDE_TYPE(FwPlayableAnimator);

float FwPlayableAnimator::FwAnimationBlender::share() const {
    // A finished fade counts as rate 1 without dividing; otherwise 0.1 s into a 0.4 s fade gives
    // 0.25. A curve that has content takes precedence over the easing type.
    const float rate = isBlendingEnd() ? 1 : elapsed / blendingTime;
    return blendCurve.empty() ? FwEasing::easing(easingType, rate, 1.f, 1.f, 0.f) : blendCurve.evaluate(rate);
}

void FwPlayableAnimator::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields("_animClipList", _animClipList)("_defaultAnimIndex", _defaultAnimIndex)("_isBlendEnable", _isBlendEnable);
    fields("_timeUpdateMode", _animator.timeUpdateMode);
}

void FwPlayableAnimator::processAwake() {
    setScriptKind(ScriptKind::Animation);
    _animator.root = &object();
    // Bound now, before any script has moved a part, so that relative tracks start from the authored pose.
    for (const auto& clip : _animClipList) {
        if (clip)
            _animator.prepare(*clip);
    }
}

void FwPlayableAnimator::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
    // A clip started before initialization is kept, and the default does not replace it.
    if (clipAt(_defaultAnimIndex) && !_currentAnimClip)
        play(_defaultAnimIndex);
}

void FwPlayableAnimator::processUpdate() {
    // In manual mode nothing advances here; the owner has to call manualUpdate.
    if (_animator.timeUpdateMode == TimeUpdateMode::GameTime)
        step(FwGameTime::getDeltaTime());
    else if (_animator.timeUpdateMode != TimeUpdateMode::Manual)
        step(FwGameTime::getUnscaledDeltaTime());
}

void FwPlayableAnimator::callbackPauseScript(bool isPause) {
    // An animator switched off through setAnimatorEnable stays off when the pause ends.
    _animator.isEnabled = !isPause && _isAnimatorEnable;
    setAnimPause(isPause);
}

Ref<AnimationClip> FwPlayableAnimator::clipAt(int animIndex) const {
    return animIndex >= 0 && animIndex < getAnimationClipCount() ? _animClipList[animIndex] : nullptr;
}

// Records the index for the ended callback and for stopAnimationFrame. A bad index is reported and
// refused, so the callers leave the present clip playing.
bool FwPlayableAnimator::selectClip(int animIndex) {
    if (!clipAt(animIndex)) {
        Problems::report("{}: there is no clip {}", object().getPath(), animIndex);
        return false;
    }
    _currentAnimIndex = animIndex;
    return true;
}

// Starting by clip does not touch _currentAnimIndex; the index is set only in selectClip.
void FwPlayableAnimator::play(Ref<AnimationClip> newAnimClip, float initNormalizedTime) {
    crossFade(newAnimClip, 0, FwEasingType::Linear, {}, initNormalizedTime);
}

void FwPlayableAnimator::crossFade(int animIndex, float fadeTime, float initNormalizedTime) {
    crossFade(animIndex, fadeTime, FwEasingType::Linear, initNormalizedTime);
}

void FwPlayableAnimator::crossFade(int animIndex, float fadeTime, FwEasingType easingType, float initNormalizedTime) {
    if (selectClip(animIndex))
        crossFade(clipAt(animIndex), fadeTime, easingType, {}, initNormalizedTime);
}

void FwPlayableAnimator::crossFade(int animIndex, float fadeTime, const Curve& blendCurve, float initNormalizedTime) {
    if (selectClip(animIndex))
        crossFade(clipAt(animIndex), fadeTime, FwEasingType::Linear, blendCurve, initNormalizedTime);
}

void FwPlayableAnimator::crossFade(Ref<AnimationClip> newAnimClip, float blendingTime, FwEasingType easingType,
                                   const Curve& blendCurve, float initNormalizedTime) {
    if (!newAnimClip)
        return;
    if (!_isBlendEnable)
        blendingTime = 0;

    // Whatever lies below a finished fade has no weight left.
    const size_t fading = std::ranges::find_if(_blenders, &FwAnimationBlender::isBlendingEnd) - _blenders.begin();
    // Keeps the layers down to and including the first finished fade, which still fills the weight
    // left by those above it. With a running fade on top of two finished ones, fading is 1 and two
    // layers remain. The cap of MaxBlendingCount - 1 leaves room for the new one, and a blend time
    // of 0 drops them all.
    const size_t kept = blendingTime > 0 ? std::min({fading + 1, _blenders.size(), MaxBlendingCount - 1}) : 0;
    _blenders.resize(kept);
    _animator.layers.resize(kept);
    _blenders.insert(_blenders.begin(), {blendingTime, easingType, blendCurve});
    // The start is given as a fraction of the clip: 0.5 of a 2 s clip begins at 1 s. Both lists
    // must get their entry at the same place, since updateWeights pairs them by index.
    _animator.layers.insert(_animator.layers.begin(), {newAnimClip, initNormalizedTime * newAnimClip->getLength()});
    updateWeights();

    _currentAnimClip = newAnimClip;
    _state = State::Playing;
    _animator.root = &object();
    _animator.play();
    // Applies the present pause state again after play, so a clip started during a pause is paused
    // as well.
    setAnimPause(isPaused());
}

void FwPlayableAnimator::stop() {
    _animator.stop();
    _currentAnimIndex = -1;
}

void FwPlayableAnimator::stopAnimationFrame(float normalizedTime) {
    if (_currentAnimIndex >= 0) {
        play(_currentAnimIndex, normalizedTime);
        // A step of zero time evaluates the requested pose before the animator is stopped. Without
        // a current index no pose is set and only the stop takes place.
        manualUpdate(0);
    }
    stop();
}

void FwPlayableAnimator::manualUpdate(float deltaTime) {
    step(deltaTime);
    _animator.evaluate(deltaTime);
}

void FwPlayableAnimator::step(float deltaTime) {
    if (_state == State::Playing) {
        statePlaying(deltaTime);
    } else if (_state == State::Stop) {
        // The stop comes one step after the clip has ended. If the ended callback started another
        // clip, the state is Playing again and this branch is not reached.
        stop();
        _state = State::End;
    }
}

void FwPlayableAnimator::statePlaying(float deltaTime) {
    for (FwAnimationBlender& blender : _blenders)
        blender.elapsed += deltaTime;
    updateWeights();
    // Both conditions must hold, so a 1 s clip with a 1.5 s fade does not end before 1.5 s. The
    // front blender exists because crossFade inserts it before setting the state to Playing.
    if (!_blenders.front().isBlendingEnd() || getCurrentAnimLoopCount() < 1)
        return;
    // The state changes first, so that a clip which the callback starts plays on.
    _state = isLoopingByCurrentAnimClip() ? State::LoopPlaying : State::Stop;
    if (_state == State::Stop)
        _callbackAnimationEnded(_currentAnimIndex);
}

// Runs from the newest layer down, each taking its share of what is left. Shares of 0.25, 0.5 and
// 1 give weights of 0.25, 0.375 and 0.375, which add up to 1.
void FwPlayableAnimator::updateWeights() {
    float remaining = 1;
    for (size_t depth = 0; depth < _blenders.size(); ++depth) {
        _animator.layers[depth].weight = _blenders[depth].share() * remaining;
        remaining -= _animator.layers[depth].weight;
    }
}

void FwPlayableAnimator::setAnimSpeed(float speed) {
    // A speed given during a pause or before the first clip is dropped, not kept for later.
    if (isPaused() || _blenders.empty())
        return;
    _animSpeed = speed;
    _animator.speed = speed;
}

// Moves the newest layer only: 0.25 in a 2 s clip sets 0.5 s. Clips that are fading out keep their
// times.
void FwPlayableAnimator::setCurrentNormalizeTime(float time) {
    if (!_animator.layers.empty())
        _animator.layers.front().time = time * getCurrentAnimLength();
}

void FwPlayableAnimator::setAnimClips(Clips animClips, int defaultAnimIndex) {
    // An empty list is ignored, and the former clips and default index stay.
    if (animClips.empty())
        return;
    _animClipList = std::move(animClips);
    _defaultAnimIndex = defaultAnimIndex;
}

void FwPlayableAnimator::setAnimClip(Ref<AnimationClip> animClip) {
    _animClipList.assign(1, animClip);
    // With no default index, processInitialize does not start the clip by itself.
    _defaultAnimIndex = -1;
}

void FwPlayableAnimator::clearAnimClips() {
    if (_animClipList.empty())
        return;
    // Playback stops before the list is emptied, which also resets the current index that pointed
    // into it.
    stop();
    _animClipList.clear();
    _defaultAnimIndex = -1;
}

void FwPlayableAnimator::setBlendDisable() {
    // Has an effect only until the script is ready; later calls are ignored.
    if (!isScriptReady())
        _isBlendEnable = false;
}

// Must come after processAwake, which sets the kind to Animation, and before the script is ready.
void FwPlayableAnimator::changeScriptKindExtraAnimation() {
    if (!isScriptReady())
        setScriptKind(ScriptKind::ExtraAnimation);
}

void FwPlayableAnimator::setAnimatorEnable(bool isEnable) {
    _isAnimatorEnable = isEnable;
    _animator.isEnabled = isEnable;
}

int FwPlayableAnimator::getCurrentAnimLoopCount() const {
    if (_blenders.empty())
        return 0;
    // The whole part of the normalized time is the number of finished rounds, so 2.5 gives 2. A
    // clip without length counts as one round, or statePlaying would never see it end.
    return getCurrentAnimLength() > 0 ? static_cast<int>(getCurrentNormalizeTime()) : 1;
}

float FwPlayableAnimator::getCurrentNormalizeTime() const {
    return getCurrentAnimLength() > 0 ? getCurrentTime() / getCurrentAnimLength() : 0;
}

float FwPlayableAnimator::getAnimLength(int animIndex) const {
    const auto clip = clipAt(animIndex);
    return clip ? clip->getLength() : 0;
}

// Empty slots add 0, and a clip listed twice counts twice.
float FwPlayableAnimator::getTotalAnimLength() const {
    float total = 0;
    for (int index = 0; index < getAnimationClipCount(); ++index)
        total += getAnimLength(index);
    return total;
}

float FwPlayableAnimator::getAnimationWeight(Ref<AnimationClip> animClip) const {
    // Layers run from newest to oldest, so a clip faded into itself reports the weight of its
    // newer layer only.
    const auto layer = std::ranges::find(_animator.layers, animClip, &Animator::Layer::clip);
    return layer == _animator.layers.end() ? 0 : layer->weight;
}

// Searches the names in _animClipList, so a clip that was played directly but is not listed gives
// 0.
float FwPlayableAnimator::getAnimationWeight(std::string_view animClipName) const {
    const auto clip =
        std::ranges::find_if(_animClipList, [&](const auto& c) { return c && c->getName() == animClipName; });
    return clip == _animClipList.end() ? 0 : getAnimationWeight(*clip);
}

// Index 0 is the newest clip. Testing against _blenders also bounds the layers, as both lists have
// the same length.
float FwPlayableAnimator::getAnimationWeightByBlenderIndex(int weightIndex) const {
    return weightIndex >= 0 && weightIndex < std::ssize(_blenders) ? _animator.layers[weightIndex].weight : 0;
}

}  // namespace tide

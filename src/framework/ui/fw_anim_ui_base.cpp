/*
 * Passes animation calls on to the FwPlayableAnimator found by processAwake. A panel without one
 * still works: questions get false, -1 or 0, and commands do nothing.
 */
#include "framework/ui/fw_anim_ui_base.h"

#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide {

TIDE_TYPE(FwAnimUIBase);

bool FwAnimUIBase::isPlayingAnimation() const {
    return _playableAnimator && _playableAnimator->isPlayingAnimation();
}

bool FwAnimUIBase::isOneLoopAnimationEnd() const {
    return _playableAnimator && _playableAnimator->isOneLoopAnimationEnd();
}

bool FwAnimUIBase::isLoopPlayingAnimation() const {
    return _playableAnimator && _playableAnimator->isLoopingByCurrentAnimClip();
}

int FwAnimUIBase::getCurrentAnimIndex() const {
    return _playableAnimator ? _playableAnimator->getCurrentAnimIndex() : -1;
}

float FwAnimUIBase::getCurrentAnimLength() const {
    return _playableAnimator ? _playableAnimator->getCurrentAnimLength() : 0;
}

// The panel and its animator each keep this setting, so both are told.
void FwAnimUIBase::setPauseNG(bool isNG) {
    FwUIBase::setPauseNG(isNG);
    if (_playableAnimator)
        _playableAnimator->setPauseNG(isNG);
}

bool FwAnimUIBase::forceResumePause() {
    const bool wasPaused = FwUIBase::forceResumePause();
    // The animator is resumed only if the panel itself was paused, and the answer speaks for the
    // panel alone.
    if (wasPaused && _playableAnimator)
        _playableAnimator->forceResumePause();
    return wasPaused;
}

void FwAnimUIBase::playAnimation(int animIndex, float initNormalizedTime) {
    if (!_playableAnimator || animIndex >= _playableAnimator->getAnimationClipCount())
        return;
    // Each play resets the speed to 1, so a caller who wants another speed sets it afterwards.
    _playableAnimator->setAnimSpeed(1);
    _playableAnimator->play(animIndex, initNormalizedTime);
}

void FwAnimUIBase::stopAnimation() {
    if (_playableAnimator)
        _playableAnimator->stopAnimation();
}

void FwAnimUIBase::stopAnimationFrame(float normalizedTime) {
    if (_playableAnimator)
        _playableAnimator->stopAnimationFrame(normalizedTime);
}

void FwAnimUIBase::setAnimSpeed(float speed) {
    if (_playableAnimator)
        _playableAnimator->setAnimSpeed(speed);
}

void FwAnimUIBase::processAwake() {
    FwUIBase::processAwake();
    _playableAnimator = getComponent<FwPlayableAnimator>();
}

void FwAnimUIBase::processInitialize() {
    FwUIBase::processInitialize();
    // Puts the panel in the Update phase; an override that skips this method must set the flag
    // itself to get processUpdate calls.
    setUpdateFlag(UpdateType::Update, true);
}

void FwAnimUIBase::callbackActiveChanged(bool isActive) {
    FwUIBase::callbackActiveChanged(isActive);
    // Only deactivation is handled: nothing here restarts the animation when the panel becomes
    // active again, so that is left to whoever shows it.
    if (!isActive)
        stopAnimation();
}

}  // namespace tide

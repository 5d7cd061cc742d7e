/*
 * Runs a scripted fish performance: a timer walks through a parameter set and fires its commands,
 * vibrations, particles and sounds as their times come. The fish has a normal and a shadow body,
 * of which one is shown at a time, and the script can swap them. The bodies are set first, then
 * setPerformance starts the script, and update and lateUpdate carry it on until isEnd. The timer
 * moves only in update, so lateUpdate works with the time update has set. Colour fades run one at
 * a time over albedo, glossiness and rim light. The parameter set is held by plain pointer and
 * must outlive the performance.
 */
#include "fish/units/performance_fish.h"

#include "data/sound/sound_acc.h"
#include "engine/scene/scene_object.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_light_model.h"
#include "fish/performance/performance_parameter_table.h"
#include "fish/units/fish_shadow_model.h"

namespace tide {

// The two bodies.

void PerformanceFish::setFishAndShadowFishModel(Ref<FishModel> fishModel, Ref<FishShadowModel> shadowFishModel) {
    _normalFishModel = fishModel;
    _shadowFishModel = shadowFishModel;
    // The shadow is the body shown at first, so the normal one is hidden until setShadowFlag swaps
    // it in.
    if (fishModel)
        fishModel->object().setActive(false);
    setFishModel(shadowFishModel);
    _shadowFlag = true;
}

void PerformanceFish::getFishAndShadowFishModel(Ref<FishModel>& fishModel,
                                                Ref<FishShadowModel>& shadowFishModel) const {
    fishModel = _normalFishModel;
    shadowFishModel = _shadowFishModel;
}

void PerformanceFish::setShadowFlag(bool isShadow, float deltaTime) {
    // The flag records the wish even when the swap below does not happen, because a body is
    // missing or already in use.
    _shadowFlag = isShadow;
    const Ref<FishModel> current = getFishModel();
    const Ref<FishModel> target = isShadow ? Ref<FishModel>(_shadowFishModel) : _normalFishModel;
    if (!current || !target || current == target)
        return;
    // The new body takes over place, rotation, swim height and animation before the old one is
    // hidden, so the fish carries on from the same pose.
    target->object().setActive(true);
    target->object().setPosition(current->object().getPosition());
    target->object().setRotation(current->object().getRotation());
    target->setSwimHeight(current->getSwimHeight());
    target->takeOverAnimation(current.get(), deltaTime);
    current->object().setActive(false);
    setFishModel(target);
    // Comes after setFishModel so that the reset reaches the body now in use.
    resetLook();
}

void PerformanceFish::resetLook() {
    resetFade();
    resetAlbedo();
    resetRimLight();
    resetGlossinessRate();
}

// The script.

FishAnimationType PerformanceFish::getAppearFishAnimationType(int number) {
    // Any number other than 2 falls back to the first appearance.
    return number == 2 ? FishAnimationType::Appear02 : FishAnimationType::Appear01;
}

void PerformanceFish::setPerformance(int, const PerformanceFishParameter* performanceFishParameter, float startTime) {
    _performanceFishParameter = performanceFishParameter;
    // A null set leaves the fish without a script: commands and effects are skipped and isEnd is
    // true.
    if (!performanceFishParameter)
        return;
    // Timer and animation receive the same start time, so a performance joined midway has both in
    // step.
    _fishPerformanceTimer.start(performanceFishParameter->getLength(), startTime);
    setShadowFlag(true, 0);
    playAnimation(getAppearFishAnimationType(performanceFishParameter->getAppearAnimationNumber()),
                  RootMotionType::Normal, startTime);
    // Needed although setShadowFlag resets the look too: it returns before that when the shadow is
    // already the current body.
    resetLook();
}

void PerformanceFish::update(float deltaTime) {
    FishBase::update(deltaTime);
    _fishPerformanceTimer.update(deltaTime);
    // Commands run after the timer has moved and before the fades. A fade started here therefore
    // advances in the same frame: with a duration of 0.5 and a frame of 0.1 it already stands at
    // 0.2.
    runCommands();
    updateColorFade(deltaTime);
}

void PerformanceFish::runCommands() {
    if (!_performanceFishParameter)
        return;
    using enum FishPerformanceFishCommandTypeId;
    const float frame = _fishPerformanceTimer.getDeltaTime();
    for (const auto& command : _performanceFishParameter->getPerformanceFishCommandParameters()) {
        // Commands due in the same frame run in table order. Of two colour fades due together, the
        // later one replaces the earlier.
        if (!_fishPerformanceTimer.isNow(command.getTiming()))
            continue;
        const float value = command.getValue();
        switch (command.getPerformanceFishCommandTypeId()) {
            case FadeIn: startMaskIn(value); break;
            case FadeOut: startMaskOut(value, 0); break;
            case WhiteFadeIn: startColorFade(ColorFadeType::White, true, value); break;
            case WhiteFadeOut: startColorFade(ColorFadeType::White, false, value); break;
            case BlackFadeIn: startColorFade(ColorFadeType::Black, true, value); break;
            case BlackFadeOut: startColorFade(ColorFadeType::Black, false, value); break;
            case FishShadowFadeIn: startColorFade(ColorFadeType::FishShadow, true, value); break;
            case FishShadowFadeOut: startColorFade(ColorFadeType::FishShadow, false, value); break;
            case SetFishModel: setShadowFlag(false, frame); break;
            case SetShadowFishModel: setShadowFlag(true, frame); break;
            case LanternFadeIn: setAnkoLightFade(true, value); break;
            default: break;  // the monster mission's mark is read by the manager
        }
    }
    // The callback is optional; without it the vibrations are skipped.
    if (!CallbackPlayVibration)
        return;
    for (const auto& vibration : _performanceFishParameter->getPerformanceFishVibrationParameters()) {
        if (_fishPerformanceTimer.isNow(vibration.getTiming()))
            CallbackPlayVibration(vibration.getVibrationId());
    }
}

void PerformanceFish::lateUpdate(float deltaTime) {
    // The base goes first. With update run earlier in the frame, a body swap due now has already
    // been made when the particles start.
    FishBase::lateUpdate(deltaTime);
    if (!_performanceFishParameter)
        return;
    for (const auto& particle : _performanceFishParameter->getPerformanceFishParticleParameters()) {
        if (!_fishPerformanceTimer.isNow(particle.getTiming()))
            continue;
        // The priority id is not used as a height itself but converted to one.
        const float height = FishDefine::convSwimHeight(static_cast<int>(particle.getPerformancePriorityId()));
        const Vec3 offset{particle.getPosX(), particle.getPosY(), particle.getPosZ()};
        const AdjustType position = convAdjustType(rawId(particle.getPosPerformanceAdjustTypeId()));
        const AdjustType rotation = convAdjustType(rawId(particle.getRotPerformanceAdjustTypeId()));
        if (particle.isAttach()) {
            playAttachParticle(particle.getParticleId(), particle.getParentBoneName(), height, offset,
                               particle.getRotY(), position, rotation);
        } else {
            playParticle(particle.getParticleId(), particle.getParentBoneName(), height, offset, particle.getRotY(),
                         position, rotation);
        }
    }
    for (const auto& sound : _performanceFishParameter->getPerformanceFishSeParameters()) {
        // An entry may carry InvalidSeId, in which case its time passes without a sound.
        if (_fishPerformanceTimer.isNow(sound.getTiming()) &&
            sound.getSeId() != PerformanceFishSeParameter::InvalidSeId) {
            SoundAcc::playSE(CueId(sound.getSeId()));
        }
    }
}

bool PerformanceFish::isEnd() const {
    // Both the animation loop and the timer must be over, so whichever is longer decides.
    return !_performanceFishParameter || (isOneLoopAnimationEnd() && _fishPerformanceTimer.isEnd());
}

FishBase::AdjustType PerformanceFish::convAdjustType(uint32_t performanceAdjustTypeId) {
    // 0 is Parent, 1 is Root, and any other number is World.
    return performanceAdjustTypeId == 0   ? AdjustType::Parent
           : performanceAdjustTypeId == 1 ? AdjustType::Root
                                          : AdjustType::World;
}

void PerformanceFish::setAnkoLightFade(bool visible, float fadeDuration) {
    const Ref<AnkoLightModel> lantern = getAnkoLightModel();
    if (!lantern)
        return;
    // Colour and damage scale are set for either direction of the fade, so traces of an earlier
    // state do not show. A fish without a lantern has returned already.
    lantern->setColorType(AnkoLightModel::ColorType::Yellow);
    lantern->setDamageScaleFlag(false);
    lantern->setVisible(visible, fadeDuration);
}

// Colour fades.

void PerformanceFish::startColorFade(ColorFadeType colorFadeType, bool fadeInFlag, float duration) {
    // The type goes first: setting it undoes the previous fade and clears _colorFadeFlag, which is
    // why the flag is raised last.
    setColorFadeType(colorFadeType);
    // Rate 0 is fully faded and 1 is the fish's own look, so a fade-in starts at 0.
    setColorFadeRate(fadeInFlag ? 0 : 1);
    _colorFadeDuration = duration;
    _colorFadeElapsedTime = 0;
    _colorFadeInFlag = fadeInFlag;
    _colorFadeFlag = true;
}

void PerformanceFish::setColorFadeType(ColorFadeType colorFadeType) {
    // Must come before the assignment, since the reset reads the old type to know which values to
    // give back.
    resetColorFade();
    _colorFadeType = colorFadeType;
    // Black needs no rim colour, as it works through albedo and glossiness alone.
    if (colorFadeType == ColorFadeType::FishShadow && _performanceFishParameter) {
        setRimLightColor(_performanceFishParameter->getFishShadowColor());
    } else if (colorFadeType == ColorFadeType::White) {
        setRimLightColor(Color{1, 1, 1, 1});
    }
}

void PerformanceFish::resetColorFade() {
    _colorFadeFlag = false;
    // Gives back just the values that setColorFadeRate writes for the same type; the two switches
    // have to be kept in step.
    switch (_colorFadeType) {
        case ColorFadeType::White: resetRimLight(); break;
        case ColorFadeType::Black:
            resetAlbedo();
            resetGlossinessRate();
            break;
        case ColorFadeType::FishShadow:
            resetAlbedo();
            resetGlossinessRate();
            resetRimLight();
            break;
    }
}

void PerformanceFish::setColorFadeRate(float rate) {
    switch (_colorFadeType) {
        // White is made with rim light alone: full power at rate 0, none at rate 1.
        case ColorFadeType::White: setRimLightPower(std::clamp(1 - rate, 0.f, 1.f)); break;
        case ColorFadeType::Black:
            setAlbedo(Color{rate, rate, rate, 1});
            setGlossinessRate(rate);
            break;
        case ColorFadeType::FishShadow: {
            const float shadowRate =
                _performanceFishParameter ? _performanceFishParameter->getFishShadowColorRate() : 0;
            // The shadow rate limits how dark the fade goes. With 0.7 the darkest is 0.3, and a
            // rate of 0.5 gives 0.3 + 0.5 * 0.7 = 0.65 with a rim power of 0.35. Without
            // parameters the darkest is 1, so the albedo is not dimmed.
            const float darkest = std::clamp(1 - shadowRate, 0.f, 1.f);
            const float a = darkest + std::clamp(rate, 0.f, 1.f) * (1 - darkest);
            setAlbedo(Color{a, a, a, 1});
            setGlossinessRate(a);
            setRimLightPower(std::clamp(1 - a, 0.f, 1.f));
            break;
        }
    }
}

void PerformanceFish::updateColorFade(float deltaTime) {
    if (!_colorFadeFlag)
        return;
    _colorFadeElapsedTime += deltaTime;
    // A duration of 0 never passes this test, so the division is skipped and the fade ends at
    // once.
    if (_colorFadeElapsedTime < _colorFadeDuration) {
        const float share = _colorFadeElapsedTime / _colorFadeDuration;
        // A quarter of the way through, a fade-in has rate 0.25 and a fade-out 0.75.
        setColorFadeRate(_colorFadeInFlag ? share : 1 - share);
        return;
    }
    // A fade-in ends looking as the fish does; a fade-out holds its darkest.
    if (_colorFadeInFlag) {
        // Also clears _colorFadeFlag, which ends the updates.
        resetColorFade();
    } else {
        // The last step rarely lands on 0, so it is set exactly. Only the flag is cleared
        // afterwards, and the dark look stays until something resets it.
        setColorFadeRate(0);
        _colorFadeFlag = false;
    }
}

}  // namespace tide

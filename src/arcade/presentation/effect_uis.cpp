/*
 * Sets off small light flashes and sparkles on behalf of other panels. Each start method makes its
 * object active and then plays a clip. The gauge's sparkles are particles apart from the clip, so
 * their handles are kept and stopped when it ends or when the owner calls end. The net's glow
 * follows its clip with a state controller, through which its owner can ask whether it is over.
 */
#include "arcade/presentation/effect_uis.h"

#include "data/particles/particle_acc.h"
#include "engine/ui/image.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(EffectLight0UI);
TIDE_TYPE(EffectLight1UI);
TIDE_TYPE(SPGaugeEffectUI);
TIDE_TYPE(FishGetChargeEffUI);

void EffectLight0UI::startLightPattern0Animation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::LightPattern0);
}

// Both names in this class's AnimId have the value 0, so the two patterns ask for the same clip.
void EffectLight0UI::startLightPattern1Animation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::LightPattern1);
}

void EffectLight1UI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The sprites are looked up by the number of the jewel type, so their order must follow that
    // enum.
    fields.required("lightEffImage", lightEffImage)("lightEffSprites", lightEffSprites);
}

void EffectLight1UI::playLightPattern0Animation(AppDef::JewelType jewelType) {
    setSceneObjectActive(true);
    playAnimation(AnimId::LightPattern0);
    changeLightEffSprite(jewelType);
}

void EffectLight1UI::changeLightEffSprite(AppDef::JewelType jewelType) {
    const auto index = static_cast<size_t>(jewelType);
    // A type with no sprite in the list leaves the image as it was: with three sprites, index 3
    // changes nothing.
    if (index < lightEffSprites.size())
        lightEffImage->sprite = lightEffSprites[index];
}

// Takes no jewel, so the flash keeps the sprite set last. Call changeLightEffSprite to change it.
void EffectLight1UI::playLightPattern1Animation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::LightPattern1);
}

void EffectLight1UI::playLightPattern2Animation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::LightPattern2);
}

void SPGaugeEffectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("twinklePosObjects", twinklePosObjects);
}

void SPGaugeEffectUI::processAwake() {
    FwAnimUIBase::processAwake();
    // One handle for each place, under the same index. playTwinkleParticle writes by that index,
    // so this must have run before it.
    twinkleParticleHandleIds.assign(twinklePosObjects.size(), ParticleAcc::InvalidHandle);
}

void SPGaugeEffectUI::processLoad() {
    FwAnimUIBase::processLoad();
    ParticleAcc::load(ParticleId::SPGauge);
}

void SPGaugeEffectUI::startEffPattern0Animation() {
    // The places are switched on again because end() hides them.
    for (const auto& place : twinklePosObjects)
        if (place)
            place->setActive(true);
    setSceneObjectActive(true);
    playAnimation(AnimId::EffPattern0);
    playTwinkleParticle();
}

void SPGaugeEffectUI::playTwinkleParticle() {
    for (size_t i = 0; i < twinklePosObjects.size(); ++i)
        twinkleParticleHandleIds[i] =
            ParticleAcc::playParticleByParticleId(ParticleId::SPGauge, twinklePosObjects[i], true, true);
}

void SPGaugeEffectUI::stopTwinkles(bool isClear) {
    for (uint32_t& handle : twinkleParticleHandleIds) {
        if (handle != ParticleAcc::InvalidHandle)
            ParticleAcc::stopParticle(handle, isClear);
        // Forgetting the handle makes a second call harmless and tells processUpdate that nothing
        // is left to stop.
        handle = ParticleAcc::InvalidHandle;
    }
}

// Hides the places but leaves the panel's own object active.
void SPGaugeEffectUI::end() {
    stopTwinkles(true);
    for (const auto& place : twinklePosObjects)
        if (place)
            place->setActive(false);
}

void SPGaugeEffectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    // Once the clip is over, the sparkles that are flying run out by themselves.
    const bool isTwinkling =
        !twinkleParticleHandleIds.empty() && twinkleParticleHandleIds.front() != ParticleAcc::InvalidHandle;
    // Stopping resets the handles, so this runs once for each start and not on each frame after
    // the clip.
    if (isTwinkling && !isPlayingAnimation())
        stopTwinkles(false);
}

void FishGetChargeEffUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The controller begins in End, so isEnd() is true even before the first startIn.
    registerStateAfterClip(*this, stateCtrl, State::In, State::End);
    stateCtrl.registerState(State::End, {this, &FishGetChargeEffUI::stateEnd});
}

void FishGetChargeEffUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Stays hidden until startIn makes it active.
    setSceneObjectActive(false);
}

void FishGetChargeEffUI::startIn() {
    setSceneObjectActive(true);
    // The clip is started before the change to In, the state that is tied to a clip.
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
}

}  // namespace tide

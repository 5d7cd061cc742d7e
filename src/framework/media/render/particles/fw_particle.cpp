/*
 * Plays the particle systems under one object together and tracks them as a single effect.
 * playParticle activates the object and starts them; stopParticle either ends the effect at once
 * or marks it as stopping; endParticle finishes the play by detaching and deactivating the object
 * and taking a new id. The list of systems is gathered once in processAwake, so systems added
 * later are not covered.
 */
#include "framework/media/render/particles/fw_particle.h"

#include "engine/core/global.h"
#include "engine/particles/particle_system.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

TIDE_TYPE(FwParticle);

uint32_t FwParticle::assignUniqueId() {
    struct Source {
        uint32_t next = 0;
    };
    uint32_t& next = global<Source>().next;
    // The counter restarts at 0 instead of giving out the invalid id, so after a full round old
    // ids come back.
    if (next == FwSysDef::INVALID_UINT_ID)
        next = 0;
    return next++;
}

void FwParticle::processAwake() {
    setScriptKind(ScriptKind::Particle);
    _handleId = assignUniqueId();
    _particleSystems = object().getComponentsInChildren<ParticleSystem>();
}

void FwParticle::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
    setUpdateFlag(UpdateType::LateUpdate, true);
}

void FwParticle::processUpdate() {
    // With no systems nothing is alive, so such an effect ends at its next update.
    if (isParticlePlaying() && !isParticleAlive())
        endParticle();
}

void FwParticle::callbackPauseScript(bool isPause) {
    if (isPause)
        pauseParticle();
    else
        resumeParticle();
}

bool FwParticle::playParticle() {
    if (FwSysDef::IsEffectOff() || !isParticleEnd())
        return false;
    setSceneObjectActive(true);
    forceResumePause();
    // The last play may have left it hidden.
    setDrawFlag(true);
    for (const auto& system : _particleSystems)
        system->play();
    _state = State::Playing;
    return true;
}

bool FwParticle::playParticle(FwLayer::Layer layer) {
    if (!playParticle())
        return false;
    // Set only after a successful start, so a refused call leaves the layer alone. While attached,
    // follow() puts the attached object's layer back.
    setSceneObjectLayer(layer);
    return true;
}

void FwParticle::stopParticle(bool isClear) {
    if (isParticleEnd())
        return;
    forceResumePause();
    for (const auto& system : _particleSystems)
        system->stop(isClear);
    if (isClear)
        endParticle();
    else
        _state = State::Stopping;
}

void FwParticle::pauseParticle() {
    for (const auto& system : _particleSystems)
        system->pause();
}

void FwParticle::resumeParticle() {
    for (const auto& system : _particleSystems) {
        // Systems that were not paused are left alone, so one that has finished does not start
        // again.
        if (system->isPaused())
            system->play();
    }
}

void FwParticle::endParticle() {
    if (isParticleEnd())
        return;
    for (const auto& system : _particleSystems)
        system->stop(true);
    // An id taken during the play that just ended no longer matches this object.
    _handleId = assignUniqueId();
    _state = State::End;
    detach();
    setSceneObjectActive(false);
}

bool FwParticle::isParticleAlive() const {
    return std::ranges::any_of(_particleSystems, [](const auto& system) { return system->isAlive(); });
}

void FwParticle::attach(Ref<SceneObject> attachObject, bool isFollowRotation, bool isFollowScale) {
    // Null keeps the present attachment; it does not detach.
    if (!attachObject)
        return;
    _attachObject = attachObject;
    setParticleFollowSetting(FollowSetting::Rot, isFollowRotation);
    setParticleFollowSetting(FollowSetting::Scale, isFollowScale);
    follow();
}

void FwParticle::setParticleFollowSetting(FollowSetting followSetting, bool isOn) {
    const uint32_t bit = toUnderlying(followSetting);
    // Changes one bit and keeps the rest: for a bit of 2, on turns 1 into 3 and off turns 3 into
    // 1.
    _followSetting = isOn ? _followSetting | bit : _followSetting & ~bit;
}

void FwParticle::follow() {
    if (!_attachObject)
        return;
    if (getSceneObjectLayer() != _attachObject->getLayer())
        setSceneObjectLayer(_attachObject->getLayer());
    if (follows(FollowSetting::Pos))
        setPosition(_attachObject->getPosition());
    if (follows(FollowSetting::Rot))
        setRotation(_attachObject->getRotation());
    if (follows(FollowSetting::Scale))
        setLocalScale(_attachObject->getLossyScale());
}

void FwParticle::setParticlePriority(std::string_view sortingLayerName, int orderInLayer) {
    for (const auto& system : _particleSystems) {
        system->setSortingLayerName(sortingLayerName.empty() ? "Normal" : sortingLayerName);
        system->sortingOrder = orderInLayer;
    }
}

void FwParticle::setDrawFlag(bool isDraw) {
    for (const auto& system : _particleSystems)
        system->setEnabled(isDraw);
}

void FwParticle::setParticleMainDuration(float duraSec) {
    for (const auto& system : _particleSystems)
        system->recipe.duration = duraSec;
}

float FwParticle::getParticleDuration() const {
    // The first system answers for all of them, which is exact after setParticleMainDuration has
    // given them one value.
    return _particleSystems.empty() ? 0 : _particleSystems.front()->recipe.duration;
}

}  // namespace tide

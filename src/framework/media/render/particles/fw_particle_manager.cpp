/*
 * Plays effects out of a pool of instances that are reused by name. A finished load puts a first
 * instance into the pool; a play takes an ended instance, or clones the loader's template when
 * none is idle, places or attaches it, starts it and hands back its handle. Later calls find the
 * instance again by handle or by resource name, through a search of the same list. Ended instances
 * stay in that list, so the searches for running effects also check the play state.
 */
#include "framework/media/render/particles/fw_particle_manager.h"

#include "framework/system/fw_sys_def.h"

namespace tide {

using FwSysDef::INVALID_UINT_ID;

TIDE_TYPE(FwParticleManager);

void FwParticleManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&FwParticleManager::callbackParticleConnectMessage);
}

// Takes in an effect that announces itself by message: it becomes a child here and joins the pool
// like an instance made by getSafeUnusedParticle().
void FwParticleManager::callbackParticleConnectMessage(FwParticleConnectMessage& message) {
    addChild(message.targetSceneObject, true);
    setupNewParticle(message.getComponent());
}

void FwParticleManager::setupNewParticle(Ref<FwParticle> particle) {
    // References that have become null are dropped whenever an instance is added, which keeps the
    // list from filling up with them.
    std::erase(_particleList, nullptr);
    if (particle)
        _particleList.push_back(particle);
}

void FwParticleManager::onLoadedParticle(const std::string& resName) {
    // One instance waits in the pool, so that the first play instantiates nothing.
    if (const auto particle = getSafeUnusedParticle(resName); particle && particle->playParticle())
        particle->stopParticle(true);
}

// Looks for an ended instance of that name first and clones the template only when there is none.
// Null means that no template is loaded, or that it carries no FwParticle.
Ref<FwParticle> FwParticleManager::getSafeUnusedParticle(std::string_view resName) {
    for (const auto& particle : _particleList) {
        if (particle && particle->isParticleEnd() && particle->getSceneObjectName() == resName) {
            // The last play may have been let off the pauses; this one is held by them unless its player says not.
            particle->setPauseNG(false);
            return particle;
        }
    }
    const auto original = _particleLoader.getParticleTemplate(resName);
    if (!original || !original->getComponent<FwParticle>())
        return nullptr;
    const auto particle = instantiate(original->getComponent<FwParticle>(), &object());
    // The pool is searched by object name, so the clone must carry exactly the requested name to
    // be found for reuse.
    particle->setSceneObjectName(std::string(resName));
    setupNewParticle(particle);
    return particle;
}

uint32_t FwParticleManager::playParticleByResName(std::string_view resName, Ref<SceneObject> attachObject,
                                                  bool isFollowRotation, bool isFollowScale) {
    // Without an object to attach to, nothing is taken from the pool and the answer is the invalid
    // handle.
    const auto particle = attachObject ? getSafeUnusedParticle(resName) : nullptr;
    if (!particle)
        return INVALID_UINT_ID;
    particle->attach(attachObject, isFollowRotation, isFollowScale);
    particle->playParticle();
    return particle->getHandleId();
}

uint32_t FwParticleManager::playParticleByResName(std::string_view resName, Vec3 position, FwLayer::Layer layer) {
    // A reused instance may still have the rotation and scale of its last play, so both are passed
    // explicitly as neutral values.
    return playParticleByResName(resName, position, NoRotation, Vec3(1), layer);
}

uint32_t FwParticleManager::playParticleByResName(std::string_view resName, Vec3 position, Quat rotation, Vec3 scale,
                                                  FwLayer::Layer layer) {
    const auto particle = getSafeUnusedParticle(resName);
    if (!particle)
        return INVALID_UINT_ID;
    // Placed before it starts, so that the play begins at the requested spot.
    particle->setPosition(position);
    particle->setRotation(rotation);
    particle->setLocalScale(scale);
    return particle->playParticle(layer) ? particle->getHandleId() : INVALID_UINT_ID;
}

std::vector<Ref<FwParticle>> FwParticleManager::playing(std::string_view resName) const {
    // Callers act on this separate list, so their loops do not depend on _particleList staying
    // unchanged while effects are stopped.
    std::vector<Ref<FwParticle>> found;
    for (const auto& particle : _particleList) {
        if (particle && particle->isParticlePlaying() && (resName.empty() || particle->getSceneObjectName() == resName))
            found.push_back(particle);
    }
    return found;
}

Ref<FwParticle> FwParticleManager::getParticleByHandleId(uint32_t handleId) const {
    for (const auto& particle : _particleList) {
        // The play state is checked as well, because an idle instance also holds a handle: the new
        // one it took when it ended.
        if (particle && particle->getHandleId() == handleId && particle->isParticlePlaying())
            return particle;
    }
    return nullptr;
}

void FwParticleManager::stopParticle(uint32_t handleId, bool isClear) {
    if (const auto particle = getParticleByHandleId(handleId))
        particle->stopParticle(isClear);
}

void FwParticleManager::stopParticleByResources(std::string_view resName, bool isClear) {
    // An empty name would make playing() match all effects, so it is turned away here;
    // setDrawFlag() relies on that same match to reach everything.
    if (resName.empty())
        return;
    for (const auto& particle : playing(resName))
        particle->stopParticle(isClear);
}

void FwParticleManager::setDrawFlag(std::string_view resName, bool isDraw) {
    for (const auto& particle : playing(resName))
        particle->setDrawFlag(isDraw);
}

uint32_t FwParticleManager::getPlayParticleHandle(std::string_view resName, int index) const {
    const auto plays = playing(resName);
    // Index 2 becomes place 1. Zero and negative indexes are raised to 1 and so mean the first
    // play; an index past the end gives the invalid handle.
    const size_t place = std::max(index, 1) - 1;
    return place < plays.size() ? plays[place]->getHandleId() : INVALID_UINT_ID;
}

bool FwParticleManager::existsParticle(std::string_view resName) const {
    // Idle instances count too, so true does not mean that the effect is playing.
    return std::ranges::any_of(_particleList, [&](const auto& p) { return p && p->getSceneObjectName() == resName; });
}

void FwParticleManager::stopAllParticle(bool isClear) {
    for (const auto& particle : playing())
        particle->stopParticle(isClear);
}

void FwParticleManager::pauseAllParticle() {
    for (const auto& particle : playing())
        particle->pauseParticle();
}

void FwParticleManager::resumeAllParticle() {
    for (const auto& particle : playing())
        particle->resumeParticle();
}

void FwParticleManager::clearAllParticle() {
    // Destroys and drops in one pass. The loader keeps its templates, so a loaded effect can be
    // cloned again by the next play.
    std::erase_if(_particleList, [](const auto& particle) {
        if (particle && !particle->isDontDestroyScript())
            particle->destroySelfSceneObject();
        return !particle || !particle->isDontDestroyScript();
    });
}

}  // namespace tide

/*
 * Lets game code load, play, adjust and stop effects by table row, id or label, without touching
 * the particle manager. Calls that start from a row turn it into its resource name through
 * resNameOf, which is also the gate for a missing row, a missing manager and switched-off effects.
 * Playing returns a handle, and the later calls on that handle look the particle up afresh each
 * time. Nothing is cached here: state lives in the tables and the manager. When a lookup fails,
 * calls do nothing or return a neutral value, so callers need no checks of their own.
 */
#include "data/particles/particle_acc.h"

#include "data/tables/system/particle_tables.h"
#include "engine/core/problems.h"
#include "framework/media/render/particles/fw_particle_manager.h"
#include "framework/system/fw_sys_def.h"

namespace tide::ParticleAcc {
namespace {

// Clears the low 16 bits of a particle id, which leaves the id of its group: 0x1020003 becomes
// 0x1020000.
constexpr uint32_t GroupMask = 0xFFFF0000;

// May be null. A non-null result from resNameOf already proves that the manager exists, which is
// why code behind that test uses it unchecked.
Ref<FwParticleManager> manager() {
    return FwParticleManager::Instance();
}

/// The name that the manager knows the effect by; null without a row or a manager, or while effects are off.
const std::string* resNameOf(const DataRecordParticle* row) {
    // The pointer leads into the table row itself, so it must not outlive the row.
    return row && manager() && !FwSysDef::IsEffectOff() ? &row->res_name : nullptr;
}

const std::string* resNameOf(ParticleId particleId) {
    return resNameOf(getParticleData(particleId));
}

}  // namespace

const DataRecordParticle* getParticleData(ParticleId particleId) {
    return DataTableParticle::find(particleId);
}

const DataRecordParticle* getParticleData(std::string_view particleLabel) {
    return DataTableParticle::findRecord(&DataRecordParticle::label, particleLabel);
}

void load(const DataRecordParticle* row, bool isDontDestroy) {
    // Must come first: it also rules out a null row, which the lines below dereference.
    if (!resNameOf(row))
        return;
    const auto* group = DataTableParticleGroup::find(ParticleGroupId{toUnderlying(row->id) & GroupMask});
    if (!group)
        return Problems::report("the effect {} has no row in particle_group", row->label);
    // A packed group is found by the group's label, a loose effect by its own path and name.
    // Either way it is registered under res_name, the name that playing and stopping use later.
    const std::string path = group->is_abpack
                                 ? FwParticleLoader::createResABPackPath(group->label, row->is_builtin_data)
                                 : FwParticleLoader::createResPath(row->res_path, row->res_name, row->is_builtin_data);
    manager()->load(path, row->res_name, isDontDestroy);
}

void load(ParticleId particleId, bool isDontDestroy) {
    load(getParticleData(particleId), isDontDestroy);
}

void load(std::span<const ParticleId> particleIds, bool isDontDestroy) {
    // Each id is checked on its own, so one without a row is skipped and the rest still load.
    for (const ParticleId particleId : particleIds)
        load(particleId, isDontDestroy);
}

void load(std::string_view particleLabel, bool isDontDestroy) {
    load(getParticleData(particleLabel), isDontDestroy);
}

void load(std::span<const std::string_view> particleLabels, bool isDontDestroy) {
    for (const std::string_view particleLabel : particleLabels)
        load(particleLabel, isDontDestroy);
}

bool isParticleLoadFinish() {
    // Without a manager there is nothing to wait for, so this reports finished and a waiting
    // caller is not held up.
    return !manager() || manager()->isLoadFinish();
}

bool isParticleLoadFinish(ParticleId particleId) {
    const std::string* name = resNameOf(particleId);
    // An unknown effect, or any effect while effects are off, counts as loaded, matching load,
    // which skips it.
    return !name || manager()->isLoadFinish(*name);
}

uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Ref<SceneObject> attachObject,
                                    bool isFollowRotation, bool isFollowScale) {
    const std::string* name = resNameOf(particleData);
    // InvalidHandle tells the caller that nothing was started.
    return name ? manager()->playParticleByResName(*name, attachObject, isFollowRotation, isFollowScale)
                : InvalidHandle;
}

uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Vec3 position, FwLayer::Layer layer) {
    return playParticleByParticleData(particleData, position, NoRotation, layer);
}

uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Vec3 position, Quat rotation,
                                    FwLayer::Layer layer) {
    return playParticleByParticleData(particleData, position, rotation, Vec3(1), layer);
}

uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Vec3 position, Quat rotation, Vec3 scale,
                                    FwLayer::Layer layer) {
    const std::string* name = resNameOf(particleData);
    return name ? manager()->playParticleByResName(*name, position, rotation, scale, layer) : InvalidHandle;
}

Ref<FwParticle> getParticle(uint32_t handleId) {
    return manager() ? manager()->getParticleByHandleId(handleId) : nullptr;
}

bool isParticleEnd(uint32_t handleId) {
    // Also true when there is no manager.
    return !getParticle(handleId);
}

// Goes by handle and so skips the resNameOf gate: it still reaches the manager while effects are
// off.
void stopParticle(uint32_t handleId, bool isClear) {
    if (manager())
        manager()->stopParticle(handleId, isClear);
}

void setDrawFlag(uint32_t handleId, bool isDraw) {
    if (const auto particle = getParticle(handleId))
        particle->setDrawFlag(isDraw);
}

void setParticleFollowRotation(uint32_t handleId, bool enable) {
    if (const auto particle = getParticle(handleId))
        particle->setParticleFollowSetting(FwParticle::FollowSetting::Rot, enable);
}

void setParticleFollowScale(uint32_t handleId, bool enable) {
    if (const auto particle = getParticle(handleId))
        particle->setParticleFollowSetting(FwParticle::FollowSetting::Scale, enable);
}

void setParticleLayer(uint32_t handleId, FwLayer::Layer layer) {
    if (const auto particle = getParticle(handleId))
        particle->setSceneObjectLayer(layer);
}

void setParticlePauseNG(uint32_t handleId, bool isNG) {
    if (const auto particle = getParticle(handleId))
        particle->setPauseNG(isNG);
}

void setParticleMainDuration(uint32_t handleId, float duraSec) {
    if (const auto particle = getParticle(handleId))
        particle->setParticleMainDuration(duraSec);
}

void setParticlePosition(uint32_t handleId, Vec3 position) {
    if (const auto particle = getParticle(handleId))
        particle->setPosition(position);
}

void setParticleRotation(uint32_t handleId, Quat rotation) {
    if (const auto particle = getParticle(handleId))
        particle->setRotation(rotation);
}

void setParticleScale(uint32_t handleId, Vec3 scale) {
    if (const auto particle = getParticle(handleId))
        particle->setLocalScale(scale);
}

void setParticleTransform(uint32_t handleId, Vec3 position, Quat rotation, Vec3 scale) {
    // Each of the three calls looks the handle up again. The scale is set as a local one.
    setParticlePosition(handleId, position);
    setParticleRotation(handleId, rotation);
    setParticleScale(handleId, scale);
}

float getParticleMainDuration(uint32_t handleId) {
    const auto particle = getParticle(handleId);
    // 0 also stands for a handle without a particle.
    return particle ? particle->getParticleDuration() : 0;
}

// The manager receives the resource name, not the id, so rows that share a res_name are not told
// apart.
void stopParticleByParticleId(ParticleId particleId, bool isClear) {
    if (const std::string* name = resNameOf(particleId))
        manager()->stopParticleByResources(*name, isClear);
}

void stopParticleByParticleLabel(std::string_view particleLabel, bool isClear) {
    if (const std::string* name = resNameOf(getParticleData(particleLabel)))
        manager()->stopParticleByResources(*name, isClear);
}

void setDrawFlagByParticleId(ParticleId particleId, bool isDraw) {
    if (const std::string* name = resNameOf(particleId))
        manager()->setDrawFlag(*name, isDraw);
}

uint32_t getParticleID2HandleID(ParticleId particleId, int index) {
    const std::string* name = resNameOf(particleId);
    // The index is handed on to choose among the playing effects of that name.
    return name ? manager()->getPlayParticleHandle(*name, index) : InvalidHandle;
}

void setDrawFlagAllParticle(bool isDraw) {
    if (manager())
        manager()->setDrawFlagAllParticle(isDraw);
}

}  // namespace tide::ParticleAcc

#pragma once

#include <span>
#include <string_view>

#include "data/ids/particle_id.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/system/fw_layer.h"

namespace tide {

class FwParticle;
class SceneObject;
struct DataRecordParticle;

/// The game's way to its effects. An id without a row loads and plays nothing. A play answers a handle; the calls that
/// take one do nothing once that play has ended, or while the application is quitting.
namespace ParticleAcc {

inline constexpr uint32_t InvalidHandle = 0xFFFFFFFF;

const DataRecordParticle* getParticleData(ParticleId particleId);
const DataRecordParticle* getParticleData(std::string_view particleLabel);
/// Effect ids run from the common group's first to the last group's thirteenth.
constexpr bool isValidParticleId(uint32_t particleId) {
    return particleId >= 0x1000000 && particleId <= 0x10F000C;
}

// A screen loads its effects while it loads; a change of screen unloads all but the resident ones.
void load(const DataRecordParticle* particleData, bool isDontDestroy = false);
void load(ParticleId particleId, bool isDontDestroy = false);
void load(std::span<const ParticleId> particleIds, bool isDontDestroy = false);
void load(std::string_view particleLabel, bool isDontDestroy = false);
void load(std::span<const std::string_view> particleLabels, bool isDontDestroy = false);
bool isParticleLoadFinish();
bool isParticleLoadFinish(ParticleId particleId);

// Playing: following an object, or placed in a layer. Each answers the play's handle, or InvalidHandle when the effect
// has no row or effects are off. The id and label forms look the row up and play it as the row form does.
uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Ref<SceneObject> attachObject,
                                    bool isFollowRotation = true, bool isFollowScale = true);
uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Vec3 position, FwLayer::Layer layer);
uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Vec3 position, Quat rotation,
                                    FwLayer::Layer layer);
uint32_t playParticleByParticleData(const DataRecordParticle* particleData, Vec3 position, Quat rotation, Vec3 scale,
                                    FwLayer::Layer layer);

inline uint32_t playParticleByParticleId(ParticleId particleId, Ref<SceneObject> attachObject,
                                         bool isFollowRotation = true, bool isFollowScale = true) {
    return playParticleByParticleData(getParticleData(particleId), attachObject, isFollowRotation, isFollowScale);
}
inline uint32_t playParticleByParticleId(ParticleId particleId, Vec3 position, FwLayer::Layer layer) {
    return playParticleByParticleData(getParticleData(particleId), position, layer);
}
inline uint32_t playParticleByParticleId(ParticleId particleId, Vec3 position, Quat rotation, FwLayer::Layer layer) {
    return playParticleByParticleData(getParticleData(particleId), position, rotation, layer);
}
inline uint32_t playParticleByParticleId(ParticleId particleId, Vec3 position, Quat rotation, Vec3 scale,
                                         FwLayer::Layer layer) {
    return playParticleByParticleData(getParticleData(particleId), position, rotation, scale, layer);
}
/// A raw number outside the effects' range plays nothing without looking for a row.
inline uint32_t playParticleByParticleId(uint32_t particleId, Ref<SceneObject> attachObject,
                                         bool isFollowRotation = true, bool isFollowScale = true) {
    return isValidParticleId(particleId)
               ? playParticleByParticleId(ParticleId{particleId}, attachObject, isFollowRotation, isFollowScale)
               : InvalidHandle;
}
inline uint32_t playParticleByParticleId(uint32_t particleId, Vec3 position, FwLayer::Layer layer) {
    return isValidParticleId(particleId) ? playParticleByParticleId(ParticleId{particleId}, position, layer)
                                         : InvalidHandle;
}
inline uint32_t playParticleByParticleId(uint32_t particleId, Vec3 position, Quat rotation, FwLayer::Layer layer) {
    return isValidParticleId(particleId) ? playParticleByParticleId(ParticleId{particleId}, position, rotation, layer)
                                         : InvalidHandle;
}
inline uint32_t playParticleByParticleId(uint32_t particleId, Vec3 position, Quat rotation, Vec3 scale,
                                         FwLayer::Layer layer) {
    return isValidParticleId(particleId)
               ? playParticleByParticleId(ParticleId{particleId}, position, rotation, scale, layer)
               : InvalidHandle;
}
inline uint32_t playParticleByParticleLabel(std::string_view particleLabel, Ref<SceneObject> attachObject,
                                            bool isFollowRotation = true, bool isFollowScale = true) {
    return playParticleByParticleData(getParticleData(particleLabel), attachObject, isFollowRotation, isFollowScale);
}
inline uint32_t playParticleByParticleLabel(std::string_view particleLabel, Vec3 position, FwLayer::Layer layer) {
    return playParticleByParticleData(getParticleData(particleLabel), position, layer);
}
inline uint32_t playParticleByParticleLabel(std::string_view particleLabel, Vec3 position, Quat rotation,
                                            FwLayer::Layer layer) {
    return playParticleByParticleData(getParticleData(particleLabel), position, rotation, layer);
}
inline uint32_t playParticleByParticleLabel(std::string_view particleLabel, Vec3 position, Quat rotation, Vec3 scale,
                                            FwLayer::Layer layer) {
    return playParticleByParticleData(getParticleData(particleLabel), position, rotation, scale, layer);
}

// One play.
/// Null once it has ended.
Ref<FwParticle> getParticle(uint32_t handleId);
bool isParticleEnd(uint32_t handleId);
void stopParticle(uint32_t handleId, bool isClear);
void setDrawFlag(uint32_t handleId, bool isDraw);
void setParticleFollowRotation(uint32_t handleId, bool enable);
void setParticleFollowScale(uint32_t handleId, bool enable);
void setParticleLayer(uint32_t handleId, FwLayer::Layer layer);
void setParticlePauseNG(uint32_t handleId, bool isNG);
void setParticleMainDuration(uint32_t handleId, float duraSec);
float getParticleMainDuration(uint32_t handleId);
void setParticleTransform(uint32_t handleId, Vec3 position, Quat rotation, Vec3 scale);
void setParticlePosition(uint32_t handleId, Vec3 position);
void setParticleRotation(uint32_t handleId, Quat rotation);
void setParticleScale(uint32_t handleId, Vec3 scale);

// Every play of one effect, or of all.
void stopParticleByParticleId(ParticleId particleId, bool isClear);
void stopParticleByParticleLabel(std::string_view particleLabel, bool isClear);
void setDrawFlagByParticleId(ParticleId particleId, bool isDraw);
/// `index` counts from 1.
uint32_t getParticleID2HandleID(ParticleId particleId, int index);
void setDrawFlagAllParticle(bool isDraw);

}  // namespace ParticleAcc
}  // namespace tide

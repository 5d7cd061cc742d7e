#pragma once

#include <span>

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

// A screen loads its effects while it loads; a change of screen unloads all but the resident ones.
void load(ParticleId particleId, bool isDontDestroy = false);
void load(std::span<const ParticleId> particleIds, bool isDontDestroy = false);
bool isParticleLoadFinish();
bool isParticleLoadFinish(ParticleId particleId);

uint32_t playParticleByParticleId(ParticleId particleId, Ref<SceneObject> attachObject, bool isFollowRotation = true,
                                  bool isFollowScale = true);
uint32_t playParticleByParticleId(ParticleId particleId, Vec3 position, FwLayer::Layer layer);
uint32_t playParticleByParticleId(ParticleId particleId, Vec3 position, Quat rotation, FwLayer::Layer layer);
uint32_t playParticleByParticleId(ParticleId particleId, Vec3 position, Quat rotation, Vec3 scale,
                                  FwLayer::Layer layer);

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
void setDrawFlagByParticleId(ParticleId particleId, bool isDraw);
/// `index` counts from 1.
uint32_t getParticleID2HandleID(ParticleId particleId, int index);
void setDrawFlagAllParticle(bool isDraw);

}  // namespace ParticleAcc
}  // namespace tide

#pragma once

#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/render/particles/fw_particle_loader.h"
#include "framework/scene/fw_connect_messages.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// The pool of effects, which are its children. A play answers a handle, which names nothing once the play has ended.
class FwParticleManager final : public FwScriptSingletonBase<FwParticleManager> {
public:
    // Loading.
    void load(const std::string& resPath, const std::string& resName, bool isDontDestroy) {
        _particleLoader.load(resPath, resName, isDontDestroy);
    }
    void unload() { _particleLoader.unload(); }
    bool isLoadFinish() const { return _particleLoader.isAllLoaded(); }
    bool isLoadFinish(std::string_view resName) const { return _particleLoader.isLoaded(resName); }

    // Playing. The handle is FwSysDef::INVALID_UINT_ID when the effect is not loaded.
    uint32_t playParticleByResName(std::string_view resName, Ref<SceneObject> attachObject, bool isFollowRotation,
                                   bool isFollowScale);
    uint32_t playParticleByResName(std::string_view resName, Vec3 position, FwLayer::Layer layer);
    uint32_t playParticleByResName(std::string_view resName, Vec3 position, Quat rotation, Vec3 scale,
                                   FwLayer::Layer layer);

    // One play.
    /// Null once it has ended.
    Ref<FwParticle> getParticleByHandleId(uint32_t handleId) const;
    bool isParticlePlaying(uint32_t handleId) const { return static_cast<bool>(getParticleByHandleId(handleId)); }
    bool isParticleEnd(uint32_t handleId) const { return !isParticlePlaying(handleId); }
    void stopParticle(uint32_t handleId, bool isClear);

    // Every play of one effect.
    void stopParticleByResources(std::string_view resName, bool isClear);
    void setDrawFlag(std::string_view resName, bool isDraw);
    /// `index` counts from 1.
    uint32_t getPlayParticleHandle(std::string_view resName, int index) const;
    bool existsParticle(std::string_view resName) const;

    // Every play.
    void setDrawFlagAllParticle(bool isDraw) { setDrawFlag({}, isDraw); }
    void stopAllParticle(bool isClear);
    void pauseAllParticle();
    void resumeAllParticle();
    /// Destroys every instance that is not resident.
    void clearAllParticle();

private:
    void processAwake() override;
    void processInitialize() override { setUpdateFlag(UpdateType::Update, true); }
    void processUpdate() override { _particleLoader.update(); }
    void callbackParticleConnectMessage(FwParticleConnectMessage& message);

    /// Of one effect or, without a name, of all.
    std::vector<Ref<FwParticle>> playing(std::string_view resName = {}) const;
    Ref<FwParticle> getSafeUnusedParticle(std::string_view resName);
    void setupNewParticle(Ref<FwParticle> particle);
    void onLoadedParticle(const std::string& resName);

    std::vector<Ref<FwParticle>> _particleList;
    FwParticleLoader _particleLoader{{this, &FwParticleManager::onLoadedParticle}};
};

}  // namespace tide

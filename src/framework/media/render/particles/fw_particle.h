#pragma once

#include "framework/script/fw_script_base.h"
#include "framework/system/fw_layer.h"

namespace tide {

class ParticleSystem;

/// The root of an effect. It plays all the particle systems below it, follows the object it is attached to, and ends
/// itself when nothing is left alive.
class FwParticle final : public FwScriptBase {
public:
    enum class FollowSetting : uint32_t { Pos = 1, Rot = 2, Scale = 4 };

    /// False when it has not ended yet.
    bool playParticle();
    bool playParticle(FwLayer::Layer layer);
    /// Without `isClear`, the particles that are out live their lives first.
    void stopParticle(bool isClear);
    void pauseParticle();
    void resumeParticle();
    void endParticle();

    bool isParticleEnd() const { return _state == State::End; }
    bool isParticlePlaying() const { return !isParticleEnd(); }
    bool isParticleAlive() const;
    /// Names one play: the effect takes a new handle when it ends.
    uint32_t getHandleId() const { return _handleId; }

    /// The effect takes the object's layer too. If the object goes, the effect stays where it was and plays on.
    void attach(Ref<SceneObject> attachObject, bool isFollowRotation, bool isFollowScale);
    void detach() { _attachObject = nullptr; }
    void setParticleFollowSetting(FollowSetting followSetting, bool isOn);

    /// An empty name means "Normal".
    void setParticlePriority(std::string_view sortingLayerName, int orderInLayer);
    void setDrawFlag(bool isDraw);
    void setParticleMainDuration(float duraSec);
    float getParticleDuration() const;

private:
    enum class State { Playing, Stopping, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLateUpdate() override { follow(); }
    void callbackPauseScript(bool isPause) override;

    void follow();
    bool follows(FollowSetting setting) const { return _followSetting & toUnderlying(setting); }
    static uint32_t assignUniqueId();

    std::vector<Ref<ParticleSystem>> _particleSystems;
    Ref<SceneObject> _attachObject;
    State _state = State::End;
    uint32_t _handleId = 0;
    uint32_t _followSetting = ~0u;
};

}  // namespace tide

#pragma once

#include <array>
#include <span>

#include "arcade/presentation/fish_get_param.h"
#include "data/particles/particle_acc.h"
#include "data/sound/sound_ids.h"
#include "framework/script/fw_state_controller.h"
#include "ui/ui_def.h"

namespace tide {

class FishGetGenericUI;
class FishGetMonsterUI;

/// Directs the catch presentation of one seat: picks the normal or the monster widget by the fish's class, starts it,
/// and plays the catch's sound, its call, and the medals that burst from the net. The seat's panel makes one, stores
/// each catch with setFishGetParam, calls start when the fish has dropped into the net and forceEnd when the net has
/// let it go. In a layout: `{use: "layouts/presentation/fish_get"}`.
class FishGetUIController final : public FwAnimUIBase {
public:
    enum class PrefabType { Get0, Get1, Count };
    enum class FishGetType { Get0, Get1, Count };
    enum class State { Producting, End };

    static constexpr int FishGetClassCount = 15;
    /// The catch sound of each fish-get class; Invalid for none.
    static const std::array<SoundSe, FishGetClassCount> FISHGET_SES;
    /// The calls of each class, one picked at random; a repeated call is likelier. Empty for none.
    static std::span<const SoundVoice> fishGetVoices(FishGetClassId fishGetClass);
    /// The call for several fish at once: none below 2 or above 5.
    static SoundVoice multiCatchVoice(int totalCount);
    /// The chink of the medals, louder for a larger prize.
    static SoundSe medalSE(int medal);
    /// The bursts of light over the net for each class, growing with the prize; Invalid where there is no second.
    static const std::array<std::array<ParticleId, 2>, FishGetClassCount> FISHGET_LIGHT_PARTICLES;

    void initScript(Ref<SceneObject> attachTarget, UIDef::GettingMode gettingMode, int playerIndex);
    void setFishGetParam(const FishGetParam& param) { currentFishGetParam = param; }
    const FishGetParam& getFishGetParam() const { return currentFishGetParam; }

    /// Starts the stored catch. The place is not used: the medals burst at the attach target.
    void start(Ref<SceneObject> place = nullptr);
    void start(const FishGetParam& param);
    /// Ends the running presentation at once.
    void forceEnd();
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    /// The card and the class's banner of the catch on the screen now: none when there is none.
    std::vector<Ref<SceneObject>> getShowingParts() const;
    void addShowingParts(std::vector<Ref<SceneObject>>& parts) const;
    void stopLightParticle();
    /// The light of the catch's class over the net; see FISHGET_LIGHT_PARTICLES.
    void playLightParticle();

    // What the widgets call back.
    void callbackNameStart(bool isEffect0);
    void callbackNameStartTime();

    void playFishGetSE(FishClassId fishClass);
    void playFishGetVoice(const FishGetParam& param);
    static void playFishGetVoiceArcade(const FishGetParam& param);
    static void playMedalSE(int medal);
    /// The seat's own place, three levels up; this object where the tree is shallower.
    Ref<SceneObject> getPlayerPosTransform() const;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateProducting();
    void stateEnd() {}
    void playMedalBurst(ParticleId particle, Vec3 position);

    std::array<Ref<FishGetUIBase>, toIndex(PrefabType::Count)> prefabs;
    FwStateSimpleController<State> stateCtrl{State::End};
    std::array<Ref<FishGetUIBase>, toIndex(FishGetType::Count)> fishGetUIs;
    FishGetParam currentFishGetParam;
    Ref<FishGetUIBase> currentGetUI;
    Ref<SceneObject> attachTarget;
    UIDef::GettingMode gettingMode = UIDef::GettingMode::Arcade;
    int selfPlayerIndex = 0;
    std::array<uint32_t, 2> lightParticleHandleIds{ParticleAcc::InvalidHandle, ParticleAcc::InvalidHandle};
};

}  // namespace tide

#pragma once

#include <vector>

#include "data/app_def.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

// Small flashes and sparkles that other panels place and set off, from the templates of
// `layouts/presentation/effects`, such as `"@layouts/presentation/effects/Pf_EffectLight0"`.
namespace tide {

class Image;
class Sprite;

/// A flash of light.
class EffectLight0UI final : public FwAnimUIBase {
public:
    enum class AnimId { LightPattern0 = 0, LightPattern1 = 0 };

    void startLightPattern0Animation();
    void startLightPattern1Animation();
    void startOut() { setSceneObjectActive(false); }
};

/// A flash of light in the colour of a jewel.
class EffectLight1UI final : public FwAnimUIBase {
public:
    enum class AnimId { LightPattern0, LightPattern1, LightPattern2 };

    void playLightPattern0Animation(AppDef::JewelType jewelType);
    void changeLightEffSprite(AppDef::JewelType jewelType);
    void playLightPattern1Animation();
    void playLightPattern2Animation();

    void describe(Fields& fields) override;

private:
    Ref<Image> lightEffImage;
    std::vector<Ref<Sprite>> lightEffSprites;
};

/// The twinkle of the special gauge, a sparkle at each of its places.
class SPGaugeEffectUI final : public FwAnimUIBase {
public:
    enum class AnimId { EffPattern0 };

    void startEffPattern0Animation();
    void playTwinkleParticle();
    /// Stops the sparkles at once and hides their places.
    void end();
    const std::vector<uint32_t>& getTwinkleHandles() const { return twinkleParticleHandleIds; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    void processUpdate() override;
    void stopTwinkles(bool isClear);

    std::vector<Ref<SceneObject>> twinklePosObjects;
    std::vector<uint32_t> twinkleParticleHandleIds;
};

/// The glow of the net as it takes an ordinary catch.
class FishGetChargeEffUI final : public FwAnimUIBase {
public:
    enum class State { In, End };
    enum class AnimId { In };

    void startIn();
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateEnd() {}

    FwStateSimpleController<State> stateCtrl{State::End};
};

}  // namespace tide

#pragma once

#include <functional>

#include "fish/performance/fish_performance_timer.h"
#include "fish/units/fish_base.h"

namespace tide {

class FishShadowModel;
class PerformanceFishParameter;

/// A fish that plays a scripted part in a stage's event: it shows up as a dark silhouette, may turn into the real
/// fish, flash white or black and light its lantern, and sets off effects, sounds and vibrations at fixed moments, all
/// from one presentation record read against a timeline.
class PerformanceFish final : public FishBase {
public:
    enum class ColorFadeType { White, Black, FishShadow };

    PerformanceFish() = default;

    /// Lends both bodies; the silhouette shows first.
    void setFishAndShadowFishModel(Ref<FishModel> fishModel, Ref<FishShadowModel> shadowFishModel);
    void getFishAndShadowFishModel(Ref<FishModel>& fishModel, Ref<FishShadowModel>& shadowFishModel) const;
    /// Starts the timeline `startTime` seconds in; what was due before then happens in the first update.
    void setPerformance(int variation, const PerformanceFishParameter* performanceFishParameter, float startTime);
    static FishAnimationType getAppearFishAnimationType(int number);

    void update(float deltaTime) override;
    void lateUpdate(float deltaTime) override;
    /// Once its appearance has played and its timeline has run out; at once without a record.
    bool isEnd() const override;
    bool isShadow() const { return _shadowFlag; }

    // Colour fades: to white, to black, or to the record's shadow colour.
    void startColorFade(ColorFadeType colorFadeType, bool fadeInFlag, float duration);
    void resetColorFade();
    void setColorFadeType(ColorFadeType colorFadeType);
    void setColorFadeRate(float rate);
    void updateColorFade(float deltaTime);
    /// Swaps between the silhouette and the real fish, carrying the pose over.
    void setShadowFlag(bool isShadow, float deltaTime);
    void setAnkoLightFade(bool visible, float fadeDuration);
    static AdjustType convAdjustType(uint32_t performanceAdjustTypeId);

    std::function<void(uint32_t vibrationId)> CallbackPlayVibration;

private:
    void runCommands();
    void resetLook();

    FishPerformanceTimer _fishPerformanceTimer;
    const PerformanceFishParameter* _performanceFishParameter = nullptr;
    Ref<FishModel> _normalFishModel;
    Ref<FishShadowModel> _shadowFishModel;
    bool _shadowFlag = false;
    ColorFadeType _colorFadeType = ColorFadeType::White;
    float _colorFadeElapsedTime = 0;
    float _colorFadeDuration = 0;
    bool _colorFadeFlag = false;
    bool _colorFadeInFlag = false;
};

}  // namespace tide

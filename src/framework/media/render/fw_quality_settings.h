#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "engine/core/named_enum.h"

namespace tide {

/// Stands for one way of setting the renderer up. There is only one so far, so it has nothing but its name.
class RenderPipelineAsset final : public Asset {};

/// The render pipelines by quality level.
class FwRPAssetReference final : public Asset {
public:
    /// Null for an index past the end.
    Ref<RenderPipelineAsset> getRPAsset(size_t index) const;
    const std::vector<Ref<RenderPipelineAsset>>& getRPAssets() const { return _rpAssets; }
    size_t getRPAssetCount() const { return _rpAssets.size(); }

    void describe(Fields& fields) override;

private:
    std::vector<Ref<RenderPipelineAsset>> _rpAssets;
};

/// Names the shaders that the game uses.
class FwShaderVariantCollectionReference final : public Asset {
public:
    /// The variants to have ready at start-up, by shader name. The renderer compiles any other when it is first drawn.
    const std::vector<std::string>& getShaderVariantCollection() const { return _shaderVariantCollection; }
    const std::vector<std::string>& getShaders() const { return _shaders; }

    void describe(Fields& fields) override;

private:
    std::vector<std::string> _shaderVariantCollection;
    std::vector<std::string> _shaders;
};

/// The frame rate and the quality level.
namespace FwQualitySettings {

TIDE_ENUM(FwTargetFrameRateMode, int32_t, TFR_30, TFR_60, TFR_90, TFR_120, TFR_15, TFR_Unlimited);
TIDE_ENUM(FwVSyncCount, int32_t, DontVSync, EveryVBlank, EverySecondVBlank);
TIDE_ENUM(QualityLevel, int32_t, Default, High, Fishing, MG, MGShadow, MGWater, MGShadowWater);

inline constexpr int UnlimitedFrameRate = -1;
inline constexpr std::array TargetFrameRates{30, 60, 90, 120, 15, UnlimitedFrameRate};

// Whatever is asked for, the engine runs no faster than Time::MaxFrameRate.
void setTargetFrameRate(FwTargetFrameRateMode mode);
void changeVSyncCount_EverySecondVBlank();
void changeVSyncCount_EveryVBlank();
/// 15 and 30 are taken as they are; anything else means 60.
void changeVSyncCountByFps(int fps);

int getTargetFrameRate(FwTargetFrameRateMode mode);
FwTargetFrameRateMode getCurrentTargetFrameRateMode();
float getCurrentTargetFrameRate();
int getCurrentTargetFrameRateInt();
std::string_view getVSyncString(FwVSyncCount vsync);
/// The engine paces frames by its clock, not by the display.
constexpr FwVSyncCount GetCurrentVSyncCount() {
    return FwVSyncCount::DontVSync;
}

/// Requests the list of pipelines; until it has arrived, setQuality does nothing.
void loadQualityAsset();
void setQuality(QualityLevel level);
Ref<RenderPipelineAsset> getDefaultRenderPipeline();

}  // namespace FwQualitySettings
}  // namespace tide

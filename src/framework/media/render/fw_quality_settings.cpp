/*
 * Keeps the frame rate mode and the chosen render pipeline in one global State. A frame rate
 * change takes effect at once, through TargetFrameRates and then Time. A quality change needs
 * loadQualityAsset first, and a setQuality call made before the pack is done has to be repeated,
 * since nothing here remembers the level.
 */
#include "framework/media/render/fw_quality_settings.h"

#include "engine/core/fields.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/types.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

TIDE_TYPE(FwRPAssetReference);
TIDE_TYPE(FwShaderVariantCollectionReference);

Ref<RenderPipelineAsset> FwRPAssetReference::getRPAsset(size_t index) const {
    return index < _rpAssets.size() ? _rpAssets[index] : nullptr;
}

void FwRPAssetReference::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_rpAssets", _rpAssets);
}

void FwShaderVariantCollectionReference::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_shaderVariantCollection", _shaderVariantCollection)("_shaders", _shaders);
}

namespace FwQualitySettings {
namespace {

constexpr std::string_view QualityResourceData = "builtin/_res_/Fw/Quality/ScriptableObject/Sto_RenderPipelineRef";

struct State {
    std::optional<FwAssetRequestPack> qualityAssetRequestPack;
    FwTargetFrameRateMode currentTargetFrameRateMode = FwTargetFrameRateMode::TFR_30;
    Ref<FwRPAssetReference> rpAssetRef;
    Ref<RenderPipelineAsset> defaultRenderPipeline;
};

}  // namespace

void setTargetFrameRate(FwTargetFrameRateMode mode) {
    global<State>().currentTargetFrameRateMode = mode;
    const int rate = getTargetFrameRate(mode);
    // Unlimited is -1 in the table, which is no usable rate, so Time gets its maximum instead.
    Time::setTargetFrameRate(rate == UnlimitedFrameRate ? Time::MaxFrameRate : rate);
}

void changeVSyncCount_EverySecondVBlank() {
    setTargetFrameRate(FwTargetFrameRateMode::TFR_30);
}

void changeVSyncCount_EveryVBlank() {
    setTargetFrameRate(FwTargetFrameRateMode::TFR_60);
}

void changeVSyncCountByFps(int fps) {
    // 90 and 120 match neither mode here and so become TFR_60.
    for (auto mode : {FwTargetFrameRateMode::TFR_15, FwTargetFrameRateMode::TFR_30})
        if (fps == getTargetFrameRate(mode))
            return setTargetFrameRate(mode);
    setTargetFrameRate(FwTargetFrameRateMode::TFR_60);
}

int getTargetFrameRate(FwTargetFrameRateMode mode) {
    // The table must stay in the enum's order: TFR_15 is the fifth name, so index 4 gives 15. at()
    // throws for an index past the table.
    return TargetFrameRates.at(toIndex(mode));
}

FwTargetFrameRateMode getCurrentTargetFrameRateMode() {
    return global<State>().currentTargetFrameRateMode;
}

float getCurrentTargetFrameRate() {
    return float(getCurrentTargetFrameRateInt());
}

int getCurrentTargetFrameRateInt() {
    // Gives -1 in the unlimited mode, so a caller must check before dividing by it.
    return getTargetFrameRate(getCurrentTargetFrameRateMode());
}

std::string_view getVSyncString(FwVSyncCount vsync) {
    return enumName(vsync);
}

void loadQualityAsset() {
    // Once a pack exists, a further call requests nothing.
    if (auto& pack = global<State>().qualityAssetRequestPack; !pack)
        pack.emplace(FwResourceLoadData(QualityResourceData, true));
}

void setQuality(QualityLevel level) {
    State& state = global<State>();
    if (!state.rpAssetRef && state.qualityAssetRequestPack && state.qualityAssetRequestPack->isDone())
        state.rpAssetRef = state.qualityAssetRequestPack->getMainAsset<FwRPAssetReference>(0);
    if (!state.rpAssetRef)
        return;
    // The level's number is the list index, so High reads entry 1. With a short list or a null
    // entry the previous pipeline stays the default.
    const Ref<RenderPipelineAsset> pipeline = state.rpAssetRef->getRPAsset(toIndex(level));
    if (!pipeline)
        return FwSysDef::Log("RenderPipelineAsset is null");
    state.defaultRenderPipeline = pipeline;
    FwSysDef::LogFormat("Default render pipeline asset is: {0}", pipeline->getName());
}

Ref<RenderPipelineAsset> getDefaultRenderPipeline() {
    return global<State>().defaultRenderPipeline;
}

}  // namespace FwQualitySettings
}  // namespace tide

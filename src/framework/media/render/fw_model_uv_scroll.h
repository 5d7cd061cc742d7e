#pragma once

#include "framework/media/render/fw_model_base.h"
#include "framework/media/render/fw_model_uv_scroll_parameter.h"

namespace tide {

class FwAssetRequest;

/// Moves the textures of the renderer on its object, in copies of its materials.
class FwModelUVScroll final : public FwScriptBase {
public:
    enum class ShaderPropertyType { MainTex, OcclusionMap, Metallic, Normal, Emission, Count };
    static constexpr std::array<std::string_view, UVScrollTextureCount> SHADER_PROP_NAMES{
        "_MainTex", "_OcclusionMap", "_MetallicGlossMap", "_BumpMap", "_EmissionMap"};

    static std::string_view getShaderPropName(ShaderPropertyType type) { return SHADER_PROP_NAMES.at(toIndex(type)); }
    static constexpr size_t getShaderPropCount() { return SHADER_PROP_NAMES.size(); }

    void initUVScroll(const FwModelUVScrollMeshParameter& uvScrollParam);

    void describe(Fields& fields) override;

private:
    struct ScrollingSlot {
        int slot;
        size_t materialParam;
        std::array<Vec2, UVScrollTextureCount> offsets{};
    };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void setupScroll();

    FwModelUVScrollMeshParameter _uvScrollParam;
    std::optional<FwRendererController> _rendererCtrl;
    std::vector<ScrollingSlot> _scrollingSlots;
};

/// Sets a model's renderers scrolling. It hides them when it wakes and leaves showing them to the model's own script,
/// so it must be added before that script is initialised.
class FwModelUVScrollController final : public FwModelBase {
public:
    /// Nothing happens unless the request holds a FwModelUVScrollParameter.
    static void addModelUVScrollController(Ref<FwModelBase> model, const FwAssetRequest* assetRequest);
    static void addModelUVScrollController(Ref<FwModelBase> model, Ref<FwModelUVScrollParameter> modelUVScrollParam);

    /// Only the first parameter counts.
    void initModelUVScroll(Ref<FwModelUVScrollParameter> uvScrollModelParam);
    void setupModelUVScroll(Ref<FwModelUVScrollParameter> uvScrollModelParam);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override { setUpdateFlag(UpdateType::Update, true); }

    Ref<FwModelUVScrollParameter> _uvScrollModelParam;
};

}  // namespace tide

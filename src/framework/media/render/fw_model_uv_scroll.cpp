/*
 * Scrolls the textures of a model by shifting their offsets in each update. The controller finds
 * the model's renderers by mesh name and puts a scrolling script on each. That script matches its
 * parameters to material slots by name, and its updates then walk only the matches. Parameters may
 * be described or passed in by a call.
 */
#include "framework/media/render/fw_model_uv_scroll.h"

#include "engine/core/time.h"
#include "framework/media/assets/fw_asset_request.h"

namespace tide {

TIDE_TYPE(FwModelUVScroll);
TIDE_TYPE(FwModelUVScrollController);

void FwModelUVScroll::initUVScroll(const FwModelUVScrollMeshParameter& uvScrollParam) {
    _uvScrollParam = uvScrollParam;
    setupScroll();
}

void FwModelUVScroll::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields("_uvScrollParam", _uvScrollParam);
}

void FwModelUVScroll::processAwake() {
    FwScriptBase::processAwake();
    _rendererCtrl.emplace(getComponent<Renderer>());
}

void FwModelUVScroll::processInitialize() {
    FwScriptBase::processInitialize();
    // Sets up parameters that were described or that came before awake. If they are already set
    // up, this second run starts again from zero offsets.
    setupScroll();
    setUpdateFlag(UpdateType::Update, true);
}

void FwModelUVScroll::setupScroll() {
    // Cleared first because the slots refer to the parameters by index, which may not fit the new
    // ones.
    _scrollingSlots.clear();
    const auto& params = _uvScrollParam.materialParams;
    if (!_rendererCtrl || params.empty())
        return;
    _rendererCtrl->cloneAllMaterial();
    const std::vector<std::string>& names = _rendererCtrl->getDefaultMaterialNames();
    // A parameter takes every slot of its name: with materials Water, Rock, Water, a parameter for
    // Water gets slots 0 and 2, each with its own offsets.
    for (size_t param = 0; param < params.size(); ++param)
        for (size_t slot = 0; slot < names.size(); ++slot)
            if (params[param].materialName == names[slot])
                _scrollingSlots.push_back({int(slot), param});
}

void FwModelUVScroll::processUpdate() {
    for (ScrollingSlot& scrolling : _scrollingSlots) {
        const FwModelUVScrollMaterialParam& param = _uvScrollParam.materialParams[scrolling.materialParam];
        for (size_t texture = 0; texture < getShaderPropCount(); ++texture) {
            Vec2& offset = scrolling.offsets[texture];
            // The step is per update, not per second: a speed of 0.01 at a time scale of 0.5 gives
            // 0.005, and a time scale of 0 gives none.
            offset = scrollUVOffset(offset, param.speedOf(texture) * Time::timeScale(), true);
            _rendererCtrl->setTextureOffset(scrolling.slot, SHADER_PROP_NAMES[texture], offset);
        }
    }
}

void FwModelUVScrollController::addModelUVScrollController(Ref<FwModelBase> model, const FwAssetRequest* assetRequest) {
    if (assetRequest)
        addModelUVScrollController(model, assetRequest->getAsset<FwModelUVScrollParameter>());
}

void FwModelUVScrollController::addModelUVScrollController(Ref<FwModelBase> model,
                                                           Ref<FwModelUVScrollParameter> modelUVScrollParam) {
    if (!model || !modelUVScrollParam)
        return;
    model->safeAddComponent<FwModelUVScrollController>()->initModelUVScroll(modelUVScrollParam);
}

void FwModelUVScrollController::initModelUVScroll(Ref<FwModelUVScrollParameter> uvScrollModelParam) {
    // A null parameter leaves the place open for a later one.
    if (!_uvScrollModelParam)
        setupModelUVScroll(uvScrollModelParam);
}

void FwModelUVScrollController::setupModelUVScroll(Ref<FwModelUVScrollParameter> uvScrollModelParam) {
    _uvScrollModelParam = uvScrollModelParam;
    if (!uvScrollModelParam)
        return;
    // Mesh names for which the model has no renderer are skipped.
    for (const FwModelUVScrollParameter::MeshParam& mesh : uvScrollModelParam->meshParams)
        if (FwRendererController* renderer = getRendererController(mesh.meshName))
            renderer->safeAddComponent<FwModelUVScroll>()->initUVScroll(mesh.uvScrollParam);
}

void FwModelUVScrollController::describe(Fields& fields) {
    FwModelBase::describe(fields);
    fields("_uvScrollModelParam", _uvScrollModelParam);
}

void FwModelUVScrollController::processAwake() {
    FwModelBase::processAwake();
    // Starts a described parameter. Without one this does nothing, and initModelUVScroll can
    // supply it later.
    setupModelUVScroll(_uvScrollModelParam);
}

}  // namespace tide

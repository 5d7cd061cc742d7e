/*
 * Gathers the renderers under the object on waking, wraps each in an FwRendererController and
 * passes operations on to all of them or to one found by name. The list and the name index are
 * built together in initializeRenderer and must stay in step. Drawing depends on two flags: the
 * script's own and the one each controller keeps, which can hold a renderer hidden.
 */
#include "framework/media/render/fw_renderer_base.h"

namespace tide {
namespace {

void setDithering(FwRendererController& controller, std::string_view matName, float start, float end) {
    for (int slot = 0; slot < controller.getSharedMaterialCount(); ++slot) {
        // getFloat answers 0 for an empty slot or a missing property, so this test also guards the
        // dereference in the second half of the condition.
        if (controller.getFloat(slot, Property::Dithering) > 0 &&
            contains(controller.getSharedMaterial(slot)->getName(), matName)) {
            controller.setFloat(slot, Property::DitherStart, start);
            controller.setFloat(slot, Property::DitherEnd, end);
        }
    }
}

}  // namespace

TIDE_TYPE(FwRendererBase);

void FwRendererBase::setDrawFlag(bool isDraw) {
    setRendererEnable(isDraw);
    _isDraw = isDraw;
}

void FwRendererBase::setRendererEnable(bool enable) {
    forEach(&FwRendererController::setDrawFlag, enable);
}

bool FwRendererBase::isRendererVisible() const {
    return std::ranges::any_of(_rendererList, &FwRendererController::isRendererVisible);
}

void FwRendererBase::setMeshActive(std::string_view meshName, bool isActive) {
    if (FwRendererController* controller = getRendererController(meshName))
        controller->setActive(isActive);
}

FwRendererController* FwRendererBase::getRendererController(std::string_view objName) {
    const auto found = std::ranges::find(_rendererList, objName, &FwRendererController::getObjectName);
    return found == _rendererList.end() ? nullptr : &*found;
}

FwRendererController* FwRendererBase::getRendererController(int index) {
    return index >= 0 && index < std::ssize(_rendererList) ? &_rendererList[size_t(index)] : nullptr;
}

int FwRendererBase::getRendererControllerIndex(std::string_view objName) const {
    const auto found = _rendererIndexDict.find(objName);
    return found == _rendererIndexDict.end() ? -1 : found->second;
}

void FwRendererBase::initializeRenderer() {
    initializeRenderer(object().getComponentsInChildren<Renderer>(true));
}

void FwRendererBase::initializeRenderer(const std::vector<Ref<Renderer>>& renderers) {
    // Finding none keeps the present controllers.
    if (renderers.empty())
        return;
    // The renderers may be drawing with the old controllers' copies.
    std::ranges::move(_rendererList, std::back_inserter(_retiredList));
    // Pointers that getRendererController gave out earlier are invalid from here on.
    _rendererList.clear();
    _rendererIndexDict.clear();
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->sortingLayer = SortingLayer::Normal;
        // emplace keeps the first entry for a repeated name, as the search by name does. It runs
        // before the list grows, so the first renderer gets index 0.
        _rendererIndexDict.emplace(renderer->object().getObjectName(), int(_rendererList.size()));
        _rendererList.emplace_back(renderer);
    }
}

void FwRendererBase::setDitheringValue(float start, float end) {
    for (FwRendererController& controller : _rendererList)
        setDithering(controller, "", start, end);
}

void FwRendererBase::setDitheringValue(std::string_view meshName, std::string_view matName, float start, float end) {
    if (FwRendererController* controller = getRendererController(meshName))
        setDithering(*controller, matName, start, end);
}

void FwRendererBase::processAwake() {
    FwScriptBase::processAwake();
    setScriptKind(ScriptKind::Model);
    initializeRenderer();
}

void FwRendererBase::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // A draw flag cleared before this point is respected: the renderers are left as they are.
    if (_isDraw)
        setRendererEnable(true);
}

void FwRendererBase::processOnDestroy() {
    FwScriptBase::processOnDestroy();
    // Retired controllers are not touched here; their copies go with the script itself.
    destroyClonedMesh();
    destroyClonedAllMaterial();
}

}  // namespace tide

#pragma once

#include <map>

#include "framework/media/render/fw_renderer_controller.h"
#include "framework/script/fw_script_base.h"

namespace tide {

/// A script that shows, hides, sorts and fades all the renderers under its object as one.
class FwRendererBase : public FwScriptBase {
public:
    // Showing.
    /// An override calls this, then passes the flag on to the models that it owns.
    virtual void setDrawFlag(bool isDraw);
    bool isDrawFlg() const { return _isDraw; }
    /// Shows or hides the renderers and leaves the draw flag alone.
    void setRendererEnable(bool enable);
    bool isRendererVisible() const;
    void setMeshActive(std::string_view meshName, bool isActive);

    // The renderers, inactive ones included, named after their objects. Null or -1 when there is no such one.
    FwRendererController* getRendererController(std::string_view objName);
    FwRendererController* getRendererController(int index);
    int getRendererControllerIndex(std::string_view objName) const;
    std::vector<FwRendererController>& getAllRendererController() { return _rendererList; }
    /// Gathers them again, as waking does.
    void initializeRenderer();

    // For every renderer.
    void cloneAllMaterial() { forEach(&FwRendererController::cloneAllMaterial); }
    void destroyClonedAllMaterial() { forEach(&FwRendererController::destroyClonedMaterials); }
    void destroyClonedMesh() { forEach(&FwRendererController::destroyClonedMesh); }
    void setLightProbeUsage(ProbeUsage usage) { forEach(&FwRendererController::setLightProbeUsage, usage); }
    void setReflectionProbeUsage(ProbeUsage usage) { forEach(&FwRendererController::setReflectionProbeUsage, usage); }
    void setSortingLayer(std::string_view name) { forEach(&FwRendererController::changeSortingLayer, name); }
    void setSortingOrder(int order) { forEach(&FwRendererController::changeSortingOrder, order); }

    /// Sets the distances between which materials that have "_Dithering" on dissolve.
    void setDitheringValue(float start, float end);
    /// The same, for the materials of one renderer whose names contain `matName`.
    void setDitheringValue(std::string_view meshName, std::string_view matName, float start, float end);

protected:
    virtual void initializeRenderer(const std::vector<Ref<Renderer>>& renderers);

    void processAwake() override;
    void processInitialize() override;
    void processOnDestroy() override;

    std::vector<FwRendererController> _rendererList;

private:
    template <class Operation, class... Args>
    void forEach(Operation operation, const Args&... args) {
        for (FwRendererController& controller : _rendererList)
            (controller.*operation)(args...);
    }

    std::map<std::string, int, std::less<>> _rendererIndexDict;
    std::vector<FwRendererController> _retiredList;
    bool _isDraw = true;
};

}  // namespace tide

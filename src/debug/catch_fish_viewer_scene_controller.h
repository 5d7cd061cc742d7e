#pragma once

#include <map>

#include "debug/fish_viewer_scene_controller_base.h"
#include "fish/manager/fish_parameter_table.h"

namespace tide {

/// The developers' catch viewer (`--screen CatchFishViewer`): every fish of the fish table as it lies in the landing
/// net after a catch, seen from above by the play's own camera, placed by its storage parameters as a play places it.
class CatchFishViewerSceneController final : public FishViewerSceneControllerBase {
public:
    enum class TextList { Name, Label };

    static constexpr int FISH_PARAMETER_CACHE_CAPACITY = 32;
    static constexpr std::string_view NET_OBJECT_NAME = "NetPosObj";

    Ref<SceneObject> getNetPosObj() const { return _netPosObj; }

private:
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void onPanelMade(Ref<SceneObject> panel) override;

    std::string_view panelLabel() const override;
    std::vector<std::string_view> textNames() const override { return {"Name", "Label"}; }
    bool isCatchScene() const override { return true; }
    int nameText() const override { return static_cast<int>(TextList::Name); }
    void setUpCamera(FwCamera& camera) override;
    void writeDataTexts(bool hasData) override;
    void playAnime() override;
    void resetPlacement() override;

    const FishParameter* fishParameter(int n);

    FwAssetRequestPack _netPack;
    Ref<SceneObject> _netPosObj;
    std::map<int, FishParameter> _fishParameters;
    FishParameterTable _parameterTable;
    float _fishClassScale = 1;
    float _fishScale = 1;
};

}  // namespace tide

#pragma once

#include "framework/scene/fw_scene_controller_base.h"
#include "messages/screens/director_params.h"

namespace tide {

class BgMovieManager;
class FwCamera;
class FwLight;
class StageManager;

/// The controller of the play's own scene: it points the cameras straight down at the water, lights the fish, brings
/// the water movie, hands the play's parameters to the stage manager and holds it still until the screen has loaded.
class FishingArcadeSceneController final : public FwSceneControllerBase {
public:
    /// From the director, as this controller connects; without parameters, nothing is given.
    void initSceneStageInfo(const AppFishingArcadeSceneDirectorInitParam* param);
    Ref<StageManager> getStageManager() const { return _stageManager; }
    Ref<BgMovieManager> getBgMovieManager() const { return _bgMovieManager; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processOnDestroy() override;
    void setUpCameras();
    void setUpLight();

    Ref<StageManager> _stageManager;
    Ref<FwCamera> _camera;
    Ref<FwLight> _stageLight;
    Ref<BgMovieManager> _bgMovieManager;
};

}  // namespace tide

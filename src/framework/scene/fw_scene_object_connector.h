#pragma once

#include "engine/scene/component.h"
#include "framework/system/fw_placement.h"

namespace tide {

/// Hands its direct children over to one of the framework's managers, and removes itself. A scene is only a carrier:
/// whatever has not been handed over is destroyed as soon as the scene is in.
class FwSceneObjectConnector final : public Component {
public:
    TIDE_MEMBER_ENUM(ConnectObjectType, int32_t, SceneController, UI, Model, Particle, Light, PostProcess);

    /// Does nothing while there is no director to receive the content.
    void connect();

    ConnectObjectType getConnectObjectType() const { return _connectObjectType; }
    // Where the children go, for the types UI, Model and PostProcess.
    CanvasType getCanvasType() const { return _canvasType; }
    ModelLayerType getModelLayerType() const { return _modelLayerType; }
    CameraType getCameraType() const { return _camreaType; }

    void describe(Fields& fields) override;

private:
    void onAwake() override { requestFrameCalls(); }
    void onStart() override { connect(); }
    void onUpdate() override { connect(); }

    void handOver(Ref<SceneObject> child);

    ConnectObjectType _connectObjectType = ConnectObjectType::SceneController;
    CanvasType _canvasType = CanvasType::Main;
    ModelLayerType _modelLayerType = ModelLayerType::Main;
    CameraType _camreaType = CameraType::Main;
    bool _isConnected = false;
};

}  // namespace tide

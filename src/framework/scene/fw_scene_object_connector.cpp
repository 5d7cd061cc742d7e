/*
 * Sends each direct child to a manager in a message whose class follows from _connectObjectType,
 * then removes the component. The connector travels in the message, so a receiver can ask it for
 * the canvas, model layer or camera type. onStart() and onUpdate() both call connect(), which
 * repeats the attempt until FwAppManager exists and has a director.
 */
#include "framework/scene/fw_scene_object_connector.h"

#include "framework/app/fw_app_manager.h"
#include "framework/scene/fw_connect_messages.h"

namespace tide {

TIDE_TYPE(FwSceneObjectConnector);

void FwSceneObjectConnector::connect() {
    if (_isConnected || !FwAppManager::checkInstance() || !FwAppManager::Instance()->isDirectorExist())
        return;
    // Set before the first message, so that another call to connect() cannot send the children
    // twice.
    _isConnected = true;
    for (const Ref<SceneObject>& child : object().getChildren())
        handOver(child);
    destroyComponent();
}

void FwSceneObjectConnector::describe(Fields& fields) {
    Component::describe(fields);
    fields("_connectObjectType", _connectObjectType)("_canvasType", _canvasType);
    fields("_modelLayerType", _modelLayerType)("_camreaType", _camreaType);
}

void FwSceneObjectConnector::handOver(Ref<SceneObject> child) {
    switch (_connectObjectType) {
        case ConnectObjectType::SceneController: FwSceneControllerConnectMessage(this, child).send(); break;
        case ConnectObjectType::Model: FwModelConnectMessage(this, child).send(); break;
        case ConnectObjectType::Particle: FwParticleConnectMessage(this, child).send(); break;
        case ConnectObjectType::Light: FwLightConnectMessage(this, child).send(); break;
        case ConnectObjectType::PostProcess: FwPostProcessConnectMessage(this, child).send(); break;
        case ConnectObjectType::UI: FwObjectConnectMessage(this, child).send(); break;
    }
}

}  // namespace tide

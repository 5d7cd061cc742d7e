#pragma once

#include "engine/scene/scene_object.h"
#include "framework/message/fw_message.h"
#include "framework/scene/fw_scene_object_connector.h"

namespace tide {

class FwLight;
class FwModelBase;
class FwMovieUIBase;
class FwParticle;
class FwSceneControllerBase;
class PostProcessVolume;

/// A connector offers one of its children. Sent as it is for UI; the other kinds each have a class of their own.
struct FwObjectConnectMessage : FwMessage {
    Ref<FwSceneObjectConnector> objectConnector;
    Ref<SceneObject> targetSceneObject;

    FwObjectConnectMessage(Ref<FwSceneObjectConnector> connector, Ref<SceneObject> target)
        : objectConnector(connector), targetSceneObject(target) {}
};

template <class T>
struct FwComponentConnectMessage final : FwObjectConnectMessage {
    using FwObjectConnectMessage::FwObjectConnectMessage;

    /// The child's component of the kind on offer; null when it has none.
    Ref<T> getComponent() const { return targetSceneObject->template getComponent<T>(); }
};

using FwSceneControllerConnectMessage = FwComponentConnectMessage<FwSceneControllerBase>;
using FwModelConnectMessage = FwComponentConnectMessage<FwModelBase>;
using FwParticleConnectMessage = FwComponentConnectMessage<FwParticle>;
using FwLightConnectMessage = FwComponentConnectMessage<FwLight>;
using FwPostProcessConnectMessage = FwComponentConnectMessage<PostProcessVolume>;
using FwMovieConnectMessage = FwComponentConnectMessage<FwMovieUIBase>;

}  // namespace tide

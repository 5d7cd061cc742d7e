#pragma once

#include "framework/media/assets/fw_asset_request.h"
#include "framework/media/render/fw_model_base.h"

namespace tide {

/// A model of its own that rides over a fish: it takes the x and z of the fish's transform, at a height of its own or
/// above the fish. The fish's lights are such models.
class FishAttachModel : public FwModelBase {
public:
    TIDE_MEMBER_ENUM(PositionType, int32_t, Absolute, Relative);

    /// Makes the request's model on a model layer, with T added when it has none, and hands it the request.
    template <class T>
    static Ref<T> instantiateModel(const FwAssetRequest* assetRequest, ModelLayerType modelLayerType) {
        if (!assetRequest)
            return nullptr;
        const Ref<T> model = assetRequest->safeInstantiateModel<T>(modelLayerType);
        if (model)
            model->setup(assetRequest);
        return model;
    }

    /// Follows `parent` from now on, and moves there at once.
    void attach(Ref<SceneObject> parent, float positionY, PositionType positionType);
    Ref<SceneObject> getAttachParent() const { return _parent; }
    void updatePosition();

    // What the owner calls: when it takes the model from its pool, every frame, and once after it is made.
    virtual void reset() {}
    virtual void update(float /*deltaTime*/) {}
    virtual void lateUpdate(float /*deltaTime*/) { updatePosition(); }
    virtual void setup(const FwAssetRequest* /*assetRequest*/) {}

protected:
    Ref<SceneObject> _parent;
    float _positionY = 0;
    PositionType _positionType = PositionType::Absolute;
};

}  // namespace tide

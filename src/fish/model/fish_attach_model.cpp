/*
 * Keeps a model over its parent by copying the parent's x and z at each updatePosition; with no
 * parent, the model stays where it is.
 */
#include "fish/model/fish_attach_model.h"

#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(FishAttachModel);

void FishAttachModel::attach(Ref<SceneObject> parent, float positionY, PositionType positionType) {
    _parent = parent;
    _positionY = positionY;
    _positionType = positionType;
    updatePosition();
}

void FishAttachModel::updatePosition() {
    if (!_parent)
        return;
    const Vec3 at = _parent->getPosition();
    setPosition({at.x, _positionType == PositionType::Relative ? at.y + _positionY : _positionY, at.z});
}

}  // namespace tide

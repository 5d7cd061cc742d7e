/*
 * Hangs a model under the box's first child, or under the box itself when that child is missing; a
 * null model just clears the stored one.
 */
#include "fish_book/model/view_box_model.h"

namespace tide {

TIDE_TYPE(ViewBoxModel);

void ViewBoxModel::setupModelPosition(Ref<FwModelBase> model, bool isCatchScene) {
    _model = model;
    if (!model)
        return;
    const Ref<SceneObject> anchor =
        isCatchScene || getSceneObject()->getChildCount() == 0 ? getSceneObject() : getSceneObject()->getChild(0);
    model->getSceneObject()->setParent(anchor, true);
}

}  // namespace tide

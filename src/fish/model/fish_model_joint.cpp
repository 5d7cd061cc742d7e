/*
 * Makes a child object under a fish model and moves it every late update to a spot worked out from
 * a bone's pose. The placing rules are static functions of the root, an optional bone and an
 * offset, so they can be used without a joint; update() feeds them the stored fields. A joint
 * without a root stays where it is.
 */
#include "fish/model/fish_model_joint.h"

#include "engine/core/types.h"
#include "fish/model/fish_math.h"

namespace tide {

TIDE_TYPE(FishModelJoint);

Ref<FishModelJoint> FishModelJoint::create(Ref<SceneObject> root, Ref<SceneObject> parent, float fixHeight,
                                           Vec3 position, float rotationY, float scale, AdjustType posAdjustType,
                                           AdjustType rotAdjustType) {
    const Ref<SceneObject> object = SceneObject::create(std::string(SCENE_OBJECT_NAME), root);
    const Ref<FishModelJoint> joint = object->addComponent<FishModelJoint>();
    joint->_root = root;
    joint->_parent = parent;
    joint->_fixHeight = fixHeight;
    joint->_position = position;
    joint->_rotationY = rotationY;
    joint->_scale = scale;
    joint->_posAdjustType = posAdjustType;
    joint->_rotAdjustType = rotAdjustType;
    // Placed here so that the joint is already in position before its first late update.
    joint->update();
    return joint;
}

// The offset is added in three dimensions and only then is the height replaced, so a tilted bone
// can still turn part of position.y into x or z. With World, a base at (2, 5, 3), an offset of (1,
// 9, 0) and a fixHeight of 0.5 give (3, 0.5, 3).
Vec3 FishModelJoint::calcPosition(const SceneObject& root, const SceneObject* parent, AdjustType adjustType,
                                  Vec3 position, float fixHeight) {
    const SceneObject& base = parent ? *parent : root;
    Vec3 placed{0};
    switch (adjustType) {
        case AdjustType::Parent: placed = Vec3(base.localToWorld() * Vec4(position, 1)); break;
        case AdjustType::Root:
            // Starts at the bone but ignores the bone's own turn and scale: with an unrotated root
            // of scale 2, a bone at x 1 and an offset of x 3 give x 7.
            placed = base.getPosition() + root.getRotation() * (root.getLossyScale() * position);
            break;
        case AdjustType::World: placed = base.getPosition() + position; break;
    }
    return {placed.x, fixHeight, placed.z};
}

Quat FishModelJoint::calcRotation(const SceneObject& root, const SceneObject* parent, AdjustType adjustType,
                                  float rotationY) {
    const Quat base = adjustType == AdjustType::Parent ? (parent ? *parent : root).getRotation()
                      : adjustType == AdjustType::Root ? root.getRotation()
                                                       : NoRotation;
    // The yaw stands on the left, so it turns the base rotation about the world's axis and not
    // about the bone's own, which may be tilted.
    return FishMath::yawRotation(rotationY) * base;
}

void FishModelJoint::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::LateUpdate, true);
}

void FishModelJoint::update() {
    if (!_root)
        return;
    setPosition(calcPosition(*_root, _parent.get(), _posAdjustType, _position, _fixHeight));
    setRotation(calcRotation(*_root, _parent.get(), _rotAdjustType, _rotationY));
    // A local scale, so the model's own scale still multiplies it, unlike the position and
    // rotation above.
    setLocalScale(Vec3(_scale));
}

}  // namespace tide

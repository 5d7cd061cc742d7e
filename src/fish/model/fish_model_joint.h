#pragma once

#include "framework/script/fw_script_base.h"

namespace tide {

/// An invisible point that keeps its pose beside a bone of a fish, at a fixed height: what effects that follow a fish
/// are attached to. Its rules also place an effect that is played once and left behind.
class FishModelJoint final : public FwScriptBase {
public:
    TIDE_MEMBER_ENUM(AdjustType, int32_t, Parent, Root, World);
    static constexpr std::string_view SCENE_OBJECT_NAME = "__Joint";

    /// A new joint under `root` (the model), beside `parent` (a bone; the model itself when null), placed at once.
    static Ref<FishModelJoint> create(Ref<SceneObject> root, Ref<SceneObject> parent, float fixHeight, Vec3 position,
                                      float rotationY, float scale, AdjustType posAdjustType, AdjustType rotAdjustType);

    // The rules. `position` is an offset: in the bone's space, turned and scaled as the model is, or along the world.
    static Vec3 calcPosition(const SceneObject& root, const SceneObject* parent, AdjustType adjustType, Vec3 position,
                             float fixHeight);
    static Quat calcRotation(const SceneObject& root, const SceneObject* parent, AdjustType adjustType,
                             float rotationY);

    /// Places the joint by its rules.
    void update();
    void setFixHeight(float fixHeight) { _fixHeight = fixHeight; }

private:
    void processInitialize() override;
    void processLateUpdate() override { update(); }

    Ref<SceneObject> _root;
    Ref<SceneObject> _parent;
    Vec3 _position{0};
    float _rotationY = 0;
    float _scale = 1;
    float _fixHeight = 0;
    AdjustType _posAdjustType = AdjustType::Parent;
    AdjustType _rotAdjustType = AdjustType::Parent;
};

}  // namespace tide

#pragma once

#include <array>

#include "engine/core/math.h"
#include "fish/units/fish_state_machine.h"
#include "fish/units/fish_task_controller.h"
#include "framework/media/render/fw_model_base.h"

namespace tide {

class FishLightModel;
class FishShadowModel;
class FwPlayableAnimator;

/// One school of thirty fish shadows on the bones of an animated course; every tenth fish is golden, with a light and
/// a glitter. The shoal drives it: its own update phases are off.
class FishShoalModel final : public FwModelBase {
public:
    enum StateType : int { Standby, Appear };
    enum TaskType : int { Flip };

    static constexpr int ALL_FISH_COUNT = 30;
    static constexpr int GOLD_FISH_MULTIPLE_NUMBER = 10;
    static constexpr int GOLD_FISH_COUNT = 3;
    static constexpr const char* SHOAL_CENTER_POSITION_BONE_NAME = "bone_shoal";
    static constexpr const char* NORMAL_SHADOW_FISH_MATERIAL_NAME = "fish_shoal_01";
    static constexpr const char* GOLD_SHADOW_FISH_MATERIAL_NAME = "fish_shoal_02";
    static constexpr const char* FISH_FLIP_BONE_NAME = "grp_fish_shoal01";
    static constexpr const char* FISH_TWINKLE_PARTICLE_PARENT_NODE_NAME = "bone_EFF_03_null";
    static constexpr const char* FISH_LIGHT_MODEL_PARENT_NODE_NAME = "bone_EFF_01";
    static constexpr float FLIP_INTERVAL = 0.04f;
    static constexpr float SHOAL_MODEL_SCALE = 1.375f;
    static constexpr float SHOAL_MOVE_SCALE = 0.72727275f;
    static constexpr float FISH_LIGHT_FADE_DURATION = 0.5f;
    static constexpr float DISAPPEAR_DURATION = 1.0f;

    using FishArray = std::array<Ref<FishShadowModel>, ALL_FISH_COUNT>;
    using LightArray = std::array<Ref<FishLightModel>, GOLD_FISH_COUNT>;

    // Golden fish: fish 9, 19 and 29.
    static bool isGoldFish(int fishIndex) { return (fishIndex + 1) % GOLD_FISH_MULTIPLE_NUMBER == 0; }
    static int calcGoldFishIndex2FishIndex(int goldFishIndex) { return goldFishIndex * 10 + 9; }
    static int calcFishIndex2GoldFishIndex(int fishIndex) { return isGoldFish(fishIndex) ? fishIndex / 10 : -1; }
    static std::string fishPositionBoneName(int fishIndex);

    /// Whether the framework runs this model's update phases.
    void setUpdateFlag(bool flag);
    void setFishShadowModels(const FishArray* fish);
    const FishArray& getFishShadowModels() const { return _fishShadowModelArray; }
    void setFishLightModels(const LightArray& lights) { _fishLightModelArray = lights; }
    const LightArray& getFishLightModels() const { return _fishLightModelArray; }
    void setGoldExist(bool flag) { _goldExist = flag; }

    /// Once, after preparation: the fish go to their bones, the golden ones get their material and lights.
    void initialize();
    void appear(int animationNumber);
    /// Fades the fish out over a second.
    void disappear();
    bool isAppearing() const { return _stateMachine.isCurrent(Appear); }
    void reset() { _stateMachine.changeState(Standby); }
    void update(float deltaTime);
    void lateUpdate(float deltaTime);
    void setFishShadowModelActive(bool active);
    void setFishShadowAlbedoColor(Color normalColor, Color goldColor);
    void setGoldFishEffectEnabled(int goldFishIndex, bool effectEnabled, bool instant);
    /// Zero without the bone.
    Vec3 getShoalCenterPosition() const;

protected:
    void processAwake() override;
    bool processPreparation() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLateUpdate() override;
    void processLastUpdate() override;

private:
    void enterStateAppear();
    void exitStateAppear();
    void updateStateAppear(float deltaTime);
    void updateFlip(float deltaTime);

    FishStateMachine<int> _stateMachine;
    FishTaskController<int> _taskController;
    Ref<FwPlayableAnimator> _fwPlayableAnimator;
    FishArray _fishShadowModelArray;
    std::array<Ref<SceneObject>, ALL_FISH_COUNT> _fishFlipBoneArray;
    Ref<SceneObject> _shoalCenterPositionBone;
    bool _updateFlag = true;
    int _appearAnimationNumber = 0;
    float _flipElapsedTime = 0;
    bool _flipped = false;
    std::array<uint32_t, GOLD_FISH_COUNT> _fishTwinkleParticleHandleIdArray{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    LightArray _fishLightModelArray;
    bool _animationMoveing = false;
    std::array<bool, GOLD_FISH_COUNT> _goldFishEffectEnabled{};
    bool _disappearFlag = false;
    float _disappearElapsedTime = 0;
    bool _goldExist = true;
    /// The fish were put on their bones by this frame's late update...
    bool _isPlacedThisFrame = false;
    /// ...and the course began in this frame, which moves the bones after that.
    bool _hasCourseBegunThisFrame = false;
};

}  // namespace tide

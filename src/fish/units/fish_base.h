#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ids/fish_class_ids.h"
#include "data/ids/particle_id.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fish/model/fish_animation_type.h"
#include "fish/model/fish_animator.h"
#include "fish/model/fish_model_joint.h"
#include "framework/media/render/fw_model_manager.h"
#include "framework/util/fw_easing.h"

namespace tide {

class AnkoLightModel;
class FishModel;
class SceneObject;

/// The base of every fish that the play drives: swimming, hooked and performing. A fish is a plain object kept in a
/// pool; it borrows a model from the fish manager and is the one way in which behaviour moves, fades, tints and
/// decorates it. Every call is safe without a model: it does nothing, or answers zero, false, identity or null.
class FishBase {
public:
    using RootMotionType = FishAnimator::RootMotionType;
    using AdjustType = FishModelJoint::AdjustType;
    static constexpr uint32_t InvalidHandle = 0xFFFFFFFF;

    /// Scale of the whole numbers that the fish tables give for speeds and accelerations.
    static constexpr float PARAMETER_SCALE = 0.1f;
    static constexpr const char* ANKO_LIGHT_MODEL_ATTACH_BONE_NAME = "bone_add_swing_light_null";
    static constexpr float MODEL_IN_FADE_DURATION = 0.5f;
    static constexpr float MODEL_OUT_FADE_DURATION = 1.0f;

    /// Values with whole-number weights, for `randomValue`.
    template <class T>
    struct LotteryList {
        std::vector<T> Values;
        std::vector<int32_t> Probabilities;

        LotteryList(std::initializer_list<std::pair<T, int32_t>> entries) {
            for (const auto& [value, weight] : entries) {
                Values.push_back(value);
                Probabilities.push_back(weight);
            }
        }
    };

    FishBase() = default;
    FishBase(const FishBase&) = delete;
    FishBase& operator=(const FishBase&) = delete;
    virtual ~FishBase() = default;

    // Life. The manager calls reset when it takes the fish from its pool, then update and lateUpdate every frame.
    /// Back to the base layer and the base swim height.
    virtual void reset();
    virtual void update(float deltaTime);
    virtual void lateUpdate(float deltaTime);
    virtual Vec3 getUkiPosition() const;
    virtual Vec3 getFishBasePosition() const;
    /// The manager removes a fish that has ended.
    virtual bool isEnd() const { return false; }

    // The model and its size.
    Ref<FishModel> getFishModel() const { return _fishModel; }
    /// Stops the effects on the previous model; the model itself goes back to the pool through the manager.
    void setFishModel(Ref<FishModel> fishModel);
    float getFishModelScale() const;
    float getFishClassScale() const { return _fishClassScale; }
    void setFishClassScale(float scale);
    void setFishScale(float scale);
    float getFishScaleAdjustAnimationSpeed() const { return _fishScaleAdjustAnimationSpeed; }
    /// Animation speed does not change with size.
    static float calcFishScaleAdjustAnimationSpeed(float) { return 1; }
    void setLocalScale(float scale);

    // Animation. Times are seconds.
    void playAnimation(FishAnimationType type, RootMotionType rootMotionType, float time = 0);
    void crossFadeAnimation(FishAnimationType type, RootMotionType rootMotionType, float transitionDuration,
                            FwEasingType easingType = FwEasingType::Linear);
    /// A turn clip steered toward a target; the callbacks give its yaw and its distance.
    void playAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType, float time,
                              std::function<float()> calcTargetAngleY, std::function<float()> calcTargetDistance);
    void crossFadeAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType, float transitionDuration,
                                   std::function<float()> calcTargetAngleY, std::function<float()> calcTargetDistance);
    /// False without a model.
    bool isOneLoopAnimationEnd() const;
    /// Whether the playing clip has run once; a fish without a model has nothing to wait for.
    bool hasPlayedOnce() const { return !_fishModel || isOneLoopAnimationEnd(); }
    float getPlayingAnimationLength() const;
    float getPlayingAnimationTime() const;
    float getAnimationLength(FishAnimationType type) const;
    void setAnimationSpeed(float speed);
    /// Puts the pose of a clip just started in place in this frame.
    void animationUpdate();

    // Fades.
    void startMaskIn(float duration);
    /// With a delay, only reserves the fade-out.
    void startMaskOut(float duration, float delay = 0);
    /// The fade-out ends when the playing clip does.
    void reserveFadeOutAdjustPlayingAnimationEnd(float duration);
    void resetFade();

    // Materials.
    void setAlbedo(Color color);
    void resetAlbedo();
    void setRimLightColor(Color color);
    void setRimLightPower(float power);
    void resetRimLight();
    void setGlossinessRate(float rate);
    void resetGlossinessRate();

    // Effects at the model's bones. An empty bone name means the model itself. Handles are 0xFFFFFFFF for none.
    void playParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight, Vec3 position,
                      float rotY, AdjustType posAdjustType, AdjustType rotAdjustType);
    void playParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight, AdjustType posAdjustType,
                      AdjustType rotAdjustType);
    uint32_t playAttachParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight, Vec3 position,
                                float rotY, AdjustType posAdjustType, AdjustType rotAdjustType, float scale = 1);
    uint32_t playAttachParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight,
                                AdjustType posAdjustType, AdjustType rotAdjustType, float scale = 1);
    void stopAttachParticle(uint32_t handleId, bool isClear);
    void detachParticle(uint32_t handleId);
    /// Keeps an effect at the size it has on a fish of class and fish scale 1.
    float calcParticleScale() const;

    // Places. Without a model these are zero and transforms null.
    Vec3 getUkiBasePosition() const;
    Ref<SceneObject> getUkiTransform() const;
    Ref<SceneObject> getUkiBaseTransform() const;
    Ref<SceneObject> getFishBaseTransform() const;
    /// Between the fish-base point (0) and the float point (1).
    Vec3 getPivotPosition(float ukiWeight) const;
    Vec3 getPivotLocalPosition(float ukiWeight) const;
    /// Turns the model about the vertical through the pivot.
    void setPivotRotate(Vec3 pivot, float angleY);
    Ref<SceneObject> getNode(std::string_view nodeName) const;
    void setNodeVisible(std::string_view nodeName, bool visible);
    Ref<SceneObject> getTransform() const;
    Vec3 getPosition() const;
    void setPosition(Vec3 position);
    Vec3 getLocalPosition() const;
    void setLocalPosition(Vec3 position);
    Quat getRotation() const;
    void setRotation(Quat rotation);
    Quat getLocalRotation() const;
    void setLocalRotation(Quat rotation);
    /// In [0, 360).
    float getYaw() const;
    Vec3 getForward() const;

    // Swim height: the model stands at the highest level in force: the base, an override, and an override above it.
    void setSwimHeight(float height);
    void setOverrideSwimHeight(float height);
    void resetOverrideSwimHeight();
    void setOverrideOverrideSwimHeight(float height);
    void resetOverrideOverrideSwimHeight();

    // Model layer, with a temporary override.
    void setModelLayer(ModelLayerType modelLayerType);
    void setOverrideModelLayer(ModelLayerType modelLayerType);
    void resetOverrideModelLayer();

    // The blinking lantern of a few deep-sea fish. The fish must hold its model first.
    Ref<AnkoLightModel> getAnkoLightModel() const { return _ankoLightModel; }
    void setAnkoLightModel(Ref<AnkoLightModel> model);

    // Draws, all from the fish side's one stream.
    static int random(int max);
    static int random(int min, int max);
    static float random(float max);
    static float random(float min, float max);
    /// The index drawn by weight; -1 when nothing can be drawn.
    static int randomIndex(std::span<const int32_t> probabilities);
    template <class T>
    static T randomValue(const LotteryList<T>& list) {
        const int index = randomIndex(list.Probabilities);
        return index < 0 ? T{} : list.Values[index];
    }
    static bool randomPercent(int percent);

    // Areas on the water: a rectangle's x runs along world x and its y along world z.
    /// Edges count as inside.
    static bool calcInside(const Rect& area, Vec3 position);
    /// From the position to the nearest point of the area; zero inside.
    static Vec3 calcInsideVector(const Rect& area, Vec3 position);
    static Vec3 calcCenterPosition(const Rect& area);
    static bool isBossClass(FishClassId fishClassId);
    /// Classes whose hooked fish are shown as monsters.
    static bool isMonsterClass(FishClassId fishClassId);

protected:
    void changeModelTree(ModelLayerType modelLayerType);

private:
    Ref<FishModel> _fishModel;
    float _fishClassScale = 1;
    float _fishScale = 1;
    float _fishScaleAdjustAnimationSpeed = 1;
    float _swimHeight = 0;
    bool _swimHeightOverrided = false;
    float _overrideSwimHeight = 0;
    bool _overrideSwimHeightOverrided = false;
    Ref<AnkoLightModel> _ankoLightModel;
    ModelLayerType _modelLayerType = ModelLayerType::Main;
    bool _modelLayerOverrided = false;
    float _fadeOutStartRemainingTime = 0;
    float _fadeOutDuration = 0;
    bool _fadeOutReserved = false;
};

}  // namespace tide

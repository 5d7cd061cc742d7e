/*
 * Shows and poses a fish on a borrowed model and keeps the handle of one particle effect, NoEffect
 * meaning none is held. Setting the pose or the clip list is skipped while there is no model.
 */
#include "fish/units/fish_event_unit.h"

#include "data/particles/particle_acc.h"
#include "engine/scene/scene_object.h"
#include "fish/model/fish_model.h"

namespace tide {

namespace {
/// The leap: the fish's forward, nearly straight up.
constexpr Vec3 INFIGHT_POSE_FORWARD{-4, 10, -1};
}  // namespace

void FishEventUnit::update(float deltaTime) {
    FishBase::update(deltaTime);
    if (_phase == 0)
        _phase = 1;
}

void FishEventUnit::playAnim(FishAnimationType type) {
    playAnimation(type, FishModel::RootMotionType::Normal, 0);
}

void FishEventUnit::initInfightPose() {
    if (const Ref<FishModel> model = getFishModel())
        model->getSceneObject()->setRotation(lookRotation(glm::normalize(INFIGHT_POSE_FORWARD), AxisForward));
}

void FishEventUnit::setFishAnimationClipList(Ref<FishAnimationClipList> fishAnimationClipList) {
    if (const Ref<FishModel> model = getFishModel())
        model->setFishAnimationClipList(fishAnimationClipList);
}

uint32_t FishEventUnit::playEffectJoint(std::string_view boneName, uint32_t eff, bool notFollowScale) {
    // The old effect is let go before the bone is looked up, so a missing bone still ends it and
    // leaves NoEffect held.
    if (_effHdl != NoEffect)
        ParticleAcc::stopParticle(std::exchange(_effHdl, NoEffect), false);
    const Ref<SceneObject> bone = getFishModel() ? getNode(boneName) : nullptr;
    if (!bone)
        return NoEffect;
    _effHdl = ParticleAcc::playParticleByParticleId(eff, bone, true, !notFollowScale);
    return _effHdl;
}

void FishEventUnit::stopEffect(bool clearFlag) {
    if (_effHdl != NoEffect)
        ParticleAcc::stopParticle(std::exchange(_effHdl, NoEffect), clearFlag);
}

void FishEventUnit::Destroy() {
    const Ref<FishModel> model = getFishModel();
    if (!model)
        return;
    // The scene object is reached through the model, so it goes before the model is dropped. A
    // second call finds no model and returns early.
    model->getSceneObject()->destroy();
    setFishModel(nullptr);
    stopEffect(true);
}

}  // namespace tide

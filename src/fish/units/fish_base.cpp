/*
 * Passes behaviour's requests on to the model that the fish holds at that moment, and guards each
 * of them against having none. The fish itself keeps what must outlast a single call: its scales,
 * the base and overridden swim heights, the base layer and a reserved fade-out. Setters store such
 * a value first and then send on whichever one is in force, so that lifting an override can bring
 * back the value beneath it. A reserved fade-out counts down in update, which therefore has to run
 * every frame.
 */
#include "fish/units/fish_base.h"

#include <limits>

#include "engine/scene/scene_object.h"
#include "fish/manager/fish_random.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_light_model.h"
#include "fish/model/fish_math.h"
#include "fish/model/fish_model.h"

namespace tide {

// Life.

void FishBase::reset() {
    // Cleared by hand because the base layer is applied right after; the layer set by
    // setModelLayer survives a reset, and so does the base swim height.
    _modelLayerOverrided = false;
    changeModelTree(_modelLayerType);
    // The lower override goes first: while the upper one still holds, this sends nothing, and the
    // next call then sends the base height once.
    resetOverrideSwimHeight();
    resetOverrideOverrideSwimHeight();
}

void FishBase::update(float deltaTime) {
    // Runs before the model's update, so a fade that starts now is already under way when the
    // model updates in this frame. With 0.05 s reserved and frames of 0.02 s the rest goes 0.03,
    // 0.01, -0.01, and the third frame starts the fade.
    if (_fadeOutReserved) {
        _fadeOutStartRemainingTime -= deltaTime;
        // A delay of 0 takes the immediate path, which also clears the reservation; otherwise the
        // fade would start again in every later frame.
        if (_fadeOutStartRemainingTime <= 0)
            startMaskOut(_fadeOutDuration, 0);
    }
    if (_fishModel)
        _fishModel->update(deltaTime);
}

void FishBase::lateUpdate(float deltaTime) {
    if (_fishModel)
        _fishModel->lateUpdate(deltaTime);
}

Vec3 FishBase::getUkiPosition() const {
    return _fishModel ? _fishModel->getUkiPosition() : Vec3{};
}

Vec3 FishBase::getFishBasePosition() const {
    return _fishModel ? _fishModel->getFishBasePosition() : Vec3{};
}

// The model and its size.

void FishBase::setFishModel(Ref<FishModel> fishModel) {
    // Must come before the swap, while the old model can still be reached from here.
    if (_fishModel)
        _fishModel->stopAttachParticleAll(false);
    _fishModel = fishModel;
    // Only the scale is carried over to the new model. Swim height and layer reach it with the
    // next call that sets or resets them, such as reset.
    setLocalScale(getFishModelScale());
}

// The three factors multiply: class scale 1.5 and fish scale 2 give three times the base scale.
float FishBase::getFishModelScale() const {
    return _fishClassScale * _fishScale * FishDefine::FISH_MODEL_BASE_SCALE();
}

void FishBase::setFishClassScale(float scale) {
    _fishClassScale = scale;
    setLocalScale(getFishModelScale());
}

void FishBase::setFishScale(float scale) {
    _fishScale = scale;
    // Only stored for callers to read; nothing in this class hands it to the model.
    _fishScaleAdjustAnimationSpeed = calcFishScaleAdjustAnimationSpeed(scale);
    setLocalScale(getFishModelScale());
}

// Writes to the model without keeping the value, so the next change of class scale, fish scale or
// model replaces it with getFishModelScale.
void FishBase::setLocalScale(float scale) {
    if (_fishModel)
        _fishModel->object().setLocalScale(Vec3(scale));
}

// Animation.

void FishBase::playAnimation(FishAnimationType type, RootMotionType rootMotionType, float time) {
    if (_fishModel)
        _fishModel->playAnimation(type, rootMotionType, time);
}

void FishBase::crossFadeAnimation(FishAnimationType type, RootMotionType rootMotionType, float transitionDuration,
                                  FwEasingType easingType) {
    if (_fishModel)
        _fishModel->crossFadeAnimation(type, rootMotionType, transitionDuration, 0, easingType);
}

void FishBase::playAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType, float time,
                                    std::function<float()> calcTargetAngleY,
                                    std::function<float()> calcTargetDistance) {
    // Without a model the callbacks are dropped and never called.
    if (_fishModel) {
        _fishModel->playAimTurnAnimation(type, rootMotionType, time, std::move(calcTargetAngleY),
                                         std::move(calcTargetDistance));
    }
}

void FishBase::crossFadeAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType,
                                         float transitionDuration, std::function<float()> calcTargetAngleY,
                                         std::function<float()> calcTargetDistance) {
    if (_fishModel) {
        _fishModel->crossFadeAimTurnAnimation(type, rootMotionType, transitionDuration, std::move(calcTargetAngleY),
                                              std::move(calcTargetDistance));
    }
}

bool FishBase::isOneLoopAnimationEnd() const {
    return _fishModel && _fishModel->isOneLoopAnimationEnd();
}

float FishBase::getPlayingAnimationLength() const {
    return _fishModel ? _fishModel->getPlayingAnimationLength() : 0;
}

float FishBase::getPlayingAnimationTime() const {
    return _fishModel ? _fishModel->getPlayingAnimationTime() : 0;
}

float FishBase::getAnimationLength(FishAnimationType type) const {
    return _fishModel ? _fishModel->getAnimationLength(type) : 0;
}

void FishBase::setAnimationSpeed(float speed) {
    if (_fishModel)
        _fishModel->setAnimationSpeed(speed);
}

void FishBase::animationUpdate() {
    if (_fishModel)
        _fishModel->animationUpdate();
}

// Fades.

void FishBase::startMaskIn(float duration) {
    // Leaves a reserved fade-out standing; resetFade is the call that drops it.
    if (_fishModel)
        _fishModel->startMaskIn(duration);
}

void FishBase::startMaskOut(float duration, float delay) {
    // A newer delayed call replaces the time and duration of an earlier one, as there is room for
    // one reservation. It is kept even without a model and acts on whichever model is held when it
    // runs out.
    if (delay > 0) {
        _fadeOutStartRemainingTime = delay;
        _fadeOutDuration = duration;
        _fadeOutReserved = true;
        return;
    }
    // An immediate fade cancels a pending one, so that the model does not fade a second time
    // later.
    _fadeOutReserved = false;
    if (_fishModel)
        _fishModel->startMaskOut(duration);
}

void FishBase::reserveFadeOutAdjustPlayingAnimationEnd(float duration) {
    const float rest = getPlayingAnimationLength() - getPlayingAnimationTime();
    const float fade = std::min(duration, rest);
    startMaskOut(fade, std::max(rest - fade, 0.f));
}

void FishBase::resetFade() {
    // Without this, a reservation made earlier would still fade the model out after the reset.
    _fadeOutReserved = false;
    if (_fishModel)
        _fishModel->resetFade();
}

// Materials.

void FishBase::setAlbedo(Color color) {
    // Colours, rim light and gloss go straight to the model and are not kept here, so a model set
    // later does not receive them.
    if (_fishModel)
        _fishModel->setAlbedo(color.r, color.g, color.b, color.a);
}

void FishBase::resetAlbedo() {
    if (_fishModel)
        _fishModel->resetAlbedo();
}

void FishBase::setRimLightColor(Color color) {
    if (_fishModel)
        _fishModel->setRimLightColor(color.r, color.g, color.b, color.a);
}

void FishBase::setRimLightPower(float power) {
    if (_fishModel)
        _fishModel->setRimLightPower(power);
}

void FishBase::resetRimLight() {
    if (_fishModel)
        _fishModel->resetRimLight();
}

void FishBase::setGlossinessRate(float rate) {
    if (_fishModel)
        _fishModel->setGlossinessRate(rate);
}

void FishBase::resetGlossinessRate() {
    if (_fishModel)
        _fishModel->resetGlossinessRate();
}

// Effects.

float FishBase::calcParticleScale() const {
    // The base scale cancels out, leaving 1 / (class scale * fish scale): class 2 and fish 1.5
    // give a third, which undoes the model's threefold size.
    const float modelScale = getFishModelScale();
    // Treats a scale of practically zero as zero, which avoids dividing by it; effects then get
    // size 0.
    return std::abs(modelScale) < 8 * std::numeric_limits<float>::denorm_min()
               ? 0
               : FishDefine::FISH_MODEL_BASE_SCALE() / modelScale;
}

// Gives back no handle, so an effect that must be stopped or detached later has to be started with
// playAttachParticle.
void FishBase::playParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight, Vec3 position,
                            float rotY, AdjustType posAdjustType, AdjustType rotAdjustType) {
    if (!_fishModel)
        return;
    _fishModel->playParticle(particleId, parentNodeName, fixHeight, position, rotY, Vec3(calcParticleScale()),
                             posAdjustType, rotAdjustType);
}

void FishBase::playParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight,
                            AdjustType posAdjustType, AdjustType rotAdjustType) {
    playParticle(particleId, parentNodeName, fixHeight, Vec3{}, 0, posAdjustType, rotAdjustType);
}

uint32_t FishBase::playAttachParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight,
                                      Vec3 position, float rotY, AdjustType posAdjustType, AdjustType rotAdjustType,
                                      float scale) {
    if (!_fishModel)
        return InvalidHandle;
    // The caller's scale is relative to the compensated size: 2 on a fish with class scale 4 and
    // fish scale 1 passes 2 * 0.25 = 0.5.
    return _fishModel->playAttachParticle(particleId, parentNodeName, fixHeight, position, rotY,
                                          scale * calcParticleScale(), posAdjustType, rotAdjustType);
}

uint32_t FishBase::playAttachParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight,
                                      AdjustType posAdjustType, AdjustType rotAdjustType, float scale) {
    return playAttachParticle(particleId, parentNodeName, fixHeight, Vec3{}, 0, posAdjustType, rotAdjustType, scale);
}

void FishBase::stopAttachParticle(uint32_t handleId, bool isClear) {
    if (_fishModel)
        _fishModel->stopAttachParticle(handleId, isClear);
}

void FishBase::detachParticle(uint32_t handleId) {
    if (_fishModel)
        _fishModel->detachParticle(handleId);
}

// Places.

Vec3 FishBase::getUkiBasePosition() const {
    return _fishModel ? _fishModel->getUkiBasePosition() : Vec3{};
}

Ref<SceneObject> FishBase::getUkiTransform() const {
    return _fishModel ? _fishModel->getUkiTransform() : nullptr;
}

Ref<SceneObject> FishBase::getUkiBaseTransform() const {
    return _fishModel ? _fishModel->getUkiBaseTransform() : nullptr;
}

Ref<SceneObject> FishBase::getFishBaseTransform() const {
    return _fishModel ? _fishModel->getFishBaseTransform() : nullptr;
}

Vec3 FishBase::getPivotPosition(float ukiWeight) const {
    return _fishModel ? _fishModel->getPivotPosition(ukiWeight) : Vec3{};
}

Vec3 FishBase::getPivotLocalPosition(float ukiWeight) const {
    return _fishModel ? _fishModel->getPivotLocalPosition(ukiWeight) : Vec3{};
}

void FishBase::setPivotRotate(Vec3 pivot, float angleY) {
    if (_fishModel)
        _fishModel->setPivotRotate(pivot, angleY);
}

Ref<SceneObject> FishBase::getNode(std::string_view nodeName) const {
    return _fishModel ? _fishModel->getBone(nodeName) : nullptr;
}

void FishBase::setNodeVisible(std::string_view nodeName, bool visible) {
    // A null node, as getNode answers without a model, is passed over silently.
    if (const Ref<SceneObject> node = getNode(nodeName))
        node->setActive(visible);
}

Ref<SceneObject> FishBase::getTransform() const {
    return _fishModel ? Ref<SceneObject>(&_fishModel->object()) : nullptr;
}

Vec3 FishBase::getPosition() const {
    return _fishModel ? _fishModel->object().getPosition() : Vec3{};
}

void FishBase::setPosition(Vec3 position) {
    if (_fishModel)
        _fishModel->object().setPosition(position);
}

Vec3 FishBase::getLocalPosition() const {
    return _fishModel ? _fishModel->object().getLocalPosition() : Vec3{};
}

void FishBase::setLocalPosition(Vec3 position) {
    if (_fishModel)
        _fishModel->object().setLocalPosition(position);
}

Quat FishBase::getRotation() const {
    return _fishModel ? _fishModel->object().getRotation() : NoRotation;
}

void FishBase::setRotation(Quat rotation) {
    if (_fishModel)
        _fishModel->object().setRotation(rotation);
}

Quat FishBase::getLocalRotation() const {
    return _fishModel ? _fishModel->object().getLocalRotation() : NoRotation;
}

void FishBase::setLocalRotation(Quat rotation) {
    if (_fishModel)
        _fishModel->object().setLocalRotation(rotation);
}

float FishBase::getYaw() const {
    return FishMath::yawOf(getRotation());
}

// Without a model the rotation is identity, so this answers the plain forward axis rather than a
// zero vector.
Vec3 FishBase::getForward() const {
    return getRotation() * AxisForward;
}

// Swim height.

void FishBase::setSwimHeight(float height) {
    // Stored even while an override hides it, so that lifting the override returns to the newest
    // base height. The level decides, not the size: an override of 1 beats a base of 3.
    _swimHeight = height;
    if (!_swimHeightOverrided && !_overrideSwimHeightOverrided && _fishModel)
        _fishModel->setSwimHeight(height);
}

void FishBase::setOverrideSwimHeight(float height) {
    // Kept beneath the upper override, which falls back to it when lifted. With base 1, override 3
    // and upper override 5 the model stands at 5, then at 3 once the upper one is lifted, then at
    // 1.
    _overrideSwimHeight = height;
    _swimHeightOverrided = true;
    if (!_overrideSwimHeightOverrided && _fishModel)
        _fishModel->setSwimHeight(height);
}

void FishBase::resetOverrideSwimHeight() {
    _swimHeightOverrided = false;
    // While the upper override holds, the model stays where it is and only the fallback changes.
    if (!_overrideSwimHeightOverrided && _fishModel)
        _fishModel->setSwimHeight(_swimHeight);
}

void FishBase::setOverrideOverrideSwimHeight(float height) {
    // The height itself is not stored: no level lies above this one, so nothing ever has to return
    // to it.
    _overrideSwimHeightOverrided = true;
    if (_fishModel)
        _fishModel->setSwimHeight(height);
}

void FishBase::resetOverrideOverrideSwimHeight() {
    _overrideSwimHeightOverrided = false;
    // Has to look at the lower override as well, since that may have been set or lifted while this
    // one was in force.
    if (_fishModel)
        _fishModel->setSwimHeight(_swimHeightOverrided ? _overrideSwimHeight : _swimHeight);
}

// Model layer.

void FishBase::setModelLayer(ModelLayerType modelLayerType) {
    // Remembered under an override too, so resetOverrideModelLayer goes to the newest base layer.
    _modelLayerType = modelLayerType;
    if (!_modelLayerOverrided)
        changeModelTree(modelLayerType);
}

void FishBase::setOverrideModelLayer(ModelLayerType modelLayerType) {
    // The overriding layer is not stored. A second override simply replaces the first, and a
    // single reset returns to the base layer.
    _modelLayerOverrided = true;
    changeModelTree(modelLayerType);
}

void FishBase::resetOverrideModelLayer() {
    _modelLayerOverrided = false;
    changeModelTree(_modelLayerType);
}

// Acts on the model and lantern held at this moment; one that is set afterwards stays in its own
// layer until the next call.
void FishBase::changeModelTree(ModelLayerType modelLayerType) {
    const Ref<FwModelManager> models = FwModelManager::Instance();
    if (!models)
        return;
    if (_fishModel)
        models->changeTree(Ref<SceneObject>(&_fishModel->object()), modelLayerType, -1);
    // The lantern is a model of its own, so it has to be moved separately to share the fish's
    // layer.
    if (_ankoLightModel)
        models->changeTree(Ref<SceneObject>(&_ankoLightModel->object()), modelLayerType, -1);
}

// The lantern.

void FishBase::setAnkoLightModel(Ref<AnkoLightModel> model) {
    // Null just lets go of the lantern held so far.
    _ankoLightModel = model;
    if (!model)
        return;
    // The bounds are in the model's unscaled space, hence the factor below: a top of 0.5 at scale
    // 3 gives a height of 1.5. It is worked out once, so a later change of scale needs the lantern
    // to be set again.
    const float top = _fishModel ? _fishModel->getLocalBounds().max().y : 0;
    model->attach(getNode(ANKO_LIGHT_MODEL_ATTACH_BONE_NAME), top * getFishModelScale(),
                  AnkoLightModel::PositionType::Relative);
    model->updatePosition();
}

// Draws.

int FishBase::random(int max) {
    return FishRandom::random(max);
}

int FishBase::random(int min, int max) {
    return FishRandom::random(min, max);
}

float FishBase::random(float max) {
    return FishRandom::random(max);
}

float FishBase::random(float min, float max) {
    return FishRandom::random(min, max);
}

// Walks the weights, taking each from the draw until it falls below zero. Weights 3, 0, 7 sum to
// 10: draws 0 to 2 give index 0 and 3 to 9 give index 2, so an entry of weight 0 is never chosen.
int FishBase::randomIndex(std::span<const int32_t> probabilities) {
    if (probabilities.empty())
        return -1;
    // Added up in 64 bits so that large weights do not overflow on the way; the total must still
    // fit an int, which is what the draw takes.
    int64_t sum = 0;
    for (const int32_t weight : probabilities)
        sum += weight;
    // Leaves before drawing, so a list without weight does not advance the random stream.
    if (sum == 0)
        return -1;
    // Needs a result below the bound: a draw equal to the sum would pass every entry and end in
    // -1.
    int64_t draw = random(static_cast<int>(std::abs(sum)));
    for (size_t index = 0; index < probabilities.size(); ++index) {
        draw -= probabilities[index];
        if (draw < 0)
            return static_cast<int>(index);
    }
    return -1;
}

// Counts on draws of 0 to 99: 30 succeeds for 0 to 29, 0 never does and 100 always does. It draws
// even for those two, so the stream advances in each case.
bool FishBase::randomPercent(int percent) {
    return random(100) < percent;
}

// Areas.

bool FishBase::calcInside(const Rect& area, Vec3 position) {
    return area.x <= position.x && position.x <= area.x + area.width && area.y <= position.z &&
           position.z <= area.y + area.height;
}

Vec3 FishBase::calcInsideVector(const Rect& area, Vec3 position) {
    // Signed distance to the nearer edge on one axis: for 10 to 15, a value of 8 gives 2, 18 gives
    // -3 and 12 gives 0.
    const auto toward = [](float value, float min, float max) {
        return value < min ? min - value : value > max ? max - value : 0.f;
    };
    // The y part is 0, so adding the result to the position moves it to the area without changing
    // its height.
    return {toward(position.x, area.x, area.x + area.width), 0, toward(position.z, area.y, area.y + area.height)};
}

// The centre is given at height 0; a caller that needs another height has to set it.
Vec3 FishBase::calcCenterPosition(const Rect& area) {
    return {area.x + area.width / 2, 0, area.y + area.height / 2};
}

bool FishBase::isBossClass(FishClassId fishClassId) {
    using enum FishClassId;
    // A class not listed here counts as ordinary, so a new boss class has to be added by hand.
    switch (fishClassId) {
        case GREAT:
        case MONSTER:
        case GOLD_MONSTER:
        case LEGEND:
        case GOLD_LEGEND:
        case MABOROSI:
        case GOLD_MABOROSI:
        case LUMOTTO:
        case GOLD_LUMOTTO:
        case GOLD_BERILLO: return true;
        default: return false;
    }
}

// Built on the boss list, so a class added there becomes a monster here too, unless it is excluded
// like GREAT.
bool FishBase::isMonsterClass(FishClassId fishClassId) {
    return fishClassId != FishClassId::GREAT && isBossClass(fishClassId);
}

}  // namespace tide

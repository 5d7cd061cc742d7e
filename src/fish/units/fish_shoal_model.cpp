/*
 * Carries one school along an animated course: the clip moves the bones, and the fish attached to
 * them follow. A run starts in appear() and ends when the clip has played once or the fade asked
 * for by disappear() is over. update() advances the state, the flip task, the fish and the lights;
 * lateUpdate() must follow the animation, since it corrects the centre bone and then puts the fish
 * on their bones. The fish do not update themselves, so each frame has to pass through here. Two
 * per-frame flags tell the last update whether that placing still holds.
 */
#include "fish/units/fish_shoal_model.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/scene_object.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_light_model.h"
#include "fish/units/fish_shadow_model.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/script/fw_game_time.h"

namespace tide {

TIDE_TYPE(FishShoalModel);

// Bones count from 1 with two digits: fish 0 hangs on bone_root01 and fish 9 on bone_root10.
std::string FishShoalModel::fishPositionBoneName(int fishIndex) {
    return fmt::format("bone_root{:02}", fishIndex + 1);
}

void FishShoalModel::processAwake() {
    FwModelBase::processAwake();
    _stateMachine.addState(Appear, this, &FishShoalModel::enterStateAppear, &FishShoalModel::exitStateAppear,
                           &FishShoalModel::updateStateAppear);
    // Starting the flip resets its clock but not _flipped, so the shimmer goes on from the pose it
    // stopped in.
    _taskController.addTask(
        Flip, [this] { _flipElapsedTime = 0; }, nullptr, [this](float dt) { updateFlip(dt); });
    _fwPlayableAnimator = object().safeAddComponent<FwPlayableAnimator>();
}

// The base preparation is not run until the animator is ready. Without an animator, the base alone
// decides.
bool FishShoalModel::processPreparation() {
    return (!_fwPlayableAnimator || _fwPlayableAnimator->isScriptReady()) && FwModelBase::processPreparation();
}

void FishShoalModel::processInitialize() {
    FwModelBase::processInitialize();
    // Applies the flag that setUpdateFlag() could only store while the script was not ready.
    FwScriptBase::setUpdateFlag(UpdateType::Update, _updateFlag);
    FwScriptBase::setUpdateFlag(UpdateType::LateUpdate, _updateFlag);
}

// Used when the model runs on its own updates; a shoal switches these off and calls update() and
// lateUpdate() directly.
void FishShoalModel::processUpdate() {
    FwModelBase::processUpdate();
    update(FwGameTime::getDeltaTime());
}

void FishShoalModel::processLateUpdate() {
    FwModelBase::processLateUpdate();
    lateUpdate(FwGameTime::getDeltaTime());
}

void FishShoalModel::processLastUpdate() {
    // Its shoal's late update has put the fish on their bones already, after the course moved them, and the model's
    // own last update would put them where they are; only in the frame in which the course begins do the bones move
    // after that.
    const bool isPlaced = std::exchange(_isPlacedThisFrame, false);
    // Calls the renderer's last update directly, passing over the model's step. If the fish were
    // placed and the course also began this frame, the full version runs. The second flag is read
    // only when the first was set, which is why it is cleared again below.
    if (isPlaced && !std::exchange(_hasCourseBegunThisFrame, false))
        return FwRendererBase::processLastUpdate();
    _hasCourseBegunThisFrame = false;
    FwModelBase::processLastUpdate();
}

void FishShoalModel::setUpdateFlag(bool flag) {
    _updateFlag = flag;
    if (!isScriptReady())
        return;
    FwScriptBase::setUpdateFlag(UpdateType::Update, flag);
    FwScriptBase::setUpdateFlag(UpdateType::LateUpdate, flag);
}

// Copies the array, so the caller may refill its own for the next school. Null leaves this one
// without fish.
void FishShoalModel::setFishShadowModels(const FishArray* fish) {
    _fishShadowModelArray = fish ? *fish : FishArray{};
    for (int i = 0; i < ALL_FISH_COUNT; ++i) {
        const Ref<FishShadowModel>& model = _fishShadowModelArray[static_cast<size_t>(i)];
        // The flip bones are looked up once and kept under the fish's index, sparing updateFlip()
        // a search by name at each flip.
        _fishFlipBoneArray[static_cast<size_t>(i)] = model ? model->getBone(FISH_FLIP_BONE_NAME) : nullptr;
        if (model)
            model->setUpdateFlag(false);
    }
}

// Fits the school together: scales the course, hangs each fish on its bone and each light on its
// golden fish. The fish, the lights and the gold flag must be set before this, as they are read
// here.
void FishShoalModel::initialize() {
    const float classScale = FishParameterTable::instance().getFishClassModelScale(FishClassId::SMALL);
    const float fishScale = FishDefine::FISH_MODEL_BASE_SCALE() * classScale;
    object().setLocalScale(Vec3(fishScale * SHOAL_MODEL_SCALE));
    _shoalCenterPositionBone = getBone(SHOAL_CENTER_POSITION_BONE_NAME);
    for (int i = 0; i < ALL_FISH_COUNT; ++i) {
        const Ref<FishShadowModel>& fish = _fishShadowModelArray[static_cast<size_t>(i)];
        if (!fish)
            continue;
        attach(fishPositionBoneName(i), Ref<SceneObject>(&fish->object()));
        const int gold = calcFishIndex2GoldFishIndex(i);
        // A negative index marks an ordinary fish. Without gold, the golden fish keep the normal
        // material as well.
        if (gold >= 0 && _goldExist) {
            fish->setMaterialName(NORMAL_SHADOW_FISH_MATERIAL_NAME, GOLD_SHADOW_FISH_MATERIAL_NAME);
            if (const Ref<FishLightModel>& light = _fishLightModelArray[static_cast<size_t>(gold)]) {
                light->setColorType(FishLightModel::ColorType::Gold);
                light->setSizeType(FishLightModel::SizeType::Small);
                // A fish without the light's node carries the light on its own object instead.
                Ref<SceneObject> parent = fish->getBone(FISH_LIGHT_MODEL_PARENT_NODE_NAME);
                light->attach(parent ? parent : Ref<SceneObject>(&fish->object()), -400,
                              FishLightModel::PositionType::Absolute);
            }
        }
        fish->object().setLocalScale(Vec3(fishScale));
    }
    if (!_goldExist) {
        for (const Ref<FishLightModel>& light : _fishLightModelArray) {
            if (!light)
                continue;
            light->object().setActive(false);
            light->setVisible(false, 0);
        }
    }
}

void FishShoalModel::appear(int animationNumber) {
    // Stored before the state changes, because entering Appear plays the clip of this number.
    _appearAnimationNumber = animationNumber;
    _stateMachine.changeState(Appear);
}

// Starts the fade but stays in Appear, so the fish swim on while they vanish; updateStateAppear()
// ends the run when the time is up. A second call would restart the fade, so it is turned away.
void FishShoalModel::disappear() {
    if (!isAppearing() || _disappearFlag)
        return;
    _disappearFlag = true;
    _disappearElapsedTime = 0;
    for (const Ref<FishShadowModel>& fish : _fishShadowModelArray) {
        if (fish)
            fish->startMaskOut(DISAPPEAR_DURATION);
    }
    for (int gold = 0; gold < GOLD_FISH_COUNT; ++gold)
        setGoldFishEffectEnabled(gold, false, false);
}

void FishShoalModel::update(float deltaTime) {
    _stateMachine.update(deltaTime);
    _taskController.update(deltaTime);
    for (const Ref<FishShadowModel>& fish : _fishShadowModelArray) {
        if (fish)
            fish->update(deltaTime);
    }
    for (const Ref<FishLightModel>& light : _fishLightModelArray) {
        if (light)
            light->update(deltaTime);
    }
    // Taken after the state machine has run, so in the frame in which the run ends lateUpdate()
    // already leaves the centre bone alone.
    _animationMoveing = isAppearing();
}

void FishShoalModel::lateUpdate(float deltaTime) {
    // The course clips are drawn for a larger school; the centre travels as far as the fish are made small.
    if (_animationMoveing && _shoalCenterPositionBone) {
        // This scales the position that the clip has just written. With no clip rewriting the
        // bone, the factor would be applied to its own result frame after frame, hence the test
        // for a running course.
        _shoalCenterPositionBone->setLocalPosition(_shoalCenterPositionBone->getLocalPosition() * SHOAL_MOVE_SCALE);
    }
    // Comes after the centre bone has moved, or the fish would be placed by its old position, and
    // before their own late updates, which build on where they are.
    forceUpdateAttach();
    for (const Ref<FishShadowModel>& fish : _fishShadowModelArray) {
        if (fish)
            fish->lateUpdate(deltaTime);
    }
    for (const Ref<FishLightModel>& light : _fishLightModelArray) {
        if (light)
            light->lateUpdate(deltaTime);
    }
    _isPlacedThisFrame = true;
}

void FishShoalModel::setFishShadowModelActive(bool active) {
    for (const Ref<FishShadowModel>& fish : _fishShadowModelArray) {
        if (fish)
            fish->object().setActive(active);
    }
}

void FishShoalModel::setFishShadowAlbedoColor(Color normalColor, Color goldColor) {
    for (int i = 0; i < ALL_FISH_COUNT; ++i) {
        const Ref<FishShadowModel>& fish = _fishShadowModelArray[static_cast<size_t>(i)];
        if (!fish)
            continue;
        // The golden places take the normal colour when the school has no gold.
        const Color color = isGoldFish(i) && _goldExist ? goldColor : normalColor;
        fish->setAlbedo(color.r, color.g, color.b, color.a);
    }
}

void FishShoalModel::setGoldFishEffectEnabled(int goldFishIndex, bool effectEnabled, bool instant) {
    if (goldFishIndex < 0 || goldFishIndex >= GOLD_FISH_COUNT)
        return;
    const auto index = static_cast<size_t>(goldFishIndex);
    // Asking for the current state does nothing. This keeps a second twinkle from replacing the
    // handle of the first, and makes the instant switch-off at the end of a run do nothing after
    // disappear() has already begun the fade.
    if (_goldFishEffectEnabled[index] == effectEnabled)
        return;
    _goldFishEffectEnabled[index] = effectEnabled;
    const float fade = instant ? 0 : FISH_LIGHT_FADE_DURATION;
    const Ref<FishLightModel>& light = _fishLightModelArray[index];
    const Ref<FishShadowModel>& fish =
        _fishShadowModelArray[static_cast<size_t>(calcGoldFishIndex2FishIndex(goldFishIndex))];
    if (effectEnabled) {
        if (light && _goldExist) {
            // The light's object may have been switched off by the preparation, so it is activated
            // before it is faded in.
            light->object().setActive(true);
            light->setVisible(true, fade);
        }
        if (fish) {
            _fishTwinkleParticleHandleIdArray[index] = fish->playAttachParticle(
                ParticleId::FishTwinkle0_G, FISH_TWINKLE_PARTICLE_PARENT_NODE_NAME, -250, Vec3(0), 0, 1,
                FishModelJoint::AdjustType::Parent, FishModelJoint::AdjustType::Root);
        }
    } else {
        if (light)
            light->setVisible(false, fade);
        if (fish)
            fish->stopAttachParticle(_fishTwinkleParticleHandleIdArray[index], false);
        // This value stands for no twinkle held.
        _fishTwinkleParticleHandleIdArray[index] = 0xFFFFFFFF;
    }
}

// Answers the bone's position in the world, which calcInUkiHitRange() compares with the float;
// without the bone it is the origin.
Vec3 FishShoalModel::getShoalCenterPosition() const {
    return _shoalCenterPositionBone ? _shoalCenterPositionBone->getPosition() : Vec3(0);
}

// Appear: one run along the course.

void FishShoalModel::enterStateAppear() {
    object().setActive(true);
    setFishShadowModelActive(true);
    // Undoes the mask of an earlier disappear(), which would otherwise leave the fish faded in the
    // new run.
    for (const Ref<FishShadowModel>& fish : _fishShadowModelArray) {
        if (fish)
            fish->resetFade();
    }
    _disappearFlag = false;
    if (_fwPlayableAnimator) {
        _fwPlayableAnimator->play(_appearAnimationNumber, 0);
        // Advancing by no time puts the bones at the start of the clip at once, instead of at the
        // next animation update.
        _fwPlayableAnimator->manualUpdate(0);
    }
    // Set by hand because update() has not yet seen the new state, and the late update below needs
    // it to scale the centre.
    _animationMoveing = true;
    lateUpdate(0);
    // Set after lateUpdate(0), which marks the fish as placed; this flag makes the last update
    // place them once more in this frame.
    _hasCourseBegunThisFrame = true;
    if (_goldExist) {
        for (int gold = 0; gold < GOLD_FISH_COUNT; ++gold)
            setGoldFishEffectEnabled(gold, true, false);
    }
    _taskController.setTaskEnabled(Flip, true);
}

void FishShoalModel::updateStateAppear(float deltaTime) {
    // Without an animator the course counts as run, so the state ends at its first update rather
    // than never.
    const bool courseRun = !_fwPlayableAnimator || _fwPlayableAnimator->isOneLoopAnimationEnd();
    bool faded = false;
    if (_disappearFlag) {
        _disappearElapsedTime += deltaTime;
        faded = _disappearElapsedTime >= DISAPPEAR_DURATION;
    }
    // Whichever comes first ends the run: a clip that finishes during the fade does not wait for
    // the fade.
    if (courseRun || faded) {
        setFishShadowModelActive(false);
        _stateMachine.changeState(Standby);
    }
}

void FishShoalModel::exitStateAppear() {
    // The lights and twinkles go out without a fade, since the objects are switched off just below
    // and a fade would have no time to show.
    for (int gold = 0; gold < GOLD_FISH_COUNT; ++gold)
        setGoldFishEffectEnabled(gold, false, true);
    _taskController.setTaskEnabled(Flip, false);
    object().setActive(false);
    setFishShadowModelActive(false);
}

// The shimmer: each fish flips about its length every few hundredths of a second.

void FishShoalModel::updateFlip(float deltaTime) {
    _flipElapsedTime += deltaTime;
    // A long frame makes up for all the flips it spans: 2.5 intervals flip twice, which ends in
    // the starting pose, and half an interval is carried over.
    while (_flipElapsedTime >= FLIP_INTERVAL) {
        _flipElapsedTime -= FLIP_INTERVAL;
        const bool wasClear = !_flipped;
        _flipped = !_flipped;
        // The rotation is set outright, 180 degrees or 0, and not added to the last one, so no
        // error builds up over many flips.
        const Quat rotation = angleAxis(wasClear ? 180.f : 0.f, AxisForward);
        for (const Ref<SceneObject>& bone : _fishFlipBoneArray) {
            if (bone)
                bone->setLocalRotation(rotation);
        }
    }
}

}  // namespace tide

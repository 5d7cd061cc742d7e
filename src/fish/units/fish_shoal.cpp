/*
 * Builds two schools of fish shadows piece by piece and runs them together along one course. The
 * order is load(), then preparing() each frame until it answers true, then initialize(); after
 * that appear() starts a run, and update() and lateUpdate() hand the frame on to both schools. The
 * state here follows the run and stays in Appear until neither school is appearing. Position,
 * angle and colours are stored as well as passed on, so values set before the schools exist still
 * reach them. A school that could not be made is an empty slot, which the loops skip.
 */
#include "fish/units/fish_shoal.h"

#include "engine/core/problems.h"
#include "engine/scene/scene_object.h"
#include "fish/manager/fish_random.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_light_model.h"
#include "fish/model/fish_math.h"
#include "fish/units/fish_shadow_model.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/script/fw_game_time.h"

namespace tide {

float FishShoal::SHOAL_UKI_HIT_DISTANCE() {
    return 2.0f * FishDefine::BASE_SCALE();
}

// Compared with squared distances, which spares a square root for each school.
float FishShoal::SHOAL_UKI_HIT_SQR_DISTANCE() {
    return SHOAL_UKI_HIT_DISTANCE() * SHOAL_UKI_HIT_DISTANCE();
}

// The two resources stand in the order of AssetType, whose values ask the pack for them, so both
// orders must change together. Standby gets no handlers: nothing is to be done while the shoal
// rests.
FishShoal::FishShoal()
    : RESOURCE_LOAD_DATA_ARRAY{FwResourceLoadData("download/_res_/model/fish/shoal_abpack", "Pf_Shoal"),
                               FwResourceLoadData("download/_res_/model/fishshadow/fish_shoal_abpack", "FISH_SHOAL")} {
    _stateMachine.addState(Appear, this, &FishShoal::enterStateAppear, nullptr, &FishShoal::updateStateAppear);
}

FishShoal::~FishShoal() = default;

// Loading.

void FishShoal::load() {
    // The pack outlives a stage's preparation, so a repeated call requests nothing again.
    if (_assetRequestPack)
        return;
    _assetRequestPack.emplace(std::span<const FwResourceLoadData>(RESOURCE_LOAD_DATA_ARRAY));
    const FishAttachModelLoader::ModelType lights[] = {FishAttachModelLoader::ModelType::FishLight};
    _fishAttachModelLoader.load(lights);
}

// A pack that was never requested does not hold this back. load() must still come before
// preparing(), whose steps make their models from the pack.
bool FishShoal::isLoadFinish() const {
    return (!_assetRequestPack || _assetRequestPack->isDone()) && _fishAttachModelLoader.isLoadFinish();
}

bool FishShoal::preparing() {
    // The budget is one frame at the target rate, about 0.0167 s at 60. The floor of 1 keeps a
    // rate of zero from dividing by zero and gives a budget of one second.
    const float budget = 1 / std::max(FwQualitySettings::getCurrentTargetFrameRate(), 1.f);
    return takePreparationSteps([this] { return prepareStep(); },
                                [budget] { return FwGameTime::getFrameElapsedTime() >= budget; });
}

bool FishShoal::takePreparationSteps(const std::function<PrepareResult()>& step,
                                     const std::function<bool()>& isOverBudget) {
    // A slow machine still makes progress: one step a frame at least, then as many as fit under the frame rate.
    do {
        switch (step()) {
            case PrepareResult::Done: return true;
            // A wait ends this frame's work even with time left, since asking again at once would
            // only spin.
            case PrepareResult::Waiting: return false;
            case PrepareResult::Going: break;
        }
    } while (!isOverBudget());
    return false;
}

/// One piece of work of the preparation.
FishShoal::PrepareResult FishShoal::prepareStep() {
    using enum PrepareResult;
    // The steps run 0, then 10, 20 and 21 for each school, then 30 once, and rest at 40. Steps 20
    // and 21 make one model a call, so the budget is looked at between any two of them. From 40
    // on, each call answers Done.
    switch (_prepareStep) {
        case 0:
            if (!isLoadFinish())
                return Waiting;
            _fishShoalModelArray = {};
            _prepareFishShoalModelCreateCount = 0;
            _prepareStep = 10;
            return Going;
        case 10:
            if (_prepareFishShoalModelCreateCount < FISH_SHOAL_MODEL_COUNT) {
                _prepareFishShadowModelArray = {};
                _prepareFishShadowModelCreatedCount = 0;
                _prepareStep = 20;
            } else {
                _prepareStep = 30;
            }
            return Going;
        case 20:
            if (_prepareFishShadowModelCreatedCount < FishShoalModel::ALL_FISH_COUNT) {
                const Ref<FishShadowModel> fish = _assetRequestPack->safeInstantiateModelByMainAsset<FishShadowModel>(
                    AssetType::FishShadowModel, ModelLayerType::Main);
                if (fish) {
                    fish->setup(_assetRequestPack->getAssetRequest(AssetType::FishShadowModel).get());
                    // The fish is parked far below the stage because it stays active until
                    // modelPreparation() finds it ready.
                    fish->object().setLocalPosition({0, PARKED_HEIGHT, 0});
                    // Everything made is queued here, and step 30 waits until the queue is empty.
                    _prepareModelList.push_back(Ref<FwScriptBase>(fish.get()));
                } else if (_prepareFishShadowModelCreatedCount == 0) {
                    // Reported for the first fish of a school alone, so a missing asset does not
                    // give one message for each fish.
                    Problems::report("the shoal's fish \"FISH_SHOAL\" cannot be made; the shoal swims without them");
                }
                // A failed fish still takes its slot, as an empty one. The count must advance or
                // this step would never end, and the index must hold because it decides the fish's
                // bone and whether it is golden.
                _prepareFishShadowModelArray[static_cast<size_t>(_prepareFishShadowModelCreatedCount++)] = fish;
                return Going;
            }
            _prepareFishLightModelArray = {};
            _prepareFishLightModelCreatedCount = 0;
            _prepareStep = 21;
            return Going;
        case 21: {
            if (_prepareFishLightModelCreatedCount < FishShoalModel::GOLD_FISH_COUNT) {
                const Ref<FishLightModel> light = _fishAttachModelLoader.instantiate<FishLightModel>(
                    FishAttachModelLoader::ModelType::FishLight, ModelLayerType::Main);
                if (light) {
                    light->object().setLocalPosition({0, PARKED_HEIGHT, 0});
                    _prepareModelList.push_back(Ref<FwScriptBase>(light.get()));
                }
                _prepareFishLightModelArray[static_cast<size_t>(_prepareFishLightModelCreatedCount++)] = light;
                return Going;
            }
            // The course model is made last because it is handed the finished fish and lights of
            // its school.
            const Ref<FishShoalModel> model = _assetRequestPack->safeInstantiateModelByMainAsset<FishShoalModel>(
                AssetType::FishShoalModel, FISH_SHOAL_MODEL_LAYER);
            if (model) {
                // The flag is copied here, so setGoldExist() has to be called before this step to
                // have an effect on the school.
                model->setGoldExist(_goldExist);
                // The shoal calls the model's update and late update itself; with its own updates
                // on as well, the model would advance twice a frame.
                model->setUpdateFlag(false);
                model->setFishShadowModels(&_prepareFishShadowModelArray);
                model->setFishLightModels(_prepareFishLightModelArray);
                // The position and angle may have been set before this model existed, when there
                // was nothing to pass them to.
                model->object().setPosition(_swimCourseCenterPosition);
                model->object().setRotation(FishMath::yawRotation(_swimCourseTiltAngleY));
                _prepareModelList.push_back(Ref<FwScriptBase>(model.get()));
            } else {
                // Without its course the school never appears, but the stage goes on.
                Problems::report("the shoal's course \"Pf_Shoal\" cannot be made; no shoal will appear");
                // destroy() reaches fish and lights through their course model, so those of a
                // school without one have to go here.
                for (const auto& fish : _prepareFishShadowModelArray) {
                    if (fish)
                        fish->object().destroy();
                }
                for (const auto& light : _prepareFishLightModelArray) {
                    if (light)
                        light->object().destroy();
                }
            }
            _fishShoalModelArray[static_cast<size_t>(_prepareFishShoalModelCreateCount++)] = model;
            // Back to step 10, which starts the next school or, once both slots are filled, goes
            // on to step 30.
            _prepareStep = 10;
            return Going;
        }
        case 30:
            if (!modelPreparation())
                return Waiting;
            // Passes on the stored colours, which covers a colour chosen while the schools were
            // still being made.
            setFishShadowAlbedoColor(_normalFishAlbedoColor, _goldFishAlbedoColor);
            _prepareStep = 40;
            return Done;
        default: return Done;
    }
}

// Works from the front of the queue and stops at the first model that is not ready; the next call
// goes on from there. Each ready model is switched off as it leaves, so a prepared shoal stays
// hidden until a run begins.
bool FishShoal::modelPreparation() {
    while (!_prepareModelList.empty()) {
        const Ref<FwScriptBase> model = _prepareModelList.front();
        if (model && !model->isScriptReady())
            return false;
        if (model)
            model->object().setActive(false);
        _prepareModelList.pop_front();
    }
    return true;
}

// Needs the finished schools, so it comes after preparing() has answered true. The flag keeps a
// second call from attaching and scaling them again.
void FishShoal::initialize() {
    if (_initialized)
        return;
    _initialized = true;
    for (const auto& model : _fishShoalModelArray) {
        if (model)
            model->initialize();
    }
}

void FishShoal::destroy() {
    _prepareModelList.clear();
    for (const auto& model : _fishShoalModelArray) {
        if (!model)
            continue;
        // Fish and lights are read from the model, so they are destroyed before it and before the
        // array is emptied.
        for (const auto& fish : model->getFishShadowModels()) {
            if (fish)
                fish->object().destroy();
        }
        for (const auto& light : model->getFishLightModels()) {
            if (light)
                light->object().destroy();
        }
        model->object().destroy();
    }
    _fishShoalModelArray = {};
}

// Life.

void FishShoal::reset() {
    _stateMachine.changeState(Standby);
    for (const auto& model : _fishShoalModelArray) {
        if (model)
            model->reset();
    }
}

void FishShoal::update(float deltaTime) {
    // The state is updated before the schools, so the end of a school's run is noticed here one
    // update later.
    _stateMachine.update(deltaTime);
    for (const auto& model : _fishShoalModelArray) {
        if (model)
            model->update(deltaTime);
    }
}

void FishShoal::lateUpdate(float deltaTime) {
    for (const auto& model : _fishShoalModelArray) {
        if (model)
            model->lateUpdate(deltaTime);
    }
}

// Numbers 0 to 4 are taken as they are; -1 or 5, for example, leads to a random course.
void FishShoal::appear(int number) {
    _appearNumber = number >= 0 && number < COURSE_COUNT ? number : FishRandom::random(COURSE_COUNT);
    _stateMachine.changeState(Appear);
}

// Marks the wish; updateStateAppear() passes it to the schools at the next update. A repeated call
// must not restart the count.
void FishShoal::disappear() {
    if (!isAppearing() || _disappearFlag)
        return;
    _disappearFlag = true;
    _disappearIndex = 0;
    _disappearElapsedTime = 0;
}

// Measured on the ground plane, so height plays no part. A float at exactly the hit distance is
// outside.
bool FishShoal::calcInUkiHitRange(Vec3 ukiPosition) const {
    for (const auto& model : _fishShoalModelArray) {
        if (model &&
            FishMath::calcSqrDistanceXZ(ukiPosition, model->getShoalCenterPosition()) < SHOAL_UKI_HIT_SQR_DISTANCE()) {
            return true;
        }
    }
    return false;
}

void FishShoal::enterStateAppear() {
    for (int i = 0; i < FISH_SHOAL_MODEL_COUNT; ++i) {
        // Each course is a pair of clips, one for each school.
        if (const auto& model = _fishShoalModelArray[static_cast<size_t>(i)])
            model->appear(_appearNumber * 2 + i);
    }
    _disappearFlag = false;
}

void FishShoal::updateStateAppear(float deltaTime) {
    if (_disappearFlag) {
        _disappearElapsedTime += deltaTime;
        // School i is told to go once i intervals have passed. With an interval of 0 both
        // conditions hold at once, so both schools go in the same update.
        while (_disappearIndex < FISH_SHOAL_MODEL_COUNT &&
               _disappearElapsedTime >= static_cast<float>(_disappearIndex) * DISAPPEAR_INTERVAL) {
            if (const auto& model = _fishShoalModelArray[static_cast<size_t>(_disappearIndex)])
                model->disappear();
            ++_disappearIndex;
        }
    }
    // One school still swimming or fading keeps the shoal in Appear. With no school made at all,
    // the run ends at its first update.
    for (const auto& model : _fishShoalModelArray) {
        if (model && model->isAppearing())
            return;
    }
    _stateMachine.changeState(Standby);
}

// Placing.

void FishShoal::setSwimCourseCenterPosition(float x, float z) {
    _swimCourseCenterPosition = {x, _swimHeight, z};
    updateSwimCourseCenterPosition();
}

void FishShoal::updateSwimCourseCenterPosition() {
    for (const auto& model : _fishShoalModelArray) {
        if (model)
            model->object().setPosition(_swimCourseCenterPosition);
    }
}

void FishShoal::setSwimCourseTiltAngleY(float angleY) {
    _swimCourseTiltAngleY = angleY;
    for (const auto& model : _fishShoalModelArray) {
        if (model)
            model->object().setRotation(FishMath::yawRotation(angleY));
    }
}

void FishShoal::setSwimHeight(float height) {
    // A height that is practically the same moves nothing, so this can be called repeatedly at
    // little cost.
    if (FishMath::approximately(height, _swimHeight))
        return;
    _swimHeight = height;
    _swimCourseCenterPosition.y = height;
    updateSwimCourseCenterPosition();
}

void FishShoal::setFishShadowAlbedoColor(Color normalColor, Color goldColor) {
    _normalFishAlbedoColor = normalColor;
    _goldFishAlbedoColor = goldColor;
    for (const auto& model : _fishShoalModelArray) {
        if (model)
            model->setFishShadowAlbedoColor(normalColor, goldColor);
    }
}

}  // namespace tide

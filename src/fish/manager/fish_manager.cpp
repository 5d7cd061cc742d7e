#include "fish/manager/fish_manager.h"

#include <algorithm>

#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(FishManager);

namespace {

/// Where a model waits, out of sight, until a fish borrows it.
constexpr Vec3 PARKED_POSITION{0, -2000, 0};

}  // namespace

void FishManager::prepareFishIds(std::span<const FishId> fishIds, std::vector<FishId>& fishModelIds,
                                 std::vector<FishShadowId>& fishShadowIds) {
    auto& table = FishParameterTable::instance();
    const auto addOnce = [](auto& list, auto id) {
        if (std::ranges::find(list, id) == list.end())
            list.push_back(id);
    };
    for (FishId fishId : fishIds) {
        addOnce(fishModelIds, FishManagerData::getFishModelId(fishId));
        const auto* fish = table.getFishParameter(fishId);
        if (!fish || fish->fishStageShadowId == FishStageShadowId::SHOAL)
            continue;
        addOnce(fishShadowIds, fish->fishShadowId);
    }
}

void FishManager::startFishAssetLoad(const std::vector<FishId>& fishIds) {
    std::vector<FishId> modelIds;
    std::vector<FishShadowId> shadowIds;
    prepareFishIds(fishIds, modelIds, shadowIds);
    _fishModelLoader.load(modelIds, FishManagerData::ASSET_LOAD_INTERVAL_FRAME);
    _fishShadowModelLoader.load(shadowIds, FishManagerData::ASSET_LOAD_INTERVAL_FRAME);
    _fishAnimationLoader.load(modelIds, shadowIds, FishManagerData::ASSET_LOAD_INTERVAL_FRAME);
}

bool FishManager::isFishAssetLoadFinish() const {
    return _fishModelLoader.isLoadFinish() && _fishShadowModelLoader.isLoadFinish() &&
           _fishAnimationLoader.isLoadFinish();
}

void FishManager::startFishModelCreate() {
    _modelCreateRequests = calcFishModelRequest();
    for (const auto& request : _modelCreateRequests.fishModels)
        _fishModelPoolTable[request.id];
    for (const auto& request : _modelCreateRequests.shadowModels)
        _fishShadowModelPoolTable[request.id];
    _fishModelRequestIndex = 0;
    _fishModelRequestCreateCount = 0;
    _fishModelCreatePhase = FishModelCreatePhase::FishModel;
    _suspendCounter.reset();
}

void FishManager::advanceModelCreation() {
    switch (_fishModelCreatePhase) {
        case FishModelCreatePhase::FishModel:
            if (createModels(_modelCreateRequests.fishModels, false)) {
                _fishModelRequestIndex = 0;
                _fishModelCreatePhase = FishModelCreatePhase::FishShadowModel;
            }
            break;
        case FishModelCreatePhase::FishShadowModel:
            if (createModels(_modelCreateRequests.shadowModels, true)) {
                _fishModelRequestIndex = 0;
                _fishModelCreatePhase = FishModelCreatePhase::Preparation;
            }
            break;
        case FishModelCreatePhase::Preparation:
            if (modelPreparation())
                _fishModelCreatePhase = FishModelCreatePhase::Finish;
            break;
        default: break;
    }
}

bool FishManager::createModels(const std::vector<FishManagerData::ModelCreateRequest>& requests, bool shadows) {
    auto& pool = shadows ? _fishShadowModelPoolTable : _fishModelPoolTable;
    for (; _fishModelRequestIndex < requests.size(); ++_fishModelRequestIndex, _fishModelRequestCreateCount = 0) {
        const auto& request = requests[_fishModelRequestIndex];
        while (_fishModelRequestCreateCount < request.count) {
            // A model that cannot be made is a problem of the content; the stage goes on without it.
            ++_fishModelRequestCreateCount;
            if (const Ref<FishModel> model = makeFishModel(request.id, shadows)) {
                model->setLocalPosition(PARKED_POSITION);
                model->setUpdateFlag(false);
                _prepareModelList.push_back(model);
                pool[request.id].push_back(model);
            }
            // At least one model is made each frame, however slow the machine.
            if (_suspendCounter.check(FwGameTime::getFrameElapsedTime(),
                                      FishManagerData::SUSPEND_INSTANTIATE_FISH_MODEL_FRAME_ELAPSED_TIME))
                return false;
        }
    }
    return true;
}

bool FishManager::modelPreparation() {
    while (!_prepareModelList.empty()) {
        const Ref<FishModel> model = _prepareModelList.front();
        if (model && !model->isScriptReady())
            return false;
        if (model)
            model->setSceneObjectActive(false);
        _prepareModelList.erase(_prepareModelList.begin());
        if (_suspendCounter.check(FwGameTime::getFrameElapsedTime(),
                                  FishManagerData::SUSPEND_MODEL_PREPARATION_FRAME_ELAPSED_TIME))
            return _prepareModelList.empty();
    }
    return true;
}

Ref<FishModel> FishManager::makeFishModel(uint32_t id, bool shadow) const {
    Ref<FishModel> model;
    const auto* fish = FishParameterTable::instance().getFishParameter(FishId{id});
    FishMotionId motion = fish ? fish->fishMotionId : FishMotionId::Invalid;
    if (shadow) {
        model = _fishShadowModelLoader.instantiateModel<FishShadowModel>(FishShadowId{id}, ModelLayerType::Main);
        const auto* row = FishParameterTable::instance().getFishShadowParameter(FishShadowId{id});
        motion = row ? row->motion_id : FishMotionId::Invalid;
    } else {
        model = _fishModelLoader.instantiateModel(FishId{id}, ModelLayerType::Main);
    }
    if (!model) {
        Problems::report("the fish {} {} has no model", shadow ? "shadow" : "model", id);
        return nullptr;
    }
    model->setFishAnimationClipList(_fishAnimationLoader.getFishAnimationClipList(motion));
    return model;
}

Ref<FishModel> FishManager::borrowModel(ModelPool& pool, uint32_t id, bool shadow) {
    auto& stack = pool[id];
    while (!stack.empty()) {
        Ref<FishModel> model = stack.back();
        stack.pop_back();
        if (!model)
            continue;
        model->setSceneObjectActive(true);
        return model;
    }
    // The pool ran dry: made now, and kept once it is given back.
    Ref<FishModel> model = makeFishModel(id, shadow);
    if (model) {
        model->setUpdateFlag(false);
        model->setLocalPosition(PARKED_POSITION);
    }
    return model;
}

void FishManager::returnModel(ModelPool& pool, Ref<FishModel> model) {
    if (!model)
        return;
    model->setSceneObjectActive(false);
    const auto found = pool.find(model->getModelId());
    if (found == pool.end() || std::ranges::find(found->second, model) != found->second.end())
        return;
    found->second.push_back(model);
}

void FishManager::borrowSwimFishModel(SwimFish* swimFish, const FishParameter* fishParameter) {
    if (!fishParameter)
        return;
    const Ref<FishModel> model = borrowModel(_fishShadowModelPoolTable, rawId(fishParameter->fishShadowId), true);
    swimFish->setFishModel(model);
    if (model)
        swimFish->setAlbedo(getCurrentFishShadowColor(fishParameter->fishClassId));
}

void FishManager::returnSwimFishModel(SwimFish* swimFish) {
    const Ref<FishModel> model = swimFish->getFishModel();
    swimFish->setFishModel(nullptr);
    returnModel(_fishShadowModelPoolTable, model);
}

void FishManager::borrowHitFishModel(HitFish* hitFish, const FishParameter* fishParameter) {
    if (!fishParameter)
        return;
    hitFish->setFishModel(
        borrowModel(_fishModelPoolTable, rawId(FishManagerData::getFishModelId(fishParameter->id)), false));
}

void FishManager::returnHitFishModel(HitFish* hitFish) {
    const Ref<FishModel> model = hitFish->getFishModel();
    hitFish->setFishModel(nullptr);
    returnModel(_fishModelPoolTable, model);
}

int FishManager::getPooledFishModelCount() const {
    int count = 0;
    for (const auto& [id, stack] : _fishModelPoolTable)
        count += static_cast<int>(stack.size());
    return count;
}

int FishManager::getPooledShadowModelCount() const {
    int count = 0;
    for (const auto& [id, stack] : _fishShadowModelPoolTable)
        count += static_cast<int>(stack.size());
    return count;
}

void FishManager::destroyFishModelAll() {
    if (!_fishManagerBridge)
        return;
    std::vector<std::string> paths;
    _fishModelLoader.getLoadedAssetPaths(paths);
    _fishShadowModelLoader.getLoadedAssetPaths(paths);
    _fishAnimationLoader.getLoadedAssetPaths(paths);
    _fishModelLoader.clear();
    _fishShadowModelLoader.clear();
    _fishAnimationLoader.clear();
    const auto objects = [](ModelPool& pool) {
        FishManagerBridgeRoot::ModelPoolTable out;
        for (auto& [id, stack] : pool)
            for (const auto& model : stack)
                if (model)
                    out[id].push_back(Ref<SceneObject>(&model->object()));
        pool.clear();
        return out;
    };
    _fishManagerBridge->startDestroy(objects(_fishModelPoolTable), objects(_fishShadowModelPoolTable),
                                     std::move(paths));
}

void FishManager::processOnDestroy() {
    ArcadeFishManager::processOnDestroy();
    destroyFishModelAll();
}

}  // namespace tide

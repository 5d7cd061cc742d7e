/*
 * Supplies the arcade fish manager with models, lights, a shoal and presentation fish, mostly by
 * lending them from pools and taking them back. Assets are loaded first, then models are made and
 * prepared over as many frames as they need, and after that fish borrow and return them by id. The
 * lights, the shoal and the presentation fish objects are reached through the bridge, and the code
 * that needs them does without when there is no bridge. On destruction the pooled models and the
 * loaded asset paths are handed to the bridge.
 */
#include "fish/manager/fish_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/snapshot.h"
#include "engine/core/types.h"
#include "engine/render/graphics.h"

namespace tide {

TIDE_TYPE(FishManager);
TIDE_TYPE(FishManagerBridge);

namespace {

/// Where a model waits, out of sight, until a fish borrows it.
constexpr Vec3 PARKED_POSITION{0, -2000, 0};

}  // namespace

// The shoal is made on the first request and owned by the bridge; callers get a reference that
// dies with processOnDestroy.
FishShoal& FishManagerBridge::getFishShoal() {
    if (!_fishShoal)
        _fishShoal = std::make_unique<FishShoal>();
    return *_fishShoal;
}

// The lights' scene objects are destroyed before the pools are cleared, since clearing drops the
// references needed to reach them. The shoal likewise gets its destroy call before its memory is
// released.
void FishManagerBridge::processOnDestroy() {
    FishManagerBridgeBase::processOnDestroy();
    for (const auto& light : _fishLightModelPool)
        if (light)
            light->destroySelfSceneObject();
    for (const auto& light : _ankoLightModelPool)
        if (light)
            light->destroySelfSceneObject();
    _fishLightModelPool.clear();
    _ankoLightModelPool.clear();
    if (_fishShoal)
        _fishShoal->destroy();
    _fishShoal.reset();
}

// Collects each model and shadow id once, in order of first appearance, so fish that share a model
// do not have it loaded twice. A fish without a parameter row still adds its model id but no
// shadow.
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
        // Fish of the shoal kind add no shadow id here; their model id is already in the list by
        // now.
        if (!fish || fish->fishStageShadowId == FishStageShadowId::SHOAL)
            continue;
        addOnce(fishShadowIds, fish->fishShadowId);
    }
}

// The animation loader takes both lists, as fish models and shadow models each bring motions of
// their own.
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

// Sets up the work that advanceModelCreation then carries out bit by bit: the requests, the cursor
// into them and the first phase.
void FishManager::startFishModelCreate() {
    _modelCreateRequests = calcFishModelRequest();
    // Indexing makes an empty pool for each requested id. returnModel keeps a model only if its id
    // has an entry, so the entry has to exist even when no model could be made.
    for (const auto& request : _modelCreateRequests.fishModels)
        _fishModelPoolTable[request.id];
    for (const auto& request : _modelCreateRequests.shadowModels)
        _fishShadowModelPoolTable[request.id];
    _fishModelRequestIndex = 0;
    _fishModelRequestCreateCount = 0;
    _fishModelCreatePhase = FishModelCreatePhase::FishModel;
    _suspendCounter.reset();
}

// Does one slice of the work per call: fish models, then shadow models, then preparation. A phase
// that runs out of time stays current and is resumed by the next call; after Finish, calls do
// nothing.
void FishManager::advanceModelCreation() {
    switch (_fishModelCreatePhase) {
        case FishModelCreatePhase::FishModel:
            if (createModels(_modelCreateRequests.fishModels, false)) {
                // Both creation phases share this cursor, so it goes back to 0 before the shadow
                // requests are walked. The create count needs no reset here, because the loop in
                // createModels zeroes it when it leaves a request.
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

// Returns true once all requests are done, false when the frame's time is used up. The index and
// the count are members, so the next call goes on where this one stopped: a request for 3 models
// suspended after the first resumes with a count of 1 and makes the other 2.
bool FishManager::createModels(const std::vector<FishManagerData::ModelCreateRequest>& requests, bool shadows) {
    auto& pool = shadows ? _fishShadowModelPoolTable : _fishModelPoolTable;
    for (; _fishModelRequestIndex < requests.size(); ++_fishModelRequestIndex, _fishModelRequestCreateCount = 0) {
        const auto& request = requests[_fishModelRequestIndex];
        while (_fishModelRequestCreateCount < request.count) {
            // A model that cannot be made is a problem of the content; the stage goes on without it.
            ++_fishModelRequestCreateCount;
            // The attempt was counted before this line, so a model that fails is skipped instead
            // of being tried again forever.
            if (const Ref<FishModel> model = makeFishModel(request.id, shadows)) {
                model->setLocalPosition(PARKED_POSITION);
                model->setUpdateFlag(false);
                // The model goes into both lists: the pool keeps it for lending, and the
                // preparation list holds it until its script is ready and it can be switched off.
                _prepareModelList.push_back(model);
                pool[request.id].push_back(model);
                // Made behind the loading curtain, its pictures are sent there too, not in the frame it first shows.
                Graphics::sendAhead(model->object());
            }
            // At least one model is made each frame, however slow the machine.
            if (_suspendCounter.check(FwGameTime::getFrameElapsedTime(),
                                      FishManagerData::SUSPEND_INSTANTIATE_FISH_MODEL_FRAME_ELAPSED_TIME))
                return false;
        }
    }
    return true;
}

// Works through the list from the front and switches each model off once its script is ready. A
// front model that is not ready holds up those behind it until a later call; references that have
// gone null are dropped.
bool FishManager::modelPreparation() {
    while (!_prepareModelList.empty()) {
        const Ref<FishModel> model = _prepareModelList.front();
        if (model && !model->isScriptReady())
            return false;
        if (model)
            model->setSceneObjectActive(false);
        _prepareModelList.erase(_prepareModelList.begin());
        // When time runs out just as the last model is done, the list is empty and the answer is
        // already true, which saves a further call.
        if (_suspendCounter.check(FwGameTime::getFrameElapsedTime(),
                                  FishManagerData::SUSPEND_MODEL_PREPARATION_FRAME_ELAPSED_TIME))
            return _prepareModelList.empty();
    }
    return true;
}

// Makes a model outside the pools and gives it the animation clips of its motion. It returns null
// when the loader has none, which callers must expect; without a parameter row the motion is
// Invalid.
Ref<FishModel> FishManager::makeFishModel(uint32_t id, bool shadow) const {
    Ref<FishModel> model;
    const auto* fish = FishParameterTable::instance().getFishParameter(FishId{id});
    FishMotionId motion = fish ? fish->fishMotionId : FishMotionId::Invalid;
    if (shadow) {
        model = _fishShadowModelLoader.instantiateModel<FishShadowModel>(FishShadowId{id}, ModelLayerType::Main);
        const auto* row = FishParameterTable::instance().getFishShadowParameter(FishShadowId{id});
        // A shadow takes its motion from the shadow table. The fish row looked up above used the
        // same number as a fish id, so its motion is replaced here even when there is no shadow
        // row.
        motion = row ? row->motion_id : FishMotionId::Invalid;
    } else {
        model = _fishModelLoader.instantiateModel(FishId{id}, ModelLayerType::Main);
    }
    if (!model) {
        // Once for each: a fish without its model swims on unseen.
        if (_missingModels.insert({shadow, id}).second)
            Problems::report("the fish {} {} has no model", shadow ? "shadow" : "model", id);
        return nullptr;
    }
    model->setFishAnimationClipList(_fishAnimationLoader.getFishAnimationClipList(motion));
    return model;
}

// Lends the model given back last and makes a new one if the pool is empty. The result can be
// null. Asking for an unknown id also creates its pool entry, which lets returnModel keep a model
// made here.
Ref<FishModel> FishManager::borrowModel(ModelPool& pool, uint32_t id, bool shadow) {
    auto& stack = pool[id];
    Ref<FishModel> model;
    // References that have gone null are popped and thrown away until a live model turns up or the
    // stack is empty.
    while (!model && !stack.empty()) {
        model = stack.back();
        stack.pop_back();
    }
    if (model) {
        model->setSceneObjectActive(true);
    } else if ((model = makeFishModel(id, shadow))) {
        // The pool ran dry: made now, and kept once it is given back.
        model->setUpdateFlag(false);
        model->setLocalPosition(PARKED_POSITION);
    }
    // Pooled models are not reached by setPauseNG, so the current setting is applied at the moment
    // of lending.
    if (model)
        model->setPauseNG(isPauseNG());
    return model;
}

// Takes a lent model back and switches it off. The caller must already have let go of it, since
// the next borrowModel may give it to another fish.
void FishManager::returnModel(ModelPool& pool, Ref<FishModel> model) {
    if (!model)
        return;
    // The pools outlive the stage; the next manager to lend the model says how it takes the pauses.
    model->setPauseNG(false);
    model->setSceneObjectActive(false);
    const auto found = pool.find(model->getModelId());
    // A model whose id has no entry, as after destroyFishModelAll has emptied the pools, is not
    // kept. One that is already in the stack is not added again, or two fish could be lent the
    // same model.
    if (found == pool.end() || std::ranges::find(found->second, model) != found->second.end())
        return;
    found->second.push_back(model);
}

// A swimming fish is shown by its shadow model, tinted for its class. The tint comes after
// setFishModel and is skipped when no model could be had; the fish then carries a null model.
void FishManager::borrowSwimFishModel(SwimFish* swimFish, const FishParameter* fishParameter) {
    if (!fishParameter)
        return;
    const Ref<FishModel> model = borrowModel(_fishShadowModelPoolTable, rawId(fishParameter->fishShadowId), true);
    swimFish->setFishModel(model);
    if (model)
        swimFish->setAlbedo(getCurrentFishShadowColor(fishParameter->fishClassId));
}

// The local reference is taken before the fish's own is cleared; afterwards the fish could no
// longer say which model to return.
void FishManager::returnSwimFishModel(SwimFish* swimFish) {
    const Ref<FishModel> model = swimFish->getFishModel();
    swimFish->setFishModel(nullptr);
    returnModel(_fishShadowModelPoolTable, model);
}

// A hooked fish borrows the full model, from a pool keyed by model id and not by fish id, so fish
// with a common model draw on one stack.
void FishManager::borrowHitFishModel(HitFish* hitFish, const FishParameter* fishParameter) {
    if (!fishParameter)
        return;
    hitFish->setFishModel(
        borrowModel(_fishModelPoolTable, rawId(FishManagerData::getFishModelId(fishParameter->id)), false));
}

// Moves the lantern from the swimming fish to the hooked one. It is taken off before the base
// class does the conversion, so that returnSwimFishLights, if it runs for that fish, finds no
// lantern to put back in the pool.
HitFish* FishManager::swimToHitFish(SwimFish* swimFish) {
    const Ref<AnkoLightModel> lantern = swimFish->getAnkoLightModel();
    swimFish->setAnkoLightModel(nullptr);
    HitFish* hooked = ArcadeFishManager::swimToHitFish(swimFish);
    if (lantern)
        hooked->setAnkoLightModel(lantern);
    return hooked;
}

// Gives back the lantern, then the model, detaching each from the fish before it enters its pool,
// so the fish keeps no hold on something that may be lent again.
void FishManager::returnHitFishModel(HitFish* hitFish) {
    if (const auto bridge = _fishManagerBridge.as<FishManagerBridge>()) {
        const auto lantern = hitFish->getAnkoLightModel();
        hitFish->setAnkoLightModel(nullptr);
        returnLight(bridge->getAnkoLightModelPool(), lantern);
    }
    const Ref<FishModel> model = hitFish->getFishModel();
    hitFish->setFishModel(nullptr);
    returnModel(_fishModelPoolTable, model);
}

// Passes the setting to models already lent to swimming, hooked and presentation fish. Those in
// the pools are left alone, as borrowModel sets it when they go out.
void FishManager::setPauseNG(bool isNG) {
    ArcadeFishManager::setPauseNG(isNG);
    const auto lent = [isNG](const Ref<FishModel>& model) {
        if (model)
            model->setPauseNG(isNG);
    };
    for (const SwimFish* fish : getSwimFishes())
        lent(fish->getFishModel());
    for (const HitFish* fish : getHitFishes())
        lent(fish->getFishModel());
    for (const PerformanceFish* fish : _performanceFishList) {
        Ref<FishModel> model;
        Ref<FishShadowModel> shadow;
        fish->getFishAndShadowFishModel(model, shadow);
        lent(model);
        lent(shadow);
    }
}

// Counts what lies in the pools at this moment; models out on loan are not included.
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

// Empties the loaders and pools and passes their contents to the bridge. Without a bridge there is
// nobody to take them, so nothing is touched.
void FishManager::destroyFishModelAll() {
    if (!_fishManagerBridge)
        return;
    std::vector<std::string> paths;
    // The paths have to be collected before the loaders are cleared, since a cleared loader has no
    // loaded assets left to list.
    _fishModelLoader.getLoadedAssetPaths(paths);
    _fishShadowModelLoader.getLoadedAssetPaths(paths);
    _fishAnimationLoader.getLoadedAssetPaths(paths);
    _fishModelLoader.clear();
    _fishShadowModelLoader.clear();
    _fishAnimationLoader.clear();
    const auto objects = [](ModelPool& pool) {
        // The bridge gets plain scene objects under the same ids. Null references are left out,
        // and the pool is emptied in the same pass so that nothing stays available for lending.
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

// The base class goes first: models it gives back reach the pools before they are handed over,
// whereas one returned later would find no entry.
void FishManager::processOnDestroy() {
    ArcadeFishManager::processOnDestroy();
    destroyFishModelAll();
}

}  // namespace tide

namespace tide {

// Lends a light for the caller to attach to a fish, taken from the pool or newly made, and null if
// neither works. It is switched on and reset to shed what its last user set, then listed so that
// updateLights and lateUpdateLights drive it.
template <class Light>
Ref<Light> FishManager::borrowLight(std::vector<Ref<Light>>& pool, FishAttachModelLoader::ModelType type) {
    Ref<Light> light;
    while (!light && !pool.empty()) {
        light = pool.back();
        pool.pop_back();
    }
    if (!light) {
        light = _fishAttachModelLoader.instantiate<Light>(type, ModelLayerType::Main);
        if (!light)
            return nullptr;
    }
    light->setSceneObjectActive(true);
    light->reset();
    _fishAttachModelList.push_back(light);
    return light;
}

// Undoes borrowLight: the light is switched off and leaves the update list. The check before
// adding keeps a light that comes back twice from being lent to two fish.
template <class Light>
void FishManager::returnLight(std::vector<Ref<Light>>& pool, Ref<Light> light) {
    if (!light)
        return;
    light->setSceneObjectActive(false);
    std::erase(_fishAttachModelList, Ref<FishAttachModel>(light));
    if (std::ranges::find(pool, light) == pool.end())
        pool.push_back(light);
}

// Gives a swimming fish up to two lights: a glow chosen by its class, and a lantern chosen by its
// id. The two are independent, so a fish may have both, one or neither. A KEY fish, for instance,
// gets a red glow of normal size.
void FishManager::borrowSwimFishLights(SwimFish* swimFish, const FishParameter* fishParameter) {
    const auto bridge = _fishManagerBridge.as<FishManagerBridge>();
    if (!bridge || !fishParameter)
        return;
    using Color = FishLightModel::ColorType;
    using Size = FishLightModel::SizeType;
    std::optional<std::pair<Color, Size>> look;
    switch (fishParameter->fishClassId) {
        case FishClassId::GOLD:
        case FishClassId::KAPPA:
        case FishClassId::KAPPA_ITEM:
        case FishClassId::OTAKARA:
        case FishClassId::SHACHIHOKO:
        case FishClassId::TONKACHI: look = {Color::Gold, Size::Normal}; break;
        case FishClassId::GOLD_MONSTER:
        case FishClassId::GOLD_LEGEND:
        case FishClassId::GOLD_MABOROSI:
        case FishClassId::GOLD_LUMOTTO:
        case FishClassId::GOLD_BERILLO: look = {Color::Gold, Size::Large}; break;
        case FishClassId::KEY: look = {Color::Red, Size::Normal}; break;
        default: break;
    }
    // The colour and size are set on each loan, because a pooled light may still carry those of an
    // earlier fish. When no light can be had, the fish swims without a glow.
    if (look)
        if (const auto light =
                borrowLight(bridge->getFishLightModelPool(), FishAttachModelLoader::ModelType::FishLight)) {
            light->setColorType(look->first);
            light->setSizeType(look->second);
            swimFish->setFishLightModel(light);
        }
    if (FishManagerData::isLanternFish(fishParameter->id))
        swimFish->setAnkoLightModel(
            borrowLight(bridge->getAnkoLightModelPool(), FishAttachModelLoader::ModelType::AnkoLight));
}

void FishManager::returnSwimFishLights(SwimFish* swimFish) {
    const auto bridge = _fishManagerBridge.as<FishManagerBridge>();
    if (!bridge)
        return;
    // What setFishLightModel returns is passed straight to the pool, while the lantern has to be
    // read before it is cleared.
    returnLight(bridge->getFishLightModelPool(), swimFish->setFishLightModel(nullptr));
    const auto lantern = swimFish->getAnkoLightModel();
    swimFish->setAnkoLightModel(nullptr);
    returnLight(bridge->getAnkoLightModelPool(), lantern);
}

void FishManager::updateLights(float deltaTime) {
    // The loop walks a snapshot, so a light borrowed or returned during an update does not disturb
    // it.
    for (const auto& light : Snapshot(_fishAttachModelList))
        if (light)
            light->update(deltaTime);
}

void FishManager::lateUpdateLights(float deltaTime) {
    for (const auto& light : Snapshot(_fishAttachModelList))
        if (light)
            light->lateUpdate(deltaTime);
}

// Puts the derived bridge on the object; the casts to FishManagerBridge in this class depend on it
// being this type.
Ref<FishManager::Bridge> FishManager::safeAddFishManagerBridge() {
    return object().safeAddComponent<FishManagerBridge>();
}

// Null means there is no bridge. With one, the call never gives null, as the bridge makes the
// shoal when first asked.
FishShoal* FishManager::shoal() const {
    const auto bridge = _fishManagerBridge.as<FishManagerBridge>();
    return bridge ? &bridge->getFishShoal() : nullptr;
}

void FishManager::processLoad() {
    ArcadeFishManager::processLoad();
    const FishAttachModelLoader::ModelType lights[] = {FishAttachModelLoader::ModelType::FishLight,
                                                       FishAttachModelLoader::ModelType::AnkoLight};
    _fishAttachModelLoader.load(lights);
    if (FishShoal* school = shoal())
        school->load();
}

// The shoal and the lights are asked once the base class has finished its own loading; a missing
// shoal counts as loaded.
bool FishManager::processLoadWait() {
    const FishShoal* school = shoal();
    return ArcadeFishManager::processLoadWait() && (!school || school->isLoadFinish()) &&
           _fishAttachModelLoader.isLoadFinish();
}

// Tops up the light pools before the base class is told that loading is over. The size test means
// a stage that finds the pools full makes nothing new.
void FishManager::callbackLoadFinish() {
    // The lights are made once and kept by the bridge from stage to stage.
    if (const auto bridge = _fishManagerBridge.as<FishManagerBridge>()) {
        using Type = FishAttachModelLoader::ModelType;
        auto& lights = bridge->getFishLightModelPool();
        while (static_cast<int>(lights.size()) < FishManagerData::FISH_LIGHT_COUNT_MAX) {
            const auto light =
                _fishAttachModelLoader.instantiate<FishLightModel>(Type::FishLight, ModelLayerType::Main);
            // Leaving the loop is essential here: the pool did not grow, so the size test alone
            // would repeat a failing creation forever.
            if (!light)
                break;
            light->setLocalPosition(PARKED_POSITION);
            lights.push_back(light);
        }
        auto& lanterns = bridge->getAnkoLightModelPool();
        while (static_cast<int>(lanterns.size()) < FishManagerData::ANKO_LIGHT_COUNT_MAX) {
            const auto light =
                _fishAttachModelLoader.instantiate<AnkoLightModel>(Type::AnkoLight, ModelLayerType::Main);
            if (!light)
                break;
            light->setLocalPosition(PARKED_POSITION);
            lanterns.push_back(light);
        }
    }
    ArcadeFishManager::callbackLoadFinish();
}

bool FishManager::processPreparation() {
    FishShoal* school = shoal();
    // The base preparation does not start until the shoal is ready, and false makes that visible
    // to the caller.
    if (school && !school->preparing())
        return false;
    return ArcadeFishManager::processPreparation();
}

// The shoal and the presentation fish pool are set up ahead of the base initialization, so both
// are in place while it runs.
void FishManager::processInitialize() {
    if (FishShoal* school = shoal())
        school->initialize();
    if (const auto bridge = _fishManagerBridge.as<FishManagerBridge>())
        bridge->getPerformanceFishPool().fill(POOLING_PERFORMANCE_FISH_COUNT);
    ArcadeFishManager::processInitialize();
}

void FishManager::reset() {
    ArcadeFishManager::reset();
    // Before the script is ready the shoal may not have been through initialize, so a reset that
    // early leaves it alone.
    if (FishShoal* school = shoal(); school && isScriptReady())
        school->reset();
}

bool FishManager::isShoalAppearing() const {
    const FishShoal* school = shoal();
    return school && school->isAppearing();
}

bool FishManager::isInShoalHitRange(Vec3 position) const {
    const FishShoal* school = shoal();
    return school && school->calcInUkiHitRange(position);
}

void FishManager::updateShoal(float deltaTime) {
    if (FishShoal* school = shoal())
        school->update(deltaTime);
}

void FishManager::lateUpdateShoal(float deltaTime) {
    if (FishShoal* school = shoal())
        school->lateUpdate(deltaTime);
}

void FishManager::setShoalSwimHeight(float height) {
    if (FishShoal* school = shoal())
        school->setSwimHeight(height);
}

// Any negative angle asks for a random course direction, so a fixed one has to be given as 0 or
// more. The course is set before the shoal appears.
void FishManager::startShoalAppear(int number, float angleY) {
    FishShoal* school = shoal();
    if (!school)
        return;
    school->setSwimCourseTiltAngleY(angleY < 0 ? randomAngleY() : angleY);
    school->appear(number);
}

void FishManager::startShoalDisappear() {
    if (FishShoal* school = shoal(); school && school->isAppearing())
        school->disappear();
}

void FishManager::setShoalGoldExist(bool flag) {
    if (FishShoal* school = shoal())
        school->setGoldExist(flag);
}

void FishManager::setShoalFishShadowAlbedoColor(Color normal, Color gold) {
    if (FishShoal* school = shoal())
        school->setFishShadowAlbedoColor(normal, gold);
}

HitFish* FishManager::addShoalFish(const IStageFishEntryParameter* entry) {
    HitFish* fish = addHitFish(entry->getFishId());
    fish->_stageFishEntryId = entry->getId();
    return fish;
}

// Turns a shoal bite into one parent fish on the hook and a group of children. It draws the
// counts, takes the parent out of them, deals the rest to the children and settles the catch once
// for the whole group. Without a matching seat, shoal entries or a float, nothing happens.
void FishManager::setShoalHit(UkiInfo& ukiInfo) {
    ArcadePlayerInfo* seat = nullptr;
    for (auto& info : _arcadePlayerInfoList)
        if (info.playerIndex == ukiInfo.playerIndex)
            seat = &info;
    const auto* entries = _entries.getArcadeStageFishEntryParameterList(FishStageShadowId::SHOAL);
    if (!seat || !entries || entries->empty() || !ukiInfo.ukiUnit)
        return;
    // The order of the entries carries meaning: the first is the normal fish, the second the gold
    // one, and later ones are not used.
    const IStageFishEntryParameter* normalEntry = (*entries)[0];
    const IStageFishEntryParameter* goldEntry = entries->size() >= 2 ? (*entries)[1] : nullptr;
    const FishShoal* school = shoal();
    auto count = FishLotteries::calcShoalHitCount(school && school->isGoldExist());

    // The parent is the fish on the hook; its medals are those of every fish caught with it.
    const bool goldParent = count.goldCatchCount >= 1 && goldEntry;
    // Taken before the parent is subtracted, so this total includes it; the loop below therefore
    // has caughtTotal - 1 caught children.
    const int caughtTotal = count.normalCatchCount + count.goldCatchCount;
    HitFish* parent = addShoalFish(goldParent ? goldEntry : normalEntry);
    parent->_scoreRate = randomFishScoreRate();
    parent->_storageMedal =
        FishPayout::calcFishStorageMedal(goldParent ? goldEntry : normalEntry, parent->_scoreRate, isTutorialPlay());
    int& parentCaught = goldParent ? count.goldCatchCount : count.normalCatchCount;
    int& parentHooked = goldParent ? count.goldHitCount : count.normalHitCount;
    // The parent is one of the caught fish and also one on the line, so it leaves both counts
    // before they are dealt out.
    --parentCaught;
    --parentHooked;

    std::vector<HitFishBase*> children;
    const int childCount = count.normalHitCount + count.goldHitCount;
    for (int index = 0; index < childCount; ++index) {
        // Caught children come first. With 2 normal and 1 gold caught and 3 normal and 1 gold
        // hooked, the gold fish is the parent and 3 children remain: indexes 0 and 1 are caught,
        // index 2 is only hooked.
        const bool caught = index < caughtTotal - 1;
        int& normalLeft = caught ? count.normalCatchCount : count.normalHitCount;
        int& goldLeft = caught ? count.goldCatchCount : count.goldHitCount;
        bool gold = false;
        // When one kind has run out, the other is taken. The draw is made while both are left, so
        // it changes the order of the children and not how many of each there are.
        if (normalLeft <= 0)
            gold = true;
        else if (goldLeft > 0)
            gold = !randomPercent(FishManagerData::SHOAL_HIT_GOLD_FISH_PERCENT);
        // With no gold entry each child is normal, whatever the counts say; the number of children
        // was fixed before the loop.
        gold = gold && goldEntry;
        (gold ? goldLeft : normalLeft) -= 1;
        if (caught) {
            // A caught fish is on the line too.
            (gold ? count.goldHitCount : count.normalHitCount) -= 1;
        }
        const IStageFishEntryParameter* entry = gold ? goldEntry : normalEntry;
        HitFish* child = addShoalFish(entry);
        if (caught) {
            child->_scoreRate = randomFishScoreRate();
            child->_storageMedal = FishPayout::calcFishStorageMedal(entry, child->_scoreRate, isTutorialPlay());
            parent->_storageMedal += child->_storageMedal;
        }
        children.push_back(child);
    }

    // One percentage and one draw decide for the parent and its children together, after the
    // medals of the caught children have been added to the parent.
    const int32_t percent = calcHitCatchPercent(parent, seat->rodId, ukiInfo.playerIndex);
    const bool caught = FishPayout::randomCatchFlag(percent);
    parent->setPosition(ukiInfo.ukiUnit->getUkiPos());
    parent->setRotation(angleAxis(randomAngleY(), AxisUp));
    // The children are moved into the parent here, so the list must not be used afterwards.
    parent->setUkiHitShoal(ukiInfo.ukiUnit->getHomePos(), caught, std::move(children), caughtTotal);
    setUkiHit(parent, ukiInfo, caught);

    // Shoal bites in a row lengthen the seat's run, since this one is not forced, and the time
    // without a bite restarts at 0.
    seat->countHit(FishStageShadowId::SHOAL, false);
    if (!seat->cpuFlag)
        MobileVibrationUtility::vibration(MobileVibrationUtility::playMode::BobfloatHit);
}

// Takes a fish from the bridge's pool and gives it both a full model and a tinted shadow; either
// may be null. It returns null without a bridge. The fish is reset last, with its models and
// callback in place.
PerformanceFish* FishManager::addPerformanceFish(FishId fishId) {
    const auto bridge = _fishManagerBridge.as<FishManagerBridge>();
    if (!bridge)
        return nullptr;
    PerformanceFish* fish = bridge->getPerformanceFishPool().take();
    _performanceFishList.push_back(fish);
    const auto* parameter = FishParameterTable::instance().getFishParameter(fishId);
    Ref<FishModel> model = borrowModel(_fishModelPoolTable, rawId(FishManagerData::getFishModelId(fishId)), false);
    Ref<FishShadowModel> shadow;
    if (parameter) {
        shadow = borrowModel(_fishShadowModelPoolTable, rawId(parameter->fishShadowId), true).as<FishShadowModel>();
        if (shadow) {
            const Color tint = getCurrentFishShadowColor(parameter->fishClassId);
            shadow->setAlbedo(tint.r, tint.g, tint.b, tint.a);
        }
    }
    fish->setFishAndShadowFishModel(model, shadow);
    // The stage's own vibrations are the seat's to play; a presentation fish asks for none of its own.
    fish->CallbackPlayVibration = [](uint32_t) {};
    fish->reset();
    return fish;
}

// Detaches both models before returning them, and takes the fish off the list before giving it to
// its pool, so no update reaches a fish that may be in use elsewhere.
void FishManager::removePerformanceFish(PerformanceFish* performanceFish) {
    Ref<FishModel> model;
    Ref<FishShadowModel> shadow;
    performanceFish->getFishAndShadowFishModel(model, shadow);
    performanceFish->setFishAndShadowFishModel(nullptr, nullptr);
    returnModel(_fishModelPoolTable, model);
    returnModel(_fishShadowModelPoolTable, shadow);
    std::erase(_performanceFishList, performanceFish);
    if (const auto bridge = _fishManagerBridge.as<FishManagerBridge>())
        bridge->getPerformanceFishPool().give(performanceFish);
}

void FishManager::placePerformanceFish(const PerformanceStageFishParameter& placement,
                                       const PerformanceFishParameter& fishParameter, float elapsed) {
    PerformanceFish* fish = addPerformanceFish(fishParameter.getFishId());
    if (!fish)
        return;
    const Vec3 at = fish->getLocalPosition();
    // The group's offset is added to the fish's own and the height is kept: x of 2 in a group at
    // 10 gives 12. The group's rotation turns each fish on the spot and does not swing its
    // position around the group.
    fish->setLocalPosition(
        {fishParameter.getPosX() + placement.getPosX(), at.y, fishParameter.getPosZ() + placement.getPosZ()});
    fish->setRotation(angleAxis(fishParameter.getRotY() + placement.getRotY(), AxisUp));
    fish->setFishScale(fishParameter.getModelScale());
    fish->setPerformance(fishParameter.getAppearAnimationNumber(), &fishParameter, elapsed);
}

void FishManager::updatePerformanceFish(float deltaTime) {
    for (PerformanceFish* fish : Snapshot(_performanceFishList))
        fish->update(deltaTime);
}

void FishManager::lateUpdatePerformanceFish(float deltaTime) {
    for (PerformanceFish* fish : Snapshot(_performanceFishList))
        fish->lateUpdate(deltaTime);
}

// Stacks the fish of one kind downwards in list order, each in the middle of its own layer. With a
// thickness of 2 and a height of 10, two fish get 9 and 7, and height comes back as 6, ready for a
// further call to continue below.
void FishManager::layPerformanceFish(bool shadows, float& height) {
    for (PerformanceFish* fish : _performanceFishList)
        if (fish->isShadow() == shadows) {
            fish->setSwimHeight(height - FishDefine::PERFORMANCE_FISH_LAYER_THICKNESS / 2);
            height -= FishDefine::PERFORMANCE_FISH_LAYER_THICKNESS;
        }
}

// Ended fish are gathered first, because removePerformanceFish erases from the list being walked.
// The result tells whether any were removed.
bool FishManager::removeEndedPerformanceFish() {
    std::vector<PerformanceFish*> ended;
    for (PerformanceFish* fish : _performanceFishList)
        if (fish->isEnd())
            ended.push_back(fish);
    for (auto it = ended.rbegin(); it != ended.rend(); ++it)
        removePerformanceFish(*it);
    return !ended.empty();
}

void FishManager::removeAllPerformanceFish() {
    // Each removal erases the front fish from the list, which is what brings this loop to an end.
    while (!_performanceFishList.empty())
        removePerformanceFish(_performanceFishList.front());
}

}  // namespace tide

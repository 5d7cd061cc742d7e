/*
 * Runs the fish of a stage from asset load to reported catch. Loading and model making advance one
 * step per call, and play stands still until both are done. Each frame then removes ended fish,
 * lets shadows aim at floats and draw for a bite, runs the fights and moves the fish; the late
 * update stacks their heights and pulls the floats along. Floats and fish are tied by player
 * index, so a float's count of aiming fish must change together with the index kept in each fish.
 * Float messages add and drop the floats, and the bridge's pools lend the fish and take them back.
 */
#pragma once

// The bodies of FishManagerBase's members, kept apart from its manual.

#include "engine/platform/screen.h"

namespace tide {

template <class S, class H>
void FishManagerBase<S, H>::processAwake() {
    FwScriptBase::processAwake();
    setScriptKind(ScriptKind::SceneProcess);
    // The water spans the screen, whatever its shape.
    const float height = static_cast<float>(Screen::height());
    // A screen height of zero would divide by zero, so the areas then fall back to a 16:9 shape.
    _areas = FishManagerData::calcFishAreas(height > 0 ? static_cast<float>(Screen::width()) / height : 16.f / 9.f);
    // Counts this manager as live; processOnDestroy() takes it off again, and the last one to go
    // clears the shared parameter table.
    ++FishManagerData::liveFishManagerCount();
    _fishManagerBridge = safeAddFishManagerBridge();
    // Two of these four handlers are virtual, and a pointer to a virtual member still dispatches
    // to the derived override, so a derived manager need not listen again for them.
    listen(&FishManagerBase::callbackUkiFishingMessage);
    listen(&FishManagerBase::callbackNetStateMessage);
    listen(&FishManagerBase::callbackUki2FishPermissionMessage);
    listen(&FishManagerBase::callbackFishManagerDemandMessage);
}

template <class S, class H>
void FishManagerBase<S, H>::processLoad() {
    FwScriptBase::processLoad();
    // The effects of a fight; those of attacks too.
    static constexpr ParticleId particles[] = {ParticleId::Splash0,
                                               ParticleId::Splash1,
                                               ParticleId::SplashLens0,
                                               ParticleId::SplashLens1,
                                               ParticleId::SplashLens2,
                                               ParticleId::Faint,
                                               ParticleId::SkillHit0,
                                               ParticleId::SkillHit1,
                                               ParticleId::SkillHit2,
                                               ParticleId::SkillHit3,
                                               ParticleId::SkillHit_Ult,
                                               ParticleId::FishTwinkle0_G,
                                               ParticleId::FishTwinkle1_G,
                                               ParticleId::FishTwinkle1_R,
                                               ParticleId::FishTwinkle2_P,
                                               ParticleId::FishTwinkle2_G,
                                               ParticleId::FishHit,
                                               ParticleId::SkillHit2_Lightning,
                                               ParticleId::SkillHit3_Lightning,
                                               ParticleId::SkillHit_Sp0,
                                               ParticleId::SkillHit_Sp1,
                                               ParticleId::SkillHit_Sp2,
                                               ParticleId::SkillHit_Sp3};
    ParticleAcc::load(particles);
    // The first sound is played when a fish or the shoal picks at a float, the second only for the
    // shoal.
    SoundAcc::loadSE({SoundSe::arc_st_se_00_005, SoundSe::arc_st_se_00_012_01});
}

// Holds the load stage until the fish assets are in. The state is asked again after the step, so
// the call that finishes the load goes straight on to the base's own wait. With no load started
// the phase is Standby and nothing is held up.
template <class S, class H>
bool FishManagerBase<S, H>::processLoadWait() {
    if (isFishLoading()) {
        advanceFishLoad();
        if (isFishLoading())
            return false;
    }
    return FwScriptBase::processLoadWait();
}

// Returns false even on the call that makes the last model; the base's preparation runs on the
// next call.
template <class S, class H>
bool FishManagerBase<S, H>::processPreparation() {
    if (isModelCreating()) {
        advanceModelCreation();
        return false;
    }
    return FwScriptBase::processPreparation();
}

template <class S, class H>
void FishManagerBase<S, H>::processInitialize() {
    FwScriptBase::processInitialize();
    if (_fishManagerBridge) {
        _fishManagerBridge->getSwimFishPool().fill(POOLING_SWIM_FISH_COUNT);
        _fishManagerBridge->getHitFishPool().fill(POOLING_HIT_FISH_COUNT);
    }
    // Both lists are rebuilt from empty, so that initializing again does not enter a point twice
    // and double its chance in the draw.
    _appearPointIndices.clear();
    _outsideSwimAreaAppearPointIndices.clear();
    for (int index = 0; index < FishManagerData::APPEAR_POINT_COUNT; ++index) {
        _appearPointIndices.push_back(index);
        if (FishManagerData::APPEAR_POINTS[index].outOfScreen)
            _outsideSwimAreaAppearPointIndices.push_back(index);
    }
    // One timer for each appear point, indexed like APPEAR_POINTS. Until this line has run the
    // table is empty, which useAppearPointIndex() checks for.
    _appearPointReuseRemainingTimes.assign(FishManagerData::APPEAR_POINT_COUNT, 0.f);
    setUpdateFlag(UpdateType::Update, true);
    setUpdateFlag(UpdateType::LateUpdate, true);
    // reset() is virtual and comes last, so an override finds the point lists and timers ready.
    reset();
}

template <class S, class H>
void FishManagerBase<S, H>::reset() {
    resetAppearPointReuseTime();
    _ukiNoticeElapsedTime = 0;
}

// Takes at most one phase step per call: UnloadWait, Start, Loading, Finish. A load therefore
// needs at least three calls even when the assets are there at once. processLoadWait() drives it
// before play and processUpdate() during play.
template <class S, class H>
void FishManagerBase<S, H>::advanceFishLoad() {
    switch (_fishLoadPhase) {
        case FishLoadPhase::UnloadWait:
            // A previous stage's models must be gone before this stage's load.
            if (!_fishManagerBridge || !_fishManagerBridge->isDestroying())
                _fishLoadPhase = FishLoadPhase::Start;
            break;
        case FishLoadPhase::Start:
            startFishAssetLoad(_fishLoadFishIdArray);
            _fishLoadFishIdArray.clear();
            _fishLoadPhase = FishLoadPhase::Loading;
            break;
        case FishLoadPhase::Loading:
            if (isFishAssetLoadFinish()) {
                // The phase is Finish before the models are started, so from here
                // isModelCreating() alone tells whether the stage still has to wait.
                _fishLoadPhase = FishLoadPhase::Finish;
                startFishModelCreate();
            }
            break;
        default: break;
    }
}

// While assets load or models are made, the frame does only that step: no fish moves, no timer
// runs and no float is served. Play resumes on the frame after the last step.
template <class S, class H>
void FishManagerBase<S, H>::processUpdate() {
    FwScriptBase::processUpdate();
    if (isFishLoading()) {
        advanceFishLoad();
        return;
    }
    if (isModelCreating()) {
        advanceModelCreation();
        return;
    }
    const float deltaTime = FwGameTime::getDeltaTime();
    update(deltaTime);
    updateFish(deltaTime);
}

template <class S, class H>
void FishManagerBase<S, H>::processLateUpdate() {
    FwScriptBase::processLateUpdate();
    if (isFishLoading() || isModelCreating())
        return;
    // The fish settle first and the floats follow, so a float is placed by where its fish stands
    // at the end of this frame.
    lateUpdateFish(FwGameTime::getDeltaTime());
    updateUkiPos();
}

template <class S, class H>
void FishManagerBase<S, H>::processOnDestroy() {
    FwScriptBase::processOnDestroy();
    // The bridge is on the same object and may already be going; the pools then go with it.
    if (_fishManagerBridge)
        removeFishAll();
    // When the bridge is gone the fish were not handed back above, so only the pointers are
    // dropped here.
    _swimFishList.clear();
    _hitFishList.clear();
    // The particle manager may be destroyed earlier when a scene closes, so it is asked for before
    // its effects are stopped.
    if (FwParticleManager::Instance())
        stopFishingMainParticle(true);
    // The parameter table is shared by the managers, so it is cleared only when the last live one
    // goes. With two alive, the first leaves the count at 1 and the table stays.
    if (--FishManagerData::liveFishManagerCount() == 0)
        FishParameterTable::instance().clear();
}

// Ended fish go first, so that they neither aim nor fight in this frame. Aiming comes before the
// fight, so a fish hooked in updateAim() already gets its first updateHit() in the same frame.
template <class S, class H>
void FishManagerBase<S, H>::update(float deltaTime) {
    tryRemoveEndFish();
    updateAppearPointReuseTime(deltaTime);
    updateAim(deltaTime);
    updateHit(deltaTime);
}

template <class S, class H>
void FishManagerBase<S, H>::updateFish(float deltaTime) {
    for (S* fish : Snapshot(_swimFishList))
        fish->update(deltaTime);
    for (H* fish : Snapshot(_hitFishList))
        fish->update(deltaTime);
    updatePerformanceFish(deltaTime);
    updateShoal(deltaTime);
    updateLights(deltaTime);
}

template <class S, class H>
void FishManagerBase<S, H>::lateUpdateFish(float deltaTime) {
    for (S* fish : Snapshot(_swimFishList))
        fish->lateUpdate(deltaTime);
    for (H* fish : Snapshot(_hitFishList))
        fish->lateUpdate(deltaTime);
    lateUpdatePerformanceFish(deltaTime);
    lateUpdateShoal(deltaTime);
    // The heights are dealt once the late updates are through, and the lights run last, with this
    // frame's heights already set.
    updateSwimHeight();
    lateUpdateLights(deltaTime);
}

// Deals each fish a slab of its own from the top down and puts it in the slab's middle, so that no
// two overlap. Kinds follow the layer table, fish of one kind the list order. A hooked NML fish (2
// thick) and a GOLD one (4 thick) get -131 and -134, and the next slab starts at -136.
template <class S, class H>
void FishManagerBase<S, H>::updateSwimHeight() {
    float height = FISH_SWIM_HEIGHT_TOP;
    for (const auto& layer : FISH_STAGE_SHADOW_LAYERS)
        for (H* fish : _hitFishList)
            if (fish->_fishStageShadowId == layer.kind) {
                fish->setSwimHeight(height - layer.thickness / 2);
                height -= layer.thickness;
            }
    // Presentation fish that are not shadows continue below the hooked fish, from the height
    // reached so far.
    layPerformanceFish(false, height);
    height = SHADOW_FISH_SWIM_HEIGHT_TOP;
    for (const auto& layer : FISH_STAGE_SHADOW_LAYERS) {
        // The shoal takes one slab for the whole group, and only while it appears: its middle is
        // then at -263 and the next shadow starts at -276. Without it the shadows start at -250.
        if (layer.kind == FishStageShadowId::SHOAL && isShoalAppearing()) {
            setShoalSwimHeight(height - layer.thickness / 2);
            height -= layer.thickness;
        }
        for (S* fish : _swimFishList)
            if (fish->getFishStageShadowId() == layer.kind) {
                fish->setSwimHeight(height - layer.thickness / 2);
                height -= layer.thickness;
            }
    }
    layPerformanceFish(true, height);
}

// Takes a fish from the pool and dresses it for its id. An id without parameters still gives a
// listed fish, but kind and class scale are not set here, and the model and light calls receive
// null.
template <class S, class H>
S* FishManagerBase<S, H>::addSwimFish(FishId fishId) {
    S* fish = _fishManagerBridge->getSwimFishPool().take();
    fish->setSwimArea(_areas.swimArea);
    fish->setDispArea(_areas.dispArea);
    _swimFishList.push_back(fish);
    auto& table = FishParameterTable::instance();
    const FishParameter* parameter = table.getFishParameter(fishId);
    const FishShadowParameter* shadow = parameter ? table.getFishShadowParameter(parameter->fishShadowId) : nullptr;
    fish->setParameter(parameter, shadow);
    fish->setFishUintId(fishId);
    if (parameter)
        fish->setFishStageShadowId(parameter->fishStageShadowId);
    borrowSwimFishModel(fish, parameter);
    if (parameter)
        fish->setFishClassScale(getFishClassScale(parameter->fishClassId));
    borrowSwimFishLights(fish, parameter);
    fish->reset();
    // -1 means that the fish aims at no float. It has to be set anew because a pooled fish may
    // carry the index of its last use.
    fish->_aimUkiPlayerIndex = -1;
    return fish;
}

// The aim is cancelled first, while the fish still holds its player index, or the float would go
// on counting it. Lights and model go back before the fish itself, since once in the pool it can
// be lent out again.
template <class S, class H>
void FishManagerBase<S, H>::removeSwimFish(S* swimFish) {
    fishAimUkiCancel(swimFish);
    swimFish->setEnd();
    returnSwimFishLights(swimFish);
    returnSwimFishModel(swimFish);
    std::erase(_swimFishList, swimFish);
    _fishManagerBridge->getSwimFishPool().give(swimFish);
}

template <class S, class H>
H* FishManagerBase<S, H>::addHitFish(FishId fishId) {
    H* fish = _fishManagerBridge->getHitFishPool().take();
    fish->setBattleArea(_areas.battleArea);
    fish->setSightArea(_areas.swimArea);
    fish->setOpenWater(FishManagerData::calcPlayOpenWater(_areas));
    _hitFishList.push_back(fish);
    auto& table = FishParameterTable::instance();
    const FishParameter* parameter = table.getFishParameter(fishId);
    const FishTypeParameter* type = parameter ? table.getFishTypeParameter(parameter->fishTypeId) : nullptr;
    fish->setParameter(parameter, type);
    if (parameter)
        fish->_fishStageShadowId = parameter->fishStageShadowId;
    borrowHitFishModel(fish, parameter);
    if (parameter)
        fish->setFishClassScale(getFishClassScale(parameter->fishClassId));
    fish->reset();
    // No player yet: updateHit() and updateUkiPos() find no float for -1 and pass the fish over
    // until setUkiHit() gives it an owner.
    fish->_playerIndex = -1;
    fish->_inputReelPowerRate = 0;
    fish->_catchFlag = false;
    fish->_battleEndFlag = false;
    fish->_criticalFlag = false;
    return fish;
}

template <class S, class H>
void FishManagerBase<S, H>::removeHitFish(H* hitFish) {
    returnHitFishModel(hitFish);
    std::erase(_hitFishList, hitFish);
    _fishManagerBridge->getHitFishPool().give(hitFish);
}

template <class S, class H>
bool FishManagerBase<S, H>::tryRemoveEndFish() {
    bool removed = false;
    // Ended fish are collected first because removeSwimFish() erases from the list being walked.
    std::vector<S*> endedSwim;
    for (S* fish : _swimFishList)
        if (fish->isEnd())
            endedSwim.push_back(fish);
    for (auto it = endedSwim.rbegin(); it != endedSwim.rend(); ++it, removed = true)
        removeSwimFish(*it);
    std::vector<H*> endedHit;
    for (H* fish : _hitFishList)
        if (fish->isEnd())
            endedHit.push_back(fish);
    for (auto it = endedHit.rbegin(); it != endedHit.rend(); ++it, removed = true)
        removeHitFish(*it);
    // The call stands on the left so that it also runs when something was removed already; the
    // other way round, || would skip it.
    removed = removeEndedPerformanceFish() || removed;
    return removed;
}

// Takes the front fish until the list is empty, since each removal shortens the list.
template <class S, class H>
void FishManagerBase<S, H>::removeFishAll() {
    while (!_swimFishList.empty())
        removeSwimFish(_swimFishList.front());
    while (!_hitFishList.empty())
        removeHitFish(_hitFishList.front());
    removeAllPerformanceFish();
}

// Sends off the shoal along with the swimming fish; hooked fish stay in their fight.
template <class S, class H>
void FishManagerBase<S, H>::goAwayFishes() {
    for (S* fish : _swimFishList)
        fish->setGoAway();
    startShoalDisappear();
}

template <class S, class H>
void FishManagerBase<S, H>::updateAppearPointReuseTime(float deltaTime) {
    for (float& remaining : _appearPointReuseRemainingTimes)
        remaining = deltaTime < remaining ? remaining - deltaTime : 0;
}

// Books a point and returns it, or -1 for an index out of range or before the timers exist. A
// given point is taken as it is, even if booked; swimAreaOutsideOnly only steers the draw.
template <class S, class H>
int FishManagerBase<S, H>::useAppearPointIndex(bool swimAreaOutsideOnly, bool nearAppearPointUsed, int appearPoint) {
    using namespace FishManagerData;
    if (appearPoint < 0)
        appearPoint = randomAppearPointIndex(swimAreaOutsideOnly);
    if (appearPoint < 0 || appearPoint >= APPEAR_POINT_COUNT ||
        appearPoint >= static_cast<int>(_appearPointReuseRemainingTimes.size()))
        return -1;
    // The interval is added to what is left, not set: a point drawn with 3 seconds remaining is
    // then booked for those 3 plus a whole interval.
    _appearPointReuseRemainingTimes[appearPoint] += APPEAR_POSITION_REUSE_INTERVAL;
    if (nearAppearPointUsed) {
        const Vec2 used = APPEAR_POINTS[appearPoint].position;
        // The neighbours within the threshold distance are booked as well; the point itself is
        // left out, since it was booked above.
        for (int index = 0; index < APPEAR_POINT_COUNT; ++index) {
            const Vec2 offset = APPEAR_POINTS[index].position - used;
            if (index != appearPoint && glm::dot(offset, offset) <= NEAR_APPEAR_POINT_SQR_DISTANCE_THRESHOLD)
                _appearPointReuseRemainingTimes[index] += APPEAR_POSITION_REUSE_INTERVAL;
        }
    }
    return appearPoint;
}

template <class S, class H>
int FishManagerBase<S, H>::useAppearPointIndex(FishId fishId, int appearPoint) {
    // A fish without parameters counts as NML, so it may use any point and books no neighbours.
    const auto* parameter = FishParameterTable::instance().getFishParameter(fishId);
    const auto kind = parameter ? parameter->fishStageShadowId : FishStageShadowId::NML;
    const bool big =
        kind == FishStageShadowId::GREAT || kind == FishStageShadowId::MONS || kind == FishStageShadowId::GMONS;
    return useAppearPointIndex(big, big, appearPoint);
}

template <class S, class H>
int FishManagerBase<S, H>::randomAppearPointIndex(bool outsideSwimAreaOnly) {
    return randomAppearPointIndex(outsideSwimAreaOnly ? _outsideSwimAreaAppearPointIndices : _appearPointIndices);
}

// Draws evenly among the candidates whose timer has run out. The random source is used only when
// there is such a point. Candidates must be valid indices of the timer table, which is not checked
// here.
template <class S, class H>
int FishManagerBase<S, H>::randomAppearPointIndex(const std::vector<int>& candidates) {
    if (candidates.empty())
        return -1;
    std::vector<int> free;
    for (int index : candidates)
        if (_appearPointReuseRemainingTimes[index] <= 0)
            free.push_back(index);
    if (!free.empty())
        return free[FishRandom::random(static_cast<int32_t>(free.size()))];
    // Every point is booked: the one that frees soonest, without a draw.
    int best = candidates.front();
    // The comparison is strict, so of several points with equal time the first in the list is
    // kept.
    for (int index : candidates)
        if (_appearPointReuseRemainingTimes[index] < _appearPointReuseRemainingTimes[best])
            best = index;
    return best;
}

// The floats.

template <class S, class H>
typename FishManagerBase<S, H>::UkiInfo* FishManagerBase<S, H>::findUkiInfo(int playerIndex) {
    // The result points into _ukiInfoList, so it holds only until a float is added or erased. Null
    // means that the player has no float on the water.
    const auto found = std::ranges::find(_ukiInfoList, playerIndex, &UkiInfo::playerIndex);
    return found == _ukiInfoList.end() ? nullptr : &*found;
}

// The first Move of a player enters the float; later ones change nothing, so its aim count and hit
// flag survive. PutAway releases the fish before the entry goes, or they would keep aiming at a
// missing float.
template <class S, class H>
void FishManagerBase<S, H>::callbackUkiFishingMessage(AppUkiFishingMessage& message) {
    UkiInfo* uki = findUkiInfo(message.playerIndex);
    using State = AppUkiFishingMessage::StateType;
    if (message.stateType == State::Move && !uki) {
        UkiInfo added;
        added.playerIndex = message.playerIndex;
        added.ukiUnit = message.ukiUnit;
        added.goldenFlag = message.ukiUnit && message.ukiUnit->isGold();
        _ukiInfoList.push_back(added);
    } else if (message.stateType == State::PutAway && uki) {
        allFishAimUkiCancel(*uki);
        // The index is read from the message and not through uki, which points into the list that
        // is being erased from.
        std::erase_if(_ukiInfoList, [&](const UkiInfo& info) { return info.playerIndex == message.playerIndex; });
    }
}

template <class S, class H>
void FishManagerBase<S, H>::updateAim(float deltaTime) {
    // Fish that have left their aiming state let their float go.
    for (S* fish : _swimFishList)
        if (fish->_aimUkiPlayerIndex >= 0 && !fish->isUkiAiming()) {
            // Only the bookkeeping is undone: the fish left its aiming state by itself, so it gets
            // no setUkiLost().
            if (UkiInfo* uki = findUkiInfo(fish->_aimUkiPlayerIndex))
                --uki->ukiAimFishCount;
            fish->_aimUkiPlayerIndex = -1;
        }

    _ukiNoticeElapsedTime += deltaTime;
    if (_ukiNoticeElapsedTime >= getUkiNoticeInterval()) {
        // The rest is carried over, so the passes keep their rhythm: with an interval of 0.5, an
        // elapsed 0.52 leaves 0.02. At most one pass runs per frame, however long the frame was.
        _ukiNoticeElapsedTime -= getUkiNoticeInterval();
        updateFishUkiAimNotice();
    }

    std::vector<S*> winners;
    for (S* fish : Snapshot(_swimFishList)) {
        if (fish->_aimUkiPlayerIndex < 0)
            continue;
        UkiInfo* uki = findUkiInfo(fish->_aimUkiPlayerIndex);
        if (!uki || !uki->isHitEnabled()) {
            fishAimUkiCancel(fish);
            continue;
        }
        setFishAimUkiPosition(fish, *uki);
        if (fish->_ukiHitLotFlag) {
            if (!fish->isUkiHitEnabled()) {
                // A fish that can no longer bite drops its lottery; when it can again, the branch
                // below starts over with fresh timers.
                fish->_ukiHitLotFlag = false;
                continue;
            }
            fish->_ukiHitLotRemainingTime -= deltaTime;
            fish->_ukiPickElapsedTime += deltaTime;
            // Ends bad luck. With the defaults and frames of 0.04 s, the fish draws at 0.08, 0.16
            // and 0.24 s, each at 80 percent; if all three miss, it bites at 0.32 s without a
            // draw, being past 0.3.
            if (fish->_ukiPickElapsedTime > getUkiPickDurationMax()) {
                winners.push_back(fish);
            } else if (fish->_ukiHitLotRemainingTime <= 0) {
                if (randomUkiHit(fish, uki->playerIndex))
                    winners.push_back(fish);
                else
                    fish->_ukiHitLotRemainingTime = getUkiHitLotInterval();
            }
        } else if (fish->isUkiHitEnabled()) {
            // The lottery only opens here; its timers start to run on the next frame.
            fish->_ukiHitLotFlag = true;
            fish->_ukiHitLotRemainingTime = getUkiHitLotInterval();
            fish->_ukiPickElapsedTime = 0;
            if (fish->isUkiPickableFish()) {
                sendFishStateMessage(uki->playerIndex, AppFishStateMessage::State::Pick, fish->getFishIdByUint(), 1);
                SoundAcc::playSE(SoundSe::arc_st_se_00_005);
            }
        }
    }

    // A float hooks at most one fish a frame: the winner that stands latest in the list.
    for (auto it = winners.rbegin(); it != winners.rend(); ++it) {
        S* fish = *it;
        // setUkiHit() clears the aim of the other fish at its float, so further winners there are
        // passed over, while those at other floats still bite.
        if (fish->_aimUkiPlayerIndex < 0)
            continue;
        const int player = fish->_aimUkiPlayerIndex;
        if (UkiInfo* uki = findUkiInfo(player)) {
            H* hooked = swimToHitFish(fish);
            // Looked up again because the conversion in between is virtual; the earlier pointer
            // would be stale if the float list changed during it.
            if (UkiInfo* same = findUkiInfo(player))
                setHit(hooked, *same);
        }
    }

    updateShoalUkiAim(deltaTime);
}

// Serves the floats in list order, filling each up to its capacity with the nearest willing fish.
// With a capacity of 4 and one fish aiming, three places are left. A fish taken by one float is no
// candidate for the next.
template <class S, class H>
void FishManagerBase<S, H>::updateFishUkiAimNotice() {
    const int capacity = getUkiAimFishCountMax();
    for (UkiInfo& uki : _ukiInfoList) {
        if (!uki.isHitEnabled() || uki.ukiAimFishCount >= capacity)
            continue;
        _sortedList.reset(capacity - uki.ukiAimFishCount);
        const Vec3 position = uki.ukiUnit->getUkiPos();
        for (S* fish : _swimFishList) {
            if (fish->_aimUkiPlayerIndex >= 0 || !fish->isUkiAimEnabled())
                continue;
            const float distance = fish->calcUkiSqrDistance(position);
            // Both sides are squared distances. The draw comes second, so fish out of reach use up
            // no random number.
            if (distance < getUkiNoticeSqrDistance(fish, uki.playerIndex) && randomUkiNotice(fish, uki.playerIndex))
                _sortedList.tryInsert(fish, distance);
        }
        for (const auto& item : _sortedList)
            setFishAimUki(item.swimFish, uki);
    }
}

// Sets index and count together, which fishAimUkiCancel() and updateAim() undo together. Clearing
// the lottery flag makes the fish begin its pick afresh at this float.
template <class S, class H>
void FishManagerBase<S, H>::setFishAimUki(S* swimFish, UkiInfo& ukiInfo) {
    swimFish->_ukiHitLotFlag = false;
    swimFish->_aimUkiPlayerIndex = ukiInfo.playerIndex;
    ++ukiInfo.ukiAimFishCount;
    setFishAimUkiPosition(swimFish, ukiInfo);
}

// Does nothing for a fish without an aim, so removeSwimFish() may call it for any fish and the
// count is not lowered twice.
template <class S, class H>
void FishManagerBase<S, H>::fishAimUkiCancel(S* swimFish) {
    if (swimFish->_aimUkiPlayerIndex < 0)
        return;
    if (UkiInfo* uki = findUkiInfo(swimFish->_aimUkiPlayerIndex))
        --uki->ukiAimFishCount;
    swimFish->setUkiLost();
    swimFish->_aimUkiPlayerIndex = -1;
}

template <class S, class H>
void FishManagerBase<S, H>::allFishAimUkiCancel(UkiInfo& ukiInfo) {
    for (S* fish : _swimFishList)
        if (fish->_aimUkiPlayerIndex == ukiInfo.playerIndex) {
            fish->setUkiLost();
            fish->_aimUkiPlayerIndex = -1;
        }
    ukiInfo.ukiAimFishCount = 0;
}

// Handles running picks first and new ones after, so a new pick starts counting next frame.
// Running picks are finished even when the shoal has left meanwhile, since the check for it comes
// later.
template <class S, class H>
void FishManagerBase<S, H>::updateShoalUkiAim(float deltaTime) {
    for (size_t index = 0; index < _ukiInfoList.size(); ++index) {
        UkiInfo& uki = _ukiInfoList[index];
        if (!uki.shoalPicking)
            continue;
        uki.pickElapsedTime += deltaTime;
        // At 60 frames a second, 27 frames make 0.45 s and fall just short, so the shoal bites on
        // the 28th.
        if (uki.pickElapsedTime >= SHOAL_PICK_DURATION) {
            uki.shoalPicking = false;
            setShoalHit(uki);
        }
    }
    if (!isShoalAppearing())
        return;
    for (UkiInfo& uki : _ukiInfoList) {
        // The draw stands last, so only floats that can hook and lie within the shoal's range use
        // it. Unlike the bite of a single fish it has no interval: it is drawn each frame.
        if (!uki.isHitEnabled() || !isInShoalHitRange(uki.ukiUnit->getUkiPos()) || !randomUkiShoalHit(uki.playerIndex))
            continue;
        uki.shoalPicking = true;
        uki.pickElapsedTime = 0;
        sendFishStateMessage(uki.playerIndex, AppFishStateMessage::State::ShoalPick, FishId::Invalid, 1);
        SoundAcc::playSE(SoundSe::arc_st_se_00_005);
        SoundAcc::playSE(SoundSe::arc_st_se_00_012_01);
    }
}

// The bite.

template <class S, class H>
H* FishManagerBase<S, H>::swimToHitFish(S* swimFish) {
    const FishId fishId = swimFish->getFishIdByUint();
    const Vec3 position = swimFish->getPosition();
    const Quat rotation = swimFish->getRotation();
    removeSwimFish(swimFish);
    H* hooked = addHitFish(fishId);
    hooked->setPosition(position);
    hooked->setRotation(rotation);
    return hooked;
}

template <class S, class H>
void FishManagerBase<S, H>::setHit(H* hitFish, UkiInfo& ukiInfo, bool catchFlag, bool forceHitFlag) {
    hitFish->setUkiHit(ukiInfo.ukiUnit ? ukiInfo.ukiUnit->getHomePos() : Vec3{0}, catchFlag, forceHitFlag);
    setUkiHit(hitFish, ukiInfo, catchFlag);
}

// Ties fish and float together and reports the hit. Player, length and weight must be on the fish
// before the message is made, since the message reads them from there.
template <class S, class H>
void FishManagerBase<S, H>::setUkiHit(H* hitFish, UkiInfo& ukiInfo, bool catchFlag) {
    // The other fish at this float lose interest, which also keeps them from biting later in the
    // same frame.
    allFishAimUkiCancel(ukiInfo);
    hitFish->_catchFlag = catchFlag;
    hitFish->_playerIndex = ukiInfo.playerIndex;
    ukiInfo.hitFlag = true;
    if (ukiInfo.ukiUnit)
        ukiInfo.ukiUnit->setIsHit(true);
    int length = 0, weight = 0;
    calcFishStyle(hitFish, length, weight);
    hitFish->_fishLength = length;
    hitFish->_fishWeight = weight;
    createFishHitStateMessage(hitFish).send();
}

// Ranges come from the fish table; an id without a row gives zero for all four.
template <class S, class H>
void FishManagerBase<S, H>::getFishLengthAndWeightRange(const H* hitFish, int& lengthMin, int& lengthMax,
                                                        int& weightMin, int& weightMax) {
    const auto* row = DataTableFish::find(hitFish->getFishIdByUint());
    lengthMin = row ? row->length_min : 0;
    lengthMax = row ? row->length_max : 0;
    weightMin = row ? row->weight_min : 0;
    weightMax = row ? row->weight_max : 0;
}

// The fight.

template <class S, class H>
void FishManagerBase<S, H>::updateHit(float deltaTime) {
    for (H* fish : Snapshot(_hitFishList)) {
        // A decided fight is left alone, so setCatch() runs once for a fish although the float may
        // stay in its Catch state for several frames.
        if (fish->_battleEndFlag)
            continue;
        UkiInfo* uki = findUkiInfo(fish->_playerIndex);
        if (!uki)
            continue;
        if (uki->ukiUnit && uki->ukiUnit->getState() == UkiBase::State::Catch)
            setCatch(fish);
        else
            updateHit(fish, *uki, deltaTime);
    }
}

template <class S, class H>
void FishManagerBase<S, H>::setCatch(H* hitFish) {
    // Set before anything else: during an item-drop escape the fish stays in the list, and
    // updateHit() would otherwise start the catch again each frame.
    hitFish->_battleEndFlag = true;
    if (FishManagerData::isItemDropFish(hitFish->getFishIdByUint())) {
        // It drops its item and swims off; the catch is reported when it is done.
        hitFish->setItemDropEscape([this, hitFish] { sendCatchMessage(hitFish); });
        return;
    }
    sendCatchMessage(hitFish);
}

template <class S, class H>
void FishManagerBase<S, H>::sendCatchMessage(H* hitFish) {
    int count = 1;
    if (hitFish->isShoalParent()) {
        createFishMultipleGetStateMessage(hitFish).send();
        count = static_cast<int>(hitFish->getShoalChildren().size());
    } else {
        createFishGetStateMessage(hitFish, 1).send();
    }
    AppArcadePlayerFishGetMessage(hitFish->_playerIndex, count).send();
}

// The float takes x and z from its fish but keeps its own height. Fish whose fight is over no
// longer move it.
template <class S, class H>
void FishManagerBase<S, H>::updateUkiPos() {
    for (H* fish : _hitFishList) {
        if (fish->_battleEndFlag)
            continue;
        UkiInfo* uki = findUkiInfo(fish->_playerIndex);
        if (!uki || !uki->ukiUnit)
            continue;
        const Vec3 at = fish->getUkiPosition();
        const Vec3 own = uki->ukiUnit->getUkiPos();
        uki->ukiUnit->setUkiPos({at.x, own.y, at.z});
    }
}

// The reports.

template <class S, class H>
void FishManagerBase<S, H>::sendFishStateMessage(int playerIndex, AppFishStateMessage::State state, FishId fishId,
                                                 int fishCount) {
    AppFishStateMessage message(playerIndex, state, fishId);
    message.setFishery(fishCount);
    message.send();
}

template <class S, class H>
AppFishStateMessage FishManagerBase<S, H>::createFishHitStateMessage(const H* hitFish) {
    AppFishStateMessage message(hitFish->_playerIndex, AppFishStateMessage::State::Hit, hitFish->getFishIdByUint());
    setupFishStateMessageFishLengthAndWeight(message, hitFish);
    return message;
}

template <class S, class H>
AppFishStateMessage FishManagerBase<S, H>::createFishGetStateMessage(const H* hitFish, int fishCount) {
    AppFishStateMessage message(hitFish->_playerIndex, AppFishStateMessage::State::PreGet, hitFish->getFishIdByUint());
    message.setFishery(fishCount);
    setupFishStateMessageFishLengthAndWeight(message, hitFish);
    return message;
}

template <class S, class H>
AppFishStateMessage FishManagerBase<S, H>::createFishMultipleGetStateMessage(const H* hitFish) {
    const FishId parent = hitFish->getFishIdByUint();
    // The parent counts itself, so the tally of its own kind starts at 1.
    int same = 1, other = 0;
    FishId otherId = FishId::Invalid;
    const auto& children = hitFish->getShoalChildren();
    // Limited to the size of the list, so the loop stays in range even if the remaining count is
    // larger.
    const int remaining = std::min<int>(hitFish->getShoalChildRemainCount(), static_cast<int>(children.size()));
    for (int index = 0; index < remaining; ++index) {
        const FishId child = children[index]->getFishIdByUint();
        if (child == parent) {
            ++same;
        } else {
            if (other == 0)
                otherId = child;
            ++other;
        }
    }
    AppFishStateMessage message(hitFish->_playerIndex, AppFishStateMessage::State::PreGet, parent);
    setupFishStateMessageFishLengthAndWeight(message, hitFish);
    message.setMultipleFish(0, parent, same);
    // The message has two slots: the parent's kind, and the rest under the first other id met. A
    // parent A with remaining children A, B, B gives A 2 and B 2. With no other kind the second
    // slot holds Invalid and 0.
    message.setMultipleFish(1, otherId, other);
    return message;
}

// Fills in the fish's own size and the range of its kind, so that the receiver can judge one
// against the other. A null fish leaves the message as it was.
template <class S, class H>
void FishManagerBase<S, H>::setupFishStateMessageFishLengthAndWeight(AppFishStateMessage& message, const H* hitFish) {
    if (!hitFish)
        return;
    getFishLengthAndWeightRange(hitFish, message.rangeMinFishLength, message.rangeMaxFishLength,
                                message.rangeMinFishWeight, message.rangeMaxFishWeight);
    message.setFishLength(static_cast<float>(hitFish->_fishLength));
    message.setFishWeight(static_cast<float>(hitFish->_fishWeight));
}

template <class S, class H>
void FishManagerBase<S, H>::callbackNetStateMessage(AppNetStateMessage& message) {
    using Net = AppNetStateMessage::NetState;
    for (H* fish : Snapshot(_hitFishList)) {
        if (fish->_playerIndex != message.playerIndex)
            continue;
        // An item-drop fish leaves by the escape started in setCatch(), so the net neither carries
        // it nor ends it, and the search stops here.
        if (FishManagerData::isItemDropFish(fish->getFishIdByUint()))
            break;
        if (message.netState == Net::StorageInStart)
            fish->setCatch(message.netCenterTransform, getCatchSwimHeightPriority(message.playerIndex));
        else if (message.netState == Net::StorageOutFinish)
            fish->setCatchEnd();
    }
}

// The answer is written into the message itself, 1 or 0 by whether the fish can be caught now.
// Without a hooked fish of that player, or for another kind of request, the sender's value stays.
template <class S, class H>
void FishManagerBase<S, H>::callbackUki2FishPermissionMessage(AppUki2FishPermissionMessage& message) {
    for (H* fish : _hitFishList)
        if (fish->_playerIndex == message.playerIndex &&
            message.resType == AppUki2FishPermissionMessage::ResultType::Catch)
            message.result = fish->isCatchEnabled() ? 1 : 0;
}

}  // namespace tide

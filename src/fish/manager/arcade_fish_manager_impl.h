/*
 * Turns a stage's tables into swimming and hooked fish and settles what they are worth. load draws
 * the pattern and fills the entries, the timetable and the fish parameters that the rest reads.
 * From then on update moves the timetable, whose callbacks raise _appearFishUpdateTrigger or send
 * fish away, and updateAppearSwimFish puts fish on the active lines that lack one. A fish carries
 * the id of its line and of its entry from the water to the hook: the first shows that the line is
 * taken, the second leads to its medals and size. At the bite setArcadeHit fixes the score rate,
 * the medals and the catch, and the fight, the size and the messages build on them. The lotteries
 * need a seat, which the first fishing message of a player creates.
 */
#pragma once

// The bodies of ArcadeFishManager's members, kept apart from its manual.

#include <cmath>

#include "data/particles/particle_acc.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "fish/manager/current_arcade_stage_pattern.h"
#include "fish/model/fish_define.h"
#include "framework/util/fw_random.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/tutorial_manager.h"
#include "services/mobile_vibration_utility.h"
#include "tackle/line_skill_ctrl.h"

namespace tide {

template <class S, class H>
void ArcadeFishManager<S, H>::processAwake() {
    Base::processAwake();
    this->listen(&ArcadeFishManager::callbackUkiFightMessage);
}

template <class S, class H>
void ArcadeFishManager<S, H>::processLoad() {
    Base::processLoad();
    _fishShadowSettingsAssetRequest.setup({{FISH_SHADOW_SETTINGS_ASSET_PATH}});
}

template <class S, class H>
bool ArcadeFishManager<S, H>::processLoadWait() {
    // Both must be done, because callbackLoadFinish takes the colours out of the request.
    return Base::processLoadWait() && _fishShadowSettingsAssetRequest.isDone();
}

template <class S, class H>
void ArcadeFishManager<S, H>::callbackLoadFinish() {
    // Stored before the base's part runs, so that the colours are in place for it.
    _fishShadowColorParameter = _fishShadowSettingsAssetRequest.getMainAsset<FishShadowColorParameter>(0);
    // Without its colours every shadow is white: the play goes on, but it is a fault of the content.
    if (!_fishShadowColorParameter)
        Problems::report("the fish shadow colours {} are missing", FISH_SHADOW_SETTINGS_ASSET_PATH);
    Base::callbackLoadFinish();
}

template <class S, class H>
void ArcadeFishManager<S, H>::processOnDestroy() {
    Base::processOnDestroy();
    CurrentArcadeStagePattern::clear();
    // The seed belongs to FishRandom and not to one manager, so it stays while another manager
    // lives. The count is read after the base's part.
    if (FishManagerData::liveFishManagerCount() == 0)
        FishRandom::unsetSeed();
}

// Setting a stage up.

template <class S, class H>
void ArcadeFishManager<S, H>::load(ArcadeStageId stageId) {
    // The steps below depend on their order: the seed comes before the first draw, the pattern
    // before the entries and the timetable, the entries and the performance table before the list
    // of fish ids, and that list before the parameters and the models.
    if (this->_fishManagerBridge)
        this->removeFishAll();
    _stageId = stageId;
    // -1 means that no seed was chosen. The drawn one is kept, so getRandomSeed can tell it
    // afterwards and a second load repeats it unless setRandomSeed is called in between. It comes
    // from FwRandom because FishRandom is only seeded on the next step.
    if (_randomSeed == -1)
        _randomSeed = FwRandom::random(0x7FFFFFFF);
    FishRandom::setSeed(_randomSeed);

    _arcadePlayLevelType = AppArcadeElement::checkArcadeStage2PlayLevelType(stageId);
    using Level = AppDef::ArcadePlayLevelType;
    // How a great line gets its fish: Fixed uses one entry drawn at load for the whole stage,
    // Random draws anew for each fish, and NonAppearing draws among entries that are not on the
    // water or on a hook.
    _greatAppearType = _arcadePlayLevelType == Level::Lumotto  ? GreatAppearType::Random
                       : _arcadePlayLevelType == Level::Taikai ? GreatAppearType::NonAppearing
                                                               : GreatAppearType::Fixed;
    _performanceParameterTable.load(stageId);
    // The entries are grouped by their fish's kind, so the fish must be known first.
    FishParameterTable::instance().clear();
    _stagePatternId = randomStagePatternId(stageId);
    CurrentArcadeStagePattern::setId(_stagePatternId);
    // The barred fish must be known by now: addNotAppearFish fills a set that is read here and in
    // the choice of the pattern.
    _entries.setup(_stagePatternId, _notAppearFishIds);
    // A monster line may bring either monster: the gold one is drawn during a gold monster time.
    _monsterEntries.clear();
    // This joint list tells whether a monster line has any fish and which models it may need.
    // Which monster comes is settled later, by _goldMonsterFlag in randomArcadeStageFishEntry. A
    // kind without a list adds nothing.
    for (auto monster : {FishStageShadowId::MONS, FishStageShadowId::GMONS})
        if (const auto* list = _entries.getArcadeStageFishEntryParameterList(monster))
            _monsterEntries.insert(_monsterEntries.end(), list->begin(), list->end());
    _timetable.setup(_stagePatternId);
    // The callbacks hold this manager's address, so the timetable must not call them after the
    // manager is gone.
    _timetable.setOnAppear([this](int index) { onStageFishAppear(index); });
    _timetable.setOnDisappear([this](int index) { onStageFishDisappear(index); });
    const auto* shoal = _entries.getArcadeStageFishEntryParameterList(FishStageShadowId::SHOAL);
    // With no shoal list at all the setting is left alone; a list of one entry or none turns it
    // off.
    if (shoal && shoal->size() <= 1)
        setShoalGoldExist(false);
    // Takes in the performance's fish as well, which is why the performance table was loaded
    // further up.
    const auto fishIds = getAllFishIds();
    FishParameterTable::instance().initialize(fishIds);

    // Cleared first, so that a second load cannot keep a pointer to an entry of the earlier stage.
    // It stays null for the other two types.
    _appearGreatArcadeStageFishEntry = nullptr;
    if (_greatAppearType == GreatAppearType::Fixed)
        _appearGreatArcadeStageFishEntry =
            randomStageFishEntry(_entries.getArcadeStageFishEntryParameterList(FishStageShadowId::GREAT));

    // Without a balance row the defaults of the members stand.
    if (const auto* row = balance()) {
        _medalRate = row->medal_rate;
        _payoutRate = row->payout_rate;
        _cpuPayoutRate = row->cpu_payout_rate;
        _fishStageShadowHitCountMax = row->fish_shadow_hit_count_max;
    }
    if (_stagePatternId == StagePatternId::Invalid)
        Problems::report("the stage {} has no fish pattern", enumName(stageId));
    this->startFishLoad(fishIds);
    _performanceParameterTable.loadResources();
}

template <class S, class H>
std::vector<const DataRecordArcadeStagePattern*> ArcadeFishManager<S, H>::findAllArcadeStagePatternRecord(
    ArcadeStageId stageId) {
    // A pattern's id is its stage's id with a number in the lowest byte: pattern 0x0305 masked
    // with ~0xFF is 0x0300, and so belongs to stage 0x0300.
    return DataTableArcadeStagePattern::findAllRecord(
        [&](const DataRecordArcadeStagePattern& row) { return (rawId(row.id) & ~0xFFu) == rawId(stageId); });
}

// Draws evenly among the patterns of the highest type found. The order of the StagePatternType
// values is the ranking: a pattern whose great fish are all barred comes last, one without great
// fish is better, and one with a great fish that may appear is best.
template <class S, class H>
StagePatternId ArcadeFishManager<S, H>::randomStagePatternId(ArcadeStageId stageId) const {
    const auto rows = findAllArcadeStagePatternRecord(stageId);
    if (rows.empty())
        return StagePatternId::Invalid;
    // Starting from the lowest type means that the first row always matches or raises it, so kept
    // cannot be empty at the draw.
    StagePatternType best = StagePatternType::GreatClassIncludeAndNotAppearable;
    std::vector<StagePatternId> kept;
    for (const auto* row : rows) {
        const auto type = getStagePatternType(row->id);
        // For rows of the types exclude, appearable, exclude, appearable, the second row clears
        // the list, the third is passed over, and the draw is between the second and the fourth.
        if (type > best) {
            kept.clear();
            best = type;
        }
        if (type == best)
            kept.push_back(row->id);
    }
    return kept[FishRandom::random(static_cast<int32_t>(kept.size()))];
}

template <class S, class H>
typename ArcadeFishManager<S, H>::StagePatternType ArcadeFishManager<S, H>::getStagePatternType(
    StagePatternId patternId) const {
    bool include = false, appearable = false;
    isStagePatternFishClassIncludeAndAppearable(patternId, FishClassId::GREAT, include, appearable);
    return appearable ? StagePatternType::GreatClassAppearable
           : include  ? StagePatternType::GreatClassIncludeAndNotAppearable
                      : StagePatternType::GreatClassExclude;
}

// Goes through the entries of the pattern and stops at the first fish of the class that is not
// barred. If all of them are barred, include ends true and appearable false. The class comes from
// DataTableFish, because FishParameterTable is empty while load is choosing a pattern.
template <class S, class H>
void ArcadeFishManager<S, H>::isStagePatternFishClassIncludeAndAppearable(StagePatternId patternId,
                                                                          FishClassId fishClass, bool& include,
                                                                          bool& appearable) const {
    include = appearable = false;
    for (const auto& row : DataTableArcadeStageFishEntry::getAllRecord()) {
        if (row.stage_pattern_id != patternId)
            continue;
        const auto* fish = DataTableFish::find(row.fish_id);
        if (!fish || fish->class_id != fishClass)
            continue;
        include = true;
        if (!_notAppearFishIds.contains(row.fish_id)) {
            appearable = true;
            return;
        }
    }
}

// Lists each id once, in the order of the entries, then the companions, then the performance's
// fish. The list decides which parameters are initialised and which fish are loaded, so a fish
// missing here would have neither.
template <class S, class H>
std::vector<FishId> ArcadeFishManager<S, H>::getAllFishIds() const {
    std::vector<FishId> ids;
    const auto addOnce = [&](FishId id) {
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    };
    for (const auto* entry : _entries.getAllStageFishEntryParameterList())
        addOnce(entry->getFishId());
    // Two fish bring a companion that the stage's entries need not name.
    const auto has = [&](FishId id) { return std::ranges::find(ids, id) != ids.end(); };
    if (has(FishId::kapa61))
        addOnce(FishId::kapa51);
    if (has(FishId::mamd61))
        addOnce(FishId::mamd51);
    for (FishId fish : _performanceParameterTable.getPerformanceFishIds())
        addOnce(fish);
    return ids;
}

// The fish clock.

template <class S, class H>
void ArcadeFishManager<S, H>::reset() {
    Base::reset();
    // The seats go too, so a player draws no notice and no bite until the next fishing message
    // creates the seat again.
    _arcadePlayerInfoList.clear();
    if (this->_fishManagerBridge)
        this->removeFishAll();
    // Stops the clock. startNormalFishTime and startMonsterFishTime start it again.
    _stageTimeUpdateFlag = false;
    setKeyFishForceEscapeFlag(false);
}

template <class S, class H>
void ArcadeFishManager<S, H>::startNormalFishTime() {
    reset();
    _monsterFishTimeFlag = false;
    _timetable.setMonsterFishTimeFlag(false);
    setStageTime(0);
    updateFishShadowColor();
    // Raised at the end because reset has lowered it.
    _stageTimeUpdateFlag = true;
}

// Jumps the clock to the first monster line without calling reset, so the seats and the fish on
// the water stay.
template <class S, class H>
void ArcadeFishManager<S, H>::startMonsterFishTime(bool gold, bool extended) {
    // The clock was stopped, as it is after disperseFishes, so waiting times left from the part
    // before are cleared.
    if (!_stageTimeUpdateFlag) {
        this->resetAppearPointReuseTime();
        this->resetUkiNoticeTimer();
    }
    _monsterFishTimeFlag = true;
    _timetable.setMonsterFishTimeFlag(true);
    // Asked for MONS even when the monster is gold: both kinds share the MONS lines, and the gold
    // flag picks the entries. With no such line the clock starts at 0.
    const int index = _timetable.findStartStageFishAppearParameterIndex(FishStageShadowId::MONS, extended);
    setStageTime(index < 0 ? 0.f : static_cast<float>(_timetable.getRandomizedAppearTime(index)));
    // Before the colours are updated, since isStageGoldBoss reads it.
    _goldMonsterFlag = gold;
    updateFishShadowColor();
    _stageTimeUpdateFlag = true;
}

template <class S, class H>
void ArcadeFishManager<S, H>::SetStageGameFlow(GameFlow flow) {
    // The other values leave the clock where it is.
    if (flow == GameFlow::Normal || flow == GameFlow::Grate || flow == GameFlow::Monster)
        setStageTime(GetStageGameFlowTime(flow));
}

template <class S, class H>
float ArcadeFishManager<S, H>::GetStageGameFlowTime(GameFlow flow) const {
    if (flow == GameFlow::Grate)
        return static_cast<float>(getStartTimeGreat());
    if (flow == GameFlow::Monster)
        return static_cast<float>(getStartTimeMonster());
    return 0;
}

template <class S, class H>
int32_t ArcadeFishManager<S, H>::getStageFishTime(FishStageShadowId kind) const {
    return _timetable.getRandomizedAppearTime(_timetable.findStartStageFishAppearParameterIndex(kind));
}

// Gives -1 when the stage has no entry of the kind. GMONS has entries of its own but no lines, so
// its time is read from the MONS line.
template <class S, class H>
int32_t ArcadeFishManager<S, H>::getAppearStartTime(FishStageShadowId kind) const {
    const auto* list = _entries.getArcadeStageFishEntryParameterList(kind);
    if (!list || list->empty())
        return -1;
    return getStageFishTime(kind == FishStageShadowId::GMONS ? FishStageShadowId::MONS : kind);
}

template <class S, class H>
int32_t ArcadeFishManager<S, H>::getStartTimeGreat() const {
    // On the treasure stage the gold fish stand in the place of the great ones.
    return getAppearStartTime(_stageId == FishPayout::TREASURE_STAGE ? FishStageShadowId::GOLD
                                                                     : FishStageShadowId::GREAT);
}

template <class S, class H>
int32_t ArcadeFishManager<S, H>::getStartTimeMonster() const {
    const int32_t time = getAppearStartTime(FishStageShadowId::MONS);
    // A stage may have gold monster entries alone; then their time counts.
    return time >= 0 ? time : getAppearStartTime(FishStageShadowId::GMONS);
}

template <class S, class H>
std::vector<int32_t> ArcadeFishManager<S, H>::getStartTimeMonsterArray() const {
    const int32_t time = getStartTimeMonster();
    return time < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{time};
}

// Takes both an entry and a line: a kind that has fish but no time in the timetable does not count
// as present.
template <class S, class H>
bool ArcadeFishManager<S, H>::isStageFishExist(FishStageShadowId kind) const {
    const auto* list = _entries.getArcadeStageFishEntryParameterList(kind);
    if (!list || list->empty())
        return false;
    const auto rowKind = kind == FishStageShadowId::GMONS ? FishStageShadowId::MONS : kind;
    return _timetable.findStartStageFishAppearParameterIndex(rowKind) >= 0;
}

template <class S, class H>
int32_t ArcadeFishManager<S, H>::getGoldMonsterPercent() const {
    if (!isStageFishExist(FishStageShadowId::GMONS))
        return 0;
    // The percentage is a property of the first monster line; it is 0 when either the gold entries
    // or that line are missing.
    const int index = _timetable.findStartStageFishAppearParameterIndex(FishStageShadowId::MONS);
    return index < 0 ? 0 : _timetable.getArcadeStageFishAppearParameterArray()[index].getGoldPercent();
}

template <class S, class H>
bool ArcadeFishManager<S, H>::isGoldMonsterEntryed() const {
    const auto* list = _entries.getArcadeStageFishEntryParameterList(FishStageShadowId::GMONS);
    return list && !list->empty();
}

// The line with index `except` is left out, so that a line that has just started does not find
// itself; -1 leaves none out.
template <class S, class H>
bool ArcadeFishManager<S, H>::isAppearingFishStageShadow(FishStageShadowId kind, int except) const {
    const auto& rows = _timetable.getArcadeStageFishAppearParameterArray();
    for (int index : _timetable.getAppearingParameterIndices())
        if (index != except && rows[index].getFishStageShadowId() == kind)
            return true;
    return false;
}

template <class S, class H>
void ArcadeFishManager<S, H>::onStageFishAppear(int index) {
    const auto& rows = _timetable.getArcadeStageFishAppearParameterArray();
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return;
    // A line with no fish to bring, for example because they are all barred, starts without an
    // alert or a spawn.
    const auto* entries = getAnyCaseStageFishEntryParameterList(index);
    if (!entries || entries->empty())
        return;
    const auto kind = rows[index].getFishStageShadowId();
    if (kind == FishStageShadowId::SHOAL) {
        // The shoal swims by itself; one at a time.
        if (!this->isShoalAppearing())
            this->startShoalAppear(rows[index].getShoalAppearType(), static_cast<float>(rows[index].getAngle()));
        // Returns before the trigger is raised, since updateAppearSwimFish passes over shoal lines
        // anyway.
        return;
    }
    using Alert = AppAlertUICtrlMessage::AlertType;
    using Level = AppDef::ArcadePlayLevelType;
    // An alert is sent for a line of its kind only if no other line of that kind is active, so
    // overlapping lines alert once. A Taikai stage sends none.
    if (_stageId == FishPayout::TREASURE_STAGE) {
        if (kind == FishStageShadowId::GOLD && !isAppearingFishStageShadow(kind, index))
            sendDemandShowAlert(Alert::TreasureTarget);
    } else if (_arcadePlayLevelType == Level::Lumotto) {
        if (kind == FishStageShadowId::GREAT && !isAppearingFishStageShadow(kind, index))
            sendDemandShowAlert(Alert::Lumotto);
    } else if (_arcadePlayLevelType != Level::Taikai) {
        if (kind == FishStageShadowId::KEY && !isAppearingFishStageShadow(kind, index))
            sendDemandShowAlert(Alert::Key);
        if (kind == FishStageShadowId::GREAT && !isAppearingFishStageShadow(kind, index))
            sendDemandShowAlert(Alert::Great);
    }
    // No fish is added here. updateAppearSwimFish runs right after the timetable in update and
    // fills the line in the same frame.
    _appearFishUpdateTrigger = true;
}

template <class S, class H>
void ArcadeFishManager<S, H>::onStageFishDisappear(int index) {
    const auto& rows = _timetable.getArcadeStageFishAppearParameterArray();
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return;
    // Just the swimming fish of this line are told to leave. One already on a hook stays in the
    // fight.
    for (S* fish : this->_swimFishList)
        if (fish->_stageFishAppearId == rows[index].getId())
            fish->reserveDisappear();
}

// Spawning.

template <class S, class H>
void ArcadeFishManager<S, H>::update(float deltaTime) {
    Base::update(deltaTime);
    if (_stageTimeUpdateFlag) {
        // The timetable moves before the spawning, so that a line which starts in this frame gets
        // its fish in this frame.
        _timetable.update(deltaTime);
        updateAppearSwimFish();
    }
    updatePerformance(deltaTime);
}

// The stage's event performance.

template <class S, class H>
void ArcadeFishManager<S, H>::startPerformance(MonsterStageType type, bool fromFirstFish) {
    using Phase = AppDef::StagePhase;
    // Any type other than Monster and Gold leads to the StartMaboroshi phase.
    const Phase phase = type == MonsterStageType::Monster ? Phase::Monster
                        : type == MonsterStageType::Gold  ? Phase::Gold
                                                          : Phase::StartMaboroshi;
    startPerformance(phase, fromFirstFish);
}

template <class S, class H>
void ArcadeFishManager<S, H>::startPerformance(AppDef::StagePhase phase, bool fromFirstFish) {
    _performanceStagePhase = phase;
    // Lowered before the check below: when the phase has no performance it stays down, and
    // isPerformanceEnd answers true at once instead of keeping the stage waiting.
    _performanceStarted = false;
    const auto* performance = currentPerformance();
    if (!performance)
        return;
    // With placements at 4, 2.5 and 6 seconds the timeline starts at 2.5, which skips the lead-in
    // before the first fish. Without placements it starts at 0.
    float start = 0;
    if (fromFirstFish)
        if (const auto* placements = performance->getPerformanceStageFishParameters();
            placements && !placements->empty())
            start = std::ranges::min(*placements, {}, &PerformanceStageFishParameter::getTiming).getTiming();
    _fishPerformanceTimer.start(performance->getLength(), start);
    _performanceStarted = true;
}

template <class S, class H>
const PerformanceStageParameter* ArcadeFishManager<S, H>::currentPerformance() const {
    const auto* performance = _performanceParameterTable.getPerformanceStageParameter(_performanceStagePhase);
    // The table may hold a parameter that has no row behind it; that counts as no performance.
    return performance && performance->hasRow() ? performance : nullptr;
}

template <class S, class H>
void ArcadeFishManager<S, H>::updatePerformance(float deltaTime) {
    const auto* performance = currentPerformance();
    if (!performance || !_performanceStarted)
        return;
    // The timer moves first, and the three lists are then asked what falls due in this step. A
    // fish due at 2.0 s that is met at 2.03 s is placed 0.03 s into its own timeline, so a slow
    // frame does not delay it.
    _fishPerformanceTimer.update(deltaTime);
    if (const auto* placements = performance->getPerformanceStageFishParameters())
        for (const auto& placement : *placements)
            if (_fishPerformanceTimer.isNow(placement.getTiming()))
                if (const auto* fish =
                        _performanceParameterTable.getPerformanceFishParameter(placement.getPerformanceFishId()))
                    placePerformanceFish(placement, *fish,
                                         _fishPerformanceTimer.getElapsedTime() - placement.getTiming());
    if (const auto* particles = performance->getPerformanceStageParticleParameters())
        for (const auto& particle : *particles)
            if (_fishPerformanceTimer.isNow(particle.getTiming())) {
                const float height = FishDefine::convSwimHeight(static_cast<int>(particle.getPerformancePriorityId()));
                const float scale = FishDefine::FISH_MODEL_BASE_SCALE();
                ParticleAcc::playParticleByParticleId(
                    particle.getParticleId(), {particle.getPosX(), height, particle.getPosZ()},
                    angleAxis(particle.getRotY(), AxisUp), Vec3{scale}, FwLayer::Layer::FwMain);
            }
    if (const auto* sounds = performance->getPerformanceStageSeParameters())
        for (const auto& sound : *sounds)
            if (_fishPerformanceTimer.isNow(sound.getTiming()))
                SoundAcc::playSE(CueId(sound.getSeId()));
}

template <class S, class H>
bool ArcadeFishManager<S, H>::isPerformanceEnd() const {
    // Also true before any start, so a caller that waits for the end does not wait for something
    // that never began.
    return !currentPerformance() || !_performanceStarted || _fishPerformanceTimer.isEnd();
}

template <class S, class H>
bool ArcadeFishManager<S, H>::isPerformanceMonsterMission() const {
    if (!currentPerformance() || !_performanceStarted)
        return true;
    return isMonsterMissionDue(currentPerformance(), _performanceParameterTable,
                               _fishPerformanceTimer.getElapsedTime()) ||
           _fishPerformanceTimer.isEnd();
}

template <class S, class H>
float ArcadeFishManager<S, H>::getPerformanceDuration(AppDef::StagePhase phase) const {
    // Asks for the given phase, whichever one is running, so the length can be read before the
    // start.
    const auto* performance = _performanceParameterTable.getPerformanceStageParameter(phase);
    return performance && performance->hasRow() ? performance->getLength() : 0.f;
}

template <class S, class H>
bool ArcadeFishManager<S, H>::tryRemoveEndFish() {
    const bool removed = Base::tryRemoveEndFish();
    // A removed fish may have left an active line empty, and the trigger has that line filled
    // again.
    if (removed)
        _appearFishUpdateTrigger = true;
    return removed;
}

// Gives a fish to each active line that has none. It works only after a line has started or a fish
// has been removed. When the draw finds no entry, because all candidates are out already, the line
// stays empty until the next trigger.
template <class S, class H>
void ArcadeFishManager<S, H>::updateAppearSwimFish() {
    if (!_appearFishUpdateTrigger)
        return;
    _appearFishUpdateTrigger = false;
    const auto& rows = _timetable.getArcadeStageFishAppearParameterArray();
    // Runs over a copy of the active lines, so the loop holds even if the set changes meanwhile.
    for (int index : std::set(_timetable.getAppearingParameterIndices())) {
        const auto& row = rows[index];
        // A hooked fish still occupies its line, so no second one comes while the first is being
        // fought.
        if (row.getFishStageShadowId() == FishStageShadowId::SHOAL || isFishAppearing(row.getId()))
            continue;
        appearSwimFish(&row, randomArcadeStageFishEntry(row));
    }
}

// Adds the fish and ties it to its line and entry. Without an entry it adds nothing and returns
// null; without a row the fish belongs to no line and gets a random direction.
template <class S, class H>
S* ArcadeFishManager<S, H>::appearSwimFish(const ArcadeStageFishAppearParameter* row,
                                           const IStageFishEntryParameter* entry) {
    if (!entry)
        return nullptr;
    S* fish = this->addSwimFish(entry->getFishId());
    fish->_stageFishEntryId = entry->getId();
    fish->_stageFishAppearId = row ? row->getId() : 0xFFFFFFFF;
    // The table counts start points from 1 and the code from 0, so point 3 becomes index 2. A
    // table value of 0 gives -1, the same as having no row.
    const int point = this->useAppearPointIndex(entry->getFishId(), row ? row->getStartPoint() - 1 : -1);
    // A negative angle in the table stands for a random one.
    const float angle = row && row->getAngle() >= 0 ? static_cast<float>(row->getAngle()) : randomAngleY();
    fish->setRotation(angleAxis(angle, AxisUp));
    fish->setFishScale(getFishShadowModelScale(entry->getFishId()));
    const Vec2 at = this->getAppearPosition(point);
    fish->setAppear(at.x, at.y, !this->isOutOfScreenAppearPoint(point), S::AppearAnimationType::UpFromCurrentPosition);
    return fish;
}

// For a monster line this is the joint list of both monsters, so the line counts as having fish
// whichever monster is due. An index outside the table gives null.
template <class S, class H>
const StageFishEntryList* ArcadeFishManager<S, H>::getAnyCaseStageFishEntryParameterList(int index) const {
    const auto& rows = _timetable.getArcadeStageFishAppearParameterArray();
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return nullptr;
    const auto kind = rows[index].getFishStageShadowId();
    if (kind == FishStageShadowId::MONS)
        return &_monsterEntries;
    return _entries.getArcadeStageFishEntryParameterList(kind);
}

template <class S, class H>
const IStageFishEntryParameter* ArcadeFishManager<S, H>::randomArcadeStageFishEntry(
    const ArcadeStageFishAppearParameter& row) {
    // The entries that are swimming or hooked now. The draws given this list avoid them, so the
    // same entry is not out twice.
    std::vector<uint32_t> onScreen;
    for (const S* fish : this->_swimFishList)
        onScreen.push_back(fish->_stageFishEntryId);
    for (const H* fish : this->_hitFishList)
        onScreen.push_back(fish->_stageFishEntryId);
    const auto kind = row.getFishStageShadowId();
    const auto listOf = [&](FishStageShadowId of) { return _entries.getArcadeStageFishEntryParameterList(of); };
    switch (kind) {
        case FishStageShadowId::GREAT:
            // Drawn once at load, so each great line of the stage brings the same fish. It is null
            // when the pattern has no great entry, and then nothing appears.
            if (_greatAppearType == GreatAppearType::Fixed)
                return _appearGreatArcadeStageFishEntry;
            if (_greatAppearType == GreatAppearType::Random)
                return randomStageFishEntry(listOf(kind));
            return randomNonAppearingStageFishEntry(listOf(kind), onScreen);
        case FishStageShadowId::MONS:
            // The gold flag chooses between the two lists here, though both kinds of monster come
            // on MONS lines.
            return randomNonAppearingStageFishEntry(
                listOf(_goldMonsterFlag ? FishStageShadowId::GMONS : FishStageShadowId::MONS), onScreen);
        case FishStageShadowId::GMONS: return randomNonAppearingStageFishEntry(listOf(kind), onScreen);
        // The other kinds may repeat a fish that is already out.
        default: return randomStageFishEntry(listOf(kind));
    }
}

template <class S, class H>
const IStageFishEntryParameter* ArcadeFishManager<S, H>::getStageFishEntryParameter(uint32_t entryId) const {
    for (const auto* entry : _entries.getAllStageFishEntryParameterList())
        if (entry->getId() == entryId)
            return entry;
    return nullptr;
}

template <class S, class H>
bool ArcadeFishManager<S, H>::isFishAppearing(uint32_t rowId) const {
    return std::ranges::any_of(this->_swimFishList, [&](const S* fish) { return fish->_stageFishAppearId == rowId; }) ||
           std::ranges::any_of(this->_hitFishList, [&](const H* fish) { return fish->_stageFishAppearId == rowId; });
}

template <class S, class H>
bool ArcadeFishManager<S, H>::isFishAppearingById(FishId fishId) const {
    return std::ranges::any_of(this->_swimFishList, [&](const S* fish) { return fish->getFishIdByUint() == fishId; }) ||
           std::ranges::any_of(this->_hitFishList, [&](const H* fish) { return fish->getFishIdByUint() == fishId; });
}

template <class S, class H>
bool ArcadeFishManager<S, H>::isTutorialPlay() const {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

template <class S, class H>
float ArcadeFishManager<S, H>::getFishShadowModelScale(FishId fishId) const {
    auto& table = FishParameterTable::instance();
    const auto* fish = table.getFishParameter(fishId);
    const auto* shadow = fish ? table.getFishShadowParameter(fish->fishShadowId) : nullptr;
    // A fish without shadow data keeps its natural size.
    return shadow ? shadow->model_scale : 1.f;
}

// Collects the entries of the SUPER and MSUB lines that are active now. A kind is taken once, even
// if two of its lines overlap; otherwise its entries would stand twice in the draw and weigh
// double.
template <class S, class H>
std::vector<const IStageFishEntryParameter*> ArcadeFishManager<S, H>::getGoldenUkiStageFishEntryList() const {
    std::vector<FishStageShadowId> kinds;
    const auto& rows = _timetable.getArcadeStageFishAppearParameterArray();
    for (int index : _timetable.getAppearingParameterIndices()) {
        const auto kind = rows[index].getFishStageShadowId();
        if ((kind == FishStageShadowId::SUPER || kind == FishStageShadowId::MSUB) &&
            std::ranges::find(kinds, kind) == kinds.end())
            kinds.push_back(kind);
    }
    std::vector<const IStageFishEntryParameter*> entries;
    for (auto kind : kinds)
        if (const auto* list = _entries.getArcadeStageFishEntryParameterList(kind))
            entries.insert(entries.end(), list->begin(), list->end());
    return entries;
}

template <class S, class H>
void ArcadeFishManager<S, H>::updateFishUkiAimNotice() {
    // The base gives out its notices first, so the count of fish aiming at each uki is up to date
    // when the room is worked out.
    Base::updateFishUkiAimNotice();
    const int limit = getUkiAimFishCountMax();
    for (UkiInfo& uki : this->_ukiInfoList) {
        if (!uki.isHitEnabled() || !uki.goldenFlag)
            continue;
        // With a limit of 3 and one fish already aiming, two more are brought. They aim at the
        // golden uki at once, without a notice lottery.
        const int room = limit - uki.ukiAimFishCount;
        const auto golden = getGoldenUkiStageFishEntryList();
        if (room < 1 || golden.empty())
            continue;
        for (int attempt = 0; attempt < room; ++attempt) {
            const auto* entry = randomStageFishEntry(&golden);
            if (!entry)
                continue;
            S* fish = this->addSwimFish(entry->getFishId());
            // Marks the fish as belonging to no line: it does not keep a line occupied, and the
            // end of a line does not send it away.
            fish->_stageFishAppearId = 0xFFFFFFFF;
            fish->_stageFishEntryId = entry->getId();
            fish->setFishScale(getFishShadowModelScale(entry->getFishId()));
            const Vec2 at = this->getAppearPosition(this->useAppearPointIndex(true, true, -1));
            fish->setPosition({at.x, 0, at.y});
            this->setFishAimUki(fish, uki);
        }
    }
}

// The lotteries.

template <class S, class H>
ArcadePlayerInfo* ArcadeFishManager<S, H>::findPlayerInfo(int playerIndex) {
    // The pointer leads into the vector. It holds until a seat is added or the list is cleared, so
    // it must not be kept between calls.
    const auto found = std::ranges::find(_arcadePlayerInfoList, playerIndex, &ArcadePlayerInfo::playerIndex);
    return found == _arcadePlayerInfoList.end() ? nullptr : &*found;
}

template <class S, class H>
const ArcadePlayerInfo* ArcadeFishManager<S, H>::getArcadePlayerInfo(int playerIndex) const {
    return const_cast<ArcadeFishManager*>(this)->findPlayerInfo(playerIndex);
}

template <class S, class H>
void ArcadeFishManager<S, H>::callbackUkiFishingMessage(AppUkiFishingMessage& message) {
    Base::callbackUkiFishingMessage(message);
    ArcadePlayerInfo* seat = findPlayerInfo(message.playerIndex);
    // The seat is created by the player's first message. Later messages refresh the rod and the
    // cpu flag and leave its counters alone.
    if (!seat) {
        seat = &_arcadePlayerInfoList.emplace_back();
        seat->playerIndex = message.playerIndex;
    }
    seat->cpuFlag = message.ukiUnit && message.ukiUnit->isCpu();
    // The rod type is an offset from the normal rod: type 2 gives the id of Normal plus 2.
    seat->rodId = ArcadeRodId{static_cast<uint32_t>(toUnderlying(message.rodType)) + rawId(ArcadeRodId::Normal)};
}

template <class S, class H>
void ArcadeFishManager<S, H>::updateAim(float deltaTime) {
    Base::updateAim(deltaTime);
    for (const UkiInfo& uki : this->_ukiInfoList)
        if (uki.isHitEnabled())
            if (ArcadePlayerInfo* seat = findPlayerInfo(uki.playerIndex))
                seat->noHitElapsedTime += deltaTime;
}

template <class S, class H>
void ArcadeFishManager<S, H>::setFishAimUkiPosition(S* swimFish, const UkiInfo& ukiInfo) {
    const Vec3 position = ukiInfo.ukiUnit->getUkiPos();
    if (ukiInfo.goldenFlag)
        swimFish->setGoldenUkiAim(position);
    else
        swimFish->setUkiAim(position);
}

// This and the other tuning getters read the balance row and fall back on the base's value when
// the table has none.
template <class S, class H>
float ArcadeFishManager<S, H>::getUkiNoticeInterval() const {
    return balance() ? balance()->notice_interval : Base::getUkiNoticeInterval();
}

template <class S, class H>
float ArcadeFishManager<S, H>::getUkiNoticeSqrDistance(const S* fish, int playerIndex) const {
    if (!balance())
        return Base::getUkiNoticeSqrDistance(fish, playerIndex);
    // Squared, so that distances can be compared without a root: a radius of 3 at a base scale of
    // 2 gives 6 and returns 36. With a balance row, the fish and the player make no difference.
    const float radius = balance()->notice_radius * FishDefine::BASE_SCALE();
    return radius * radius;
}

template <class S, class H>
float ArcadeFishManager<S, H>::getUkiHitLotInterval() const {
    return balance() ? balance()->hit_lot_interval : Base::getUkiHitLotInterval();
}

template <class S, class H>
float ArcadeFishManager<S, H>::getUkiPickDurationMax() const {
    return balance() ? balance()->pick_duration_max : Base::getUkiPickDurationMax();
}

template <class S, class H>
int ArcadeFishManager<S, H>::getUkiAimFishCountMax() const {
    return balance() ? balance()->uki_aim_fish_count_max : Base::getUkiAimFishCountMax();
}

// Draws with a percentage that depends on the fish's class and the player's rod. Without a seat
// there is no rod to go by, so the fish does not notice. A fish without parameters is drawn as the
// Invalid class.
template <class S, class H>
bool ArcadeFishManager<S, H>::randomUkiNotice(const S* fish, int playerIndex) {
    const ArcadePlayerInfo* seat = findPlayerInfo(playerIndex);
    if (!seat)
        return false;
    const auto* parameter = fish->getFishParameter();
    const auto fishClass = parameter ? parameter->fishClassId : FishClassId::Invalid;
    return randomPercent(FishLotteries::getRodNoticePercent(fishClass, seat->rodId));
}

template <class S, class H>
bool ArcadeFishManager<S, H>::randomUkiHit(const S* fish, int playerIndex) {
    const ArcadePlayerInfo* seat = findPlayerInfo(playerIndex);
    // The limit is kept per kind of fish. setArcadeHit counts the bites that are compared with it
    // here.
    if (!seat || seat->isHitLimited(fish->getFishStageShadowId(), _fishStageShadowHitCountMax))
        return false;
    const auto* parameter = fish->getFishParameter();
    const auto fishClass = parameter ? parameter->fishClassId : FishClassId::Invalid;
    return randomPercent(FishLotteries::getRodHitPercent(fishClass, seat->rodId));
}

template <class S, class H>
bool ArcadeFishManager<S, H>::randomUkiShoalHit(int playerIndex) {
    const ArcadePlayerInfo* seat = findPlayerInfo(playerIndex);
    if (!seat || seat->isHitLimited(FishStageShadowId::SHOAL, _fishStageShadowHitCountMax))
        return false;
    // A shoal is drawn as a fish of the SMALL class, whatever swims in it.
    return randomPercent(FishLotteries::getRodHitPercent(FishClassId::SMALL, seat->rodId));
}

// The bite and the catch.

template <class S, class H>
H* ArcadeFishManager<S, H>::swimToHitFish(S* swimFish) {
    // The swimming fish goes back to its pool in the base's hand-over: keep what it knew first.
    const uint32_t appearId = swimFish->_stageFishAppearId;
    const uint32_t entryId = swimFish->_stageFishEntryId;
    H* hooked = Base::swimToHitFish(swimFish);
    // Without the line's id, the line would look empty and be filled again during the fight;
    // without the entry's id, the medals and the size could not be looked up.
    hooked->_stageFishAppearId = appearId;
    hooked->_stageFishEntryId = entryId;
    return hooked;
}

template <class S, class H>
H* ArcadeFishManager<S, H>::addHitFish(FishId fishId) {
    H* hooked = Base::addHitFish(fishId);
    const auto* fish = FishParameterTable::instance().getFishParameter(fishId);
    hooked->setFishScale(fish ? fish->modelScale : 1.f);
    // Serves key fish hooked after the flag was raised. Those already on a hook get it from
    // setKeyFishForceEscapeFlag.
    if (fishId == KEY_FISH)
        hooked->setForceEscapeFlag(_keyFishForceEscapeFlag);
    return hooked;
}

template <class S, class H>
void ArcadeFishManager<S, H>::setHit(H* hitFish, UkiInfo& ukiInfo) {
    setArcadeHit(hitFish, ukiInfo, false);
    const ArcadePlayerInfo* seat = findPlayerInfo(ukiInfo.playerIndex);
    // A computer's bite must not shake the player's device.
    if (seat && !seat->cpuFlag)
        MobileVibrationUtility::vibration(MobileVibrationUtility::playMode::BobfloatHit);
}

template <class S, class H>
void ArcadeFishManager<S, H>::setArcadeHit(H* hitFish, UkiInfo& ukiInfo, bool forced) {
    if (!hitFish)
        return;
    // Each value feeds the next: the rate gives the medals, the medals give the catch percentage,
    // and the percentage gives the draw. Changing the order would draw with values left from
    // before.
    hitFish->_scoreRate = randomFishScoreRate();
    hitFish->_storageMedal = FishPayout::calcFishStorageMedal(getStageFishEntryParameter(hitFish->_stageFishEntryId),
                                                              hitFish->_scoreRate, isTutorialPlay());
    ArcadePlayerInfo* seat = findPlayerInfo(ukiInfo.playerIndex);
    // Without a seat the fish has its rate and medals, but no catch is drawn and the base does not
    // set the hit.
    if (!seat)
        return;
    const int32_t percent = calcHitCatchPercent(hitFish, seat->rodId, ukiInfo.playerIndex);
    Base::setHit(hitFish, ukiInfo, FishPayout::randomCatchFlag(percent), forced);
    // After the hit is set, counts it towards the limit that randomUkiHit and randomUkiShoalHit
    // check.
    seat->countHit(hitFish->_fishStageShadowId, forced);
}

template <class S, class H>
FishPayout::PayoutRates ArcadeFishManager<S, H>::getPayoutRates(int playerIndex) const {
    const ArcadePlayerInfo* seat = getArcadePlayerInfo(playerIndex);
    // With the default rates a player has 1.1, a computer's seat 0.6 and an unknown player 0.
    const float base = !seat ? 0.f : seat->cpuFlag ? _cpuPayoutRate : _payoutRate;
    return {_medalRate, base, FishPayout::getPayoutAdjustRate(_stageId)};
}

// Reads the medals stored in the fish, so they must be set before the call. A fish without
// parameters gives 0.
template <class S, class H>
int32_t ArcadeFishManager<S, H>::calcHitCatchPercent(const H* hitFish, ArcadeRodId rod, int playerIndex) const {
    const auto* fish = FishParameterTable::instance().getFishParameter(hitFish->getFishIdByUint());
    if (!fish)
        return 0;
    return FishPayout::calcHitCatchPercent(fish->fishClassId, hitFish->_storageMedal, rod, getPayoutRates(playerIndex));
}

template <class S, class H>
bool ArcadeFishManager<S, H>::randomSpecialCatchFlag(H* hitFish, ArcadeRodSpecialTypeId specialType) {
    if (hitFish->isShoalParent()) {
        const auto medalsOf = [&](const H* fish) {
            return FishPayout::calcFishStorageMedal(getStageFishEntryParameter(fish->_stageFishEntryId),
                                                    fish->_scoreRate, isTutorialPlay());
        };
        // The sum starts afresh from the parent and is not added to the old value, so a second
        // attack does not count the shoal twice. It is stored in the fish, so the catch message
        // carries the same amount.
        hitFish->_storageMedal = medalsOf(hitFish);
        const auto& children = hitFish->getShoalChildren();
        // A parent worth 10 with children worth 8, 12 and 9, of which two remain, gives 10 + 8 +
        // 12 = 30. The smaller of the two counts keeps the loop inside the list.
        const int remaining = std::min<int>(hitFish->getShoalChildRemainCount(), static_cast<int>(children.size()));
        // The children are hooked fish that this manager made.
        for (int index = 0; index < remaining; ++index)
            hitFish->_storageMedal += medalsOf(static_cast<const H*>(children[index]));
    }
    const auto* parameter = FishParameterTable::instance().getFishParameter(hitFish->getFishIdByUint());
    if (!parameter)
        return false;
    const int32_t percent = FishPayout::calcSpecialCatchPercent(parameter->fishClassId, hitFish->_storageMedal,
                                                                specialType, getPayoutRates(hitFish->_playerIndex));
    return FishPayout::randomCatchFlag(percent);
}

template <class S, class H>
void ArcadeFishManager<S, H>::getFishLengthAndWeightRange(const H* hitFish, int& lengthMin, int& lengthMax,
                                                          int& weightMin, int& weightMax) {
    Base::getFishLengthAndWeightRange(hitFish, lengthMin, lengthMax, weightMin, weightMax);
    // The entry overrides the base's range value by value, and a negative value means that it sets
    // none: over a base length of 30 to 60, an entry with 40 and -1 gives 40 to 60.
    if (const auto* entry = getStageFishEntryParameter(hitFish->_stageFishEntryId)) {
        const auto take = [](int& field, int32_t value) {
            if (value >= 0)
                field = value;
        };
        take(lengthMin, entry->getFishLengthMin());
        take(lengthMax, entry->getFishLengthMax());
        take(weightMin, entry->getFishWeightMin());
        take(weightMax, entry->getFishWeightMax());
    }
}

template <class S, class H>
void ArcadeFishManager<S, H>::calcFishStyle(const H* hitFish, int& fishLength, int& fishWeight) {
    int lengthMin = 0, lengthMax = 0, weightMin = 0, weightMax = 0;
    getFishLengthAndWeightRange(hitFish, lengthMin, lengthMax, weightMin, weightMax);
    // A fish worth many medals is long and heavy too: the three share one rate.
    fishLength = calcFishScore(lengthMin, lengthMax, hitFish->_scoreRate);
    fishWeight = calcFishScore(weightMin, weightMax, hitFish->_scoreRate);
}

template <class S, class H>
AppFishStateMessage ArcadeFishManager<S, H>::createFishGetStateMessage(const H* hitFish, int fishCount) {
    AppFishStateMessage message = Base::createFishGetStateMessage(hitFish, fishCount);
    // The medals fixed at the bite or, for a shoal that was attacked, the sum stored by
    // randomSpecialCatchFlag.
    message.setMedal(hitFish->_storageMedal);
    return message;
}

template <class S, class H>
AppFishStateMessage ArcadeFishManager<S, H>::createFishMultipleGetStateMessage(const H* hitFish) {
    AppFishStateMessage message = Base::createFishMultipleGetStateMessage(hitFish);
    message.setMedal(hitFish->_storageMedal);
    return message;
}

// The fight.

template <class S, class H>
void ArcadeFishManager<S, H>::callbackUkiFightMessage(AppUkiFightMessage& message) {
    using State = AppUkiFightMessage::StateType;
    // The message carries the question and the answer: what is written to its result and skill
    // goes back to the sender. The loop runs over a copy, since handling a fish may change the
    // list.
    for (H* fish : Snapshot(this->_hitFishList)) {
        if (fish->_playerIndex != message.playerIndex)
            continue;
        if (message.stateType == State::CanUseSkill) {
            message.result = fish->isSpecialEnabled() ? 1 : 0;
            continue;
        }
        if (message.stateType == State::EscapeWarning) {
            // A shoal's children follow their parent and warn of nothing: the fish that leads answers.
            if (const FishEscapeReason warning = fish->getEscapeWarning(); warning != FishEscapeReason::None)
                message.result = static_cast<int>(warning);
            continue;
        }
        // Plain reeling. The power is only stored here, and updateHit uses it for the pull.
        if (message.stateType != State::SummonSkill && message.skill == NoSkill) {
            fish->_inputReelPowerRate = Base::calcReelPowerRate(message.reelPower);
            continue;
        }
        if (!fish->isSpecialEnabled())
            continue;
        // A skill missing from the table goes on as the Invalid type and still counts as an
        // attack.
        const auto* special = DataTableArcadeRodSpecial::find(ArcadeRodSpecialId{static_cast<uint32_t>(message.skill)});
        const auto type = special ? special->special_type : ArcadeRodSpecialTypeId::Invalid;
        // An attack can turn a lost fish into a caught one and not the other way round: once the
        // flag is up, no further draw is made.
        if (!fish->_catchFlag) {
            fish->_catchFlag = randomSpecialCatchFlag(fish, type);
            if (fish->_catchFlag)
                fish->catchAllow();
        }
        bool critical = false;
        // The catch is settled above, because the attack to be shown is drawn to suit it. The draw
        // also reports whether the hit is critical.
        const auto drawn = FishPayout::randomSpecialId(type, fish->_catchFlag, fish->_criticalFlag,
                                                       fish->getForceEscapeFlag(), critical);
        if (critical)
            fish->setCriticalFlag();
        // Replaces the skill asked for with the one drawn. The length and the damage below must
        // use the new one, so this comes before them.
        message.skill = static_cast<AppDef::SkillType>(rawId(drawn));
        // The lesson on attacks always shows the critical hit.
        if (isTutorialPlay() && TutorialManager::Instance()->getTutorialStep() == TutorialStep::Phase2_2_3_msg)
            message.skill = AppDef::SkillType::Critical;
        // From seconds to frames at 60 a second, rounded up so that the animation is not cut
        // short: 1.21 s is 72.6 and gives 73.
        message.result = static_cast<int>(std::ceil(fish->getSpecialDamageAnimationLength(message.skill) * 60.f));
        fish->setSpecialDamage(message.skill, message.isSPTime);
    }
}

template <class S, class H>
void ArcadeFishManager<S, H>::updateHit(H* hitFish, UkiInfo& ukiInfo, float) {
    // A fish that got away is reported once as lost, with its reason, and the flag then marks the
    // fight as over. It is not pulled any more.
    if (hitFish->isEscape()) {
        AppFishStateMessage lost(ukiInfo.playerIndex, AppFishStateMessage::State::Lost, hitFish->getFishIdByUint());
        lost.setFishery(1);
        lost.escapeReason = hitFish->getEscapeReason();
        lost.send();
        hitFish->_battleEndFlag = true;
        return;
    }
    const float reelPower = balance() ? balance()->reel_pull_power : DEFAULT_REEL_POWER;
    // A rate of 0.5 with the default power of 2 pulls with 1.
    hitFish->setReelPullPower(hitFish->_inputReelPowerRate * reelPower);
    // Used up in this frame: unless a new reel message comes, the next frame pulls with nothing.
    hitFish->_inputReelPowerRate = 0;
}

// Demands and the key fish.

template <class S, class H>
void ArcadeFishManager<S, H>::callbackFishManagerDemandMessage(AppFishManagerDemandMessage& message) {
    using Demand = AppFishManagerDemandMessage::DemandType;
    // The first demand is an order, the second a question whose answer is written into the message
    // itself.
    if (message.demandType == Demand::KeyFishForceEscapeFlag)
        setKeyFishForceEscapeFlag(message.booleanValue);
    else if (message.demandType == Demand::KeyFishAppearing)
        message.booleanValue = isKeyFishAppearing();
}

template <class S, class H>
bool ArcadeFishManager<S, H>::isKeyFishAppearing() const {
    // Either is enough: the line may be active before its fish is out, and the fish may still be
    // on a hook after its line has ended.
    return isAppearingFishStageShadow(FishStageShadowId::KEY, -1) || isFishAppearingById(KEY_FISH);
}

template <class S, class H>
void ArcadeFishManager<S, H>::setKeyFishForceEscapeFlag(bool flag) {
    if (flag == _keyFishForceEscapeFlag)
        return;
    _keyFishForceEscapeFlag = flag;
    // Brings the fish already hooked into line with the flag. addHitFish passes it to those hooked
    // later.
    for (H* fish : this->_hitFishList)
        if (fish->getFishIdByUint() == KEY_FISH)
            fish->setForceEscapeFlag(flag);
}

// Shadow colours.

template <class S, class H>
Color ArcadeFishManager<S, H>::getCurrentFishShadowColor(FishClassId fishClass) const {
    if (!_fishShadowColorParameter)
        return Color{1, 1, 1, 1};
    return _fishShadowColorParameter->getColor(
        FishShadowColorParameter::getFishShadowColorType(fishClass, _stageId, _monsterFishTimeFlag, isStageGoldBoss()));
}

// Recolours the fish already on the water when the part of the stage changes. The monster and gold
// flags must be set before the call, since the colours depend on them. A fish without parameters
// keeps its colour.
template <class S, class H>
void ArcadeFishManager<S, H>::updateFishShadowColor() {
    for (S* fish : this->_swimFishList)
        if (const auto* parameter = fish->getFishParameter())
            fish->setAlbedo(getCurrentFishShadowColor(parameter->fishClassId));
    setShoalFishShadowAlbedoColor(getCurrentFishShadowColor(FishClassId::SMALL),
                                  getCurrentFishShadowColor(FishClassId::GOLD));
}

template <class S, class H>
FishModelRequests ArcadeFishManager<S, H>::calcFishModelRequest() const {
    const auto fishIds = getAllFishIds();
    // Every placement of both performances gets a model of its own.
    std::vector<FishId> performanceFish;
    // Ids are added without a check for doubles, so two placements of one fish ask for two models.
    // Placements whose fish is unknown are passed over.
    for (auto phase : {AppDef::StagePhase::Monster, AppDef::StagePhase::Gold})
        if (const auto* performance = _performanceParameterTable.getPerformanceStageParameter(phase))
            if (const auto* placements = performance->getPerformanceStageFishParameters())
                for (const auto& placement : *placements)
                    if (const auto* fish =
                            _performanceParameterTable.getPerformanceFishParameter(placement.getPerformanceFishId()))
                        performanceFish.push_back(fish->getFishId());
    // The namespace is needed, as the member of the same name would hide the free function. The
    // callback gives monster lines the joint list, so the models of both monsters are counted.
    return tide::calcFishModelRequest(
        _timetable, [this](int index) { return getAnyCaseStageFishEntryParameterList(index); },
        _entries.getArcadeStageFishEntryParameterList(FishStageShadowId::SHOAL), fishIds, getUkiAimFishCountMax(),
        GOLDEN_UKI_COUNT_MAX, performanceFish);
}

}  // namespace tide

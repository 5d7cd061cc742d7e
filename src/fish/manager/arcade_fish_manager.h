#pragma once

#include <memory>
#include <set>
#include <vector>

#include "data/tables/play/arcade_tables.h"
#include "fish/manager/fish_lotteries.h"
#include "fish/manager/fish_manager_base.h"
#include "fish/manager/fish_model_request.h"
#include "fish/manager/fish_payout.h"
#include "fish/manager/fish_shadow_color_parameter.h"
#include "fish/manager/stage_fish_appear_timer_module.h"
#include "fish/manager/stage_fish_entry_table_module.h"
#include "fish/performance/fish_performance_timer.h"
#include "fish/performance/performance_parameter_table.h"
#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide {

/// The fish of an arcade stage. It takes one of the stage's patterns, runs its timetable, keeps one fish of each active
/// line on the water, sets the notice and bite odds by fish class and rod, decides at the bite what the fish is worth
/// and whether it will be landed, and answers the stage's demands about the key fish.
///
/// The stage manager adds it, calls `load` at once, waits on `isLoading`, reads the great, monster, limit and extension
/// times, starts normal fish time and later monster time, and at the stage's end calls `forceDisappearFish` and
/// destroys it.
template <class TSwimFish, class THitFish>
class ArcadeFishManager : public FishManagerBase<TSwimFish, THitFish> {
    using Base = FishManagerBase<TSwimFish, THitFish>;

public:
    using UkiInfo = typename Base::UkiInfo;
    using MonsterStageType = FishManagerData::MonsterStageType;

    enum class NotAppearFishType { Key, NewGreatClass };
    enum class GameFlow { Normal, Grate, Monster, GameEnd, Num };
    enum class StagePatternType { GreatClassIncludeAndNotAppearable, GreatClassExclude, GreatClassAppearable };
    enum class GreatAppearType { Fixed, Random, NonAppearing };

    static constexpr FishId KEY_FISH = FishId::keyf00;
    static constexpr int GOLDEN_UKI_COUNT_MAX = 2;
    static constexpr float DEFAULT_REEL_POWER = 2;
    static constexpr const char* FISH_SHADOW_SETTINGS_ASSET_PATH =
        "download/_res_/model/fishshadow/scriptableobject_abpack";

    // Before `load`.
    /// 0xFFFFFFFF has a seed drawn at `load`.
    void setRandomSeed(uint32_t seed) { _randomSeed = toIntRandomSeed(seed); }
    uint32_t getRandomSeed() const { return toUintRandomSeed(_randomSeed); }
    static int32_t toIntRandomSeed(uint32_t seed) {
        if (seed == 0xFFFFFFFF)
            return -1;
        return seed >= 0x80000000u ? static_cast<int32_t>(0x7FFFFFFEu - seed) : static_cast<int32_t>(seed);
    }
    static uint32_t toUintRandomSeed(int32_t seed) {
        if (seed == -1)
            return 0xFFFFFFFF;
        return seed < 0 ? 0x7FFFFFFEu - static_cast<uint32_t>(seed) : static_cast<uint32_t>(seed);
    }
    void addNotAppearFish(std::span<const NotAppearFishType> types) {
        for (auto type : types)
            if (type == NotAppearFishType::Key)
                _notAppearFishIds.insert(KEY_FISH);
    }
    void addNotAppearFish(std::span<const FishId> fishIds) { _notAppearFishIds.insert(fishIds.begin(), fishIds.end()); }
    void clearNotAppearFish() { _notAppearFishIds.clear(); }

    /// Sets the stage up and starts loading its fish.
    virtual void load(ArcadeStageId stageId);
    ArcadeStageId getStageId() const { return _stageId; }
    StagePatternId getStagePatternId() const { return _stagePatternId; }
    /// Every fish the stage may show.
    std::vector<FishId> getAllFishIds() const;
    /// The patterns of a stage, in table order.
    static std::vector<const DataRecordArcadeStagePattern*> findAllArcadeStagePatternRecord(ArcadeStageId stageId);
    StagePatternType getStagePatternType(StagePatternId patternId) const;

    // The fish clock, for the stage manager.
    void startNormalFishTime();
    void startMonsterFishTime(MonsterStageType type, bool extended = false) {
        startMonsterFishTime(type == MonsterStageType::Gold, extended);
    }
    void startMonsterFishTime(bool gold, bool extended);
    void setStageTime(float seconds) { _timetable.setElapsedTime(seconds); }
    void setStageTimeOfStageFishTime(int index) { _timetable.setElapsedTimeOfAppearParameterIndex(index); }
    float getStageTime() const { return _timetable.getElapsedTime(); }
    void SetStageGameFlow(GameFlow flow);
    float GetStageGameFlowTime(GameFlow flow) const;
    int32_t getStartTimeGreat() const;
    int32_t getStartTimeMonster() const;
    std::vector<int32_t> getStartTimeMonsterArray() const;
    int32_t getLastTime() const { return _timetable.getLimitTime(); }
    int32_t getExtensionTime() const { return _timetable.getExtensionTime(); }
    /// The player took the extension: the limit moves on by the extension time.
    void setExtensionTime() { _timetable.setLimitTime(_timetable.getLimitTime() + _timetable.getExtensionTime()); }
    int32_t getStageFishTime(FishStageShadowId kind) const;
    int32_t getAppearStartTime(FishStageShadowId kind) const;
    bool isStageFishExist(FishStageShadowId kind) const;
    int32_t getGoldMonsterPercent() const;
    bool isGoldMonsterEntryed() const;
    void disperseFishes() {
        this->goAwayFishes();
        _stageTimeUpdateFlag = false;
    }
    void forceDisappearFish() { reset(); }
    void setStageTimeUpdateFlag(bool isOn) { _stageTimeUpdateFlag = isOn; }
    bool isAllSwimFishEnd() const {
        return std::ranges::all_of(this->_swimFishList, [](const TSwimFish* fish) { return fish->isEnd(); });
    }
    bool isMonsterFishTime() const { return _monsterFishTimeFlag; }
    bool isStageGoldBoss() const { return _monsterFishTimeFlag && _goldMonsterFlag; }

    // The stage's event performance when its monster or gold part begins. Without one it is over at once, and the
    // monster's mission is due once its mark has come or the performance is over, so that the event always ends.
    /// With `fromFirstFish`, the timeline starts at its first fish.
    void startPerformance(MonsterStageType type, bool fromFirstFish = false);
    void startPerformance(AppDef::StagePhase phase, bool fromFirstFish = false);
    bool isPerformanceEnd() const;
    bool isPerformanceMonsterMission() const;
    float getPerformanceDuration(AppDef::StagePhase phase) const;

    // The rules, for tests and the seat.
    const ArcadeStageFishAppearTimerModule& getTimetable() const { return _timetable; }
    const ArcadeStageFishEntryTableModule& getEntries() const { return _entries; }
    const ArcadePlayerInfo* getArcadePlayerInfo(int playerIndex) const;
    FishPayout::PayoutRates getPayoutRates(int playerIndex) const;
    int32_t calcHitCatchPercent(const THitFish* hitFish, ArcadeRodId rod, int playerIndex) const;
    /// Whether an attack of that family lands the fish. A hooked shoal is worth its fish still on the line.
    bool randomSpecialCatchFlag(THitFish* hitFish, ArcadeRodSpecialTypeId specialType);
    /// A hooked fish takes its model's size; a key fish hooked while it must escape will.
    THitFish* addHitFish(FishId fishId) override;
    /// Whether a key fish is on the water or its line is active.
    bool isKeyFishAppearing() const;
    void setKeyFishForceEscapeFlag(bool flag);
    /// The colour of a swimming fish's shadow now.
    Color getCurrentFishShadowColor(FishClassId fishClass) const;
    void setFishShadowColorParameter(Ref<FishShadowColorParameter> colors) { _fishShadowColorParameter = colors; }
    FishModelRequests calcFishModelRequest() const;

protected:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void callbackLoadFinish() override;
    void processOnDestroy() override;

    void reset() override;
    void update(float deltaTime) override;
    bool tryRemoveEndFish() override;
    void updateAim(float deltaTime) override;
    void updateFishUkiAimNotice() override;
    void setFishAimUkiPosition(TSwimFish* swimFish, const UkiInfo& ukiInfo) override;

    float getUkiNoticeInterval() const override;
    float getUkiNoticeSqrDistance(const TSwimFish* fish, int playerIndex) const override;
    bool randomUkiNotice(const TSwimFish* fish, int playerIndex) override;
    float getUkiHitLotInterval() const override;
    float getUkiPickDurationMax() const override;
    bool randomUkiHit(const TSwimFish* fish, int playerIndex) override;
    bool randomUkiShoalHit(int playerIndex) override;
    int getUkiAimFishCountMax() const override;

    THitFish* swimToHitFish(TSwimFish* swimFish) override;
    using Base::setHit;
    void setHit(THitFish* hitFish, UkiInfo& ukiInfo) override;
    void setArcadeHit(THitFish* hitFish, UkiInfo& ukiInfo, bool forced);
    using Base::updateHit;
    void updateHit(THitFish* hitFish, UkiInfo& ukiInfo, float deltaTime) override;
    void calcFishStyle(const THitFish* hitFish, int& fishLength, int& fishWeight) override;
    void getFishLengthAndWeightRange(const THitFish* hitFish, int& lengthMin, int& lengthMax, int& weightMin,
                                     int& weightMax) override;
    int getCatchSwimHeightPriority(int playerIndex) const override {
        return FishPayout::getCatchSwimHeightPriority(playerIndex);
    }
    AppFishStateMessage createFishGetStateMessage(const THitFish* hitFish, int fishCount) override;
    AppFishStateMessage createFishMultipleGetStateMessage(const THitFish* hitFish) override;

    void callbackUkiFishingMessage(AppUkiFishingMessage& message) override;
    void callbackFishManagerDemandMessage(AppFishManagerDemandMessage& message) override;
    void callbackUkiFightMessage(AppUkiFightMessage& message);

    // Timetable lines starting and ending, and the spawning that follows.
    // The tutorial's manager replaces the spawning with its own lessons.
    void onStageFishAppear(int index);
    virtual void onStageFishDisappear(int index);
    virtual void updateAppearSwimFish();
    virtual TSwimFish* appearSwimFish(const ArcadeStageFishAppearParameter* row, const IStageFishEntryParameter* entry);
    const StageFishEntryList* getAnyCaseStageFishEntryParameterList(int index) const;
    const IStageFishEntryParameter* randomArcadeStageFishEntry(const ArcadeStageFishAppearParameter& row);
    const IStageFishEntryParameter* getStageFishEntryParameter(uint32_t entryId) const;
    std::vector<const IStageFishEntryParameter*> getGoldenUkiStageFishEntryList() const;
    bool isFishAppearing(uint32_t rowId) const;
    bool isFishAppearingById(FishId fishId) const;
    void updateFishShadowColor();
    void updatePerformance(float deltaTime);
    const PerformanceStageParameter* currentPerformance() const;

    /// Brings a presentation fish on, `elapsed` seconds into its own timeline.
    virtual void placePerformanceFish(const PerformanceStageFishParameter& /*placement*/,
                                      const PerformanceFishParameter& /*fish*/, float /*elapsed*/) {}
    virtual void setShoalGoldExist(bool /*flag*/) {}
    virtual void setShoalFishShadowAlbedoColor(Color /*normal*/, Color /*gold*/) {}

    /// Tutorial plays pay the top of each range.
    virtual bool isTutorialPlay() const;
    virtual float getFishShadowModelScale(FishId fishId) const;

    std::set<FishId> _notAppearFishIds;
    int32_t _randomSeed = -1;
    ArcadeStageId _stageId = ArcadeStageId::Invalid;
    AppDef::ArcadePlayLevelType _arcadePlayLevelType = AppDef::ArcadePlayLevelType::Normal;
    StagePatternId _stagePatternId = StagePatternId::Invalid;
    ArcadeStageFishEntryTableModule _entries;
    StageFishEntryList _monsterEntries;
    ArcadeStageFishAppearTimerModule _timetable;
    FwAssetRequestPack _fishShadowSettingsAssetRequest;
    Ref<FishShadowColorParameter> _fishShadowColorParameter;
    GreatAppearType _greatAppearType = GreatAppearType::Fixed;
    const IStageFishEntryParameter* _appearGreatArcadeStageFishEntry = nullptr;
    bool _monsterFishTimeFlag = false;
    bool _goldMonsterFlag = false;
    bool _stageTimeUpdateFlag = false;
    bool _appearFishUpdateTrigger = false;
    std::vector<ArcadePlayerInfo> _arcadePlayerInfoList;
    PerformanceParameterTable _performanceParameterTable;
    AppDef::StagePhase _performanceStagePhase = AppDef::StagePhase::Normal;
    bool _performanceStarted = false;
    FishPerformanceTimer _fishPerformanceTimer;
    float _medalRate = 1;
    float _payoutRate = 1.1f;
    float _cpuPayoutRate = 0.6f;
    int32_t _fishStageShadowHitCountMax = 3;
    bool _keyFishForceEscapeFlag = false;

private:
    ArcadePlayerInfo* findPlayerInfo(int playerIndex);
    StagePatternId randomStagePatternId(ArcadeStageId stageId) const;
    void isStagePatternFishClassIncludeAndAppearable(StagePatternId patternId, FishClassId fishClass, bool& include,
                                                     bool& appearable) const;
    bool isAppearingFishStageShadow(FishStageShadowId kind, int except) const;
    void sendDemandShowAlert(AppAlertUICtrlMessage::AlertType type) { AppFishManagerDemandMessage(type).send(); }
    static const DataRecordArcade* balance() { return DataTableArcade::getFirstRecord(); }
};

}  // namespace tide

#include "fish/manager/arcade_fish_manager_impl.h"

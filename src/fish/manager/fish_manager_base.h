#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "engine/core/snapshot.h"
#include "fish/manager/fish_manager_bridge.h"
#include "fish/manager/fish_manager_data.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/manager/fish_random.h"
#include "fish/model/fish_define.h"
#include "framework/media/render/particles/fw_particle_manager.h"
#include "framework/script/fw_game_time.h"
#include "framework/script/fw_script_base.h"
#include "messages/hud/seat_messages.h"
#include "messages/play/fish_manager_demand_message.h"
#include "messages/play/fish_state_message.h"
#include "messages/play/float_messages.h"
#include "messages/play/player_messages.h"
#include "tackle/uki_unit.h"

namespace tide {

/// The fish of one stage: it keeps the swimming and hooked fish, knows the floats on the water, lets fish notice a
/// float, nibble and bite, turns a biting shadow into a hooked fish, follows it with its float and reports the catch. A
/// stage manager adds it for one stage; the bridge beside it keeps the pools of fish for the next stage.
///
/// The lotteries, intervals and distances are virtual, with the base's defaults; the arcade manager fills them from the
/// balance tables and adds the timetable, the spawning and the payout.
template <class TSwimFish, class THitFish>
class FishManagerBase : public FwScriptBase {
public:
    using UkiInfo = FishManagerData::UkiInfo;
    using Bridge = FishManagerBridgeBase<TSwimFish, THitFish>;

    // The base's balance.
    static constexpr float DEFAULT_UKI_NOTICE_INTERVAL = 0.5f;
    static constexpr float DEFAULT_UKI_NOTICE_DISTANCE = 4.5f;
    static constexpr int32_t DEFAULT_UKI_NOTICE_PERCENT = 100;
    static constexpr int32_t DEFAULT_UKI_AIM_FISH_COUNT_MAX = 4;
    static constexpr float DEFAULT_UKI_HIT_LOT_INTERVAL = 0.05f;
    static constexpr float DEFAULT_UKI_PICK_DURATION_MAX = 0.3f;
    static constexpr int32_t DEFAULT_UKI_HIT_PERCENT = 80;
    static constexpr float SHOAL_PICK_DURATION = 0.4516f;
    static constexpr int POOLING_SWIM_FISH_COUNT = 32;
    static constexpr int POOLING_HIT_FISH_COUNT = 20;
    static constexpr float INPUT_REEL_POWER_MAX = 2;

    // Swim heights: hooked fish lie above the shadows, each kind in its own slab.
    static constexpr float FISH_SWIM_HEIGHT_TOP = -130;
    static constexpr float SHADOW_FISH_SWIM_HEIGHT_TOP = -250;
    struct StageShadowLayer {
        FishStageShadowId kind;
        float thickness;
    };
    static constexpr StageShadowLayer FISH_STAGE_SHADOW_LAYERS[] = {
        {FishStageShadowId::SHOAL, 26}, {FishStageShadowId::NML, 2},   {FishStageShadowId::SUPER, 4},
        {FishStageShadowId::OWN, 4},    {FishStageShadowId::MSUB, 4},  {FishStageShadowId::GOLD, 4},
        {FishStageShadowId::KEY, 4},    {FishStageShadowId::GREAT, 8}, {FishStageShadowId::MONS, 20},
        {FishStageShadowId::GMONS, 20}};

    // Loading. The stage waits while this is true.
    bool isLoading() const { return !isScriptReady() || isFishLoading() || isModelCreating(); }
    /// The fish that the stage will show; their assets load before play goes on.
    void startFishLoad(std::vector<FishId> fishIds) {
        _fishLoadFishIdArray = std::move(fishIds);
        _fishLoadPhase = FishLoadPhase::UnloadWait;
    }
    bool isFishLoading() const {
        return _fishLoadPhase != FishLoadPhase::Standby && _fishLoadPhase != FishLoadPhase::Finish;
    }
    bool isFishLoadFinish() const { return _fishLoadPhase == FishLoadPhase::Finish; }

    // The fish on the water.
    TSwimFish* addSwimFish(FishId fishId);
    void removeSwimFish(TSwimFish* swimFish);
    virtual THitFish* addHitFish(FishId fishId);
    void removeHitFish(THitFish* hitFish);
    void removeFishAll();
    /// Every swimming fish flees.
    void goAwayFishes();
    bool getFishExists() const { return !_swimFishList.empty() || isHittingFishExists(); }
    bool isHittingFishExists() const { return !_hitFishList.empty() || hasPerformanceFish() || isShoalAppearing(); }
    const std::vector<TSwimFish*>& getSwimFishes() const { return _swimFishList; }
    const std::vector<THitFish*>& getHitFishes() const { return _hitFishList; }
    const std::vector<UkiInfo>& getUkiInfos() const { return _ukiInfoList; }
    const FishManagerData::FishAreas& getAreas() const { return _areas; }

    // Appear points. A used point stays booked for ten seconds.
    /// Picks a free point when `appearPoint` is negative; -1 when there is none.
    int useAppearPointIndex(bool swimAreaOutsideOnly, bool nearAppearPointUsed, int appearPoint);
    /// Big fish come in only from beyond the screen, and keep their neighbourhood clear.
    int useAppearPointIndex(FishId fishId, int appearPoint);
    int randomAppearPointIndex(bool outsideSwimAreaOnly);
    int randomAppearPointIndex(const std::vector<int>& candidates);
    Vec2 getAppearPosition(int index) const {
        return isValidPoint(index) ? FishManagerData::APPEAR_POINTS[index].position : Vec2{0};
    }
    bool isOutOfScreenAppearPoint(int index) const {
        return isValidPoint(index) && FishManagerData::APPEAR_POINTS[index].outOfScreen;
    }
    void resetAppearPointReuseTime() { std::ranges::fill(_appearPointReuseRemainingTimes, 0.f); }
    float getAppearPointReuseRemainingTime(int index) const { return _appearPointReuseRemainingTimes[index]; }

    // The effects of the fight that the fish play.
    static constexpr ParticleId FISHING_MAIN_PARTICLES[] = {
        ParticleId::Splash0,        ParticleId::Splash1,        ParticleId::SplashLens0,    ParticleId::SplashLens1,
        ParticleId::SplashLens2,    ParticleId::Faint,          ParticleId::FishTwinkle0_G, ParticleId::FishTwinkle1_G,
        ParticleId::FishTwinkle1_R, ParticleId::FishTwinkle2_P, ParticleId::FishTwinkle2_G, ParticleId::FishHit};
    static void setFishingMainParticleDrawFlag(bool isDraw) {
        for (ParticleId particle : FISHING_MAIN_PARTICLES)
            ParticleAcc::setDrawFlagByParticleId(particle, isDraw);
    }
    static void stopFishingMainParticle(bool isClear) {
        for (ParticleId particle : FISHING_MAIN_PARTICLES)
            ParticleAcc::stopParticleByParticleId(particle, isClear);
    }

    /// The reel input of a frame as a rate of 0 .. 1.
    static float calcReelPowerRate(float inputReelPower) {
        return std::clamp(inputReelPower, 0.f, INPUT_REEL_POWER_MAX) * 0.5f;
    }
    static float getFishClassScale(FishClassId fishClassId) {
        return FishParameterTable::instance().getFishClassModelScale(fishClassId);
    }

protected:
    enum class FishLoadPhase { Standby, UnloadWait, Start, Loading, Finish };

    /// The candidates of one notice pass, nearest first, at most `_countMax`.
    class UkiAimFishSortedList {
    public:
        void reset(int countMax) {
            _countMax = countMax;
            _itemList.clear();
        }
        void tryInsert(TSwimFish* swimFish, float priority) {
            const auto at = std::ranges::upper_bound(_itemList, priority, {}, &Item::priority);
            const auto index = at - _itemList.begin();
            if (index >= _countMax)
                return;
            if (static_cast<int>(_itemList.size()) >= _countMax)
                _itemList.pop_back();
            _itemList.insert(_itemList.begin() + index, {swimFish, priority});
        }
        auto begin() const { return _itemList.begin(); }
        auto end() const { return _itemList.end(); }

    private:
        struct Item {
            TSwimFish* swimFish;
            float priority;
        };
        std::vector<Item> _itemList;
        int _countMax = 0;
    };

    // The life cycle.
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLateUpdate() override;
    void processOnDestroy() override;

    /// A step of the fish asset load; the loaders belong to the derived manager.
    void advanceFishLoad();
    virtual void startFishAssetLoad(const std::vector<FishId>& /*fishIds*/) {}
    virtual bool isFishAssetLoadFinish() const { return true; }
    /// Once the assets are in, the models of the stage are made over a few frames.
    virtual void startFishModelCreate() {}
    virtual bool isModelCreating() const { return false; }
    /// A step of making models: at least one model a frame, more while the frame has time.
    virtual void advanceModelCreation() {}
    bool processPreparation() override;

    virtual void reset();
    virtual void update(float deltaTime);
    void updateFish(float deltaTime);
    void lateUpdateFish(float deltaTime);
    void updateSwimHeight();
    void updateAppearPointReuseTime(float deltaTime);
    virtual bool tryRemoveEndFish();

    // The floats, and the fish at them.
    UkiInfo* findUkiInfo(int playerIndex);
    virtual void updateAim(float deltaTime);
    void resetUkiNoticeTimer() { _ukiNoticeElapsedTime = 0; }
    virtual void updateFishUkiAimNotice();
    void setFishAimUki(TSwimFish* swimFish, UkiInfo& ukiInfo);
    virtual void setFishAimUkiPosition(TSwimFish* swimFish, const UkiInfo& ukiInfo) {
        swimFish->setUkiAim(ukiInfo.ukiUnit->getUkiPos());
    }
    void fishAimUkiCancel(TSwimFish* swimFish);
    void allFishAimUkiCancel(UkiInfo& ukiInfo);
    void updateShoalUkiAim(float deltaTime);

    // The balance of the lotteries.
    virtual float getUkiNoticeInterval() const { return DEFAULT_UKI_NOTICE_INTERVAL; }
    virtual float getUkiNoticeSqrDistance(const TSwimFish*, int) const {
        const float distance = DEFAULT_UKI_NOTICE_DISTANCE * FishDefine::BASE_SCALE();
        return distance * distance;
    }
    virtual bool randomUkiNotice(const TSwimFish*, int) { return randomPercent(DEFAULT_UKI_NOTICE_PERCENT); }
    virtual float getUkiHitLotInterval() const { return DEFAULT_UKI_HIT_LOT_INTERVAL; }
    virtual float getUkiPickDurationMax() const { return DEFAULT_UKI_PICK_DURATION_MAX; }
    virtual bool randomUkiHit(const TSwimFish*, int) { return randomPercent(DEFAULT_UKI_HIT_PERCENT); }
    virtual bool randomUkiShoalHit(int) { return randomPercent(DEFAULT_UKI_HIT_PERCENT); }
    virtual int getUkiAimFishCountMax() const { return DEFAULT_UKI_AIM_FISH_COUNT_MAX; }

    // The bite.
    virtual THitFish* swimToHitFish(TSwimFish* swimFish);
    virtual void setHit(THitFish*, UkiInfo&) {}
    virtual void setShoalHit(UkiInfo&) {}
    /// Hooks the fish on the float, with the catch decided already.
    void setHit(THitFish* hitFish, UkiInfo& ukiInfo, bool catchFlag, bool forceHitFlag);
    void setUkiHit(THitFish* hitFish, UkiInfo& ukiInfo, bool catchFlag);
    virtual void calcFishStyle(const THitFish* hitFish, int& fishLength, int& fishWeight) = 0;
    virtual void getFishLengthAndWeightRange(const THitFish* hitFish, int& lengthMin, int& lengthMax, int& weightMin,
                                             int& weightMax);
    virtual int getCatchSwimHeightPriority(int /*playerIndex*/) const { return 0; }

    // The fight.
    void updateHit(float deltaTime);
    virtual void updateHit(THitFish*, UkiInfo&, float) {}
    void setCatch(THitFish* hitFish);
    void sendCatchMessage(THitFish* hitFish);
    void updateUkiPos();

    // The reports.
    static void sendFishStateMessage(int playerIndex, AppFishStateMessage::State state, FishId fishId, int fishCount);
    AppFishStateMessage createFishHitStateMessage(const THitFish* hitFish);
    virtual AppFishStateMessage createFishGetStateMessage(const THitFish* hitFish, int fishCount);
    virtual AppFishStateMessage createFishMultipleGetStateMessage(const THitFish* hitFish);
    void setupFishStateMessageFishLengthAndWeight(AppFishStateMessage& message, const THitFish* hitFish);

    // The messages heard.
    virtual void callbackUkiFishingMessage(AppUkiFishingMessage& message);
    void callbackNetStateMessage(AppNetStateMessage& message);
    void callbackUki2FishPermissionMessage(AppUki2FishPermissionMessage& message);
    virtual void callbackFishManagerDemandMessage(AppFishManagerDemandMessage&) {}

    // The models, lent by the derived manager.
    virtual void borrowSwimFishModel(TSwimFish* swimFish, const FishParameter* fishParameter) = 0;
    virtual void returnSwimFishModel(TSwimFish* swimFish) = 0;
    virtual void borrowHitFishModel(THitFish* hitFish, const FishParameter* fishParameter) = 0;
    virtual void returnHitFishModel(THitFish* hitFish) = 0;

    // The lights that ride with some swimming fish, lent by the derived manager.
    virtual void borrowSwimFishLights(TSwimFish*, const FishParameter*) {}
    virtual void returnSwimFishLights(TSwimFish*) {}
    virtual void updateLights(float /*deltaTime*/) {}
    virtual void lateUpdateLights(float /*deltaTime*/) {}

    // The presentation fish of the stage's event performances, kept by the derived manager.
    virtual bool hasPerformanceFish() const { return false; }
    virtual void updatePerformanceFish(float /*deltaTime*/) {}
    virtual void lateUpdatePerformanceFish(float /*deltaTime*/) {}
    /// Gives the presentation fish that are (or are not) shadows their heights from `height` down.
    virtual void layPerformanceFish(bool /*shadows*/, float& /*height*/) {}
    virtual bool removeEndedPerformanceFish() { return false; }
    virtual void removeAllPerformanceFish() {}

    // The shoal, where the stage has one.
    virtual bool isShoalAppearing() const { return false; }
    virtual bool isInShoalHitRange(Vec3 /*position*/) const { return false; }
    virtual void updateShoal(float /*deltaTime*/) {}
    virtual void lateUpdateShoal(float /*deltaTime*/) {}
    virtual void setShoalSwimHeight(float /*height*/) {}
    /// A negative angle is drawn.
    virtual void startShoalAppear(int /*number*/, float /*angleY*/) {}
    virtual void startShoalDisappear() {}

    /// The bridge beside the manager, added when it is missing.
    virtual Ref<Bridge> safeAddFishManagerBridge() { return object().template safeAddComponent<Bridge>(); }

    Ref<Bridge> _fishManagerBridge;
    std::vector<TSwimFish*> _swimFishList;
    std::vector<THitFish*> _hitFishList;
    std::vector<UkiInfo> _ukiInfoList;
    FishManagerData::FishAreas _areas;
    FishLoadPhase _fishLoadPhase = FishLoadPhase::Standby;
    std::vector<FishId> _fishLoadFishIdArray;
    float _ukiNoticeElapsedTime = 0;

private:
    static bool isValidPoint(int index) { return index >= 0 && index < FishManagerData::APPEAR_POINT_COUNT; }

    void listenToFloats();

    std::vector<float> _appearPointReuseRemainingTimes;
    std::vector<int> _appearPointIndices;
    std::vector<int> _outsideSwimAreaAppearPointIndices;
    UkiAimFishSortedList _sortedList;
};

}  // namespace tide

#include "fish/manager/fish_manager_base_impl.h"

#pragma once

#include <map>
#include <set>
#include <vector>

#include "fish/manager/arcade_fish_manager.h"
#include "fish/manager/fish_model_loader.h"
#include "fish/model/fish_animation_loader.h"
#include "fish/model/fish_attach_model_loader.h"
#include "fish/model/fish_light_model.h"
#include "fish/units/fish_shadow_model.h"
#include "fish/units/fish_shoal.h"
#include "fish/units/hit_fish.h"
#include "fish/units/performance_fish.h"
#include "fish/units/swim_fish.h"

namespace tide {

/// The bridge of the arcade: it also keeps the stage's shoal, whose models are slow to build, from stage to stage.
class FishManagerBridge final : public FishManagerBridgeBase<SwimFish, HitFish> {
public:
    FishShoal& getFishShoal();
    std::vector<Ref<FishLightModel>>& getFishLightModelPool() { return _fishLightModelPool; }
    std::vector<Ref<AnkoLightModel>>& getAnkoLightModelPool() { return _ankoLightModelPool; }
    FishObjectPool<PerformanceFish>& getPerformanceFishPool() { return _performanceFishPool; }

protected:
    void processOnDestroy() override;

private:
    std::unique_ptr<FishShoal> _fishShoal;
    std::vector<Ref<FishLightModel>> _fishLightModelPool;
    std::vector<Ref<AnkoLightModel>> _ankoLightModelPool;
    FishObjectPool<PerformanceFish> _performanceFishPool;
};

/// The fish of an arcade stage, with the game's swimming and hooked fish and their models. Before play it loads the
/// stage's fish, shadows and motions, and makes as many models of each as the timetable can show at once; during play
/// it only lends them out and takes them back.
class FishManager : public ArcadeFishManager<SwimFish, HitFish> {
public:
    /// The ids to load for a set of fish: models, shadows (not for shoal fish) and motions, each once.
    static void prepareFishIds(std::span<const FishId> fishIds, std::vector<FishId>& fishModelIds,
                               std::vector<FishShadowId>& fishShadowIds);

    /// What an angler can see of the swimming fish now.
    std::vector<const SwimFishModel*> getSwimFishList() const {
        return {getSwimFishes().begin(), getSwimFishes().end()};
    }

    /// How many models wait in the pools now, for tests and the driver.
    int getPooledFishModelCount() const;
    int getPooledShadowModelCount() const;

    /// A manager that runs through the game's pauses lends out models that do the same, so that the effects that show
    /// where its fish are keep up with them.
    void setPauseNG(bool isNG) override;

protected:
    void processLoad() override;
    bool processLoadWait() override;
    void callbackLoadFinish() override;
    bool processPreparation() override;
    void processInitialize() override;
    void processOnDestroy() override;
    void reset() override;

private:
    enum class FishModelCreatePhase { Standby, FishModel, FishShadowModel, Preparation, Finish };
    using ModelPool = std::map<uint32_t, std::vector<Ref<FishModel>>>;

    void startFishAssetLoad(const std::vector<FishId>& fishIds) override;
    bool isFishAssetLoadFinish() const override;
    void startFishModelCreate() override;
    bool isModelCreating() const override {
        return _fishModelCreatePhase != FishModelCreatePhase::Standby &&
               _fishModelCreatePhase != FishModelCreatePhase::Finish;
    }
    void advanceModelCreation() override;
    /// Makes the models of one list of requests; false when the frame's time ran out first.
    bool createModels(const std::vector<FishManagerData::ModelCreateRequest>& requests, bool shadows);
    bool modelPreparation();

    Ref<FishModel> makeFishModel(uint32_t id, bool shadow) const;
    Ref<FishModel> borrowModel(ModelPool& pool, uint32_t id, bool shadow);
    static void returnModel(ModelPool& pool, Ref<FishModel> model);

    void borrowSwimFishModel(SwimFish* swimFish, const FishParameter* fishParameter) override;
    void returnSwimFishModel(SwimFish* swimFish) override;
    void borrowHitFishModel(HitFish* hitFish, const FishParameter* fishParameter) override;
    void returnHitFishModel(HitFish* hitFish) override;
    /// A lantern fish keeps its lure when it bites.
    HitFish* swimToHitFish(SwimFish* swimFish) override;

    // The lights: gold over gold fish, red over the key fish, and the lure of the lantern fish.
    template <class Light>
    Ref<Light> borrowLight(std::vector<Ref<Light>>& pool, FishAttachModelLoader::ModelType type);
    template <class Light>
    void returnLight(std::vector<Ref<Light>>& pool, Ref<Light> light);
    void borrowSwimFishLights(SwimFish* swimFish, const FishParameter* fishParameter) override;
    void returnSwimFishLights(SwimFish* swimFish) override;
    void updateLights(float deltaTime) override;
    void lateUpdateLights(float deltaTime) override;

    // The presentation fish: a full model and a silhouette each, which they switch between.
    static constexpr int POOLING_PERFORMANCE_FISH_COUNT = 2;
    PerformanceFish* addPerformanceFish(FishId fishId);
    void removePerformanceFish(PerformanceFish* performanceFish);
    void placePerformanceFish(const PerformanceStageFishParameter& placement, const PerformanceFishParameter& fish,
                              float elapsed) override;
    bool hasPerformanceFish() const override { return !_performanceFishList.empty(); }
    void updatePerformanceFish(float deltaTime) override;
    void lateUpdatePerformanceFish(float deltaTime) override;
    void layPerformanceFish(bool shadows, float& height) override;
    bool removeEndedPerformanceFish() override;
    void removeAllPerformanceFish() override;

    // The shoal.
    Ref<Bridge> safeAddFishManagerBridge() override;
    FishShoal* shoal() const;
    bool isShoalAppearing() const override;
    bool isInShoalHitRange(Vec3 position) const override;
    void updateShoal(float deltaTime) override;
    void lateUpdateShoal(float deltaTime) override;
    void setShoalSwimHeight(float height) override;
    void startShoalAppear(int number, float angleY) override;
    void startShoalDisappear() override;
    void setShoalGoldExist(bool flag) override;
    void setShoalFishShadowAlbedoColor(Color normal, Color gold) override;
    /// The shoal bites: some of its fish are caught at once, the rest hang on the line with them.
    using ArcadeFishManager::setShoalHit;
    void setShoalHit(UkiInfo& ukiInfo) override;
    HitFish* addShoalFish(const IStageFishEntryParameter* entry);

    /// Hands the models and their packs to the bridge, which destroys them a few a frame.
    void destroyFishModelAll();

    FishModelLoader _fishModelLoader;
    FishShadowModelLoader _fishShadowModelLoader;
    FishAnimationLoader _fishAnimationLoader;
    FishAttachModelLoader _fishAttachModelLoader;
    std::vector<Ref<FishAttachModel>> _fishAttachModelList;  ///< The lights lent out.
    ModelPool _fishModelPoolTable;
    ModelPool _fishShadowModelPoolTable;
    FishModelRequests _modelCreateRequests;
    FishModelCreatePhase _fishModelCreatePhase = FishModelCreatePhase::Standby;
    size_t _fishModelRequestIndex = 0;
    int _fishModelRequestCreateCount = 0;
    std::vector<Ref<FishModel>> _prepareModelList;
    FishManagerData::SuspendCounter _suspendCounter;
    std::vector<PerformanceFish*> _performanceFishList;
    mutable std::set<std::pair<bool, uint32_t>> _missingModels;
};

}  // namespace tide

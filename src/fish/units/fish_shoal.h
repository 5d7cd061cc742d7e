#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "fish/model/fish_attach_model_loader.h"
#include "fish/units/fish_shoal_model.h"
#include "fish/units/fish_state_machine.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/assets/fw_resource_load_data.h"

namespace tide {

class FwModelBase;

/// A school of thirty fish shadows that sweeps through the stage along one of five courses, three of them golden. A
/// float near its centre can be bitten by the shoal as a whole. It lives with the fish manager's bridge, from stage to
/// stage; the manager loads, prepares and drives it.
class FishShoal {
public:
    enum StateType : int { Standby, Appear };
    enum class AssetType { FishShoalModel, FishShadowModel };

    static constexpr int FISH_SHOAL_MODEL_COUNT = 2;
    static constexpr ModelLayerType FISH_SHOAL_MODEL_LAYER = ModelLayerType::Main;
    static constexpr float DISAPPEAR_INTERVAL = 0.0f;
    static constexpr int COURSE_COUNT = 5;
    /// Where the parts of a school wait, out of sight, until it appears.
    static constexpr float PARKED_HEIGHT = -2000;
    static float SHOAL_UKI_HIT_DISTANCE();
    static float SHOAL_UKI_HIT_SQR_DISTANCE();

    FishShoal();
    FishShoal(const FishShoal&) = delete;
    FishShoal& operator=(const FishShoal&) = delete;
    ~FishShoal();

    // Loading, then building the models a few at a time.
    void load();
    bool isLoadFinish() const;
    /// True once everything is made. Each call takes at least one step, and more while the frame has time left.
    bool preparing();
    void initialize();
    void destroy();

    /// What one piece of the preparation left: more to do, a wait for something, or the end.
    enum class PrepareResult { Going, Waiting, Done };
    /// Takes steps until one ends or waits, or the frame's time is up; always one at least. True at the end.
    static bool takePreparationSteps(const std::function<PrepareResult()>& step,
                                     const std::function<bool()>& isOverBudget);

    void reset();
    void update(float deltaTime);
    void lateUpdate(float deltaTime);

    /// A course number outside 0 to 4 picks one at random.
    void appear(int number);
    bool isAppearing() const { return _stateMachine.isCurrent(Appear); }
    void disappear();
    /// Whether a float is near enough to the centre of either school to be bitten. It does not look at the state.
    bool calcInUkiHitRange(Vec3 ukiPosition) const;

    void setSwimCourseCenterPosition(float x, float z);
    void setSwimCourseTiltAngleY(float angleY);
    void setSwimHeight(float height);
    void setFishShadowAlbedoColor(Color normalColor, Color goldColor);
    void setGoldExist(bool flag) { _goldExist = flag; }
    bool isGoldExist() const { return _goldExist; }
    int getAppearNumber() const { return _appearNumber; }
    const std::array<Ref<FishShoalModel>, FISH_SHOAL_MODEL_COUNT>& getModels() const { return _fishShoalModelArray; }

private:
    void enterStateAppear();
    void updateStateAppear(float deltaTime);
    PrepareResult prepareStep();
    bool modelPreparation();
    void updateSwimCourseCenterPosition();

    std::array<FwResourceLoadData, 2> RESOURCE_LOAD_DATA_ARRAY;
    FishStateMachine<int> _stateMachine;
    std::optional<FwAssetRequestPack> _assetRequestPack;
    FishAttachModelLoader _fishAttachModelLoader;
    std::array<Ref<FishShoalModel>, FISH_SHOAL_MODEL_COUNT> _fishShoalModelArray;
    int _prepareStep = 0;
    int _prepareFishShoalModelCreateCount = 0;
    int _prepareFishShadowModelCreatedCount = 0;
    int _prepareFishLightModelCreatedCount = 0;
    FishShoalModel::FishArray _prepareFishShadowModelArray;
    FishShoalModel::LightArray _prepareFishLightModelArray;
    std::deque<Ref<FwScriptBase>> _prepareModelList;
    Vec3 _swimCourseCenterPosition{0};
    float _swimCourseTiltAngleY = 0;
    float _swimHeight = 0;
    int _appearNumber = 0;
    Color _normalFishAlbedoColor{1, 1, 1, 1};
    Color _goldFishAlbedoColor{1, 1, 1, 1};
    bool _disappearFlag = false;
    int _disappearIndex = 0;
    float _disappearElapsedTime = 0;
    bool _initialized = false;
    bool _goldExist = true;
};

}  // namespace tide

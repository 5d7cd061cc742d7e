#pragma once

#include <memory>

#include "data/ids/stage_ids.h"
#include "framework/save/fw_save_data_manager.h"

namespace tide {

class AppGameOpenData;
class AppSaveData;
class ArcadeAssessmentInfo;
class ArcadeComSaveData;
class ArcadeMachineSaveData;
class ArcadeMissionSaveData;
class CloudSaveDataHandle;
class GameComSaveData;
class IngameEventManager;
class IngameMissionManager;
class IngameResultData;
class MobileComSaveData;
class OptionComSaveData;
class ShopComSaveData;
struct CloudSaveData;

/// Owns the player's save, and the state of this run that is derived from it.
///
/// Every getter answers null before the manager has woken and once the game is quitting. A load, a reset and a cloud
/// copy each replace what the getters lead to, so ask again and never keep the pointer.
class AppSaveDataManager final : public FwSaveDataManager {
public:
    AppSaveDataManager();
    ~AppSaveDataManager() override;

    // The save.
    static AppSaveData* getAppSaveData();
    static OptionComSaveData* GetOptionComSaveData();
    static GameComSaveData* GetGameComSaveData();
    static ArcadeComSaveData* GetArcadeComSaveData();
    static ArcadeMissionSaveData* GetArcadeMissionSaveData();
    static ArcadeMachineSaveData* GetArcadeMachineSaveData();
    static MobileComSaveData* GetMobileComSaveData();
    static ShopComSaveData* getShopComSaveData();
    static uint32_t GetSaveDataVerionID();

    // The state of this run.
    static AppGameOpenData* getAppGameOpenData();
    static IngameResultData* getIngameResultData();
    static IngameMissionManager* getIngameMissionManager();
    static IngameEventManager* getIngameEventManager();

    /// Writes the file and answers whether it did. It does not until IsLoadSuccess() holds.
    static bool trySave();
    /// Writes the file at the end of this frame, once however often it is asked: for a purchase or a prize, so that a
    /// game that is killed before its next save does not lose it, and for whatever else changed alongside it.
    static void requestSave();
    /// Starts a new player: only the options are kept.
    static void reInitialize();

    // The open state follows the save only when it is told to.
    /// Both of the next two.
    static void LoadData();
    /// Opens every good that is owned, and closes the treasure stage unless its stamp card is full.
    static void GetAllItems();
    static void GetShopItemPrice();
    /// Empties the open state.
    static void appGameOpenDataInitialize();

    // The cloud copy (cloud_save_data.h).
    /// A record of the save as it is now; nothing without a manager.
    static std::optional<CloudSaveData> CreateCloudSaveDataTemporary();
    static std::shared_ptr<CloudSaveDataHandle> SaveCloudSaveData(const CloudSaveData& record);
    static std::shared_ptr<CloudSaveDataHandle> GetCloudSaveData();
    /// Replaces the save in memory; follow it with appGameOpenDataInitialize() and GetAllItems().
    /// False, with nothing changed, when the record does not hold a save that can be read.
    [[nodiscard]] static bool ApplyCloudSaveData(const CloudSaveData& record);

    // Short ways into the arcade packs.
    static void ArcadeMission_SetAssessmentParam(ArcadeStageId stageId, bool checkStageCount);
    static void ArcadeMission_AssessmentFish(const ArcadeAssessmentInfo& info);
    static void ClearArcadeMachineRandomData();
    static void ArcadeCom_requestSupplyStage(ArcadeStageId stageId);
    static void ClearArcadeSaveDataOption();

    // For tools.
    /// A copy of the save, which the next trySave() writes in its place.
    static AppSaveData* createDuplicationSaveData();
    static std::optional<Bytes> getAppSavedataBinarys();
    static bool applyAppSavedataBinarys(ByteView payload);
    /// Replaces the save alone with a new one.
    static void DbgInitialize();

private:
    struct RunState;

    static AppSaveDataManager* current();

    Bytes getTexBinarys() const override { return _keys.key; }
    Bytes getTexBinarys2() const override { return _keys.iv; }
    void processInitialize() override;
    void processLastUpdate() override;
    void preInitializeSaveData() override;
    Conversion conversionData(ByteView payload) override;
    Conversion conversionDataJson(ByteView payload) override;

    void setGraph(std::shared_ptr<AppSaveData> graph);

    EncryptDecryptKey::Data _keys;
    std::shared_ptr<AppSaveData> _savePtr;
    std::shared_ptr<AppSaveData> _subSavePtr;
    std::unique_ptr<RunState> _run;
    bool _isSaveRequested = false;
};

}  // namespace tide

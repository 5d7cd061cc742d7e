#pragma once

#include <memory>

#include "framework/save/fw_save_data_base.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/arcade_machine_save_data.h"
#include "player_data/packs/arcade_mission_save_data.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/packs/mobile_application_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/mobile_monster_stage_save_data.h"
#include "player_data/packs/option_com_save_data.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/packs/shop_com_save_data.h"

namespace tide {

/// Everything that the game remembers about the player, in ten packs. No getter answers null.
class AppSaveData final : public FwSaveDataBase {
public:
    static constexpr uint32_t _VersionMaxk = 908608104;
    static constexpr size_t _USERUSEDATANUMMAX = 16;

    /// A new player's.
    AppSaveData() { makeMissingPacks(); }

    OptionComSaveData* getOptionWork() { return _option.get(); }
    GameComSaveData* getGameComWork() { return _gameCom.get(); }
    ArcadeComSaveData* GetArcadeComSaveData() { return _ArcadeCom.get(); }
    ArcadeMissionSaveData* getArcadeMissionSaveData() { return _ArcadeMission.get(); }
    ArcadeMachineSaveData* getArcadeMachineSaveData() { return _ArcadeMachine.get(); }
    MobileComSaveData* getMobileComSaveData() { return _MobileCom.get(); }
    MobileMonsterStageSaveData* getMobileMonsterStageData() { return _MobileMonsterStageData.get(); }
    RankingSaveData* getRankingData() { return _ranking.get(); }
    MobileApplicationSaveData* getMobileApplication() { return _mobileApplication.get(); }
    ShopComSaveData* getShopComSaveData() { return _shopComSaveData.get(); }

    uint32_t getVersionID() const { return _VersionID; }
    void setVersionID(uint32_t id) { _VersionID = id; }
    void reInitVersionID() { _VersionID = CurrentVersionID; }
    /// Spare words; all bits set for an index outside them.
    uint32_t getUserData(int index) const;
    void setUserData(int index, uint32_t value);

    // Around loading and saving.
    /// Repairs a graph from an older file, and switches to its languages.
    void callAfterDeserialization() override;
    /// The repair alone.
    void repair();
    void callLastDeserialization();
    void SavePreProcess() { _ArcadeMission->SavePreProcess(); }

    /// Starts the three arcade packs afresh.
    void clearArcadeSaveDataOption();
    /// Becomes a copy of everything that `source` would store.
    void ReplaceWork(AppSaveData& source);

    const ObjectGraphFormat& format() const override;
    void describe(Fields& fields) override;

private:
    static constexpr uint32_t CurrentVersionID = _VersionMaxk + AppDef::VersionNumSaveData;

    void makeMissingPacks();

    std::unique_ptr<OptionComSaveData> _option;
    std::unique_ptr<GameComSaveData> _gameCom;
    std::unique_ptr<ArcadeComSaveData> _ArcadeCom;
    std::unique_ptr<ArcadeMissionSaveData> _ArcadeMission;
    std::unique_ptr<ArcadeMachineSaveData> _ArcadeMachine;
    std::unique_ptr<MobileComSaveData> _MobileCom;
    std::unique_ptr<MobileMonsterStageSaveData> _MobileMonsterStageData;
    std::unique_ptr<RankingSaveData> _ranking;
    std::unique_ptr<MobileApplicationSaveData> _mobileApplication;
    std::unique_ptr<ShopComSaveData> _shopComSaveData;
    uint32_t _VersionID = CurrentVersionID;
    std::array<uint32_t, _USERUSEDATANUMMAX> _UserUseData{};
};

}  // namespace tide

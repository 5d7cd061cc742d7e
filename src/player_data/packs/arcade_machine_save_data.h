#pragma once

#include "player_data/packs/arcade_machine_stage_info.h"

namespace tide {

/// The machines that a player could choose from: the saved one, those with newly opened stages, and some at random.
class ArcadeMachineSaveData final : public AppSaveDataPackBase {
public:
    static constexpr int NewStageIDStock = 4;
    static constexpr int MachineCount = 4;

    ArcadeMachineSaveData() { OnDeserialization(); }

    void OnDeserialization() override;

    // The saved machine.
    ArcadeMachineStageInfo* getStageInfo() { return &*_stageInfo; }
    bool isValidStageInfo() const { return _stageInfo->isValid(); }

    // The row of machines, drawn when first asked for. A pointer into it lasts until it is drawn again or cleared.
    /// Null outside the row, and for its last place unless there is a saved machine.
    ArcadeMachineStageInfo* getStageInfoIndex(int machine);
    void recreateMachineStageInfo();
    void clearStageInfoList() { _machineArr.clear(); }
    /// Draws a usable stage by weight, unlike any of `chosen`; `Invalid` when there is none.
    static ArcadeStageId getRandStage(std::span<const ArcadeStageId> chosen);
    /// Whether the list has this stage, or another of the Lumotto or tournament family that it belongs to.
    static bool sameListID(std::span<const ArcadeStageId> list, ArcadeStageId id);

    // The newly opened stages, newest first.
    ArcadeStageId getStockStageID(int index) const { return _newStageTbl[std::clamp(index, 0, NewStageIDStock - 1)]; }
    bool isValidStockStageID() const;
    bool checkStockStageID(ArcadeStageId id) const;
    void setStockStageID(ArcadeStageId id);
    void delStockStageID(ArcadeStageId id);
    /// Moves the stages to the front and marks the other places empty.
    void sortNewStageTbl();

    void describe(Fields& fields);

private:
    std::optional<ArcadeMachineStageInfo> _stageInfo;  ///< Empty only between a load and its repair.
    std::array<ArcadeStageId, NewStageIDStock> _newStageTbl{};
    std::vector<ArcadeMachineStageInfo> _machineArr;  ///< The drawn machines. Not stored.
};

}  // namespace tide

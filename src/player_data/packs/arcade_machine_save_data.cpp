/*
 * Offers the player a row of machines made from one saved machine, a short list of newly opened
 * stages and weighted random draws. The row is drawn on demand: getStageInfoIndex fills it when it
 * is empty, and a change to the list of new stages empties it, so that the next request draws
 * again. OnDeserialization first makes sure that the saved machine exists, which the other methods
 * count on.
 */
#include "player_data/packs/arcade_machine_save_data.h"

#include "engine/core/fields.h"
#include "framework/util/fw_random.h"
#include "framework/util/fw_search.h"
#include "player_data/rules/app_arcade_element.h"

namespace tide {

using namespace AppArcadeElement;
using CreateType = ArcadeMachineStageInfo::CreateType;

void ArcadeMachineSaveData::OnDeserialization() {
    // The other methods dereference `_stageInfo` without a check, so it has to be filled before
    // anything else runs.
    if (!_stageInfo)
        _stageInfo.emplace();
    _stageInfo->OnDeserialization();
    sortNewStageTbl();
}

ArcadeMachineStageInfo* ArcadeMachineSaveData::getStageInfoIndex(int machine) {
    if (_machineArr.empty())
        recreateMachineStageInfo();
    // With a saved machine, index 0 is that one and the decrement shifts the rest: 2 becomes 1,
    // the second drawn machine. A negative index turns into a huge size_t and gives null.
    if (_stageInfo->getCreateType() == CreateType::SaveData && machine-- == 0)
        return getStageInfo();
    return static_cast<size_t>(machine) < _machineArr.size() ? &_machineArr[machine] : nullptr;
}

void ArcadeMachineSaveData::recreateMachineStageInfo() {
    std::vector<ArcadeStageId> stages(_newStageTbl.begin(), std::ranges::find(_newStageTbl, ArcadeStageId::Invalid));
    const size_t newStageCount = stages.size();
    while (stages.size() < MachineCount) {
        const ArcadeStageId drawn = getRandStage(stages);
        // Sango fills in when nothing can be drawn, so the list still grows and the loop ends.
        stages.push_back(drawn != ArcadeStageId::Invalid ? drawn : ArcadeStageId::Sango);
    }

    // One place of the row is kept for the saved machine, which stands first when there is one.
    _machineArr.clear();
    for (size_t i = 0; i < MachineCount - 1; ++i)
        _machineArr.emplace_back(stages[i], i < newStageCount ? CreateType::NewStage : CreateType::RandomStage);
    if (isValidStageInfo())
        _stageInfo->setCreateType(CreateType::SaveData);
}

ArcadeStageId ArcadeMachineSaveData::getRandStage(std::span<const ArcadeStageId> chosen) {
    std::vector<ArcadeStageId> candidates = canUseStageIDArrList();
    std::erase_if(candidates, [chosen](ArcadeStageId id) { return sameListID(chosen, id); });

    int total = 0;
    for (const ArcadeStageId id : candidates)
        total += getArcadeStageMachineRadomRate(id);
    if (total <= 0)
        return ArcadeStageId::Invalid;

    // A pick by weight: with weights 10, 30 and 60 and a rest of 35, the first stage leaves 25 and
    // the second -5, so the second is taken. A stage of weight 0 can't bring the rest below zero
    // and is never drawn.
    int rest = FwRandom::random(30 * total) % total;
    for (const ArcadeStageId id : candidates) {
        rest -= getArcadeStageMachineRadomRate(id);
        if (rest < 0)
            return id;
    }
    return ArcadeStageId::Invalid;
}

bool ArcadeMachineSaveData::sameListID(std::span<const ArcadeStageId> list, ArcadeStageId id) {
    return isListed(list, id) || (isLumottoArcadeStage(id) && std::ranges::any_of(list, isLumottoArcadeStage)) ||
           (isTaikaiArcadeStage(id) && std::ranges::any_of(list, isTaikaiArcadeStage));
}

bool ArcadeMachineSaveData::isValidStockStageID() const {
    return std::ranges::all_of(_newStageTbl, isValidArcadeStageID);
}

bool ArcadeMachineSaveData::checkStockStageID(ArcadeStageId id) const {
    return isListed(_newStageTbl, id);
}

void ArcadeMachineSaveData::setStockStageID(ArcadeStageId id) {
    // One stage stands for each of the two families.
    if (!isValidArcadeStageID(id) || (isLumottoArcadeStage(id) && id != ArcadeStageId::Lumotto_Sango))
        return;
    if (isTaikaiArcadeStage(id))
        id = ArcadeStageId::Taikai_kg;
    // A stage already listed keeps its place, and the drawn row stays as it is.
    if (checkStockStageID(id))
        return;

    // A full list {A, B, C, D} becomes {E, A, B, C}: the oldest stage drops out.
    std::shift_right(_newStageTbl.begin(), _newStageTbl.end(), 1);
    _newStageTbl.front() = id;
    clearStageInfoList();
}

void ArcadeMachineSaveData::delStockStageID(ArcadeStageId id) {
    std::ranges::replace(_newStageTbl, id, ArcadeStageId::Invalid);
    sortNewStageTbl();
    clearStageInfoList();
}

void ArcadeMachineSaveData::sortNewStageTbl() {
    // remove_if keeps the order of the valid stages but leaves unspecified values behind them,
    // hence the fill.
    std::ranges::fill(std::ranges::remove_if(_newStageTbl, std::not_fn(isValidArcadeStageID)), ArcadeStageId::Invalid);
}

void ArcadeMachineSaveData::describe(Fields& fields) {
    fields("_stageInfo", _stageInfo)("_newStageTbl", _newStageTbl);
}

}  // namespace tide

/*
 * Holds the state of one machine and its seats, and makes up believable values for a machine that
 * was not saved. The default constructor and OnDeserialization both lead to a full set of seats,
 * and the constructor with a stage builds on that before it draws gauges, jewels and waits. Those
 * draws go through the setters, which clamp, so drawn values obey the same limits as values set
 * later.
 */
#include "player_data/packs/arcade_machine_stage_info.h"

#include "engine/core/fields.h"
#include "framework/util/fw_random.h"
#include "player_data/rules/app_arcade_element.h"

namespace tide {
namespace {

constexpr float TaikaiWaitStepSec = 300.0f;

size_t slotOf(AppDef::JewelType type) {
    // A type outside Red to Gold lands on the nearer end instead of indexing past the array.
    return toIndex(std::clamp(type, AppDef::JewelType::Red, AppDef::JewelType::Gold));
}

}  // namespace

void ArcadeMachineStationInfo::describe(Fields& fields) {
    fields("_specialGauge", _specialGauge)("_ultraStonte", _ultraStonte)("_ultraSkill", _ultraSkill);
    fields("_goldFloat", _goldFloat)("_BitFlag", _BitFlag)("_taikaiScore", _taikaiScore);
    fields("_fishID", _fishID)("_taikaiFishParam", _taikaiFishParam);
}

ArcadeMachineStageInfo::ArcadeMachineStageInfo(ArcadeStageId stageId, CreateType createType)
    : ArcadeMachineStageInfo() {
    // Anything but NewStage becomes RandomStage, so no machine built here is marked SaveData; that
    // mark is given through setCreateType.
    _createType = createType == CreateType::NewStage ? createType : CreateType::RandomStage;
    setStageID(AppArcadeElement::isValidArcadeStageID(stageId) ? stageId : ArcadeStageId::Sango);

    // The delegated constructor has already filled the seats, so they can be dereferenced. Stones
    // come out as 0 to 3 and the gauge as 0.00 to 0.95, so neither starts full.
    for (auto& seat : _station) {
        seat->setPlaying(true);
        seat->setUltraStone(rand10000() % ArcadeMachineStationInfo::UltraStoneMax);
        seat->setSpecialGauge(static_cast<float>(rand10000() % 96) * 0.01f);
    }
    for (const AppDef::JewelType type : AppArcadeElement::useJewelTypeArr())
        setJewelCount(type, FwRandom::random(600) % AppDef::JewelMaxNumber);
    if (AppArcadeElement::canUseLumottoState())
        setLumottoWaitStageCount(rand10000() % 4 + 1);
    // Takes 0, 300, 600 or 900 seconds off the full wait.
    if (AppArcadeElement::canUseTaikaiStage())
        setTaikaiWaitTimeSec(AppDef::TaikaiWaitTimeSec - TaikaiWaitStepSec * static_cast<float>(rand10000() % 4));
}

void ArcadeMachineStageInfo::OnDeserialization() {
    // One missing seat or a wrong number of seats replaces the whole list with blank seats; intact
    // seats are not carried over.
    if (!isValidStationData())
        _station.assign(AppDef::PlayerNumberMax, ArcadeMachineStationInfo());
}

void ArcadeMachineStageInfo::setStageID(ArcadeStageId id) {
    const bool isBeyond = AppArcadeElement::checkArcadeStage2PlayLevelType(id) == AppDef::ArcadePlayLevelType::Count;
    _stageID = isBeyond ? ArcadeStageId::Sango : id;
}

void ArcadeMachineStageInfo::setStagePhase(AppDef::StagePhase phase) {
    _stagePhase = std::clamp(phase, AppDef::StagePhase::Normal, AppDef::StagePhase::Count);
}

int ArcadeMachineStageInfo::getJewelCount(AppDef::JewelType type) const {
    return _jewelCount[slotOf(type)];
}

void ArcadeMachineStageInfo::setJewelCount(AppDef::JewelType type, int count) {
    // Clamped before the narrowing, so -1 is stored as 0 and not as 255. The highest count kept is
    // one below JewelMaxNumber.
    _jewelCount[slotOf(type)] = static_cast<uint8_t>(std::clamp(count, 0, AppDef::JewelMaxNumber - 1));
}

void ArcadeMachineStageInfo::setLumottoWaitStageCount(int count) {
    _SSLumottoWaitStageCount = std::clamp(count, 0, AppDef::LumottoWaitStageMax);
}

void ArcadeMachineStageInfo::setTaikaiWaitTimeSec(float seconds) {
    _SSTaikaiWaitTimeSec = std::clamp(seconds, 0.0f, AppDef::TaikaiWaitTimeSec);
}

void ArcadeMachineStageInfo::setOtakaraWaitMedal(int medals) {
    _SSOtakaraWaitMedal = std::clamp(medals, 0, AppDef::OtakaraWaitMedalMax);
}

ArcadeMachineStationInfo* ArcadeMachineStageInfo::getStationInfo(int seat) {
    // A negative seat means the first one: -3 gives seat 0, while PlayerNumberMax gives null.
    return seat < AppDef::PlayerNumberMax ? &*_station[std::max(seat, 0)] : nullptr;
}

int ArcadeMachineStageInfo::getStationPlayCount() const {
    return static_cast<int>(std::ranges::count_if(_station, [](const auto& seat) { return seat->isPlaying(); }));
}

int ArcadeMachineStageInfo::getAIUnitCount() const {
    return static_cast<int>(std::ranges::count_if(_station, [](const auto& seat) { return seat->isAIUnit(); }));
}

bool ArcadeMachineStageInfo::isValidStationData() const {
    // Both checks matter: getStationInfo indexes up to PlayerNumberMax - 1, and it and the two
    // counters dereference seats without looking.
    return _station.size() == AppDef::PlayerNumberMax &&
           std::ranges::all_of(_station, [](const auto& seat) { return seat.has_value(); });
}

void ArcadeMachineStageInfo::describe(Fields& fields) {
    fields("_jewelCount", _jewelCount)("_stageID", _stageID)("_stagePhase", _stagePhase)("_stageTime", _stageTime);
    fields("_fishingSpot", _fishingSpot)("_seed", _seed)("_station", _station);
    fields("_SSLumottoWaitStageCount", _SSLumottoWaitStageCount)("_SSTaikaiWaitTimeSec", _SSTaikaiWaitTimeSec);
    fields("_SSOtakaraWaitMedal", _SSOtakaraWaitMedal);
}

}  // namespace tide

/*
 * Describes a machine as a stage with its progress, jewels and waits for special stages, plus a
 * list of seats that each hold gauges, counts and tournament results. Seats are stored as
 * optionals, because loaded data may have gaps, and OnDeserialization has to close these before a
 * seat is read. Most counts and gauges are clamped on the way in, so the getters return them
 * unchecked. Where a machine came from is kept beside the stored state, for the code that builds
 * the row of machines.
 */
#pragma once

#include <array>
#include <optional>

#include "data/app_def.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

/// One seat of a machine. Setters hold their values within the seat's limits.
class ArcadeMachineStationInfo final : public AppSaveDataPackBase {
public:
    // The limit is inclusive: setUltraStone accepts 4 and cuts 5 down to 4.
    static constexpr int UltraStoneMax = 4;

    float getSpecialGauge() const { return _specialGauge; }
    void setSpecialGauge(float gauge) { _specialGauge = std::clamp(gauge, 0.0f, 1.0f); }
    int getUltraStone() const { return _ultraStonte; }
    void setUltraStone(int count) { _ultraStonte = within(count, UltraStoneMax); }
    int getUltraSkill() const { return _ultraSkill; }
    void setUltraSkill(int count) { _ultraSkill = within(count, AppDef::STATION_ULTRASKILL_COUNT_MAX); }
    int getGoldFloat() const { return _goldFloat; }
    void setGoldFloat(int count) { _goldFloat = within(count, AppDef::STATION_GOLDFLOAT_COUNT_MAX); }

    bool isPlaying() const { return isUintFlag(_BitFlag, Playing); }
    void setPlaying(bool flag) { changeUintFlag(_BitFlag, Playing, flag); }
    bool isAIUnit() const { return isUintFlag(_BitFlag, AIUnit); }
    void setAIUnit(bool flag) { changeUintFlag(_BitFlag, AIUnit, flag); }
    bool isPlaySpecialTime() const { return isUintFlag(_BitFlag, SPTime); }
    void setPlaySpecialTime(bool flag) { changeUintFlag(_BitFlag, SPTime, flag); }

    // The tournament.
    float getTaikaiScore() const { return _taikaiScore; }
    // The score is stored as given, without a limit, and so is the value passed to
    // setTaikaiFishParam.
    void setTailaiScore(float score) { _taikaiScore = score; }
    FishId getTaikaiFishID() const { return _fishID; }
    // An id that fails isValidId is stored as Invalid, which leaves readers a single value to test
    // for.
    void setTaikaiFishID(FishId id) { _fishID = isValidId(id) ? id : FishId::Invalid; }
    float getTaikaiFishParam() const { return _taikaiFishParam; }
    void setTaikaiFishParam(float param) { _taikaiFishParam = param; }

    // Assigns a fresh object, so a member added later with a default initialiser is reset as well.
    void clearData() { *this = {}; }

    void describe(Fields& fields);

private:
    // The order is part of the saved data: the flags share `_BitFlag`, which is stored as one
    // number, so moving an entry would change what existing saves mean. New entries belong at the
    // end.
    enum BitType { Playing, AIUnit, SPTime };

    // Clamps before narrowing: 70000 with a limit of 4 gives 4, whereas a bare cast to 16 bits
    // would give 4464. The limit itself must not exceed 32767.
    static int16_t within(int count, int max) { return static_cast<int16_t>(std::clamp(count, 0, max)); }

    float _specialGauge = 0;
    int16_t _ultraStonte = 0;
    int16_t _ultraSkill = 0;
    int16_t _goldFloat = 0;
    uint32_t _BitFlag = 0;
    float _taikaiScore = 0;
    FishId _fishID = FishId::Invalid;
    float _taikaiFishParam = 0;
};

/// A machine as a player would find it: its stage, how far that has got, and its seats.
class ArcadeMachineStageInfo final : public AppSaveDataPackBase {
public:
    // Sizes `_jewelCount`. Every jewel type from Red to Gold needs a slot, since the index is
    // clamped to those types and not to this number.
    static constexpr int JewelTypeMax = 4;

    enum class CreateType { None, SaveData, NewStage, RandomStage };

    /// A machine without a stage.
    ArcadeMachineStageInfo() { OnDeserialization(); }
    /// A machine on this stage, with gauges and waits drawn as if someone had just left it.
    ArcadeMachineStageInfo(ArcadeStageId stageId, CreateType createType);

    // Also called by the default constructor, so a new machine has its seats from the start.
    void OnDeserialization() override;

    // Having a stage is the whole test; a default-built machine fails it until setStageID gives it
    // one.
    bool isValid() const { return _stageID != ArcadeStageId::Invalid; }
    CreateType getCreateType() const { return _createType; }
    void setCreateType(CreateType type) { _createType = type; }

    // The stage.
    ArcadeStageId getStageID() const { return _stageID; }
    /// A tutorial stage is stored as Sango.
    void setStageID(ArcadeStageId id);
    AppDef::StagePhase getStagePhase() const { return _stagePhase; }
    void setStagePhase(AppDef::StagePhase phase);
    float getStageTime() const { return _stageTime; }
    void setStageTime(float time) { _stageTime = time; }
    AppDef::FishingSpot getFishingSpot() const { return _fishingSpot; }
    void setFishingSpot(AppDef::FishingSpot spot) { _fishingSpot = spot; }
    uint32_t getFishSeed() const { return _seed; }
    void setFishSeed(uint32_t seed) { _seed = seed; }
    int getJewelCount(AppDef::JewelType type) const;
    void setJewelCount(AppDef::JewelType type, int count);

    // How long until each special stage.
    int getLumottoWaitStageCount() const { return _SSLumottoWaitStageCount; }
    // This setter and the next two hold their waits between 0 and the matching maximum in AppDef.
    void setLumottoWaitStageCount(int count);
    float getTaikaiWaitTimeSec() const { return _SSTaikaiWaitTimeSec; }
    void setTaikaiWaitTimeSec(float seconds);
    int getOtakaraWaitMedal() const { return _SSOtakaraWaitMedal; }
    void setOtakaraWaitMedal(int medals);

    // Seats.
    /// Null past the last seat.
    ArcadeMachineStationInfo* getStationInfo(int seat);
    int getStationPlayCount() const;
    int getAIUnitCount() const;
    bool isValidStationData() const;

    void describe(Fields& fields);

private:
    // One byte for each type, so AppDef::JewelMaxNumber - 1 must not exceed 255.
    std::array<uint8_t, JewelTypeMax> _jewelCount{};
    ArcadeStageId _stageID = ArcadeStageId::Invalid;
    AppDef::StagePhase _stagePhase{};
    float _stageTime = 0;
    AppDef::FishingSpot _fishingSpot{};
    uint32_t _seed = 0xFFFFFFFF;
    std::vector<std::optional<ArcadeMachineStationInfo>> _station;  ///< Has gaps only between a load and its repair.
    int32_t _SSLumottoWaitStageCount = 0;
    // Starts at the full wait, whereas the other two waits start at 0.
    float _SSTaikaiWaitTimeSec = AppDef::TaikaiWaitTimeSec;
    int32_t _SSOtakaraWaitMedal = 0;
    CreateType _createType = CreateType::None;  ///< Not stored.
};

}  // namespace tide

/*
 * Keeps the packs of one save together, maps them to the names in the stored file, and mends a
 * graph after it is read. A file may leave packs null, so the repair has to run before anyone uses
 * the getters; `callLastDeserialization` follows as a separate step. The field list in `describe`
 * serves storing as well as copying between graphs.
 */
#include "player_data/save/app_save_data.h"

#include "engine/serial/object_graph.h"
#include "framework/util/fw_search.h"

namespace tide {
namespace {

// Leaves an existing pack alone, so it suits a new graph, a loaded one and one that was partly
// cleared.
template <class Pack>
void makeIfMissing(std::unique_ptr<Pack>& pack) {
    if (!pack)
        pack = std::make_unique<Pack>();
}

/// These names and those in the `describe` functions are the file format: changing one loses what is stored under it.
ObjectGraphFormat makeSaveFormat() {
    constexpr std::string_view StageEnum = "App.DataRecordArcadeStage+ArcadeStage";
    // Names the base class under which the file stores these three fields. Both kinds of mission
    // item share the map, as both inherit them.
    const std::map<std::string_view, std::string_view> ofMissionBase{
        {"_missionLevelID", "MissionInfoBase"}, {"_count", "MissionInfoBase"}, {"_finishReward", "MissionInfoBase"}};

    ObjectGraphFormat format("Tidecast, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // `_sum` is declared by the base class, so the file keeps it under that class's name.
    format.add<AppSaveData>({.name = "App.AppSaveData", .inherited = {{"_sum", "FwSaveDataBase"}}});
    format.add<TimePack>({"App.TimePack"});
    format.add<OptionComSaveData>({"App.OptionComSaveData"});
    format.add<GameComSaveData>({"App.GameComSaveData"});

    format.add<ArcadeComSaveData>({"App.ArcadeComSaveData"});
    // Stored as a value type, unlike the other types registered here.
    format.add<ArcadeComSaveData::stageSkillData>(
        {.name = "App.ArcadeComSaveData+stageSkillData", .isValueType = true});

    format.add<ArcadeMissionSaveData>({"App.ArcadeMissionSaveData"});
    format.add<MissionItemInfo>({.name = "App.MissionItemInfo", .inherited = ofMissionBase});
    format.add<DailyItemInfo>({.name = "App.DailyItemInfo", .inherited = ofMissionBase});
    format.add<DataRecordArcadeDailymission>({"App.DataRecordArcadeDailymission"});

    format.add<ArcadeMachineSaveData>({"App.ArcadeMachineSaveData"});
    format.add<ArcadeMachineStageInfo>({"App.ArcadeMachineStageInfo"});
    format.add<ArcadeMachineStationInfo>({"App.ArcadeMachineStationInfo"});

    // The fields listed under `enumerations` are stored with the name of their enum type. A new
    // enum field in a pack needs an entry here besides its line in `describe`.
    format.add<MobileComSaveData>({.name = "App.MobileComSaveData",
                                   .enumerations = {{"_prevPlayStage", StageEnum},
                                                    {"_prevRanking", "App.DataRecordRankingType+RankingType"},
                                                    {"_selectOptionType", "App.MobileOptionMenuUI+OptionType"}}});
    format.add<MobileComSaveData::StageNewOpenData>(
        {.name = "App.MobileComSaveData+StageNewOpenData", .enumerations = {{"_arcadeStage", StageEnum}}});
    format.add<MobileComSaveData::FishBookData>(
        {.name = "App.MobileComSaveData+FishBookData", .enumerations = {{"_fishID", "App.DataRecordFish+Fish"}}});
    format.add<MobileComSaveData::FishBookBonusData>(
        {.name = "App.MobileComSaveData+FishBookBonusData",
         .enumerations = {{"_type", "App.MobileComSaveData+FishBookBonusType"}}});

    format.add<MobileMonsterStageSaveData>({"App.MobileMonsterStageSaveData"});
    format.add<RankingSaveData>({"App.RankingSaveData"});
    format.add<RankingSaveData::Ranking>({"App.RankingSaveData+Ranking"});
    format.add<RankingSaveData::RankingData>({"App.RankingSaveData+RankingData"});
    format.add<MobileApplicationSaveData>({"App.MobileApplicationSaveData"});
    format.add<ShopComSaveData>({"App.ShopComSaveData"});
    format.add<ShopComSaveData::Item>(
        {.name = "App.ShopComSaveData+Item", .enumerations = {{"_id", "App.DataRecordShop+Shop"}}});
    return format;
}

}  // namespace

// Upholds the promise that no getter answers null. The constructor and `repair` both rely on it,
// so a new pack needs a line here.
void AppSaveData::makeMissingPacks() {
    makeIfMissing(_option);
    makeIfMissing(_gameCom);
    makeIfMissing(_ArcadeCom);
    makeIfMissing(_ArcadeMission);
    makeIfMissing(_ArcadeMachine);
    makeIfMissing(_MobileCom);
    makeIfMissing(_MobileMonsterStageData);
    makeIfMissing(_ranking);
    makeIfMissing(_mobileApplication);
    makeIfMissing(_shopComSaveData);
}

uint32_t AppSaveData::getUserData(int index) const {
    return valueAt(_UserUseData, index, ~0u);
}

void AppSaveData::setUserData(int index, uint32_t value) {
    storeAt(_UserUseData, index, value);
}

// The repair goes first because the languages are read through `_option`, which an older file may
// lack. `repair` leaves the languages alone for callers that must not switch them.
void AppSaveData::callAfterDeserialization() {
    repair();
    FwLang::setCurrentLang(_option->getLang());
    FwLang::setCurrentVoiceLang(_option->getVoiceLang());
}

void AppSaveData::repair() {
    // With no list of goods at all, nothing could ever be bought.
    if (_shopComSaveData && _shopComSaveData->GetShopItemAll().empty())
        _shopComSaveData.reset();
    // Has to come after the shop pack is dropped, which it then builds anew, and before the calls
    // below, which go through the pointers unchecked.
    makeMissingPacks();
    _ArcadeCom->OnDeserialization();
    _ArcadeMission->OnDeserialization();
    _ArcadeMachine->OnDeserialization();
    _MobileCom->OnDeserialization();
    _ranking->OnDeserialization();
}

// Kept apart from the repair so that the manager can install the graph in between.
void AppSaveData::callLastDeserialization() {
    _ArcadeCom->callLastDeserialization();
    _gameCom->callLastDeserialization();
}

// The old packs are destroyed, so pointers taken from the three getters before this call must be
// fetched again. The shared repair builds the new packs, but it also runs the hooks of the mobile
// and ranking packs once more and sets the languages again.
void AppSaveData::clearArcadeSaveDataOption() {
    _ArcadeCom.reset();
    _ArcadeMission.reset();
    _ArcadeMachine.reset();
    callAfterDeserialization();
}

// Copies by way of both graphs' field lists, so a member that `describe` leaves out keeps its old
// value. No repair runs and no language changes.
void AppSaveData::ReplaceWork(AppSaveData& source) {
    copyFields(Fields::of(*this), Fields::of(source), std::identity());
}

const ObjectGraphFormat& AppSaveData::format() const {
    // Built on the first call and then shared by every graph, since it depends on types and not on
    // a graph's contents.
    static const ObjectGraphFormat saveFormat = makeSaveFormat();
    return saveFormat;
}

// A member missing from this list is neither stored nor copied by `ReplaceWork`. The names are
// part of the file, so a member can be renamed in code as long as its text here stays.
void AppSaveData::describe(Fields& fields) {
    FwSaveDataBase::describe(fields);
    fields("_option", _option)("_gameCom", _gameCom)("_ArcadeCom", _ArcadeCom)("_ArcadeMission", _ArcadeMission);
    fields("_ArcadeMachine", _ArcadeMachine)("_MobileCom", _MobileCom);
    fields("_MobileMonsterStageData", _MobileMonsterStageData)("_ranking", _ranking);
    fields("_mobileApplication", _mobileApplication)("_shopComSaveData", _shopComSaveData);
    fields("_VersionID", _VersionID)("_UserUseData", _UserUseData);
}

}  // namespace tide

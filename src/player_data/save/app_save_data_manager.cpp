/*
 * Owns the live save graph and the state of the current run, and gives the rest of the game static
 * access to both. Whatever needs the graph goes through `current()` and answers null, false or
 * nothing while there is none. Loading builds a separate graph and then installs it with
 * `setGraph`; saving is either immediate through `trySave` or put off to the end of the frame
 * through `requestSave`. The run state is not stored: `LoadData` refills its open goods and prices
 * from the save and the shop table.
 */
#include "player_data/save/app_save_data_manager.h"

#include "engine/core/types.h"
#include "engine/serial/crypto.h"
#include "engine/serial/object_graph.h"
#include "framework/util/fw_date_timer.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/save/cloud_save_data.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(AppSaveDataManager);

namespace {

// Takes the getter as a member pointer, so that the check for a missing graph stands in one place
// for all packs.
template <class Pack>
Pack* packOf(Pack* (AppSaveData::*getter)()) {
    AppSaveData* graph = AppSaveDataManager::getAppSaveData();
    return graph ? (graph->*getter)() : nullptr;
}

}  // namespace

// What lasts for a run but is not part of the save graph. `reInitialize` empties it as a whole, so
// a new member needs no reset code of its own.
struct AppSaveDataManager::RunState {
    AppGameOpenData _appGameOpenData;
    IngameMissionManager _ingameMissionManager;
    IngameResultData _ingameResultData;
    IngameEventManager _ingameEventManager;
};

// Defined below `RunState`, because destroying `_run` needs the complete type.
AppSaveDataManager::AppSaveDataManager() = default;
AppSaveDataManager::~AppSaveDataManager() = default;

// Null until `preInitializeSaveData` has set the first graph. As `_run` is made just before that
// graph, a non-null answer also vouches for `_run`, which the getters below use unchecked.
AppSaveDataManager* AppSaveDataManager::current() {
    auto* manager = checkInstance() ? dynamic_cast<AppSaveDataManager*>(Instance().get()) : nullptr;
    return manager && manager->_savePtr ? manager : nullptr;
}

void AppSaveDataManager::processInitialize() {
    FwSaveDataManager::processInitialize();
    // A requested save waits for no pause: the game may be killed while one is up.
    setPauseNG(true);
    setUpdateFlag(UpdateType::LastUpdate, true);
}

void AppSaveDataManager::processLastUpdate() {
    // Any number of requests in a frame lead to one write. The flag is cleared before the attempt,
    // so a failed save is not tried again until someone asks anew.
    if (std::exchange(_isSaveRequested, false))
        trySave();
}

void AppSaveDataManager::preInitializeSaveData() {
    _keys = EncryptDecryptKey::Data::fromSettings("saveKey", "saveIv");
    // Must come before `setGraph`, since the graph is what makes `current()` answer.
    _run = std::make_unique<RunState>();
    setGraph(std::make_shared<AppSaveData>());
}

// Keeps `_savePtr` and the base class on the same graph and drops a pending duplicate, which
// belonged to the earlier state. Raw pointers into the old graph may dangle afterwards, so packs
// should be fetched again after a load or reset.
void AppSaveDataManager::setGraph(std::shared_ptr<AppSaveData> graph) {
    _savePtr = std::move(graph);
    _subSavePtr.reset();
    setSaveData(_savePtr);
}

// Reads into a graph of its own, so a payload that fails leaves the live one untouched. The repair
// comes before the graph is installed, so that nobody meets a null pack, and the last step comes
// after. The version is stamped at the end, so the next save carries the current one.
FwSaveDataManager::Conversion AppSaveDataManager::conversionData(ByteView payload) {
    const auto graph = std::make_shared<AppSaveData>();
    if (!graph->format().read(payload, *graph))
        return Conversion::Failed;
    graph->callAfterDeserialization();
    setGraph(graph);
    graph->callLastDeserialization();
    graph->reInitVersionID();
    return Conversion::Done;
}

// Shorter than the binary path: it repairs and installs the graph, but switches no language, skips
// the last step and does not stamp the version.
FwSaveDataManager::Conversion AppSaveDataManager::conversionDataJson(ByteView payload) {
    const auto graph = std::make_shared<AppSaveData>();
    if (!readJson(payload, *graph))
        return Conversion::Failed;
    graph->repair();
    setGraph(graph);
    return Conversion::Done;
}

AppSaveData* AppSaveDataManager::getAppSaveData() {
    AppSaveDataManager* manager = current();
    return manager ? manager->_savePtr.get() : nullptr;
}

OptionComSaveData* AppSaveDataManager::GetOptionComSaveData() {
    return packOf(&AppSaveData::getOptionWork);
}

GameComSaveData* AppSaveDataManager::GetGameComSaveData() {
    return packOf(&AppSaveData::getGameComWork);
}

ArcadeComSaveData* AppSaveDataManager::GetArcadeComSaveData() {
    return packOf(&AppSaveData::GetArcadeComSaveData);
}

ArcadeMissionSaveData* AppSaveDataManager::GetArcadeMissionSaveData() {
    return packOf(&AppSaveData::getArcadeMissionSaveData);
}

ArcadeMachineSaveData* AppSaveDataManager::GetArcadeMachineSaveData() {
    return packOf(&AppSaveData::getArcadeMachineSaveData);
}

MobileComSaveData* AppSaveDataManager::GetMobileComSaveData() {
    return packOf(&AppSaveData::getMobileComSaveData);
}

ShopComSaveData* AppSaveDataManager::getShopComSaveData() {
    return packOf(&AppSaveData::getShopComSaveData);
}

uint32_t AppSaveDataManager::GetSaveDataVerionID() {
    const AppSaveData* graph = getAppSaveData();
    return graph ? graph->getVersionID() : 0;
}

// Points into `_run`, whose members are reset in place, so the pointer outlives `reInitialize` and
// `appGameOpenDataInitialize`.
AppGameOpenData* AppSaveDataManager::getAppGameOpenData() {
    return current() ? &current()->_run->_appGameOpenData : nullptr;
}

IngameResultData* AppSaveDataManager::getIngameResultData() {
    return current() ? &current()->_run->_ingameResultData : nullptr;
}

IngameMissionManager* AppSaveDataManager::getIngameMissionManager() {
    return current() ? &current()->_run->_ingameMissionManager : nullptr;
}

IngameEventManager* AppSaveDataManager::getIngameEventManager() {
    return current() ? &current()->_run->_ingameEventManager : nullptr;
}

bool AppSaveDataManager::trySave() {
    AppSaveDataManager* manager = current();
    // Refuses until a load has succeeded, so that a fresh, empty graph cannot overwrite the stored
    // save.
    if (!manager || !manager->IsLoadSuccess())
        return false;
    // This write holds all that a request made earlier in the frame asked to keep.
    manager->_isSaveRequested = false;

    // A pending duplicate is written in place of the live graph. Moving it out empties
    // `_subSavePtr`, so it serves for one save only.
    const auto graph = manager->_subSavePtr ? std::move(manager->_subSavePtr) : manager->_savePtr;
    graph->SavePreProcess();
    manager->setSaveData(graph);
    const bool isSaved = manager->save();
    // Points the base class back at the live graph, whether or not the write succeeded; without
    // this it would stay on the duplicate.
    manager->setGraph(manager->_savePtr);
    return isSaved;
}

void AppSaveDataManager::requestSave() {
    if (AppSaveDataManager* manager = current())
        manager->_isSaveRequested = true;
}

// Starts a new player's save but keeps the options. They are copied out by value because
// `setGraph` may free the pack they live in, and are then put into the new graph's pack. Nothing
// is written here.
void AppSaveDataManager::reInitialize() {
    AppSaveDataManager* manager = current();
    if (!manager)
        return;
    const OptionComSaveData options = GetOptionComSaveData()->duplicateWork();
    manager->setGraph(std::make_shared<AppSaveData>());
    GetOptionComSaveData()->copyWork(options);
    *manager->_run = {};
}

void AppSaveDataManager::LoadData() {
    GetAllItems();
    GetShopItemPrice();
}

// Carries the purchases from the save over to the run state. It only opens goods, so one opened
// earlier stays open even if the save does not list it as purchased.
void AppSaveDataManager::GetAllItems() {
    if (!current())
        return;
    for (const ShopComSaveData::Item& item : getShopComSaveData()->GetShopItemAll()) {
        if (item._purchased)
            getAppGameOpenData()->open(item._id);
    }
    GetMobileComSaveData()->clrTreasureStageEnable();
}

// A label keeps its first price, so a price added before this call wins over the table's.
void AppSaveDataManager::GetShopItemPrice() {
    if (AppGameOpenData* openData = getAppGameOpenData()) {
        for (const DataRecordShop& good : DataTableShop::getAllRecord())
            openData->AddShopItemPrice(good.label, good.price);
    }
}

// Clears more than the opened goods: prices, advert rows, news weights and the tutorial flag go
// too. The other three parts of the run state stay.
void AppSaveDataManager::appGameOpenDataInitialize() {
    if (AppGameOpenData* openData = getAppGameOpenData())
        *openData = {};
}

// Gives no record when there is no save or its content cannot be produced. The counters stand
// beside the encrypted content, so a record can be summed up without decoding it.
std::optional<CloudSaveData> AppSaveDataManager::CreateCloudSaveDataTemporary() {
    const auto content = current() ? current()->getSavedataBinarysEncrypt() : std::nullopt;
    if (!content)
        return std::nullopt;
    const ArcadeComSaveData& arcade = *GetArcadeComSaveData();
    return CloudSaveData{.saveDateTime = FwDateTimer::Now(),
                         .LoginDayCounter = arcade.GetLoginDayCounter(),
                         .PlayCount = arcade.getTotalPlayCount(),
                         .totalFishGetNum = arcade.getTotalFishCount(),
                         .totalMedalNum = GetMobileComSaveData()->getTotalAddMedalNum(),
                         .data = crypto::toBase64(*content)};
}

// Needs no loaded save. The handle is returned without a look at the outcome of the request.
std::shared_ptr<CloudSaveDataHandle> AppSaveDataManager::SaveCloudSaveData(const CloudSaveData& record) {
    auto handle = std::make_shared<CloudSaveDataHandle>();
    handle->SaveRequest(record);
    return handle;
}

std::shared_ptr<CloudSaveDataHandle> AppSaveDataManager::GetCloudSaveData() {
    auto handle = std::make_shared<CloudSaveDataHandle>();
    handle->LoadRequest();
    return handle;
}

// The text is decoded first, so malformed Base64 gives false before the live graph is touched.
bool AppSaveDataManager::ApplyCloudSaveData(const CloudSaveData& record) {
    const auto content = crypto::fromBase64(record.data);
    return content && current() && current()->applySavedataBinarysEncrypt(*content);
}

void AppSaveDataManager::ArcadeMission_SetAssessmentParam(ArcadeStageId stageId, bool checkStageCount) {
    if (ArcadeMissionSaveData* missions = GetArcadeMissionSaveData())
        missions->setAssessmentParam(stageId, checkStageCount);
}

void AppSaveDataManager::ArcadeMission_AssessmentFish(const ArcadeAssessmentInfo& info) {
    if (ArcadeMissionSaveData* missions = GetArcadeMissionSaveData())
        missions->assessmentFish(info);
}

void AppSaveDataManager::ClearArcadeMachineRandomData() {
    if (ArcadeMachineSaveData* machines = GetArcadeMachineSaveData())
        machines->clearStageInfoList();
}

void AppSaveDataManager::ArcadeCom_requestSupplyStage(ArcadeStageId stageId) {
    ArcadeComSaveData* arcade = GetArcadeComSaveData();
    // A stage that can already be used is left as it is.
    if (arcade && !arcade->canUseStage(stageId))
        arcade->supplySpecialStatge(stageId);
}

void AppSaveDataManager::ClearArcadeSaveDataOption() {
    if (AppSaveData* graph = getAppSaveData())
        graph->clearArcadeSaveDataOption();
}

// Changes made through the returned pointer stay out of the live graph, yet the next `trySave`,
// requested or direct, stores this copy and then lets go of it. The pointer is therefore good only
// until that save, another call of this method, or any change of graph.
AppSaveData* AppSaveDataManager::createDuplicationSaveData() {
    AppSaveDataManager* manager = current();
    if (!manager)
        return nullptr;
    manager->_subSavePtr = std::make_shared<AppSaveData>();
    manager->_subSavePtr->ReplaceWork(*manager->_savePtr);
    return manager->_subSavePtr.get();
}

std::optional<Bytes> AppSaveDataManager::getAppSavedataBinarys() {
    return current() ? current()->getSavedataBinarys() : std::nullopt;
}

bool AppSaveDataManager::applyAppSavedataBinarys(ByteView payload) {
    return current() && current()->applySavedataBinarys(payload);
}

// Unlike `reInitialize`, it keeps neither the options nor resets the run state: goods opened
// earlier stay open.
void AppSaveDataManager::DbgInitialize() {
    if (AppSaveDataManager* manager = current())
        manager->setGraph(std::make_shared<AppSaveData>());
}

}  // namespace tide

/*
 * Builds the developer menu's pages and carries out the item decided on each: jumping to a screen,
 * starting a play, running an advert, or changing medals and saves. Items are known only by their
 * index, so the order in a constructor has to match the enum or constant that its handler compares
 * with. A decided page stays held while a screen change or an advert is under way, and
 * cancelDecided releases it. Cloud requests outlast the decision: the first page's updateWork must
 * run every frame to poll them, and their outcome goes out as a text message.
 */
#include "debug/developer_menu/dev_pages.h"

#include <fmt/format.h>

#include "data/tables/system/ad_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "debug/debug_messages.h"
#include "framework/media/archive/fw_android_app_bundle.h"
#include "framework/scene/fw_scene_director_message.h"
#include "home/select_stage/stage_play_start.h"
#include "messages/screens/director_params.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/rules/gold_monster.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/save/cloud_save_data.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/ad_manager.h"
#include "ui/tabs/home_ui_utility.h"
#include "ui/ui_sd_def.h"

namespace tide {

namespace {

template <class Param>
void endInto(const Param& next) {
    // The type of the parameter tells the director which screen comes next.
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(next);
}

void showDebugText(std::string text) {
    DbgDeveloperMenuTextMessage(std::move(text)).send();
}

}  // namespace

std::string playerMedalText() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Without a loaded save the line shows 0 medals.
    return fmt::format("PlayerMedal : {}", player ? player->getMedalNum() : 0);
}

// The first page.

DevPageTop::DevPageTop() : FwDeveloperPage("Developer Menu") {
    auto userData = std::make_unique<DevPageUserDataDebug>();
    // The plain pointer is taken before ownership moves into the item below. Moving a unique_ptr
    // does not move the page itself, so the pointer stays good for as long as the item keeps the
    // page.
    _userDataPage = userData.get();
    std::vector<FwDebugPageItem> items;
    // The order here is that of PageItem, which onItemDecided casts the index back to. An item put
    // in the middle needs its enumerator at the same place, or the later items open the wrong
    // screens.
    items.emplace_back("Starting");
    items.emplace_back("Fishing Arcade", std::make_unique<DevPageArcadeFishing>());
    items.emplace_back("Title");
    items.emplace_back("Home");
    items.emplace_back("FishModel Viewer");
    items.emplace_back("SoundTest");
    items.emplace_back("AdTest", std::make_unique<DevPageAdTest>());
    items.emplace_back("UserDebug", std::move(userData));
    items.emplace_back("SaveDataDebug", std::make_unique<DevPageSaveDataDebug>());
    items.emplace_back("CatchFishViewer");
    items.emplace_back("AndroidAlert", std::make_unique<DevPageAndroidAlert>());
    setPageItems(std::move(items));
}

void DevPageTop::updateWork() {
    // The wait belongs to the user data page but is driven from here, so an answer is picked up
    // while another page is shown.
    _userDataPage->updateCloudWait();
}

void DevPageTop::onItemDecided(int itemIndex) {
    // The page stays decided while the screen changes.
    switch (static_cast<PageItem>(itemIndex)) {
        case PageItem::Starting: endInto(AppStartingSceneDirectorInitParam(FwSysDef::SceneMask::Black)); break;
        case PageItem::Title: endInto(AppTitleSceneDirectorInitParam()); break;
        case PageItem::Home: goHome(); break;
        case PageItem::FishModelViewer: endInto(AppFishModelViewerSceneDirectorInitParam()); break;
        case PageItem::SoundTest: endInto(AppSoundTestSceneDirectorInitParam()); break;
        case PageItem::CatchFishViewer: endInto(AppCatchFishViewerSceneDirectorInitParam()); break;
        // The items that hold a page of their own have no case above. No screen change follows for
        // them, so the decision is released at once.
        default: cancelDecided(); break;
    }
}

void DevPageTop::goHome() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Home needs a named player. Without a save or a name, a player is made with the default name,
    // and startPlayer itself goes on to home.
    if (!player || player->getUserName().empty()) {
        startPlayer(localText(TextGameMobile::Mobile_Title_UserName_DefaultName));
        return;
    }
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->initialize();
    endInto(AppHomeSceneDirectorInitParam());
}

void DevPageTop::startPlayer(const std::string& playername) {
    // Loading comes first, because it could otherwise replace the values set below.
    AppSaveDataManager::LoadData();
    if (AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData())
        open->SetIsTutorialEnd(true);
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData()) {
        player->setUserName(playername);
        player->legendRodV2Omit(false);
    }
    // With the tutorial's end set, every phase of it is marked finished.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->initialize();
    endInto(AppHomeSceneDirectorInitParam());
    // This is a first start, as the title's is: from here on the save is written, even when no file could be read.
    if (const Ref<FwSaveDataManager> saves = AppSaveDataManager::Instance())
        saves->SetIsLoadSuccess(true);
    AppSaveDataManager::trySave();
}

// Plays.

DevPageArcadeFishing::DevPageArcadeFishing() : FwDeveloperPage("ArcadeFishing") {
    using enum AppDef::StageIdx;
    const auto homeStages = HomeUIUtility::stageList();
    // Home's stages come first and the five lessons follow. If home lists 7 stages, values 0 to 6
    // are those stages, 7 is the first replay lesson and 11 is Tutorial_StartInit.
    _stageList.assign(homeStages.begin(), homeStages.end());
    _stageList.insert(_stageList.end(),
                      {Tutorial_Repley1, Tutorial_Repley2, Tutorial_Repley3, Tutorial_Repley4, Tutorial_StartInit});
    std::vector<FwDebugPageItem> items;
    // The number of values is fixed at StageCount and not taken from the list, so a value may lie
    // past the list's end. getStageId answers Invalid for it.
    items.emplace_back("StageID", StageCount, 0);
    setPageItems(std::move(items));
}

ArcadeStageId DevPageArcadeFishing::getStageId(int value) const {
    return value >= 0 && value < std::ssize(_stageList) ? AppDef::changeStageIdx2ArcadeStageID(_stageList[value])
                                                        : ArcadeStageId::Invalid;
}

std::optional<std::string> DevPageArcadeFishing::createPageItemValueStr(int /*itemIndex*/, int itemValue) {
    return fmt::format("{0}", AppArcadeElement::getArcadeStageName(getStageId(itemValue)));
}

void DevPageArcadeFishing::onItemDecided(int itemIndex) {
    using enum AppDef::StageIdx;
    const int value = getPageItemValue(itemIndex);
    const AppDef::StageIdx chosen = value < std::ssize(_stageList) ? _stageList[value] : Invalid;
    ArcadeStageId stage = getStageId(value);
    // A negative index means that home does not offer this stage, so it goes on to the lesson's
    // own setup below.
    if (HomeUIUtility::getSelectIndex(chosen) >= 0) {
        // A home stage is played exactly as home starts it.
        startStagePlay(stage, true);
        return;
    }
    // The initial lesson is played on the first tutorial stage. What sets it apart below is the
    // chosen entry, not this stage id.
    if (stage == ArcadeStageId::tutorialInit)
        stage = ArcadeStageId::tutorial1;
    // Decided once, then given to both the missions and the play, so that the two agree on whether
    // the gold monster appears. It is asked after the stage id has been settled above.
    const bool isGoldMonster = CalcGoldMonsterAppear(stage);
    if (IngameMissionManager* missions = AppSaveDataManager::getIngameMissionManager())
        missions->settingMissionLineup(stage, isGoldMonster);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (chosen == Tutorial_StartInit) {
        // The option settings are applied before the save that follows.
        UISDDef::sd_applyOptionSettingValue();
        AppSaveDataManager::trySave();
        if (tutorial)
            tutorial->setTutorialMode(true);
        // After the save, so that the file keeps the finished tutorial until the next one.
        if (AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData())
            open->SetIsTutorialEnd(false);
    } else if (tutorial) {
        // The other lessons switch on tutorial mode as well, but leave the finished-tutorial flag
        // as it is.
        tutorial->setTutorialMode(true);
    }
    endInto(AppFishingArcadeSceneDirectorInitParamExp(stage, isGoldMonster, true));
}

// Adverts.

DevPageAdTest::DevPageAdTest() : FwDeveloperPage("AdTest") {
    std::vector<FwDebugPageItem> items;
    items.emplace_back("AdId", AdCount, 0);
    setPageItems(std::move(items));
}

std::optional<std::string> DevPageAdTest::createPageItemValueStr(int /*itemIndex*/, int itemValue) {
    // The value is a row number in the advert table, not an advert id. A value beyond the table is
    // shown as the bare number.
    const DataRecordAd* advert = DataTableAd::getRecordByIndex(itemValue);
    if (!advert)
        return std::to_string(itemValue);
    // The game's table names its adverts by their ids alone.
    return advert->label.empty() ? std::string(enumName(advert->id)) : advert->label;
}

void DevPageAdTest::onItemDecided(int itemIndex) {
    const DataRecordAd* advert = DataTableAd::getRecordByIndex(getPageItemValue(itemIndex));
    const Ref<AdManager> adverts = AdManager::Instance();
    if (!advert || !adverts) {
        // No advert starts here, so onAdEnded will not be called and the page has to be released
        // now.
        cancelDecided();
        return;
    }
    // The page waits for the advert's end, however it went.
    adverts->startAd(advert->id, {this, &DevPageAdTest::onAdEnded}, true, true, true);
}

void DevPageAdTest::onAdEnded(AdResult /*result*/) {
    // The result makes no difference: a failed advert releases the page just as a completed one
    // does.
    cancelDecided();
}

// The medals and the cloud.

void CloudOperationWait::start(std::shared_ptr<CloudSaveDataHandle> handle) {
    // A new start drops the handle held before, so callers check isWaiting first if the earlier
    // answer still matters.
    _handle = std::move(handle);
    _ended.reset();
    // The limit counts real seconds, so a paused or slowed game does not stretch the wait.
    _timeOut.setUnscaledTimer(true);
    _timeOut.initTimer(TimeOutSeconds);
}

CloudOperationWait::Outcome CloudOperationWait::poll() {
    // The ended operation is kept only until the next poll, so whatever is read through ended()
    // must be used before then.
    _ended.reset();
    if (!_handle)
        return Outcome::Waiting;
    // The end is checked before the time limit, so an operation that finishes in the very frame
    // the limit is reached still counts as ended.
    if (_handle->IsEnd()) {
        // Emptying _handle here makes the outcome come out just once: the next poll finds no
        // handle and answers Waiting.
        _ended = std::exchange(_handle, nullptr);
        return _ended->IsError() ? Outcome::Failed : Outcome::Succeeded;
    }
    if (!_timeOut.update())
        return Outcome::Waiting;
    // The operation may still end, but nobody listens for it any more.
    _handle.reset();
    // ended() is null after this outcome, unlike after Succeeded or Failed. isWaiting is false
    // again, so another operation may start.
    return Outcome::TimedOut;
}

DevPageUserDataDebug::DevPageUserDataDebug() : FwDeveloperPage("WebAPITest") {
    std::vector<FwDebugPageItem> items;
    items.emplace_back("LoadData");
    items.emplace_back("DeleteData");
    // The count comes from the text array, so each value has a label. The same value indexes
    // AddMedal, and the two arrays must keep equal length and order.
    items.emplace_back("MedalAdd", static_cast<int>(AddText.size()), 0);
    items.emplace_back("MedalSetMedal", static_cast<int>(SetText.size()), 0);
    items.emplace_back("SaveCloadData");
    items.emplace_back("LoadCloadData");
    setPageItems(std::move(items));
}

std::optional<std::string> DevPageUserDataDebug::createPageItemValueStr(int itemIndex, int itemValue) {
    const auto textAt = [itemValue](const auto& texts) -> std::optional<std::string> {
        // An index outside the array gives no text instead of reading past its end.
        if (itemValue < 0 || itemValue >= std::ssize(texts))
            return std::nullopt;
        return fmt::format("{0}", texts[itemValue]);
    };
    switch (static_cast<Item>(itemIndex)) {
        case Item::MedalAdd: return textAt(AddText);
        case Item::MedalSetMedal: return textAt(SetText);
        default: return std::nullopt;
    }
}

void DevPageUserDataDebug::onItemDecided(int itemIndex) {
    // Released before the work, since the actions here either finish at once or are left to the
    // cloud wait. The page can be used again while the cloud is busy.
    cancelDecided();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const int value = getPageItemValue(itemIndex);
    switch (static_cast<Item>(itemIndex)) {
        case Item::LoadData: AppSaveDataManager::LoadData(); break;
        case Item::DeleteData: break;
        case Item::MedalAdd:
            // Value 1 is labelled "1000" and adds AddMedal[1], which is 1000.
            if (player)
                player->addMedalNum(AddMedal[static_cast<size_t>(value)]);
            showDebugText(playerMedalText());
            break;
        case Item::MedalSetMedal:
            // Value 0 is "Reset" and empties the medals. Any other value takes the "Max" branch.
            if (player && value == 0)
                player->setMedalNum(0);
            else if (player)
                player->setMedalMax();
            showDebugText(playerMedalText());
            break;
        case Item::SaveCloadData:
        case Item::LoadCloadData: startCloud(static_cast<Item>(itemIndex)); break;
    }
}

void DevPageUserDataDebug::startCloud(Item item) {
    const std::string_view name = item == Item::SaveCloadData ? "SaveCloadData" : "LoadCloadData";
    // One operation runs at a time. A second would replace the handle and _cloudItem, and the
    // first one's answer would be lost.
    if (_cloudWait.isWaiting()) {
        showDebugText(fmt::format("{} : the cloud has not answered yet\n{}", name, playerMedalText()));
        return;
    }
    std::shared_ptr<CloudSaveDataHandle> handle;
    if (item == Item::SaveCloadData) {
        // If no record can be made the handle stays null, and the check below reports it.
        if (const std::optional<CloudSaveData> record = AppSaveDataManager::CreateCloudSaveDataTemporary())
            handle = AppSaveDataManager::SaveCloudSaveData(*record);
    } else {
        handle = AppSaveDataManager::GetCloudSaveData();
    }
    // A null handle must not reach start: poll would answer Waiting for it forever, and no message
    // would follow the waiting one.
    if (!handle) {
        showDebugText(fmt::format("{} : there is no save to send\n{}", name, playerMedalText()));
        return;
    }
    // The answer comes in a later frame, so the kind of operation is remembered for
    // updateCloudWait to know how to treat it.
    _cloudItem = item;
    _cloudWait.start(std::move(handle));
    showDebugText(fmt::format("{} : waiting for the cloud...\n{}", name, playerMedalText()));
}

void DevPageUserDataDebug::updateCloudWait() {
    const CloudOperationWait::Outcome outcome = _cloudWait.poll();
    // Waiting also stands for having no operation at all, so idle frames send no message.
    if (outcome == CloudOperationWait::Outcome::Waiting)
        return;
    const bool isSave = _cloudItem == Item::SaveCloadData;
    const std::string_view name = isSave ? "SaveCloadData" : "LoadCloadData";
    std::string said;
    switch (outcome) {
        case CloudOperationWait::Outcome::TimedOut: said = "the cloud did not answer, so it was given up"; break;
        case CloudOperationWait::Outcome::Failed: said = "the cloud failed"; break;
        // Only Succeeded gets here, which is why ended() can be used below without a null check.
        default: {
            if (isSave) {
                said = "saved in the cloud";
                break;
            }
            // This refers into the operation held by _cloudWait, so it is valid until the next
            // poll. Success may still bring no record, and that is told apart from a record that
            // cannot be applied.
            const std::optional<CloudSaveData>& record = _cloudWait.ended()->getCloudSaveData();
            if (!record) {
                said = "the cloud holds no save yet";
            } else if (!AppSaveDataManager::ApplyCloudSaveData(*record)) {
                said = "the cloud's save cannot be read";
            } else {
                // These two steps run only once the cloud's record has been applied. A record that
                // is refused skips them.
                AppSaveDataManager::appGameOpenDataInitialize();
                AppSaveDataManager::GetAllItems();
                said = "loaded from the cloud";
            }
            break;
        }
    }
    // The medals are read after any record has been applied, so a successful load shows the loaded
    // count.
    showDebugText(fmt::format("{} : {}\n{}", name, said, playerMedalText()));
}

// Pages that only show something.

DevPageSaveDataDebug::DevPageSaveDataDebug() : FwDeveloperPage("SaveData") {
    std::vector<FwDebugPageItem> items;
    // The three items share one label and one handler, which ignores the index.
    for (int item = 0; item < 3; ++item)
        items.emplace_back("Cancel");
    setPageItems(std::move(items));
}

void DevPageSaveDataDebug::onItemDecided(int /*itemIndex*/) {
    // Without this release the page would stay decided, as nothing else follows from these items.
    cancelDecided();
}

DevPageAndroidAlert::DevPageAndroidAlert() : FwDeveloperPage("AndroidAlert") {
    std::vector<FwDebugPageItem> items;
    items.emplace_back("Install");
    items.emplace_back("Storage");
    setPageItems(std::move(items));
}

void DevPageAndroidAlert::onItemDecided(int itemIndex) {
    using Alert = FwAndroidAppBundle::eExtFileAlert;
    // The dialog's callback is empty and could not release the page later, so it is released
    // before the dialog is asked for.
    cancelDecided();
    constexpr int Install = 0;
    // Index 0 shows the alert for files not found, and the other item, index 1, shows the one for
    // too little storage.
    FwAndroidAppBundle::AlertAndroidDialog(itemIndex == Install ? Alert::NotFound : Alert::NotStorageCapacity,
                                           Action::unowned([] {}));
}

}  // namespace tide

#include "drive/stage_start.h"

#include "app/game.h"
#include "data/ids/help_id.h"
#include "data/tables/home/shop_tables.h"
#include "drive/session.h"
#include "engine/core/named_enum.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/scene/fw_scene_director_message.h"
#include "home/home_ui_scene_controller.h"
#include "messages/screens/director_params.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/shop_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/rules/gold_monster.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/ui_sd_def.h"

namespace tide::drive {
namespace {

/// The boot and the first screen take far fewer.
constexpr int BootFrames = 3600;

/// The helps that a player past the whole tutorial has read: those of its lessons at home, those of the first visit of
/// the shop and the wheel, which its later lessons show, and the stamp card's, which home shows after the first play.
constexpr HelpId ReadHelps[] = {
    HelpId::TipsMobile_005_ScreenO, HelpId::TipsMobile_006_ScreenO, HelpId::TipsMobile_011_ScreenO,
    HelpId::TipsMobile_012_ScreenO, HelpId::TipsMobile_013_ScreenO, HelpId::TipsMobile_014_ScreenO,
    HelpId::TipsMobile_018_ScreenO, HelpId::TipsMobile_020_ScreenO, HelpId::TipsMobile_021_ScreenO};

/// Buys the goods that sell the stage's levels up to `level` without spending the player's medals.
void ownLevels(ArcadeStageId stage, int level) {
    ShopComSaveData* shop = AppSaveDataManager::getShopComSaveData();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!shop || !player)
        return;
    for (const auto& row : DataTableShopStageLevelType::getAllRecord()) {
        const DataRecordShop* good = DataTableShop::findRecord(&DataRecordShop::stage_level_id, row.id);
        if (row.stage_id != stage || row.level > level || !good)
            continue;
        const int medals = player->getMedalNum();
        player->setMedalNum(int64_t{medals} + good->price);
        shop->BuyItem(good->id);
        player->setMedalNum(medals);
    }
}

}  // namespace

std::string startInStage(Session& session, const std::string& stageName, int level) {
    const std::optional<ArcadeStageId> stage = parseEnum<ArcadeStageId>(stageName);
    if (!stage || !AppArcadeElement::isValidArcadeStageID(*stage))
        return "there is no stage \"" + stageName + "\"";
    if (!session.waitUntil([] { return !currentScreen().empty() && !isScreenCovered(); }, BootFrames))
        return "the game does not reach its first screen";
    if (level < 1 || level > AppGameOpenData::getStageLevelMax(*stage))
        return fmt::format("{} has levels 1 to {}", stageName, AppGameOpenData::getStageLevelMax(*stage));
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial)
        return "the game keeps no tutorial";
    // Every phase is recorded as finished, so that the save is past the tutorial at its next start too.
    if (GameComSaveData* gameCom = AppSaveDataManager::GetGameComSaveData())
        for (int phase = toUnderlying(TutorialPhase::Phase1); phase <= toUnderlying(TutorialPhase::Phase9); ++phase)
            gameCom->supplyTutorialFlag(TutorialPhase{phase}, true);
    // A player past the tutorial has a name; without one the title would start them anew at the next launch. The terms
    // and the consents are asked again there, as after a change of the terms.
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData(); player && !player->isValidUserName())
        player->setUserName("Angler");
    for (const HelpId help : ReadHelps)
        UISDDef::sd_supplyHelp(help);
    tutorial->setTutorialStep(TutorialStep::Phase9_end);
    tutorial->setTutorialMode(false);
    AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    // A save past the tutorial has seen home, where the upgrade of older saves ran once with nothing played yet.
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->stageGetUpdateV2Omit();
    // It has seen the news there too, and today's login notice. And it has played the reef once, in the lessons: the
    // reef's once-only draw for the gold monster was made for that play.
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData()) {
        player->setNewsWeight(HomeUiSceneController::NewsWeightSeen);
        player->playStageLevelMaxFlag(ArcadeStageId::Sango, true);
    }
    if (ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData())
        arcade->UpdatePreHomeLoginDayCounter();
    ownLevels(*stage, level);
    // What choosing the stage at home does: the gold monster is drawn, the missions are drawn and the record starts.
    const bool hasGoldMonster = CalcGoldMonsterAppear(*stage);
    if (IngameMissionManager* missions = AppSaveDataManager::getIngameMissionManager()) {
        missions->settingMissionLineup(*stage, hasGoldMonster);
        missions->settingMonsterMissionLineup(*stage, hasGoldMonster);
    }
    if (IngameResultData* record = AppSaveDataManager::getIngameResultData())
        record->Setup(*stage);
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(
        AppFishingArcadeSceneDirectorInitParamExp(*stage, hasGoldMonster));
    return {};
}

std::string setMedals(Session& session, int64_t medals) {
    if (medals < 0)
        return "a player has no fewer than 0 medals";
    if (!session.waitUntil([] { return !currentScreen().empty(); }, BootFrames))
        return "the game does not reach its first screen";
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!player)
        return "the game keeps no medals";
    player->setMedalNum(medals);
    return {};
}

std::string setFrameRate(Session& session, int framesPerSecond) {
    if (framesPerSecond != 30 && framesPerSecond != 60)
        return "a play runs at 30 or 60 frames a second";
    if (!session.waitUntil([] { return !currentScreen().empty(); }, BootFrames))
        return "the game does not reach its first screen";
    UISDDef::sd_setOptionFrameRate(framesPerSecond);
    FwQualitySettings::changeVSyncCountByFps(framesPerSecond);
    return {};
}

}  // namespace tide::drive

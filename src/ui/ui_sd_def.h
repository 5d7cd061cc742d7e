#pragma once

#include <vector>

#include "data/ids/fish_id.h"
#include "data/ids/help_id.h"
#include "data/ids/home_ids.h"
#include "data/ids/stage_ids.h"
#include "data/ids/tackle_ids.h"
#include "data/screen_enums.h"
#include "engine/core/date_time.h"
#include "framework/system/fw_lang.h"
#include "player_data/missions/mission_accessors.h"

namespace tide {
class AppSaveData;
class ArcadeComSaveData;
class ArcadeMachineSaveData;
class ArcadeMachineStageInfo;
class ArcadeMissionSaveData;
class GameComSaveData;
class OptionComSaveData;
class TimePack;
}  // namespace tide

/// The screens' way to the save. Nothing is kept here and nothing writes the file.
/// Without a save, a question is answered with 0, false, null or an empty list, and a change does nothing.
namespace tide::UISDDef {

// Packs (player_data/save_data.h).
AppSaveData* getAppSaveData();
GameComSaveData* getGameComSaveData();
ArcadeComSaveData* getArcadeSaveData();
ArcadeMachineSaveData* getArcadeMachineSaveData();
ArcadeMissionSaveData* getArcadeMissionSaveData();
OptionComSaveData* getOptionSaveData();

// Volumes, from 0 to 100; as a ratio, from 0 to 1.
int sd_getOptionBGMVolume();
int sd_getOptionSEVolume();
int sd_getOptionVoiceVolume();
float sd_getOptionBGMVolumeRatio();
float sd_getOptionSEVolumeRatio();
float sd_getOptionVoiceVolumeRatio();
void sd_setOptionBGMVolume(int vol);
void sd_setOptionSEVolume(int vol);
void sd_setOptionVoiceVolume(int vol);

// Other options.
bool sd_isOptionVibrationEnabled();
/// As the option list counts: 0 is on, 1 is off.
int sd_getOptionVibrationFlag();
bool sd_setOptionVibrationFlag(bool vibFlag);
int sd_getOptionFrameRate();
void sd_setOptionFrameRate(int frameRate);
FwLang::Lang sd_getLang();
FwLang::Lang sd_getVoiceLang();
bool sd_isAgreedEULAPP();
void sd_setAgreeEULAPP();
int sd_getOptionSettingValue(OptionSettingType type);
void sd_setOptionSettingValue(OptionSettingType type, int value);
/// Hands the volumes to the sound manager and the vibration switch to the input manager.
void sd_applyOptionSettingValue();

// Help pages seen.
bool sd_isVisitedHelp(HelpId id);
void sd_supplyHelp(HelpId id);
void sd_resetHelp(HelpId id);

// Rods and jewels.
int sd_getArcadeRodOwnedCount();
/// The rods to choose from: never the monster rod, and the legend and devil rods only when the shop has opened them.
std::vector<ArcadeRodId> sd_getArcadeRodOwnedList();
/// The first two of those.
std::vector<ArcadeRodId> sd_getTutorialArcadeRodOwnedList();
/// The usable jewel types before the first that is not.
int sd_getEnableJewelCount();

// Medals and gold floats. Adding answers the new count.
int sd_getArcadeMoney(ArcadeMedalBoxType type);
int sd_addArcadeMoney(ArcadeMedalBoxType type, int money);
int sd_getGoldFloatUltraStoneCount();
/// Only the low eight bits of `addCount` count.
int sd_addGoldFloatUltraStoneCount(int addCount);

// The arcade roulette. Without a save, both times are now.
TimePack* sd_getRouletteTimePack();
DateTime sd_getRouletteLastDateTime();
/// A last spin in the future, after the clock was set back, is first moved to now.
DateTime sd_getRouletteNextDateTime(float coolTimeMinutes);
void sd_setRouletteTimePackNow();

// Fish.
bool isOwnerFishSheet(FishId fishId);
bool isOwnerFishSheet(std::string_view fishLabel);
int getArcadeTotalFishCount();
bool sd_canUseArcadeFishBook(ArcadeFishbookCategoryId fishBookId);
bool sd_isOwnerFishBook(FishId fishId);
void sd_supplyFishBook(FishId fishId);

// Fish cards.
bool sd_isOwnerFishCard(FishId fishId);
bool sd_isOwnerFishCardNew(FishId fishId);
/// A card that was not owned before is marked as new.
void sd_suplyFishCardFlag(FishId fishId);
void sd_suplyFishCardNewFlag(FishId fishId, bool supplyFlag);
/// A fish that is in two packs counts twice.
int sd_getCardAlbumCollectedCount();

// Missions.
std::vector<ArcadeDailyMissionAccessor> sd_getDailyMissionAccessorArr();
/// Draws new daily missions when the day has changed.
void sd_checkDailyTime();
std::vector<MissionItemInfo*> sd_getMissionItemInfo(ArcadeMissionOutlineId outline);

// The row of machines.
ArcadeMachineStageInfo* sd_getArcadeStageInfoByIndex(int idx);
ArcadeMachineStageInfo* sd_getArcadeStageInfoByStageId(ArcadeStageId stageId);
int sd_getArcadeStageInfoCount();

}  // namespace tide::UISDDef

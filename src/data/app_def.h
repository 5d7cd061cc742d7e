#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "data/ids/system_ids.h"
#include "data/ids/tackle_ids.h"
#include "engine/core/math.h"

#include <array>
#include <string_view>

namespace tide {
struct DataRecordFishClass;
struct DataRecordFishGetClass;
}  // namespace tide

/// The enumerations, limits and id conversions that the whole game shares.
namespace tide::AppDef {

TIDE_ENUM(GameMode, int, Arcade, Story);
TIDE_ENUM(FishingSpot, int, Normal);
TIDE_ENUM(JewelType, int, Red, Blue, Silver, Gold, Count);
TIDE_ENUM(UltraStoneType, int, Invalid = -1, Purple, Red, Yellow, Green, Blue, Count);
TIDE_ENUM(RodType, int, Invalid = -1, Normal, Super, Monster, Ultra, Legend, Devil, Count, NotSelect);
TIDE_ENUM(StageIdx, int, Invalid = -1, Sango, Bluehole, Ruins, Ship, DeepSea, Rock, Kodai, Ryugu, Machine, Dragon,
          Koori, Kaichu, Yoru, Space, Crystal, Taikai_cm, Taikai_kg, Taikai_kinds, Otakara, Lumotto, Lumotto_Bluehole,
          Lumotto_Ruins, Lumotto_Ship, Lumotto_Deepsea, Lumotto_Rock, Tutorial_Repley1, Tutorial_Repley2,
          Tutorial_Repley3, Tutorial_Repley4, Tutorial_StartInit, Count);
/// The family of a stage. `Count` stands for everything above, which is where the tutorial stages lie.
TIDE_ENUM(ArcadePlayLevelType, int, Normal, Legend, Maboroshi, Lumotto, Taikai, Count);
TIDE_ENUM(StagePhase, int, Normal, Great, Monster, Gold, Legend, Boss, Finish, StartMaboroshi, Count);
TIDE_ENUM(JoySelectMode, int, Arcade, Pirty);
TIDE_ENUM(SkillType, int, Normal, Middle, Hard, Critical, UltraNormal, UltraMiddle, UltraHard, UltraCritical,
          SuperNormal, SuperMiddle, SuperHard, SuperCritical, SPTime, SmnNmlNormal, SmnNmlMiddle, SmnNmlHard,
          SmnNmlCritical, SmnSprNormal, SmnSprMiddle, SmnSprHard, SmnSprCritical, SmnUltNormal, SmnUltMiddle,
          SmnUltHard, SmnUltCritical, SmnLgnNormal, SmnLgnMiddle, SmnLgnHard, SmnLgnCritical, SmnDvlNormal,
          SmnDvlMiddle, SmnDvlHard, SmnDvlCritical, CountAll, Invalid);
TIDE_ENUM(BattleRodType, int, Power, Technique, Speed, Count);
TIDE_ENUM(StoryStageType, int, day, night, Count);
TIDE_ENUM(StoryStageMode, int, normal, boss, Count);
TIDE_ENUM(FishingEventType, int, Invalid = -1, Infight, Skill, Anger, Item, QuorinAttack);
TIDE_ENUM(FishingStatusType, int, AttackUp, DefenseUp, ReelPowerUp, AttackDown, DefenseDown, ReelPowerDown, Count);
TIDE_ENUM(FishingDamageType, int, Normal, Strong, Critical, SP, LineBreak, AnyLineBreak, Barrier, BarrierStrong,
          Healing, Count, Week = 1, Resist = 6);
TIDE_ENUM(FishingItemType, int, None = -1, Damage, HealHP, HeadBadStatus, AttackUp, DefenseUp, ReelPowerUp, Count);
TIDE_ENUM(FishingAngerType, int, Normal, Hard, Count);
TIDE_ENUM(InfightQTEButtonType, int, Up, Right, Down, Left, Count, Invalid);
TIDE_ENUM(ControllerMode, int, Gesture, Button, Count);
TIDE_ENUM(FishingUnitType, int, Kind, Kg, FishCount, Count);
TIDE_ENUM(FishingElement, int, Invalid = -1, Rock, Scissors, Paper, Count);

// Landmarks within the enumerations. Each "End" is the last member of its range.
constexpr JewelType JewelTypeDefault = JewelType::Blue;
constexpr JewelType JewelTypeFirst = JewelType::Blue;
constexpr RodType RodTypeLast = RodType::Devil;
constexpr StageIdx StageIdxLast = StageIdx::Lumotto_Rock;
constexpr StageIdx LegendFirst = StageIdx::Kodai;
constexpr StageIdx LegentEnd = StageIdx::Dragon;
constexpr StageIdx MaboroshiFirst = StageIdx::Koori;
constexpr StageIdx MaboroshiEnd = StageIdx::Space;
constexpr StageIdx TaikaiFirst = StageIdx::Taikai_cm;
constexpr StageIdx TaikaiEnd = StageIdx::Taikai_kinds;
constexpr StageIdx LumottoFirst = StageIdx::Lumotto;
constexpr StageIdx LumottoEnd = StageIdx::Lumotto_Rock;
constexpr int NormalStageCount = 15;
constexpr SkillType CatNormal = SkillType::Normal;
constexpr SkillType CatUltra = SkillType::UltraNormal;
constexpr SkillType CatSummonNormal = SkillType::SmnNmlNormal;
constexpr SkillType CatSummonSuper = SkillType::SmnSprNormal;
constexpr SkillType CatSummonUltra = SkillType::SmnUltNormal;
constexpr SkillType CatSummonLegend = SkillType::SmnLgnNormal;
constexpr SkillType CatSummonDevil = SkillType::SmnDvlNormal;
constexpr int SkillTypeCount = 13;    ///< The skills before the summons.
constexpr int CategoryTypeCount = 4;  ///< The skills in one group.
constexpr int SkillTypeUltraOffset = 4;

// Limits.
constexpr int VersionNumSaveData = 200;
constexpr int UintBitCount = 32;
constexpr int JewelMaxNumber = 5;
constexpr int FisheryMax = 5;
constexpr int FisheryInfoMax = 999'999;
constexpr int ResultMedalMax = 1000;
constexpr int PlayerMedalMax = 999'999'999;
constexpr float FishWeightMax = 10000.0f;
constexpr float FishLengthMax = 10000.0f;
constexpr int MAX_MEDAL_COUNT = 999'999'999;
constexpr int MAX_SAVE_FISH_COUNT = 999'999;
constexpr int MAX_GOLD_FLOAT_COUNT = 999;
constexpr int64_t MAX_TOTAL_MEDAL_COUNT = 999'999'999'999;
constexpr int MAX_DEATH_BLOW_COUNT = 30;
constexpr int MAX_MONEY_COUNT = 9'999'999;
constexpr int STATION_GOLDFLOAT_COUNT_MAX = 99;
constexpr int STATION_ULTRASKILL_COUNT_MAX = 99;
constexpr int STORY_ITEM_COUNT_MAX = 999;
constexpr int MAX_TOTAL_PLAY_COUNT = 9999;
constexpr int MAX_LOGIN_COUNT = 9999;
constexpr int MAX_SP_GAUGE_COUNT = 9;
constexpr int LumottoWaitStageMax = 5;
constexpr int OtakaraWaitMedalMax = 1000;
constexpr int RodGeneralToolsMax = 3;
constexpr int PlayerNumberMax = 1;  ///< The seats of the machine.
constexpr int FishingToolLevelMax = 10;

// Rules of play.
constexpr int ArcadeDefInitialMedal = 99;
constexpr float SecFrameCount = 60.0f;  ///< Frames in a second, for timers that count frames.
constexpr float TaikaiWaitTimeSec = 1800.0f;
constexpr float RodMaxAngleDeg = 72.0f;
constexpr float RodStickCtrlMagnification = 4.0f;
constexpr float SwingAnalogPowerMax = 7.0f;
constexpr float UkiFloatArea = 0.75f;
constexpr int HOME_OPEN_TREASURE_STAMP_NUM = 7;
constexpr int EVENT_PLAY_COUNT = 1;
constexpr int MISSON_MONSTER_MISSON_LEVEL = 2;

// What the options return to when they are reset.
constexpr int OPTION_BGM_DEFAULT_VALUME = 70;
constexpr int OPTION_SE_DEFAULT_VALUME = 70;
constexpr int OPTION_VOICE_DEFAULT_VALUME = 70;
constexpr bool OPTION_VIBRATION_DEFAULT_FLAG = true;

constexpr std::string_view MovieMp4Exp = ".mp4";

// Rods.

/// List prices by `RodType`. What a cast really costs is in the rod table: see `getRodCost`.
inline constexpr std::array ROD_COST{3, 5, 10, 10, 15, 20};
/// The rods on offer, in the order of selection.
inline constexpr std::array USE_ROD_TYPE{RodType::Normal, RodType::Super, RodType::Ultra, RodType::Legend,
                                         RodType::Devil};
constexpr int ACADERODCOUNTMAX = static_cast<int>(USE_ROD_TYPE.size());

ArcadeRodId getRodID(RodType type);
RodType getRodType(ArcadeRodId rodId);
/// The medals that a cast costs; 0 for a rod that is not in use.
int getRodCost(ArcadeRodId rodId);
int getRodCost(RodType type);
/// The rod at a position of the selection; the position is clamped.
RodType getArcadeRodType(int index);
/// The position of a rod in the selection; 0 when it is not on offer.
int getArcadeRodType2Index(RodType type);
BattleRodType getRodType2BattleRodType(RodType type);
bool bestMatchBattleRodTypePlayer(BattleRodType fish, BattleRodType rod);

// Stages.

/// The stages of the home screen, in the order of its list. The save keeps its per-stage records in this order.
inline constexpr std::array HomeStageIds{ArcadeStageId::Sango,  ArcadeStageId::Bluehole, ArcadeStageId::Ruins,
                                         ArcadeStageId::Ship,   ArcadeStageId::DeepSea,  ArcadeStageId::Rock,
                                         ArcadeStageId::Otakara};
/// The position of a stage in `HomeStageIds`, or -1.
int getHomeSlot(ArcadeStageId stageId);

/// The stems of file names, by `StageIdx`.
inline constexpr std::array<std::string_view, static_cast<size_t>(StageIdx::Count)> StageName{
    "sango",     "bluehole",     "ruins",     "ship",      "deepsea",   "Rock",        "kodai",   "ryugu",
    "machine",   "dragon",       "koori",     "kaichu",    "yoru",      "space",       "Crystal", "taikai_cm",
    "taikai_kg", "taikai_kinds", "otakara",   "lumo",      "lumo",      "lumo",        "lumo",    "lumo",
    "lumo",      "tutorial1",    "tutorial2", "tutorial3", "tutorial4", "tutorialInit"};

ArcadeStageId changeStageIdx2ArcadeStageID(StageIdx idx);
/// `StageIdx::Count` for the tournament stages and for unknown ids.
StageIdx changeArcadeStageID2StageIdx(ArcadeStageId stageId);
/// Empty for the tutorial stages.
std::string_view getStageName(StageIdx idx);
bool isLegendStageIdx(StageIdx idx);
bool isMaboroshiStageIdx(StageIdx idx);
bool isLumottoStageIdx(StageIdx idx);
int convStageId2StageIndex(ArcadeStageId stageId);

// Fish classes. A class id is also the position of its row.

const DataRecordFishClass* getFishClassData(FishClassId fishClassId);
const DataRecordFishGetClass* getFishGetClassData(FishGetClassId id);
FishHitClassId convFishClassIdToFishHitClassId(FishClassId fishClassId);
FishGetClassId convFishClassIdToFishGetClassId(FishClassId fishClassId);
/// Which of the five battle tunes a class gets.
int getFishClass2BgmType5(FishClassId type);
// The classes sorted by size into three, four or two groups.
int getFishClass2Type3(FishClassId type);
int getFishClass2Type4(FishClassId type);
int getStoryFishClass2Type2(FishClassId type);

// Other conversions.

/// The colour of a seat's fishing line; the index is clamped.
Color getLineColor(int index);
ObjectCategoryId getID2CategoryID(uint32_t id);
/// As `getID2CategoryID`, but `Invalid` unless the category table lists the category.
ObjectCategoryId getID2Category(uint32_t id);
uint32_t convQuestId2AreaNumber(uint32_t questId);
uint32_t convQuestStageFishId2AreaNumber(uint32_t id);
uint32_t calcQuestAreaId(uint32_t questId);
FishingElement convFishingElementId2FishingElement(FishingElementId elementId);

}  // namespace tide::AppDef

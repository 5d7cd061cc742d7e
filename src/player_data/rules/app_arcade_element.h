#pragma once

#include "data/app_def.h"
#include "data/ids/fish_id.h"
#include "data/ids/home_ids.h"
#include "data/ids/mission_ids.h"

#include <optional>
#include <string>
#include <vector>

namespace tide {
struct DataRecordArcadeCardpack;
struct DataRecordArcadeMachinedevelop;
struct DataRecordArcadeMachinedevelopReward;
struct DataRecordArcadeRod;
struct DataRecordArcadeStage;
}  // namespace tide

/// The rules for stages, rods and jewels. They read the tables and the save afresh at every call; where either is
/// missing, the answer is `Invalid`, null, 0, false or empty.
namespace tide::AppArcadeElement {

constexpr uint32_t ArcadePlayLevelTypeMask = 0x00F00000;
constexpr uint32_t ArcadeRodIDIndexMask = 0xFFFF;

// The arcade's own sequence of draws.
int random(int lessthan);
void checkRandom();
/// A negative seed is replaced by one from the clock.
void setRandomSeed(int seed);

// Kinds of stage.
AppDef::ArcadePlayLevelType checkArcadeStage2PlayLevelType(ArcadeStageId stageID);
/// False for the tutorial stages too.
bool isValidArcadeStageID(ArcadeStageId stageID);
bool isNormalArcadeStage(ArcadeStageId stageID);
bool isLegendArcadeStage(ArcadeStageId stageID);
bool isMaboroshiArcadeStage(ArcadeStageId stageID);
bool isOtakaraArcadeStage(ArcadeStageId stageID);
bool isLumottoArcadeStage(ArcadeStageId stageID);
bool isTaikaiArcadeStage(ArcadeStageId stageID);
ArcadeStageId getArcadeStageFirstID(AppDef::ArcadePlayLevelType type);
/// The stage's bit in the save's sets of usable stages, or -1.
int getArcadeStageID2Index(ArcadeStageId id);
/// The phantom stage that a normal stage can turn into.
ArcadeStageId getMaboroshiStageID(ArcadeStageId stg);

// Stages that the player may use.
bool canUseStage(ArcadeStageId id);
/// Whether the phantom stage of the normal stage `stg` is usable.
bool canUseMaboroshiStage(ArcadeStageId stg);
bool canUseOtakaraStage();
bool canUseTaikaiStage();
bool canUseLumottoState();
std::vector<ArcadeStageId> canUseStageIDArrList();
std::vector<ArcadeStageId> canUseNormalStageArr();
inline std::vector<ArcadeStageId> canUseNormalStageArrList() {
    return canUseNormalStageArr();
}
/// The usable stages up to the treasure stage, then one tournament and one Lumotto stage drawn at random.
std::vector<ArcadeStageId> canUseMachineStageIDArrList();
ArcadeStageId randomNormalStage();
ArcadeStageId randomLumottoStage();
ArcadeStageId randomTaikaiStage();

// Which stage follows which. Stages that are not usable are skipped, and every road ends at Sango.
ArcadeStageId nextNormalStageID(ArcadeStageId id);
ArcadeStageId nextMaboroshi2StageID(ArcadeStageId nowStage);
ArcadeStageId nextLegend2StageID(ArcadeStageId nowStage);
ArcadeStageId nextLumottoStage2StageID(ArcadeStageId nowStage);
ArcadeStageId nextNormalStageID2Lumotto(ArcadeStageId id);
ArcadeStageId nextOldStage2StageID(ArcadeStageId nowStage);
ArcadeStageId nextTaikaiStageID(ArcadeStageId oldTaikaiStage);

// Stage rows.
const DataRecordArcadeStage* getArcadeStage(ArcadeStageId id);
std::string getArcadeStageName(ArcadeStageId id);
int getArcadeStageMachineRadomRate(ArcadeStageId id);
/// The label of the quest at the stage's open level, or else the stage's name.
std::string getArcadeStageQuestLabel(ArcadeStageId id);

// Fish and stages.
/// Indexes the stages' fish now, in place of at the first question.
void checkFishEntry();
std::vector<ArcadeStageId> getFishID2MemberArcadeStageIDArr(FishId id);
/// The number of different fish on a stage.
int getArcadeFish_StageFishCountMax(ArcadeStageId stg);

// Rods.
using AppDef::getRodCost;
ArcadeRodId changeRodType2ArcadeRod(AppDef::RodType type);
const DataRecordArcadeRod* getArcadeRodParam(ArcadeRodId id);
bool canUseRodData(ArcadeRodId id);
bool isOwnerRod(ArcadeRodId id);
std::vector<AppDef::RodType> getUseRodArrIndex();
std::vector<ArcadeRodId> getUseRodArr();
int getArcadeRodID2Index(ArcadeRodId id);
/// The rod's position among the rods in use, or -1.
int whatIndexAvailableRod(ArcadeRodId id);
std::string getArcadeRodIDName(ArcadeRodId id);
/// The stem of the rod's asset names: "rodA" to "rodF".
std::string getArcadeRodID2RodName(ArcadeRodId rodID);
bool canUseGoldFloat();

// Ids that may be an arcade rod's or a story rod's.
ObjectCategoryId findObjectCategory(uint32_t id);
bool isSomeRodID(uint32_t rodID);
bool isArcadeRodID(uint32_t rodID);
bool isStoryRodID(uint32_t rodID);
std::string getRodName(uint32_t rodID);

// Jewels.
using JewelDropRates = std::array<uint32_t, AppDef::JewelMaxNumber>;
std::vector<AppDef::JewelType> useJewelTypeArr();
int canUseJewelStageCount();
/// Draws a usable jewel with a chance of `dropP` percent; `JewelType::Count` is no jewel.
AppDef::JewelType calcRandomJewel(int dropP);
std::optional<JewelDropRates> getJewelDropTbl(FishClassId fClass);
std::optional<JewelDropRates> getJewelNoLotteryTbl();

// The machine's development, and card packs.
ArcadeMachinedevelopId calcMachineDevelopLevel2ArcadeMachinedevelopID(uint32_t level);
const DataRecordArcadeMachinedevelop* getArcadeMachineDevelop(ArcadeMachinedevelopId id);
const DataRecordArcadeMachinedevelop* getArcadeMachineDevelopLevel(uint32_t level);
ArcadeMachinedevelopTypeId getMachineDevelopID2RewardType(ArcadeMachinedevelopId id);
std::vector<const DataRecordArcadeMachinedevelopReward*> getArcadeMachineDevelopLevelReward(ArcadeMachinedevelopId id);
bool getArcadeMachineDevelopNewGreat(ArcadeMachinedevelopId id);
/// The steps from `startDevelopId` up to, but without, `endDevelopId`.
std::vector<const DataRecordArcadeMachinedevelop*> makeArcadeMachineDevelopList(ArcadeMachinedevelopId startDevelopId,
                                                                                ArcadeMachinedevelopId endDevelopId,
                                                                                bool specialFlag);
const DataRecordArcadeCardpack* getArcadeCardpack(ArcadeCardpackId id);

}  // namespace tide::AppArcadeElement

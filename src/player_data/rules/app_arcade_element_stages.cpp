/*
 * Classifies stages by bits in their ids, decides which ones the player may enter and picks the
 * stage that comes next. Small parallel tables hold the playing order and link a normal stage to
 * its variants by position. The successor rules built on follow map the current stage to a target
 * and, if the save has not opened it, walk on through the normal stages. Tournament and Lumotto
 * draws use the arcade's generator, normal ones use FwRandom. The fish of each stage are gathered
 * once into a shared list that the fish questions read.
 */
#include "data/tables/play/arcade_stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/global.h"
#include "framework/util/fw_random.h"
#include "framework/util/fw_search.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/save_data.h"

#include <set>

namespace tide::AppArcadeElement {
namespace {

using enum ArcadeStageId;
using AppDef::ArcadePlayLevelType;

// The lowest set bit of ArcadePlayLevelTypeMask is bit 20, so the mask and this shift have to
// change together.
constexpr int PlayLevelShift = 20;

/// A stage's position here is its bit in the save: never reorder it.
constexpr std::array StageIDTbl{
    Sango,         Bluehole,     Ruins,           Ship,      DeepSea,   Kodai,        Ryugu,          Machine,
    Dragon,        Space,        Koori,           Kaichu,    Yoru,      Otakara,      Lumotto_Sango,  Lumotto_Bluehole,
    Lumotto_Ruins, Lumotto_Ship, Lumotto_Deepsea, Taikai_cm, Taikai_kg, Taikai_kinds, Taikai_auction, Rock,
    Crystal,       Lumotto_Rock, tutorial1,       tutorial2, tutorial3, tutorial4,    tutorialInit};

// The normal stages in playing order, and the variants of each at the same position.
constexpr std::array NormalLevelTbl{Sango, Bluehole, Ruins, Ship, DeepSea, Rock};
// Ruins, at position 2, has no phantom stage; its Invalid entry keeps Ship, DeepSea and Rock lined
// up with their own.
constexpr std::array MaboroshiStgTbl{Koori, Kaichu, Invalid, Yoru, Space, Crystal};
constexpr std::array LumottoStgTbl{Lumotto_Sango, Lumotto_Bluehole, Lumotto_Ruins,
                                   Lumotto_Ship,  Lumotto_Deepsea,  Lumotto_Rock};
// Taikai_auction is left out, so neither the draw nor the rotation in nextTaikaiStageID can arrive
// at it.
constexpr std::array TaikaiStgTbl{Taikai_cm, Taikai_kg, Taikai_kinds};

struct Succession {
    ArcadeStageId from;
    ArcadeStageId to;
};

// A stage without an entry heads for Sango. When the target is closed, the search goes on from the
// target and not from nowStage: Kaichu leads to Ship, and if Ship is closed, DeepSea and Rock are
// tried before Sango is returned.
ArcadeStageId follow(std::initializer_list<Succession> roads, ArcadeStageId nowStage) {
    const Succession* road = findBy(roads, &Succession::from, nowStage);
    const ArcadeStageId target = road ? road->to : Sango;
    return canUseStage(target) ? target : nextNormalStageID(target);
}

// The span must not be empty, since its size is the divisor.
ArcadeStageId drawFrom(std::span<const ArcadeStageId> stages) {
    return stages[static_cast<size_t>(random(1000)) % stages.size()];
}

// The set swallows repeated entries, so a fish listed twice for a stage counts once in
// getArcadeFish_StageFishCountMax.
struct StageFish {
    ArcadeStageId stageId;
    std::set<FishId> fish;
};

/// Built once, as soon as the stage table is there.
const std::vector<StageFish>& makeStageFishList() {
    auto& fishStageList = global<std::vector<StageFish>>();
    // An empty list means not built yet. The fish entries have to be loaded by the time the stage
    // rows are, because entries that arrive after the build are not added.
    if (!fishStageList.empty())
        return fishStageList;
    for (const auto& stage : DataTableArcadeStage::getAllRecord()) {
        // The reference holds through the inner loop because the list grows only at the start of
        // the next round. A stage without matching entries keeps an empty set.
        auto& list = fishStageList.emplace_back(StageFish{stage.id, {}});
        for (const auto& entry : DataTableArcadeStageFishEntry::getAllRecord()) {
            if (entry.stage_pattern_id == stage.id)
                list.fish.insert(entry.fish_id);
        }
    }
    return fishStageList;
}

}  // namespace

// Reads bits 20 to 23: 0x00300000 in the id yields 3. Values beyond the enum are capped at Count,
// which therefore stands for no known type.
ArcadePlayLevelType checkArcadeStage2PlayLevelType(ArcadeStageId stageID) {
    const auto type = static_cast<ArcadePlayLevelType>((rawId(stageID) & ArcadePlayLevelTypeMask) >> PlayLevelShift);
    return std::min(type, ArcadePlayLevelType::Count);
}

bool isValidArcadeStageID(ArcadeStageId stageID) {
    return AppDef::getID2CategoryID(rawId(stageID)) == ObjectCategoryId::ArcadeStage &&
           checkArcadeStage2PlayLevelType(stageID) != ArcadePlayLevelType::Count;
}

// Like the other type tests below, this looks at the type bits and not at the category. An id of
// unknown origin needs isValidArcadeStageID first.
bool isNormalArcadeStage(ArcadeStageId stageID) {
    return checkArcadeStage2PlayLevelType(stageID) == ArcadePlayLevelType::Normal;
}

bool isLegendArcadeStage(ArcadeStageId stageID) {
    return checkArcadeStage2PlayLevelType(stageID) == ArcadePlayLevelType::Legend;
}

// Otakara is excluded by id, so the treasure stage does not count as a phantom stage whatever its
// type bits say.
bool isMaboroshiArcadeStage(ArcadeStageId stageID) {
    return checkArcadeStage2PlayLevelType(stageID) == ArcadePlayLevelType::Maboroshi && stageID != Otakara;
}

bool isOtakaraArcadeStage(ArcadeStageId stageID) {
    return stageID == Otakara;
}

bool isLumottoArcadeStage(ArcadeStageId stageID) {
    return checkArcadeStage2PlayLevelType(stageID) == ArcadePlayLevelType::Lumotto;
}

bool isTaikaiArcadeStage(ArcadeStageId stageID) {
    return checkArcadeStage2PlayLevelType(stageID) == ArcadePlayLevelType::Taikai;
}

ArcadeStageId getArcadeStageFirstID(ArcadePlayLevelType type) {
    if (type < ArcadePlayLevelType::Normal || type >= ArcadePlayLevelType::Count)
        return Invalid;
    // The reverse of the shift in checkArcadeStage2PlayLevelType: type 2 sets 0x00200000. OR can
    // only add bits, so this relies on Sango's own type bits being zero.
    return ArcadeStageId{rawId(Sango) | static_cast<uint32_t>(type) << PlayLevelShift};
}

int getArcadeStageID2Index(ArcadeStageId id) {
    return positionOf(StageIDTbl, id);
}

ArcadeStageId getMaboroshiStageID(ArcadeStageId stg) {
    return valueAt(MaboroshiStgTbl, positionOf(NormalLevelTbl, stg), Invalid);
}

bool canUseStage(ArcadeStageId id) {
    const auto* arcade = AppSaveDataManager::GetArcadeComSaveData();
    return arcade && arcade->canUseStage(id);
}

bool canUseMaboroshiStage(ArcadeStageId stg) {
    return canUseStage(getMaboroshiStageID(stg));
}

bool canUseOtakaraStage() {
    return canUseStage(Otakara);
}

// Taikai_cm speaks for the whole group; the stage later drawn or rotated to is not checked by
// itself. Lumotto_Sango plays the same part for the Lumotto stages.
bool canUseTaikaiStage() {
    return canUseStage(Taikai_cm);
}

bool canUseLumottoState() {
    return canUseStage(Lumotto_Sango);
}

std::vector<ArcadeStageId> canUseStageIDArrList() {
    std::vector<ArcadeStageId> stages;
    for (const auto& stage : DataTableArcadeStage::getAllRecord()) {
        // A Lumotto stage needs its own bit and that of Lumotto_Sango as well.
        if (canUseStage(stage.id) && (!isLumottoArcadeStage(stage.id) || canUseLumottoState()))
            stages.push_back(stage.id);
    }
    return stages;
}

std::vector<ArcadeStageId> canUseNormalStageArr() {
    std::vector<ArcadeStageId> stages;
    std::ranges::copy_if(NormalLevelTbl, std::back_inserter(stages), canUseStage);
    return stages;
}

std::vector<ArcadeStageId> canUseMachineStageIDArrList() {
    std::vector<ArcadeStageId> stages;
    for (const auto& stage : DataTableArcadeStage::getAllRecord()) {
        // Relies on the rows being sorted by id: the loop stops at the first id above Otakara, and
        // a lower id after it would be missed.
        if (stage.id > Otakara)
            break;
        if (canUseStage(stage.id))
            stages.push_back(stage.id);
    }
    // The draws are made anew at each call, so two calls can return different lists for the same
    // save.
    if (canUseTaikaiStage())
        stages.push_back(randomTaikaiStage());
    if (canUseLumottoState())
        stages.push_back(randomLumottoStage());
    return stages;
}

// Picks among all the normal stages without asking whether the player may use them, and leaves the
// arcade's own sequence where it was.
ArcadeStageId randomNormalStage() {
    return NormalLevelTbl[static_cast<size_t>(FwRandom::random(10000)) % NormalLevelTbl.size()];
}

ArcadeStageId randomLumottoStage() {
    return drawFrom(LumottoStgTbl);
}

ArcadeStageId randomTaikaiStage() {
    return drawFrom(TaikaiStgTbl);
}

ArcadeStageId nextNormalStageID(ArcadeStageId id) {
    const int position = positionOf(NormalLevelTbl, id);
    if (position < 0)
        return Sango;
    // Does not wrap round to earlier stages: from DeepSea only Rock is tried. Sango, the fallback,
    // is returned without asking whether it is usable.
    const auto next = std::find_if(NormalLevelTbl.begin() + position + 1, NormalLevelTbl.end(), canUseStage);
    return next != NormalLevelTbl.end() ? *next : Sango;
}

// Not a plain step along the normal order. Koori and Kaichu, the variants of Sango and Bluehole,
// skip a stage, while Yoru and Space lead to the very next one. Crystal has no entry and heads for
// Sango.
ArcadeStageId nextMaboroshi2StageID(ArcadeStageId nowStage) {
    return follow({{Koori, Ruins}, {Kaichu, Ship}, {Yoru, DeepSea}, {Space, Rock}}, nowStage);
}

ArcadeStageId nextLegend2StageID(ArcadeStageId nowStage) {
    return follow({{Kodai, Bluehole}, {Ryugu, Ruins}, {Machine, Ship}}, nowStage);
}

// Each entry leads to the normal stage after the variant's own: Lumotto_Ruins at position 2 to
// Ship at position 3. Lumotto_Rock, the last, has none and heads for Sango.
ArcadeStageId nextLumottoStage2StageID(ArcadeStageId nowStage) {
    return follow({{Lumotto_Sango, Bluehole},
                   {Lumotto_Bluehole, Ruins},
                   {Lumotto_Ruins, Ship},
                   {Lumotto_Ship, DeepSea},
                   {Lumotto_Deepsea, Rock}},
                  nowStage);
}

// Finds the next usable normal stage first, then its variant: from Sango with Bluehole closed and
// Ruins open, the candidate is Lumotto_Ruins. The answer can be Invalid, unlike the other
// successors, so the caller needs a fallback.
ArcadeStageId nextNormalStageID2Lumotto(ArcadeStageId id) {
    const ArcadeStageId lumotto = valueAt(LumottoStgTbl, positionOf(NormalLevelTbl, nextNormalStageID(id)), Invalid);
    return canUseStage(lumotto) ? lumotto : Invalid;
}

ArcadeStageId nextOldStage2StageID(ArcadeStageId nowStage) {
    return isNormalArcadeStage(nowStage) ? nextNormalStageID(nowStage) : randomNormalStage();
}

ArcadeStageId nextTaikaiStageID(ArcadeStageId oldTaikaiStage) {
    // Drawn even when the rotation below decides, so each call moves the arcade's sequence on by
    // one. Skipping it would shift the draws that follow.
    const ArcadeStageId drawn = randomTaikaiStage();
    const int position = positionOf(TaikaiStgTbl, oldTaikaiStage);
    // Kinds, at position 2, gives (2 + 1) % 3 = 0 and so wraps round to Taikai_cm. An old stage
    // outside the table takes the draw.
    return position < 0 ? drawn : TaikaiStgTbl[static_cast<size_t>(position + 1) % TaikaiStgTbl.size()];
}

const DataRecordArcadeStage* getArcadeStage(ArcadeStageId id) {
    return DataTableArcadeStage::find(id);
}

std::string getArcadeStageName(ArcadeStageId id) {
    const auto* stage = getArcadeStage(id);
    return stage ? DataTableTextManager::getDataText(stage->name_text_label) : std::string();
}

int getArcadeStageMachineRadomRate(ArcadeStageId id) {
    const auto* stage = getArcadeStage(id);
    return stage ? stage->machine_random_rate : 0;
}

std::string getArcadeStageQuestLabel(ArcadeStageId id) {
    const auto* openData = AppSaveDataManager::getAppGameOpenData();
    if (!openData || !getArcadeStage(id))
        return {};
    // This is -1 for a stage with no open level, including one that has no level rows. If no quest
    // row matches, the stage's name is used.
    const int level = openData->getStageOpenLevel(id);
    const auto* quest = DataTableArcadeStageStageQuest::findRecord(
        [&](const auto& row) { return row.stage_id == id && row.stage_level == level; });
    return quest ? quest->label : getArcadeStageName(id);
}

void checkFishEntry() {
    makeStageFishList();
}

// The stages come in table order and include those that the player cannot use yet.
std::vector<ArcadeStageId> getFishID2MemberArcadeStageIDArr(FishId id) {
    std::vector<ArcadeStageId> stages;
    for (const StageFish& list : makeStageFishList()) {
        if (list.fish.contains(id))
            stages.push_back(list.stageId);
    }
    return stages;
}

int getArcadeFish_StageFishCountMax(ArcadeStageId stg) {
    const StageFish* list = findBy(makeStageFishList(), &StageFish::stageId, stg);
    return list ? static_cast<int>(list->fish.size()) : 0;
}

}  // namespace tide::AppArcadeElement

/*
 * Answers questions about rods, jewels and the machine's development by joining table rows with
 * the player's arcade save. Rod ids are cut down to an index, and that index picks display names
 * and asset letters. A jewel draw first collects the usable types from the save, then takes
 * numbers from one shared generator that seeds itself on first use. Development levels become ids
 * before a row is looked up, so a level out of range ends as null. Apart from that generator,
 * nothing here is kept between calls.
 */
#include "player_data/rules/app_arcade_element.h"

#include "data/tables/home/cardpack_tables.h"
#include "data/tables/home/machine_develop_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/arcade_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/core/global.h"
#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_random.h"
#include "framework/util/fw_search.h"
#include "player_data/rules/app_story_element.h"
#include "player_data/save_data.h"

namespace tide::AppArcadeElement {
namespace {

using AppDef::JewelType;
using AppDef::RodType;

constexpr std::string_view APPARCADERODTYPENAME = "ABCDEF";
// Read with the same index as the letters above, so both must follow the order of the rod ids and
// cover each valid index. Positions 2 and 3 share the Ultra label: two different rods show one
// name, and the text cannot tell them apart.
constexpr std::array ArcadeRodNameID{TextGameArcade::Arc_Rod_Normal_001, TextGameArcade::Arc_Rod_Super_001,
                                     TextGameArcade::Arc_Rod_Ultra_001,  TextGameArcade::Arc_Rod_Ultra_001,
                                     TextGameArcade::Arc_Rod_Legend_001, TextGameArcade::Arc_Rod_Devil_001};
constexpr int NewGreatRewardId = 1;

// The arcade's own type gives its generator a separate slot in global. The optional stays empty
// until a seed is set, which is how checkRandom knows that there is work to do.
struct ArcadeRandom {
    std::optional<FwRandomGenerator> generator;
};

// A missing row gives nullopt, which callers can tell apart from a row whose rates are all zero.
std::optional<JewelDropRates> dropRatesOf(ArcadeJewelDropId id) {
    const auto* row = DataTableArcadeJewelDrop::find(id);
    if (!row)
        return std::nullopt;
    return JewelDropRates{row->drop_rate0, row->drop_rate1, row->drop_rate2, row->drop_rate3, row->drop_rate4};
}

}  // namespace

// Seeds before drawing, so the optional is never read while empty. The stage draws use this
// sequence too.
int random(int lessthan) {
    checkRandom();
    return global<ArcadeRandom>().generator->random(lessthan);
}

// Leaves a running generator alone, so a sequence begun with setRandomSeed goes on undisturbed.
void checkRandom() {
    if (!global<ArcadeRandom>().generator)
        setRandomSeed(-1);
}

void setRandomSeed(int seed) {
    // Narrowing the ticks to 32 bits can give a negative number and the remainder keeps its sign,
    // so the seed lies between -99999 and 99999.
    if (seed < 0)
        seed = static_cast<int32_t>(FwDateTimer::Now().ticks()) % 100000;
    // Replaces a running generator, so seeding again restarts the sequence for all later draws.
    global<ArcadeRandom>().generator.emplace(seed);
}

// Relies on the rod ids running on from Normal in the order of RodType: the type with value 2
// becomes the id two above Normal. The result is not checked; canUseRodData can tell whether a row
// stands behind it.
ArcadeRodId changeRodType2ArcadeRod(RodType type) {
    return ArcadeRodId{rawId(ArcadeRodId::Normal) + static_cast<uint32_t>(type)};
}

const DataRecordArcadeRod* getArcadeRodParam(ArcadeRodId id) {
    return DataTableArcadeRod::find(id);
}

bool canUseRodData(ArcadeRodId id) {
    const auto* rod = getArcadeRodParam(id);
    return rod && rod->is_used;
}

bool isOwnerRod(ArcadeRodId id) {
    const auto* arcade = AppSaveDataManager::GetArcadeComSaveData();
    return arcade && arcade->isOwnerRod(id);
}

std::vector<RodType> getUseRodArrIndex() {
    std::vector<RodType> types;
    std::ranges::transform(getUseRodArr(), std::back_inserter(types), AppDef::getRodType);
    return types;
}

// Goes by type, so the list is in enum order. It asks about ownership alone and does not consult
// the table's is_used flag.
std::vector<ArcadeRodId> getUseRodArr() {
    std::vector<ArcadeRodId> rods;
    for (int type = 0; type < static_cast<int>(RodType::Count); ++type) {
        if (const ArcadeRodId rod = AppDef::getRodID(static_cast<RodType>(type)); isOwnerRod(rod))
            rods.push_back(rod);
    }
    return rods;
}

// Keeps the low 16 bits of the id. Validity is tested first because the mask would give a
// plausible index for a foreign id as well.
int getArcadeRodID2Index(ArcadeRodId id) {
    return DataRecordArcadeRod::isValidId(id) ? static_cast<int>(rawId(id) & ArcadeRodIDIndexMask) : -1;
}

// Counts used rows alone, so it can differ from getArcadeRodID2Index: if the second of three rods
// is unused, the third has index 2 but position 1. The search compares row pointers, so both
// lookups must hand out the same row objects.
int whatIndexAvailableRod(ArcadeRodId id) {
    const auto inUse = DataTableArcadeRod::findAllRecord([](const auto& rod) { return rod.is_used; });
    return positionOf(inUse, getArcadeRodParam(id));
}

std::string getArcadeRodIDName(ArcadeRodId id) {
    const int index = getArcadeRodID2Index(id);
    return index >= 0 ? DataTableTextManager::getDataText(ArcadeRodNameID[index]) : std::string();
}

// An invalid id has index -1, which is raised to 0, so it falls back to the first rod's stem and
// does not index outside the letters.
std::string getArcadeRodID2RodName(ArcadeRodId rodID) {
    return std::string("rod") + APPARCADERODTYPENAME[std::max(getArcadeRodID2Index(rodID), 0)];
}

bool canUseGoldFloat() {
    const auto* arcade = AppSaveDataManager::GetArcadeComSaveData();
    return arcade && arcade->getGoldFloat() > 0;
}

ObjectCategoryId findObjectCategory(uint32_t id) {
    return AppDef::getID2Category(id);
}

bool isSomeRodID(uint32_t rodID) {
    return isArcadeRodID(rodID) || isStoryRodID(rodID);
}

bool isArcadeRodID(uint32_t rodID) {
    return findObjectCategory(rodID) == ObjectCategoryId::ArcadeRod;
}

bool isStoryRodID(uint32_t rodID) {
    return findObjectCategory(rodID) == ObjectCategoryId::Rod;
}

std::string getRodName(uint32_t rodID) {
    if (isArcadeRodID(rodID))
        return getArcadeRodIDName(ArcadeRodId{rodID});
    return isStoryRodID(rodID) ? AppStoryElement::getRodName(RodId{rodID}) : std::string();
}

// The fixed order of the types matters, because calcRandomJewel picks from this list by position.
std::vector<JewelType> useJewelTypeArr() {
    const auto* arcade = AppSaveDataManager::GetArcadeComSaveData();
    std::vector<JewelType> types;
    for (const JewelType type : {JewelType::Red, JewelType::Blue, JewelType::Silver, JewelType::Gold}) {
        if (arcade && arcade->canUseJuwelType(type))
            types.push_back(type);
    }
    return types;
}

int canUseJewelStageCount() {
    return static_cast<int>(useJewelTypeArr().size());
}

JewelType calcRandomJewel(int dropP) {
    const auto types = useJewelTypeArr();
    // The empty test comes first, which also keeps the modulo below from dividing by zero. The
    // draw is in thousandths and dropP in percent, hence the factor 10: with dropP 30, a draw of
    // 301 or more gives no jewel.
    if (types.empty() || random(1000) > dropP * 10)
        return JewelType::Count;
    // A second draw picks the type: with three usable types, a draw of 500 gives 500 % 3 = 2, the
    // third one. The rates of getJewelDropTbl play no part here.
    return types[static_cast<size_t>(random(1000)) % types.size()];
}

// Three classes share the Gold row. A class without a case gets nullopt, not the row of
// getJewelNoLotteryTbl.
std::optional<JewelDropRates> getJewelDropTbl(FishClassId fClass) {
    switch (fClass) {
        case FishClassId::NORMAL: return dropRatesOf(ArcadeJewelDropId::Normal);
        case FishClassId::SUPER: return dropRatesOf(ArcadeJewelDropId::Super);
        case FishClassId::GOLD:
        case FishClassId::KAPPA:
        case FishClassId::TONKACHI: return dropRatesOf(ArcadeJewelDropId::Gold);
        case FishClassId::GREAT: return dropRatesOf(ArcadeJewelDropId::Great);
        default: return std::nullopt;
    }
}

std::optional<JewelDropRates> getJewelNoLotteryTbl() {
    return dropRatesOf(ArcadeJewelDropId::NotLottery);
}

// Level 0 is NORMAL00 and level 3 is the id three above it, so the ids have to stay consecutive.
ArcadeMachinedevelopId calcMachineDevelopLevel2ArcadeMachinedevelopID(uint32_t level) {
    const ArcadeMachinedevelopId id{rawId(ArcadeMachinedevelopId::NORMAL00) + level};
    return DataRecordArcadeMachinedevelop::isValidId(id) ? id : ArcadeMachinedevelopId::Invalid;
}

const DataRecordArcadeMachinedevelop* getArcadeMachineDevelop(ArcadeMachinedevelopId id) {
    return DataRecordArcadeMachinedevelop::isValidId(id) ? DataTableArcadeMachinedevelop::find(id) : nullptr;
}

const DataRecordArcadeMachinedevelop* getArcadeMachineDevelopLevel(uint32_t level) {
    return getArcadeMachineDevelop(calcMachineDevelopLevel2ArcadeMachinedevelopID(level));
}

ArcadeMachinedevelopTypeId getMachineDevelopID2RewardType(ArcadeMachinedevelopId id) {
    const auto* step = getArcadeMachineDevelop(id);
    return step ? step->type_id : ArcadeMachinedevelopTypeId::Invalid;
}

std::vector<const DataRecordArcadeMachinedevelopReward*> getArcadeMachineDevelopLevelReward(ArcadeMachinedevelopId id) {
    return DataTableArcadeMachinedevelopReward::findAllRecord([id](const auto& row) { return row.develop_id == id; });
}

// Compares the id of the reward row itself, not the step's id, which serves only to find the row.
bool getArcadeMachineDevelopNewGreat(ArcadeMachinedevelopId id) {
    const auto* reward =
        DataTableArcadeMachinedevelopRewardUnique::findRecord([id](const auto& row) { return row.develop_id == id; });
    return reward && reward->id == NewGreatRewardId;
}

std::vector<const DataRecordArcadeMachinedevelop*> makeArcadeMachineDevelopList(ArcadeMachinedevelopId startDevelopId,
                                                                                ArcadeMachinedevelopId endDevelopId,
                                                                                bool specialFlag) {
    return DataTableArcadeMachinedevelop::findAllRecord([&](const auto& step) {
        // Leaving out the end lets neighbouring ranges join without repeating a step. specialFlag
        // selects one kind, so a list holds either special or ordinary steps. Steps whose
        // condition is Reserve or above are dropped.
        return step.id >= startDevelopId && step.id < endDevelopId && step.is_special == specialFlag &&
               step.condition_id < ArcadeMachinedevelopConditionId::Reserve;
    });
}

const DataRecordArcadeCardpack* getArcadeCardpack(ArcadeCardpackId id) {
    return DataTableArcadeCardpack::find(id);
}

}  // namespace tide::AppArcadeElement

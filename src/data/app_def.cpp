/*
 * Converts between the enumerations and ids of the game: rods, stages, fish classes, categories
 * and quests. Most functions are pure and work by position in a constant list, by arithmetic on
 * the raw id, or by a lookup in a data table. Out-of-range input is mostly clamped or turned into
 * a fallback such as Invalid, so callers should test for that rather than expect an error. The
 * lookups in data tables can only answer once those tables are loaded.
 */
#include "data/app_def.h"

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/system/object_category_tables.h"
#include "framework/util/fw_search.h"

#include <algorithm>

namespace tide::AppDef {
namespace {

constexpr uint32_t CategoryMask = 0xFF000000;
constexpr int CategoryShift = 24;

// Indexed by StageIdx, so its order must follow that enumeration exactly. StageIdx::Lumotto, for
// one, is position 19 and yields Lumotto_Sango.
constexpr auto StageIdOfIdx = [] {
    using enum ArcadeStageId;
    return std::array{
        Sango,         Bluehole,     Ruins,           Ship,         DeepSea,   Rock,          Kodai,
        Ryugu,         Machine,      Dragon,          Koori,        Kaichu,    Yoru,          Space,
        Crystal,       Taikai_cm,    Taikai_kg,       Taikai_kinds, Otakara,   Lumotto_Sango, Lumotto_Bluehole,
        Lumotto_Ruins, Lumotto_Ship, Lumotto_Deepsea, Lumotto_Rock, tutorial1, tutorial2,     tutorial3,
        tutorial4,     tutorialInit};
}();
// Catches a stage added to only one of the lists. It compares sizes alone, so two swapped entries
// would still compile.
static_assert(StageIdOfIdx.size() == StageName.size());

bool isWithin(StageIdx idx, StageIdx first, StageIdx last) {
    return idx >= first && idx <= last;
}

}  // namespace

ArcadeRodId getRodID(RodType type) {
    if (type < RodType::Normal || type > RodTypeLast)
        return ArcadeRodId::Invalid;
    // The rod ids run consecutively in the order of RodType: Ultra is 3, so its id is the Normal
    // id plus 3. getRodType subtracts the same base.
    return ArcadeRodId{rawId(ArcadeRodId::Normal) + static_cast<uint32_t>(type)};
}

RodType getRodType(ArcadeRodId rodId) {
    if (!DataRecordArcadeRod::isValidId(rodId))
        return RodType::Invalid;
    return static_cast<RodType>(rawId(rodId) - rawId(ArcadeRodId::Normal));
}

int getRodCost(ArcadeRodId rodId) {
    const auto* rod = DataTableArcadeRod::find(rodId);
    // An unknown rod and one not in use both give 0, so a zero doesn't tell them apart.
    return rod && rod->is_used ? rod->cost : 0;
}

int getRodCost(RodType type) {
    return getRodCost(getRodID(type));
}

RodType getArcadeRodType(int index) {
    // RodType::Monster is not in the selection, so index 2 gives Ultra, and any index above 4
    // gives Devil.
    return USE_ROD_TYPE[std::clamp(index, 0, ACADERODCOUNTMAX - 1)];
}

int getArcadeRodType2Index(RodType type) {
    return std::max(positionOf(USE_ROD_TYPE, type), 0);
}

BattleRodType getRodType2BattleRodType(RodType type) {
    if (type > RodType::Ultra)
        return BattleRodType::Speed;
    return static_cast<BattleRodType>(std::max(type, RodType::Normal));
}

bool bestMatchBattleRodTypePlayer(BattleRodType fish, BattleRodType rod) {
    // The match runs in a circle: a Power rod suits a Technique fish, Technique suits Speed, and
    // Speed wraps round, (2 + 1) % 3 = 0, to Power.
    return static_cast<int>(fish) == (static_cast<int>(rod) + 1) % static_cast<int>(BattleRodType::Count);
}

int getHomeSlot(ArcadeStageId stageId) {
    return positionOf(HomeStageIds, stageId);
}

ArcadeStageId changeStageIdx2ArcadeStageID(StageIdx idx) {
    return valueAt(StageIdOfIdx, idx, ArcadeStageId::Invalid);
}

StageIdx changeArcadeStageID2StageIdx(ArcadeStageId stageId) {
    const auto idx = static_cast<StageIdx>(positionOf(StageIdOfIdx, stageId));
    // A stage that isn't found has position -1, which is StageIdx::Invalid, and is reported as
    // Count. Tournament stages convert from index to id but not back.
    return idx == StageIdx::Invalid || isWithin(idx, TaikaiFirst, TaikaiEnd) ? StageIdx::Count : idx;
}

std::string_view getStageName(StageIdx idx) {
    // StageName does hold stems for the tutorial stages; this bound is what keeps them from being
    // returned.
    return idx <= StageIdxLast ? valueAt(StageName, idx) : std::string_view();
}

bool isLegendStageIdx(StageIdx idx) {
    return isWithin(idx, LegendFirst, LegentEnd);
}

bool isMaboroshiStageIdx(StageIdx idx) {
    return isWithin(idx, MaboroshiFirst, MaboroshiEnd);
}

bool isLumottoStageIdx(StageIdx idx) {
    return isWithin(idx, LumottoFirst, LumottoEnd);
}

int convStageId2StageIndex(ArcadeStageId stageId) {
    // Takes bits 16 to 23, the byte below the category: 0x01050000 gives 5.
    return static_cast<int>((rawId(stageId) >> 16) & 0xFF);
}

const DataRecordFishClass* getFishClassData(FishClassId fishClassId) {
    return DataTableFishClass::getRecordByIndex(static_cast<int>(fishClassId));
}

const DataRecordFishGetClass* getFishGetClassData(FishGetClassId id) {
    return DataTableFishGetClass::getRecordByIndex(static_cast<int>(id));
}

FishHitClassId convFishClassIdToFishHitClassId(FishClassId fishClassId) {
    const auto* row = getFishClassData(fishClassId);
    return row ? row->hit_class_id : FishHitClassId::Invalid;
}

FishGetClassId convFishClassIdToFishGetClassId(FishClassId fishClassId) {
    const auto* row = getFishClassData(fishClassId);
    return row ? row->get_class_id : FishGetClassId::Invalid;
}

// Classes that no case names share the last tune, 4, so a new class lands there unless it is added
// above.
int getFishClass2BgmType5(FishClassId type) {
    using enum FishClassId;
    switch (type) {
        case SMALL:
        case NORMAL: return 0;
        case GOLD:
        case KAPPA:
        case KAPPA_ITEM:
        case KEY:
        case OTAKARA:
        case GOLD_LUMOTTO:
        case GOLD_BERILLO: return 1;
        case SUPER: return 2;
        case GREAT:
        case SHACHIHOKO: return 3;
        default: return 4;
    }
}

int getFishClass2Type3(FishClassId type) {
    // Each comparison passed adds one, so the result depends on the numeric order of the
    // enumerators. A class from SUPER up to just below MONSTER gives 1, and MONSTER or above gives
    // 2.
    return (type >= FishClassId::SUPER) + (type >= FishClassId::MONSTER);
}

int getFishClass2Type4(FishClassId type) {
    return (type >= FishClassId::NORMAL) + (type >= FishClassId::GOLD) + (type >= FishClassId::MONSTER);
}

int getStoryFishClass2Type2(FishClassId type) {
    // KEY and OTAKARA are excluded by name and stay in group 0 wherever they stand in the
    // enumeration.
    return type >= FishClassId::GREAT && type != FishClassId::KEY && type != FishClassId::OTAKARA ? 1 : 0;
}

Color getLineColor(int index) {
    static const std::array<Color, 4> ColTbl{
        {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.7148f, 0.0f, 1.0f}, {0.0f, 0.9f, 0.0f, 1.0f}}};
    return ColTbl[std::clamp(index, 0, static_cast<int>(ColTbl.size()) - 1)];
}

ObjectCategoryId getID2CategoryID(uint32_t id) {
    return ObjectCategoryId{id & CategoryMask};
}

ObjectCategoryId getID2Category(uint32_t id) {
    // The id is first cut down to its category, because the table is searched by bare category
    // ids.
    const auto* row = DataTableObjectCategory::find(getID2CategoryID(id));
    return row ? row->id : ObjectCategoryId::Invalid;
}

uint32_t convQuestId2AreaNumber(uint32_t questId) {
    // The area is the top byte, here moved down to a plain number: 0x03000012 gives 3.
    // calcQuestAreaId leaves it in place and gives 0x03000000.
    return questId >> CategoryShift;
}

uint32_t convQuestStageFishId2AreaNumber(uint32_t id) {
    return id >> CategoryShift;
}

uint32_t calcQuestAreaId(uint32_t questId) {
    return questId & CategoryMask;
}

FishingElement convFishingElementId2FishingElement(FishingElementId elementId) {
    // A plain cast without a range check, so both enumerations must keep the same numbering.
    return static_cast<FishingElement>(elementId);
}

}  // namespace tide::AppDef

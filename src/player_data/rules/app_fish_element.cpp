/*
 * Looks up fish, class and motion rows and hands out single columns, with a fixed fallback where
 * there is no row. Questions about a fish's class go through the fish row, which holds the class
 * id. Jellyfish colours are folded onto one representative before two fish are compared. The one
 * function that changes anything is checkMonster, which records a landed monster in the save.
 */
#include "player_data/rules/app_fish_element.h"

#include "data/app_def.h"
#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_tables.h"
#include "data/text/data_table_text_manager.h"
#include "framework/util/fw_search.h"
#include "player_data/save_data.h"

namespace tide::AppFishElement {
namespace {

/// By `Monsters`.
constexpr std::array CollectionFish{FishId::shrk00, FishId::anko03, FishId::squd01, FishId::kame02,
                                    FishId::shrk14, FishId::rcmo00, FishId::shrk50, FishId::anko53,
                                    FishId::squd51, FishId::kame52, FishId::shrk53, FishId::rcgm00};
// Catches a list of the wrong length but not a wrong order: two swapped fish would compile and
// enter the wrong monster in the save.
static_assert(CollectionFish.size() == static_cast<size_t>(Monsters::Count));

// TONKACHI has to stay the highest class, or this value would coincide with a real one.
constexpr FishClassId NoFishClass{rawId(FishClassId::TONKACHI) + 1};

}  // namespace

const DataRecordFish* get_dataRecordFish(FishId fish) {
    return DataTableFish::find(fish);
}

// Null can mean that the fish has no row or that its class has none.
const DataRecordFishClass* get_dataRecordFishClass(FishId fish) {
    const auto* row = get_dataRecordFish(fish);
    return row ? DataTableFishClass::find(row->class_id) : nullptr;
}

const DataRecordFishMotion* get_dataRecordFishMotion(FishMotionId motion) {
    return DataTableFishMotion::find(motion);
}

const DataRecordArcade* getRecordArcade() {
    return DataTableArcade::getFirstRecord();
}

bool isFishID(FishId fishID) {
    return DataRecordFish::isValidId(fishID);
}

// Matches the whole label column, not name_label, which is what getFishNameLabel returns.
FishId convFishLabelToFishId(std::string_view fishLabel) {
    const auto* row = DataTableFish::findRecord([&](const auto& fish) { return fish.label == fishLabel; });
    return row ? row->id : FishId::Invalid;
}

std::string getFishNameLabel(FishId fish) {
    const auto* row = get_dataRecordFish(fish);
    return row ? row->name_label : std::string();
}

std::string getFishName(FishId fish) {
    const auto* row = get_dataRecordFish(fish);
    return row ? DataTableTextManager::getDataText(row->name_label) : std::string();
}

FishStageShadowId get_FishStageShadowID(FishId fish) {
    const auto* row = get_dataRecordFish(fish);
    return row ? row->stage_shadow_id : FishStageShadowId::END;
}

FishClassId get_FishClassID(FishId fish) {
    const auto* row = get_dataRecordFish(fish);
    return row ? row->class_id : NoFishClass;
}

FishGetClassId get_FishGetClassID(FishId fish) {
    const auto* row = get_dataRecordFishClass(fish);
    return row ? row->get_class_id : FishGetClassId::Invalid;
}

// The sheet class is a column of the fish row itself, whereas the get class above comes from the
// class row.
FishSheetClassId get_FishGetSheetClassID(FishId fish) {
    const auto* row = get_dataRecordFish(fish);
    return row ? row->sheet_class_id : FishSheetClassId::Invalid;
}

int getRateFangDrop(FishId fishID) {
    const auto* row = isFishID(fishID) ? get_dataRecordFish(fishID) : nullptr;
    return row ? row->fang_drop : 0;
}

bool isMonsterPack(FishClassId fclass) {
    const auto* row = AppDef::getFishClassData(fclass);
    return row && row->is_monster;
}

bool isJellOwanFishID(FishId fishID) {
    return isListed(JellOwanFishIds, fishID);
}

bool sameKindFishID(FishId fishID0, FishId fishID1) {
    return checkFishID2SameKindFishID(fishID0) == checkFishID2SameKindFishID(fishID1);
}

// Any of the three colours becomes jell01 and other ids pass through unchanged. So jell02 and
// jell03 compare equal in sameKindFishID, which needs no case of its own.
FishId checkFishID2SameKindFishID(FishId fishID) {
    return isJellOwanFishID(fishID) ? JellOwanFishIds.front() : fishID;
}

void checkMonster(FishId fishID) {
    const int slot = positionOf(CollectionFish, fishID);
    const auto* openData = AppSaveDataManager::getAppGameOpenData();
    // The position in CollectionFish doubles as the Monsters value, so a negative one, meaning no
    // monster, has to be ruled out before the cast. A monster landed during the tutorial is not
    // noted for later.
    if (slot >= 0 && openData && openData->IsTutorialEnd())
        AppSaveDataManager::GetMobileComSaveData()->setUserMonster(true, static_cast<Monsters>(slot));
}

}  // namespace tide::AppFishElement

#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/fish_motion_id.h"

#include <array>
#include <string>

namespace tide {
struct DataRecordArcade;
struct DataRecordFish;
struct DataRecordFishClass;
struct DataRecordFishMotion;
}  // namespace tide

/// What the tables say about one fish or fish class. A missing row gives null, an empty text or the stated value.
namespace tide::AppFishElement {

// Rows.
const DataRecordFish* get_dataRecordFish(FishId fish);
const DataRecordFishClass* get_dataRecordFishClass(FishId fish);
const DataRecordFishMotion* get_dataRecordFishMotion(FishMotionId motion);
/// The constants of the machine.
const DataRecordArcade* getRecordArcade();

// Columns.
bool isFishID(FishId fishID);
FishId convFishLabelToFishId(std::string_view fishLabel);
std::string getFishNameLabel(FishId fish);
std::string getFishName(FishId fish);
/// `END` without a row.
FishStageShadowId get_FishStageShadowID(FishId fish);
/// One past the last class without a row.
FishClassId get_FishClassID(FishId fish);
FishGetClassId get_FishGetClassID(FishId fish);
FishSheetClassId get_FishGetSheetClassID(FishId fish);
int getRateFangDrop(FishId fishID);
bool isMonsterPack(FishClassId fclass);

/// Three colours of one jellyfish, which count as one kind.
inline constexpr std::array JellOwanFishIds{FishId::jell01, FishId::jell02, FishId::jell03};
bool isJellOwanFishID(FishId fishID);
bool sameKindFishID(FishId fishID0, FishId fishID1);
/// The fish that stands for the kind of `fishID`.
FishId checkFishID2SameKindFishID(FishId fishID);

/// Enters a landed monster in the player's collection, once the first tutorial has ended.
void checkMonster(FishId fishID);

}  // namespace tide::AppFishElement

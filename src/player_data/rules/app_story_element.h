#pragma once

#include "data/app_def.h"
#include "data/ids/fish_id.h"
#include "data/ids/help_id.h"

#include <string>

namespace tide {
struct DataRecordFishing;
struct DataRecordFloat;
struct DataRecordReel;
struct DataRecordRod;
}  // namespace tide

/// Look-ups in the tackle tables of the story range. A rod shares the low bits of its id with its reel and float.
namespace tide::AppStoryElement {

constexpr uint32_t ObjCatMask = 0xFF000000;
constexpr uint32_t IDParamMask = 0x00FFFFFF;

// Rows; null for an id outside its list.
const DataRecordRod* getRotParam(RodId id);
const DataRecordFloat* getUkiParam(FloatId uki);
const DataRecordReel* getReelParam(ReelId id);
const DataRecordFishing* getFishingParam(FishingId id);

// Rods.
/// The number in the names of the rod's assets; 0 without a row.
int getRodID2Fileindex(RodId id);
AppDef::FishingElement getRod2FishingElement(RodId id);
/// The rod that every stage keeps loaded.
RodId getRodGeneralTools(int index);
std::string getRodName(RodId id);
int getRodSkillCoolTime(RodId id);
int getRodHP(RodId id, uint32_t lv);

// Reels and floats.
FloatId getRodID2UkiID(RodId rodID);
ReelId getRodID2ReelID(RodId rodID);
RodId changeFloatID2RodID(FloatId fid);
int getReelHP(ReelId id, uint32_t lv);
int getUkiCoolTimeSec(FloatId uki);
std::string getUkiName(FloatId uki);

// Help and texts.
bool browseTutorialHelpFlag(HelpId help);
/// The name of a fish of the story range; empty for any other id.
std::string getID2Name(uint32_t id);
std::string getTextGameCmn(uint32_t id);

}  // namespace tide::AppStoryElement

#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/tables/home/arcade_mission_tables.h"

/// Ids, rows and texts of the long-running and daily missions. What is missing gives `Invalid`, null, 0 or empty.
///
/// A mission's id leaves its low byte free: the id of its level n is the mission's id plus n.
namespace tide::ArcadeMissionUtility {

constexpr uint32_t ArcadeMissionIDMask = 0xFFFFFF00;
constexpr uint32_t ArcaseMissionIndexMask = 0x00FFFF00;
/// The missions that the save has a record for.
constexpr int MissionSaveNumMax = 248;

// Ids. An index that is none is -1.
ArcadeMissionId getMissionIndex2ArcadeMission(int index);
int getArcadeMission2MissionIndex(ArcadeMissionId id);
ArcadeMissionId getMissionLevelID2MissionID(ArcadeMissionId levelId);
ArcadeMissionId makeMissionID2MissionLevelID(ArcadeMissionId id, int level);
int getArcadeDailyID2DailyIndex(ArcadeDailymissionId id);
/// Until the tables are loaded, every id but `Invalid` is taken on trust.
bool isValidMissionLevelID(ArcadeMissionId levelId);

// Whether the tables are loaded.
bool isValidMissionData();
bool isValidArcadeMissionLevel();
bool isValidDailyData();

// Rows.
const DataRecordArcadeMission* getArcadeMission(ArcadeMissionId id);
const DataRecordArcadeMissionLevel* getArcadeMissionLevel(ArcadeMissionId levelId);
/// The number of levels of a mission, given its id or that of any of its levels.
int getCountMaxArcadeMissionLevel(ArcadeMissionId id);
const DataRecordArcadeMissionWorkContent* getArcadeMissionWorkContent(ArcadeMissionWorkContentId content);
const DataRecordArcadeDailymission* getArcadeDailymission(ArcadeDailymissionId id);
std::vector<const DataRecordArcadeMission*> getMissionArcadeOutline2ArcadeMissionArr(ArcadeMissionOutlineId outline);
std::vector<ArcadeMissionId> getMissionArcadeOutline2ArcadeMissionIDArr(ArcadeMissionOutlineId outline);

// Stages and outlines.
ArcadeMissionOutlineId getArcadeStageID2ArcadeMissionOutlineID(ArcadeStageId stageId);
/// The headline number chooses among the tournament stages.
ArcadeStageId getArcadeMissionOutline2ArcadeStageID(ArcadeMissionOutlineId outline, int headlineNumber = 0);
/// For a Lumotto stage, the outline of the stage that it varies.
ArcadeMissionOutlineId getArcadeStageID2ArcadeMissionOutlineLumottoBaseID(ArcadeStageId stageId);

// Drawing the day's missions.
int getArcadeDailyCategoryCount();
/// Draws a mission of the category: one of `taken` only when the category has no other.
ArcadeDailymissionId getCategoryRandom(ArcadeMissionWorkCategoryId category,
                                       std::span<const ArcadeDailymissionId> taken);

// Explanations.
std::string makeArcadeMissionWorkContextText(ArcadeMissionId levelId);
std::string makeArcadeDailymissionWorkContentText(ArcadeDailymissionId dailyId);
/// Gives the content's text those of the three values that it speaks of.
std::string makeTextCommon(ArcadeMissionWorkContentId content, std::string_view fishName, std::string_view countName,
                           std::string_view stageName);
/// Fills a text with one or two placeholders; any other is left as it is.
std::string makeArcadeMissionWorkContentText(ArcadeMissionWorkContentId content, std::string_view paramA,
                                             std::string_view paramB = {});
std::string getArcadeMissionWorkContentText(ArcadeMissionWorkContentId content);
/// Replaces the ASCII digits by their full-width forms.
std::string changeTxt2Wide(std::string_view text);

}  // namespace tide::ArcadeMissionUtility

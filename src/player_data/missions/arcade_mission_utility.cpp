/*
 * Converts between mission ids, level ids and indexes, finds rows, maps stages to outlines, draws
 * daily missions and builds explanation texts. Id conversions work on bit fields, while level
 * lookups go through an index that is built from the level table and shared by later calls.
 * Explanations pass along a chain: the rows supply the values, makeTextCommon picks those that the
 * content speaks of, and the text is fetched and filled last.
 */
#include "player_data/missions/arcade_mission_utility.h"

#include <map>
#include <set>

#include "data/text/data_table_text_manager.h"
#include "data/text/em_number.h"
#include "engine/core/strings.h"
#include "framework/util/fw_random.h"
#include "framework/util/fw_search.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_fish_element.h"

namespace tide::ArcadeMissionUtility {
namespace {

using Outline = ArcadeMissionOutlineId;
using Stage = ArcadeStageId;
using WorkContent = ArcadeMissionWorkContentId;

constexpr int IndexShift = 8;

// What an explanation says when it has no name to give.
constexpr std::string_view UnnamedFish = "fish";
constexpr std::string_view UnnamedStage = "stage";

struct StageOutline {
    Stage stage;
    Outline outline;
    // Set only in the Lumotto rows, which keep Lumotto as their own outline and name the base
    // outline here.
    Outline varied = Outline::Invalid;
};

/// The first stage of an outline stands for it.
constexpr StageOutline StageOutlines[] = {
    {Stage::Sango, Outline::Sango},
    {Stage::Bluehole, Outline::BlueHole},
    {Stage::Ruins, Outline::Ruins},
    {Stage::Ship, Outline::Ship},
    {Stage::DeepSea, Outline::DeepSea},
    {Stage::Rock, Outline::Rock},
    {Stage::Kodai, Outline::Kodai},
    {Stage::Ryugu, Outline::Ryugu},
    {Stage::Machine, Outline::Machine},
    {Stage::Dragon, Outline::Dragon},
    {Stage::Koori, Outline::Koori},
    {Stage::Kaichu, Outline::Kaichu},
    {Stage::Yoru, Outline::Yoru},
    {Stage::Space, Outline::Space},
    {Stage::Otakara, Outline::Otakara},
    {Stage::Crystal, Outline::Crystal},
    {Stage::Lumotto_Sango, Outline::Lumotto, Outline::Sango},
    {Stage::Lumotto_Bluehole, Outline::Lumotto, Outline::BlueHole},
    {Stage::Lumotto_Ruins, Outline::Lumotto, Outline::Ruins},
    {Stage::Lumotto_Ship, Outline::Lumotto, Outline::Ship},
    {Stage::Lumotto_Deepsea, Outline::Lumotto, Outline::DeepSea},
    {Stage::Lumotto_Rock, Outline::Lumotto, Outline::Rock},
    {Stage::Taikai_cm, Outline::Taikai},
    {Stage::Taikai_kg, Outline::Taikai},
    {Stage::Taikai_kinds, Outline::Taikai},
};

/// Every record asks for its level at every cast, so the level table is indexed.
struct LevelIndex {
    // Points at the rows of the level table itself, so the pointers hold only as long as those
    // rows stay in place.
    std::map<ArcadeMissionId, const DataRecordArcadeMissionLevel*> _missionMap;
    std::map<ArcadeMissionId, int> _missionLevelCount;
};

// Clears the low byte: an id ending in 0x0305 becomes one ending in 0x0300, and a mission's own id
// comes back unchanged.
ArcadeMissionId withoutLevel(ArcadeMissionId levelId) {
    return ArcadeMissionId{rawId(levelId) & ArcadeMissionIDMask};
}

ArcadeMissionId ifValid(ArcadeMissionId id) {
    return isValidId(id) ? id : ArcadeMissionId::Invalid;
}

// Fills the index on a call that finds it empty. If the level table has no rows yet, it stays
// empty and the next call tries again.
const LevelIndex& tryMissionLevelMap() {
    LevelIndex& index = global<LevelIndex>();
    if (index._missionMap.empty()) {
        for (const auto& level : DataTableArcadeMissionLevel::getAllRecord()) {
            index._missionMap.emplace(level.id, &level);
            ++index._missionLevelCount[withoutLevel(level.id)];
        }
    }
    return index;
}

}  // namespace

// The index sits just above the level byte, so index 3 gives All000 plus 0x300. A result that
// isValidId rejects becomes Invalid.
ArcadeMissionId getMissionIndex2ArcadeMission(int index) {
    return ifValid(ArcadeMissionId{rawId(ArcadeMissionId::All000) + (static_cast<uint32_t>(index) << IndexShift)});
}

// Reads the index out of the id's middle two bytes, so the level byte has no effect: low bytes
// 0x000305 give 0x000300 >> 8, which is 3.
int getArcadeMission2MissionIndex(ArcadeMissionId id) {
    return isValidId(id) ? static_cast<int>((rawId(id) & ArcaseMissionIndexMask) >> IndexShift) : -1;
}

ArcadeMissionId getMissionLevelID2MissionID(ArcadeMissionId levelId) {
    return ifValid(withoutLevel(levelId));
}

ArcadeMissionId makeMissionID2MissionLevelID(ArcadeMissionId id, int level) {
    const ArcadeMissionId levelId = offsetId(id, level);
    return isValidMissionLevelID(levelId) ? levelId : ArcadeMissionId::Invalid;
}

int getArcadeDailyID2DailyIndex(ArcadeDailymissionId id) {
    return DataRecordArcadeDailymission::indexOf(id);
}

bool isValidMissionLevelID(ArcadeMissionId levelId) {
    return levelId != ArcadeMissionId::Invalid && (!isValidMissionData() || getArcadeMissionLevel(levelId));
}

bool isValidMissionData() {
    return DataTableArcadeMission::isLoaded();
}

bool isValidArcadeMissionLevel() {
    return DataTableArcadeMissionLevel::isLoaded();
}

bool isValidDailyData() {
    return DataTableArcadeDailymission::isLoaded();
}

const DataRecordArcadeMission* getArcadeMission(ArcadeMissionId id) {
    return DataTableArcadeMission::find(id);
}

const DataRecordArcadeMissionLevel* getArcadeMissionLevel(ArcadeMissionId levelId) {
    const auto& levels = tryMissionLevelMap()._missionMap;
    const auto found = levels.find(levelId);
    return found == levels.end() ? nullptr : found->second;
}

int getCountMaxArcadeMissionLevel(ArcadeMissionId id) {
    const auto& counts = tryMissionLevelMap()._missionLevelCount;
    const auto found = counts.find(withoutLevel(id));
    return found == counts.end() ? 0 : found->second;
}

// The content's numeric value serves as the row's position, so the order of the rows in the table
// must follow the values of the enumeration.
const DataRecordArcadeMissionWorkContent* getArcadeMissionWorkContent(WorkContent content) {
    return isValidId(content) ? DataTableArcadeMissionWorkContent::getRecordByIndex(static_cast<int>(content))
                              : nullptr;
}

const DataRecordArcadeDailymission* getArcadeDailymission(ArcadeDailymissionId id) {
    return DataTableArcadeDailymission::find(id);
}

std::vector<const DataRecordArcadeMission*> getMissionArcadeOutline2ArcadeMissionArr(Outline outline) {
    // Without this check, rows whose own outline is Invalid would match the search.
    if (!isValidId(outline))
        return {};
    return DataTableArcadeMission::findAllRecord(&DataRecordArcadeMission::outline_number, outline);
}

std::vector<ArcadeMissionId> getMissionArcadeOutline2ArcadeMissionIDArr(Outline outline) {
    std::vector<ArcadeMissionId> ids;
    for (const auto* mission : getMissionArcadeOutline2ArcadeMissionArr(outline))
        ids.push_back(mission->id);
    return ids;
}

Outline getArcadeStageID2ArcadeMissionOutlineID(Stage stageId) {
    const StageOutline* found = findBy(StageOutlines, &StageOutline::stage, stageId);
    return found ? found->outline : Outline::Invalid;
}

// The tournament stages share one outline, so the headline number picks among them: 0 for cm, 1
// for kg, 2 for kinds. Other outlines ignore the number and take their first row, so Lumotto gives
// Lumotto_Sango.
Stage getArcadeMissionOutline2ArcadeStageID(Outline outline, int headlineNumber) {
    constexpr std::array Tournaments{Stage::Taikai_cm, Stage::Taikai_kg, Stage::Taikai_kinds};
    if (outline == Outline::Taikai)
        return valueAt(Tournaments, headlineNumber, Stage::Taikai_cm);
    const StageOutline* found = findBy(StageOutlines, &StageOutline::outline, outline);
    return found ? found->stage : Stage::Invalid;
}

// A stage that varies no other gives Invalid, the same answer as a stage that is not listed.
Outline getArcadeStageID2ArcadeMissionOutlineLumottoBaseID(Stage stageId) {
    const StageOutline* found = findBy(StageOutlines, &StageOutline::stage, stageId);
    return found ? found->varied : Outline::Invalid;
}

int getArcadeDailyCategoryCount() {
    std::set<ArcadeMissionWorkCategoryId> categories;
    for (const auto& daily : DataTableArcadeDailymission::getAllRecord())
        categories.insert(daily.work_category);
    return static_cast<int>(categories.size());
}

ArcadeDailymissionId getCategoryRandom(ArcadeMissionWorkCategoryId category,
                                       std::span<const ArcadeDailymissionId> taken) {
    auto candidates = DataTableArcadeDailymission::findAllRecord([category](const auto& daily) {
        return daily.work_category == category && daily.machine_level == ArcadeMachinedevelopId::NORMAL00;
    });
    const auto isTaken = [taken](const auto* daily) { return isListed(taken, daily->id); };
    // Taken missions are removed only if a candidate would remain: of A and B, taken A leaves B,
    // but taken A and B leaves both to draw from. An empty list also passes all_of and is caught
    // just below.
    if (!std::ranges::all_of(candidates, isTaken))
        std::erase_if(candidates, isTaken);
    if (candidates.empty())
        return ArcadeDailymissionId::Invalid;
    // The remainder brings the random number into the list's range, so 437 with 5 candidates picks
    // position 2.
    return candidates[static_cast<size_t>(FwRandom::random(1000)) % candidates.size()]->id;
}

// The count comes from the level's row, fish and stage from the mission's row, so both rows must
// exist; otherwise the text is empty.
std::string makeArcadeMissionWorkContextText(ArcadeMissionId levelId) {
    const auto* level = getArcadeMissionLevel(levelId);
    const auto* mission = getArcadeMission(withoutLevel(levelId));
    if (!level || !mission)
        return {};
    const std::string fishName = AppFishElement::getFishName(mission->fishID);
    const Stage stage = getArcadeMissionOutline2ArcadeStageID(mission->outline_number, mission->headline_number);
    return makeTextCommon(mission->work_content, fishName.empty() ? UnnamedFish : fishName,
                          convEmNumber(static_cast<uint32_t>(level->param)),
                          AppArcadeElement::getArcadeStageName(stage));
}

// A daily mission is explained by its row's content and count alone, so general words stand in for
// fish and stage.
std::string makeArcadeDailymissionWorkContentText(ArcadeDailymissionId dailyId) {
    const auto* daily = getArcadeDailymission(dailyId);
    if (!daily)
        return {};
    return makeTextCommon(daily->work_content, UnnamedFish, convEmNumber(static_cast<uint32_t>(daily->param)),
                          UnnamedStage);
}

// Fish contents get the fish name first and the count second, stage contents only the stage name,
// the rest only the count. Two of the tests are ranges over the enumeration, so a content added or
// moved between their bounds changes which values it receives.
std::string makeTextCommon(WorkContent content, std::string_view fishName, std::string_view countName,
                           std::string_view stageName) {
    const bool namesFish = content == WorkContent::fishID || content == WorkContent::fishID_count ||
                           content == WorkContent::challenge_fishcontinuous ||
                           (content >= WorkContent::fishID_NormalRod && content <= WorkContent::fishID_DevilRod);
    if (namesFish)
        return makeArcadeMissionWorkContentText(content, fishName, countName);
    const bool namesStage = content >= WorkContent::stage_transition && content <= WorkContent::stage_fishcomplete;
    return makeArcadeMissionWorkContentText(content, namesStage ? stageName : countName);
}

std::string makeArcadeMissionWorkContentText(WorkContent content, std::string_view paramA, std::string_view paramB) {
    const std::string text = getArcadeMissionWorkContentText(content);
    // Each opening brace counts as one placeholder. A text with none, such as the empty text of an
    // unknown content, skips formatting.
    const auto placeholders = std::ranges::count(text, '{');
    return placeholders == 1 || placeholders == 2 ? formatText(text, paramA, paramB) : text;
}

std::string getArcadeMissionWorkContentText(WorkContent content) {
    const auto* row = getArcadeMissionWorkContent(content);
    return row ? DataTableTextManager::getDataText(row->explanation_text_id) : std::string();
}

// Works on UTF-32 so that each character is one element: a full-width digit takes three bytes in
// UTF-8 and could not replace a one-byte digit in place.
std::string changeTxt2Wide(std::string_view text) {
    std::u32string wide = toUtf32(text);
    for (char32_t& c : wide) {
        // Both runs of digits are consecutive, so one constant distance shifts them all: U+0037
        // becomes U+FF17.
        if (c >= U'0' && c <= U'9')
            c += U'０' - U'0';
    }
    return toUtf8(wide);
}

}  // namespace tide::ArcadeMissionUtility

/*
 * Joins the debug menus to the game's input, save data and messages. The shared menu answers each
 * pad question with the base menu's answer or the game's own. The arcade menu turns the stage fish
 * table into random catches for the saved missions, then sorts missions by progress. The player
 * menu maps a line and its value to a text for display and, on decide, to a message, using the
 * same conversions for both so that what is shown is what is sent.
 */
#include "debug/menu/app_debug_menus.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/tables/home/arcade_mission_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "framework/input/fw_input_manager.h"
#include "framework/util/fw_random.h"
#include "player_data/missions/arcade_assessment_info.h"
#include "player_data/missions/mission_item_info.h"
#include "player_data/packs/arcade_mission_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/ui_input_def.h"

namespace tide {

namespace UI = UIInputDef;

// The game's pad questions, on top of the first pad's buttons.

void AppDebugMenu::resetAxisSensor(int padId) {
    // Does nothing while there is no input manager.
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        input->resetAxisSensor(padId);
}

bool AppDebugMenu::isLeftStickPushed() const {
    // Here and in the other directions, the flag separates the two questions: false goes with
    // Pushed and true with Pressed. The base menu is asked first, and the game's input only when
    // it says no.
    return FwDebugMenu::isLeftStickPushed() || UI::isSelectLeft(false);
}
bool AppDebugMenu::isLeftStickPressed() const {
    return FwDebugMenu::isLeftStickPressed() || UI::isSelectLeft(true);
}
bool AppDebugMenu::isRightStickPushed() const {
    return FwDebugMenu::isRightStickPushed() || UI::isSelectRight(false);
}
bool AppDebugMenu::isRightStickPressed() const {
    return FwDebugMenu::isRightStickPressed() || UI::isSelectRight(true);
}
bool AppDebugMenu::isUpStickPushed() const {
    return FwDebugMenu::isUpStickPushed() || UI::isSelectUp(false);
}
bool AppDebugMenu::isUpStickPressed() const {
    return FwDebugMenu::isUpStickPressed() || UI::isSelectUp(true);
}
bool AppDebugMenu::isDownStickPushed() const {
    return FwDebugMenu::isDownStickPushed() || UI::isSelectDown(false);
}
bool AppDebugMenu::isDownStickPressed() const {
    return FwDebugMenu::isDownStickPressed() || UI::isSelectDown(true);
}
bool AppDebugMenu::isDecideButtonPushed() const {
    // Either shoulder decides, so L and R can't also serve for turning pages; that is left to SL,
    // ZL, SR and ZR.
    return FwDebugMenu::isDecideButtonPushed() || UI::isSelectL(false) || UI::isSelectR(false);
}
bool AppDebugMenu::isCancelButtonPushed() const {
    return FwDebugMenu::isCancelButtonPushed() || UI::isCancel();
}
bool AppDebugMenu::isBackPageButtonTorigger() const {
    return FwDebugMenu::isBackPageButtonTorigger() || UI::isSelectSL(false) || UI::isSelectZL(false);
}
bool AppDebugMenu::isNextPageButtonTorigger() const {
    return FwDebugMenu::isNextPageButtonTorigger() || UI::isSelectSR(false) || UI::isSelectZR(false);
}

// The arcade's missions.

ArcadeStageId ArcadeCmnDebugMenu::getArcadeStagePattern2ArcadeStage(StagePatternId patID) {
    using enum ArcadeStageId;
    static constexpr ArcadeStageId Stages[] = {
        Sango,         Bluehole,         Ruins,         Ship,         DeepSea,        Kodai, Ryugu,
        Machine,       Dragon,           Koori,         Kaichu,       Yoru,           Space, Otakara,
        Lumotto_Sango, Lumotto_Bluehole, Lumotto_Ruins, Lumotto_Ship, Lumotto_Deepsea};
    // These four have a second pattern, numbered after the stage.
    static constexpr ArcadeStageId TwoPatterns[] = {Kodai, Ryugu, Machine, Dragon};
    // A pattern that carries a stage's own number is that stage. This is tried first, so the
    // search for second patterns below sees only numbers that match no stage.
    if (std::ranges::find(Stages, patID) != std::end(Stages))
        return patID;
    for (const ArcadeStageId stage : TwoPatterns) {
        // Kodai's number plus one gives Kodai, for example. For a stage outside TwoPatterns the
        // number after it is not accepted and ends as Invalid, unless it is a stage itself.
        if (toUnderlying(patID) == toUnderlying(stage) + 1)
            return stage;
    }
    return Invalid;
}

void ArcadeCmnDebugMenu::addFish(FishId fish, ArcadeRodId rod) {
    constexpr int MostBlows = 5;
    constexpr int LeastWeight = 10;
    constexpr int MostWeight = 50;
    constexpr int MostFish = 10;
    constexpr int GoldFloatDraw = 3;
    ArcadeAssessmentInfo info;
    info.setFishID(fish);
    info.setRodID(rod);
    info.setBlowMedal(FwRandom::random(0, MostBlows));
    info.setDeathBlow(FwRandom::random(0, MostBlows));
    info.setUltraDeathBlow(FwRandom::random(0, MostBlows));
    info.setWeight(FwRandom::random(LeastWeight, MostWeight));
    info.setFishCount(FwRandom::random(1, MostFish));
    // Only a draw of exactly 3 gives a gold float, so most catches go without.
    info.setGoldFloat(FwRandom::random(0, 10) == GoldFloatDraw);
    AppSaveDataManager::ArcadeMission_AssessmentFish(info);
}

void ArcadeCmnDebugMenu::missionTest() {
    if (!DataTableArcadeStageFishEntry::isLoaded())
        return;
    ArcadeStageId previous = ArcadeStageId::Invalid;
    for (const DataRecordArcadeStageFishEntry& entry : DataTableArcadeStageFishEntry::getAllRecord()) {
        // Both patterns of a stage come out as one stage here, so their fish feed the same
        // missions.
        const ArcadeStageId stage = getArcadeStagePattern2ArcadeStage(entry.stage_pattern_id);
        if (stage == ArcadeStageId::Invalid || !AppArcadeElement::canUseStage(stage))
            continue;
        // The parameters are set before the first fish of a stage and again only when the stage
        // changes. Skipped entries leave `previous` alone, so a run of one stage broken only by
        // unusable entries is not set up twice. The check relies on table order: a stage that
        // comes back after another usable one is set up again.
        if (stage != std::exchange(previous, stage))
            AppSaveDataManager::ArcadeMission_SetAssessmentParam(stage, true);
        addFish(entry.fish_id, rodTbl[static_cast<size_t>(FwRandom::random(static_cast<int>(rodTbl.size())))]);
    }
    missionDisp();
}

void ArcadeCmnDebugMenu::missionDisp() {
    if (!DataTableArcadeMissionOutline::isLoaded())
        return;
    for (const DataRecordArcadeMissionOutline& outline : DataTableArcadeMissionOutline::getAllRecord())
        checkMissionStage(outline.id);
}

std::array<int, 4> ArcadeCmnDebugMenu::checkMissionStage(ArcadeMissionOutlineId id) {
    // These are the indices of the returned array, so their order is part of what callers get.
    enum { ToCollect, UnderWay, LevelledUp, Paid };
    std::array<int, 4> counts{};
    ArcadeMissionSaveData* missions = AppSaveDataManager::GetArcadeMissionSaveData();
    if (!missions)
        return counts;
    for (const MissionItemInfo* mission : missions->getMissionCategory(id)) {
        if (!mission || !mission->isValid())
            continue;
        // Clearing is tested first, so a cleared mission never counts as under way, whatever its
        // count and level. One that is not cleared and has neither count nor level lands in no
        // slot, so the sum can be less than the number of missions.
        if (mission->isClear())
            ++counts[mission->FinishReward() ? Paid : ToCollect];
        else if (mission->Count() >= 1)
            ++counts[UnderWay];
        else if (mission->getLevel() >= 1)
            ++counts[LevelledUp];
    }
    return counts;
}

// The player's commands.

uint32_t StoryPlayerDebugMenu::getIndex2RodID(int value) {
    constexpr int StoryRods = 37;
    if (value < StoryRods)
        return toUnderlying(RodId::Rod000) + static_cast<uint32_t>(value);
    // The arcade rods follow on from the story rods: 36 is the last story rod, 37 gives Normal
    // itself and 42 gives Normal plus 5.
    return toUnderlying(ArcadeRodId::Normal) + static_cast<uint32_t>(value - StoryRods);
}

std::string StoryPlayerDebugMenu::createMenuString(int menuIdx, int menuVal) {
    // The format is picked at run time, hence fmt::runtime, and its placeholder must suit the
    // argument below: ReelPower's takes a float. The lookup comes before the switch, so menuIdx
    // must be below Count.
    const auto format = fmt::runtime(MENU_STRING[static_cast<size_t>(menuIdx)]);
    switch (static_cast<Menu>(menuIdx)) {
        case Menu::SummonType: return fmt::format(format, AppArcadeElement::getRodName(getIndex2RodID(menuVal)));
        case Menu::Summon:
        // Both lines share one name table, so their values must stay below its three entries, as
        // MENU_VALUE sets out.
        case Menu::SPGauge: return fmt::format(format, ParamNameTbl[static_cast<size_t>(menuVal)]);
        case Menu::KillBattle: return fmt::format(format, BattleTbl[static_cast<size_t>(menuVal)]);
        case Menu::ReelPower: return fmt::format(format, calcReelMagniPower(menuVal));
        case Menu::Count: break;
    }
    return {};
}

void StoryPlayerDebugMenu::callbackDecide(int menuIdx, int menuVal) {
    using Type = DbgStageMngMessage::Type;
    switch (static_cast<Menu>(menuIdx)) {
        // Only this line sends a rod id in place of the raw value; the three after it pass the
        // value on as the parameter.
        case Menu::SummonType: sendDbgStageMngMessage(Type::Skill, getIndex2RodID(menuVal)); break;
        case Menu::Summon: sendDbgStageMngMessageParam(Type::Summon, menuVal); break;
        case Menu::SPGauge: sendDbgStageMngMessageParam(Type::SPGauge, menuVal); break;
        case Menu::KillBattle: sendDbgStageMngMessageParam(Type::KillBattle, menuVal); break;
        case Menu::ReelPower: sendPlayerReelMagniPower(menuVal); break;
        case Menu::Count: break;
    }
}

void StoryPlayerDebugMenu::sendDbgStageMngMessage(DbgStageMngMessage::Type type, uint32_t rod) {
    DbgStageMngMessage message(type, DbgStageMngMessage::None);
    message.setRod(rod);
    message.send();
}

void StoryPlayerDebugMenu::sendDbgStageMngMessageParam(DbgStageMngMessage::Type type, int32_t param) {
    DbgStageMngMessage::withParam(type, param).send();
}

void StoryPlayerDebugMenu::sendPlayerReelMagniPower(int value) {
    DbgPlayerUnitMessage message(DbgPlayerUnitMessage::RequestType::ChangeReelMagniPower, 0);
    // Converted as in the menu's text: a value of 15 shows 2.500 and sends 2.5, and 0 sends 1, the
    // plain power.
    message.PlayerReelMagniPower = calcReelMagniPower(value);
    message.send();
}

}  // namespace tide

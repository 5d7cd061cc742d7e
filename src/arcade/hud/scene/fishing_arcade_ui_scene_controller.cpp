/*
 * Builds, places and runs the HUD of one play. initSceneController settles the seats and the
 * layout, the preload step requests one pack of the assets that the mode needs, the load step
 * makes anchors, seats, overlays and mode parts in that order, and initialization aligns and links
 * them. After that a small state controller follows the play and its pause menu. The pack indices,
 * the seat count and the tutorial flag are shared by these stages, so later ones rely on what
 * earlier ones left. A part that could not be made stays null, which is why uses are guarded.
 */
#include "arcade/hud/scene/fishing_arcade_ui_scene_controller.h"

#include "ui/widgets/fishing_text_guide_ui.h"

#include <algorithm>
#include <array>

#include "arcade/extras/missions/mission_board_ui.h"
#include "arcade/hud/casting/casting_widgets.h"
#include "arcade/hud/seat/player_main_ui.h"
#include "arcade/hud/seat/player_skill_ui.h"
#include "arcade/hud/seat/player_special_gauge_ui.h"
#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/hud/stage/fishing_notice_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/hud/stage/monster_mission_effect_ui.h"
#include "arcade/hud/stage/play_banners.h"
#include "arcade/hud/stage/remain_time_ui.h"
#include "arcade/hud/stage/rod_confirm_ui.h"
#include "arcade/hud/stage/seat_notices.h"
#include "arcade/hud/stage/special_time_ui.h"
#include "arcade/hud/stage/stage_fade_ui.h"
#include "arcade/hud/stage/stage_timer_ui.h"
#include "arcade/hud/stage/tips_icon_ui.h"
#include "arcade/menu/game_end_popup_open_btn.h"
#include "arcade/presentation/alert_ui.h"
#include "arcade/presentation/fish_get_mission_clear_ui.h"
#include "arcade/presentation/fish_hit_ui.h"
#include "arcade/presentation/maboroshi_keyhole_ui.h"
#include "arcade/result/result_ui.h"
#include "data/app_def.h"
#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/canvas_group.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/script/fw_game_time.h"
#include "messages/popup/cmn_message_request.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/ad_window_ui.h"
#include "ui/overlays/mask_ui.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(FishingArcadeUISceneController);

using Res = FishingArcadeUISceneController::ResType;
using Pos = FishingArcadePosObjectUI::PosType;

// Entries stand in the order of ResType: processPreLoad casts a record's index back to a ResType,
// and reportMissingPart looks a path up by it. A new part needs its enum value and its row at the
// same place; a swapped pair would load one prefab under the other's type. The array is sized by
// Count, so a row too many does not compile, while a row too few leaves default entries at the
// end.
const std::array<FwResourceLoadData, toIndex(Res::Count)> FishingArcadeUISceneController::BASE_RESOURCE_DATA{{
    {"download/_res_/ui/shared/arcade/fishing/position/prefabs/Pf_FishingArcadeUIPos", "Pf_FishingArcadeUIPos"},
    {"download/_res_/ui/mobile/screenf/f_000/prefabs/Pf_Mobile_PlayerMainUI_ScreenF", "Pf_Mobile_PlayerMainUI_ScreenF"},
    {"download/_res_/ui/shared/arcade/fishing/alert/prefabs/Pf_AlertController", "Pf_AlertController"},
    {"download/_res_/ui/shared/arcade/fishing/stagetimer/prefabs/Pf_StageSignal", "Pf_StageSignal"},
    {"download/_res_/ui/shared/arcade/fishing/fishhit/prefabs/Pf_FishHitController", "Pf_FishHitController"},
    {"download/_res_/ui/shared/arcade/fishing/fade/prefabs/Pf_StageFade", "Pf_StageFade"},
    {"download/_res_/ui/shared/arcade/fishing/tips/prefabs/Pf_InfoWaiting", "Pf_InfoWaiting"},
    {"download/_res_/ui/shared/arcade/fishing/skill/prefabs/Pf_FishDamage", "Pf_FishDamage"},
    {"download/_res_/ui/shared/arcade/fishing/plymain/prefabs/Pf_SPTimeController", "Pf_SPTimeController"},
    {"download/_res_/ui/shared/common/screenfade/prefabs/Pf_ScreenFade", "Pf_ScreenFade"},
    {"download/_res_/ui/shared/arcade/fishing/tips/prefabs/Pf_TipsIcon", "Pf_TipsIcon"},
    {"download/_res_/ui/shared/common/mask/prefabs/Pf_CmnMask", "Pf_CmnMask"},
    {"download/_res_/ui/shared/arcade/fishing/mobile/prefabs/Pf_ReelButton", "Pf_ReelButton"},
    {"download/_res_/ui/shared/arcade/fishing/mobile/prefabs/Pf_SkillBtn", "Pf_SkillBtn"},
    {"download/_res_/ui/mobile/screenf/F_000/prefabs/Pf_Mobile_Home_ScreenF", "Pf_Mobile_Home_ScreenF"},
    {"download/_res_/ui/mobile/screenf/f_000/prefabs/Pf_Mobile_Medal_ScreenF", "Pf_Mobile_Medal_ScreenF"},
    {"download/_res_/ui/mobile/screenf/f_000/prefabs/Pf_Mobile_Count_ScreenF", "Pf_Mobile_Count_ScreenF"},
    {"download/_res_/ui/mobile/screenf/f_000/prefabs/Pf_Mobile_PlayerSkillUI_ScreenF",
     "Pf_Mobile_PlayerSkillUI_ScreenF"},
    {"download/_res_/ui/mobile/screenf/f_vfx/prefabs/Pf_Mobile_SP_ScreenF", "Pf_Mobile_SP_ScreenF"},
    {"download/_res_/ui/mobile/screenf/f_vfx/prefabs/Pf_Mobile_SP_End_ScreenF", "Pf_Mobile_SP_End_ScreenF"},
    {"download/_res_/ui/mobile/screenf/f_vfx/prefabs/Pf_Mobile_Ultra_ScreenF", "Pf_Mobile_Ultra_ScreenF"},
    {"download/_res_/ui/mobile/screenF/f_000/prefabs/Pf_Mobile_Mission_List_ScreenF", "Pf_Mobile_Mission_List_ScreenF"},
    {"download/_res_/uI/mobile/screenX/x_020/prefabs/Pf_Mobile_InGame_ScreenX", "Pf_Mobile_InGame_ScreenX"},
    {"download/_res_/ui/mobile/screenF/f_000/prefabs/Pf_Mobile_Count_Limit_ScreenF", "Pf_Mobile_Count_Limit_ScreenF"},
    {"download/_res_/uI/mobile/screenF/f_000/prefabs/Pf_Mobile_FinishText_ScreenF", "Pf_Mobile_FinishText_ScreenF"},
    {"download/_res_/ui/mobile/screenP/P_010/prefabs/Pf_Mobile_Watchads_Lay_ScreenP", "Pf_Mobile_Watchads_Lay_ScreenP"},
    {"download/_res_/ui/mobile/tutorial/prefabs/pf_mobile_tutorial", "Pf_Mobile_Tutorial"},
    {"download/_res_/ui/mobile/tutorial/prefabs/Pf_Mobile_Tutorial_Chapter", "Pf_Mobile_Tutorial_Chapter"},
    {"download/_res_/ui/mobile/tutorial/prefabs/Pf_Mobile_Tutorial_Hand", "Pf_Mobile_Tutorial_Hand"},
    {"download/_res_/ui/mobile/tutorial/prefabs/Pf_Mobile_Cmn_Button_SKIPRight", "Pf_Mobile_Cmn_Button_SKIPRight"},
    {"download/_res_/ui/mobile/screenf/f_000/prefabs/pf_mobile_missionclear", "Pf_Mobile_MissionClear"},
    {"download/_res_/ui/mobile/screenf/f_vfx/prefabs/Pf_Mobile_MonCha_00_ScreenF", "Pf_Mobile_MonCha_00_ScreenF"},
    {"download/_res_/ui/shared/arcade/fishing/notice/prefabs/Pf_FishingNotice", "Pf_FishingNotice"},
    {"download/_res_/ui/shared/arcade/fishing/casting/prefabs/Pf_CastingGauge", "Pf_CastingGauge"},
}};

const FwResourceLoadData FishingArcadeUISceneController::RESULT_RESOURCE_DATA{
    "download/_res_/ui/mobile/screenf/f_010/prefabs/pf_mobile_result_screenf", "Pf_Mobile_Result_ScreenF"};

// Kept out of the base table, and so without a ResType; processLoad finds it by its place, second
// from the end of _RESOURCE_DATA.
const FwResourceLoadData FishingArcadeUISceneController::KEYHOLE_RESOURCE_DATA{
    "download/_res_/ui/shared/arcade/fishing/keyhole/prefabs/Pf_MaboroshiKeyhole", "Pf_MaboroshiKeyhole"};

// Must stay the last record of _RESOURCE_DATA, since processLoad takes it from there.
const FwResourceLoadData FishingArcadeUISceneController::PHANTOM_TITLE_RESOURCE_DATA{
    "download/_res_/ui/shared/arcade/fishing/keyhole/prefabs/Pf_MaboroshiTitle", "Pf_MaboroshiTitle"};

// The row is _stationPosType, 0 for up to three seats and 1 for more; the column is the seat. Seat
// 1 thus hangs on Player_3P in a play of two and on Player_2P in a play of four. The first row
// repeats Player_4P so that index 3 finds an entry as well.
const std::array<std::array<Pos, 4>, 2> FishingArcadeUISceneController::StationPosObjects{{
    {Pos::Player_Solo, Pos::Player_3P, Pos::Player_4P, Pos::Player_4P},
    {Pos::Player_1P, Pos::Player_2P, Pos::Player_3P, Pos::Player_4P},
}};
// Has to match StationPosObjects seat for seat, or a rod would hang at another seat's place.
const std::array<std::array<Pos, 4>, 2> FishingArcadeUISceneController::RodPosObjects{{
    {Pos::Player_SoloRod, Pos::Player_3PRod, Pos::Player_4PRod, Pos::Player_4PRod},
    {Pos::Player_1PRod, Pos::Player_2PRod, Pos::Player_3PRod, Pos::Player_4PRod},
}};

namespace {

// What the HUD and its presentations play, loaded before any part is made.
const SoundAcc::Cues SE_IDS{
    SoundSe::se_system_move,
    SoundSe::se_system_decide,
    SoundSe::se_system_cancel,
    SoundSe::se_system_beep,
    SoundSe::se_system_pause_open,
    SoundSe::se_system_pause_close,
    SoundSe::arc_sys_se_011,
    SoundSe::arc_sys_se_002,
    SoundSe::arc_st_se_00_020,
    SoundSe::arc_st_se_00_021,
    SoundSe::arc_st_se_00_022,
    SoundSe::arc_st_se_00_047,
    SoundSe::arc_st_se_02_004,
    SoundSe::arc_st_se_04_000,
    SoundSe::arc_st_se_04_001,
    SoundSe::arc_st_se_05_000,
    SoundSe::arc_st_se_05_001,
    SoundSe::arc_se_03_000,
    SoundSe::arc_st_se_03_001,
    SoundSe::arc_se_02_000,
    SoundSe::arc_se_02_001,
    SoundSe::arc_st_se_00_024,
    SoundSe::arc_st_se_00_025,
    SoundSe::arc_st_se_00_026,
    SoundSe::arc_st_se_00_027,
    SoundSe::arc_st_se_00_028,
    SoundSe::arc_st_se_00_029,
    SoundSe::arc_st_se_00_030,
    SoundSe::arc_st_se_00_031,
    SoundSe::arc_st_se_00_032,
    SoundSe::arc_st_se_03_002,
    SoundSe::arc_st_se_00_033,
    SoundSe::arc_st_se_00_035,
    SoundSe::arc_st_se_00_036,
    SoundSe::arc_st_se_00_037,
    SoundSe::arc_st_se_00_038,
    SoundSe::arc_st_se_00_039,
    SoundSe::arc_st_se_00_043,
    SoundSe::arc_st_se_00_044,
    SoundSe::arc_st_se_00_045,
    SoundSe::arc_se_03_006,
    SoundSe::arc_st_se_00_040,
    SoundSe::arc_st_se_00_041,
    SoundSe::arc_st_se_00_042,
    SoundSe::arc_se_01_012,
    SoundSe::arc_se_01_006,
    SoundSe::arc_se_01_010,
    SoundSe::arc_se_01_011,
    SoundSe::arc_se_01_009,
    SoundSe::arc_se_01_013,
    SoundSe::arc_se_02_002,
    SoundSe::arc_se_02_003,
    SoundSe::arc_se_02_004,
    SoundSe::arc_se_02_005,
    SoundSe::arc_se_04_003,
    SoundSe::arc_se_05_003,
    SoundSe::arc_se_06_003,
    SoundSe::arc_se_03_001,
    SoundSe::arc_se_03_002,
    SoundSe::arc_se_03_003,
    SoundSe::arc_se_03_004,
    SoundSe::arc_se_03_007,
    SoundSe::arc_se_03_005,
    SoundSe::arc_se_03_005_continue,
    SoundSe::arc_se_02_008,
    SoundSe::arc_se_02_009,
    SoundSe::arc_se_02_010,
    SoundSe::arc_se_02_006,
    SoundSe::arc_se_02_007,
    SoundSe::arc_st_se_medal_spend0,
    SoundSe::arc_st_se_medal_spend1,
    SoundSe::arc_st_se_medal_spend2,
    SoundSe::arc_st_se_medal_spend3,
    SoundSe::arc_st_se_medal_spend4,
    SoundSe::arc_st_se_medal_get0,
    SoundSe::arc_st_se_medal_get1,
    SoundSe::arc_st_se_medal_get2,
    SoundSe::arc_st_se_great_appear,
    SoundSe::arc_st_se_medal_out,
    SoundSe::arc_se_04_014,
    SoundSe::arc_se_04_015,
    SoundSe::arc_se_goldmonster_in_01,
    SoundSe::arc_se_goldmonster_in_02,
    SoundSe::arc_se_goldmonster_appear,
    SoundSe::se_arcademenu_clear,
    SoundSe::se_arcademenu_levelup,
    SoundSe::se_arcademenu_picture_in,
    SoundSe::se_arcademenu_mission_turn,
    SoundSe::arc_se_dayly_clear_appear,
    SoundSe::arc_se_dayly_star_appear,
    SoundSe::arc_se_dayly_medal_appear,
    SoundSe::se_common_goldfloat_panel_appear,
    SoundSe::se_common_goldfloat_change,
    SoundSe::se_common_start,
    SoundSe::se_storyaquarium_clear,
};

// Requested in one go by processPreLoad. The length is deduced from the list, so an effect is
// added by adding its line.
constexpr std::array PARTICLE_IDS{
    ParticleId::AlertKey,
    ParticleId::SPGauge,
    ParticleId::WormholeBubble,
    ParticleId::WormholeSmoke,
    ParticleId::WormholeThunder,
    ParticleId::FishGet0,
    ParticleId::FishGet1,
    ParticleId::FishGet2,
    ParticleId::FishGet3,
    ParticleId::FishGet4,
    ParticleId::FishGetLum0,
    ParticleId::FishGetLum1,
    ParticleId::LumStageTransition0,
    ParticleId::JewelTwinkle0,
    ParticleId::JewelTwinkle1,
    ParticleId::JewelTwinkle2,
    ParticleId::JewelTwinkle3,
    ParticleId::JewelTrail0,
    ParticleId::JewelTrail1,
    ParticleId::JewelTrail2,
    ParticleId::JewelTrail3,
    ParticleId::MedalBox_Down_Solo,
    ParticleId::MedalBox_Up_Solo,
    ParticleId::CreditUp0,
    ParticleId::CreditUp1,
    ParticleId::CreditUp2,
    ParticleId::CreditDown0,
    ParticleId::CreditDown1,
    ParticleId::MabKeyGet,
    ParticleId::MabKeyholeLine,
    ParticleId::MabStageTitle,
    ParticleId::KeyfishTwinkle_Ra,
    ParticleId::FangGet,
    ParticleId::StageTarget,
    ParticleId::TreasureStageDoor0,
    ParticleId::TreasureStageDoor1,
    ParticleId::ArcMissionClear,
    ParticleId::ArcMissionLevelUp,
    ParticleId::EveStageTitle,
};

constexpr Color MaskBlack(float alpha) {
    return {0, 0, 0, alpha};
}

}  // namespace

// Each call that finds the anchor missing reports it again, and the caller has to deal with the
// null. Count is no anchor: at() throws std::out_of_range for it rather than reading past the
// array.
Ref<SceneObject> FishingArcadePosObjectUI::getPosObject(PosType type) const {
    const Ref<SceneObject>& anchor = _posObjects.at(toIndex(type));
    if (!anchor)
        Problems::report("The HUD's anchors {} have no {}", getSceneObjectName(), enumName(type));
    return anchor;
}

void FishingArcadePosObjectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_posObjects", _posObjects);
}

TIDE_TYPE(FishingArcadePosObjectUI);

// Settles what loading relies on, so it has to run before processLoad: the seat count capped at
// PlayerNumberMax, a stage in place of Invalid, the layout row and _comCount. A playerCount below
// 1 is reckoned as 2. Four seats with one player give a _comCount of 3, and with a playerCount of
// 0 they give 2.
void FishingArcadeUISceneController::initSceneController(ArcadeStageId stageId, int stationCount, int playerCount) {
    _playerCount = std::min(stationCount, AppDef::PlayerNumberMax);
    _stageId = stageId == ArcadeStageId::Invalid ? ArcadeStageId::Sango : stageId;
    _stationPosType = _playerCount > 3 ? 1 : 0;
    _comCount = _playerCount - (playerCount < 1 ? 2 : playerCount);
}

// Null for an index without a seat, and also for a seat whose panel could not be made, so callers
// check the result.
Ref<PlayerMainUI> FishingArcadeUISceneController::getPlayerMainUI(int playerIndex) const {
    return hasSeat(playerIndex) ? _playerMainUIs[playerIndex] : nullptr;
}

// The bound of four is the width of StationPosObjects, not the number of seats in play. The anchor
// is looked up anew on each call, which lets changePlayerCount move panels just by changing
// _stationPosType first.
Ref<SceneObject> FishingArcadeUISceneController::getStationPosObject(int playerIndex) const {
    if (!_fishingPosObjectUI || playerIndex < 0 || playerIndex >= 4)
        return nullptr;
    return _fishingPosObjectUI->getPosObject(StationPosObjects[_stationPosType][playerIndex]);
}

Ref<SceneObject> FishingArcadeUISceneController::getRodPosObject(int playerIndex) const {
    if (!_fishingPosObjectUI || playerIndex < 0 || playerIndex >= 4)
        return nullptr;
    return _fishingPosObjectUI->getPosObject(RodPosObjects[_stationPosType][playerIndex]);
}

// Decides which base parts are requested at all, so loadModeParts and loadOverlays have to make
// the same choice: a part left out here gets pack index -1 and has no asset to be made from. Six
// parts belong to the ordinary play and three to the tutorial; what falls to default,
// TutorialHandUI among them, is loaded in both.
bool FishingArcadeUISceneController::isPartOfMode(ResType type, bool isTutorial) {
    switch (type) {
        case Res::GameEndPopupOpen:
        case Res::RemainTime:
        case Res::Mission:
        case Res::InGameStart:
        case Res::InGameLimitTimer:
        case Res::InGameFinish: return !isTutorial;
        case Res::TutorialWindow:
        case Res::TutorialChapterUI:
        case Res::TutorialSkipButton: return isTutorial;
        default: return true;
    }
}

// Takes base parts only, as a type at or past Count has no row in the table. The keyhole and the
// banner have no ResType, so processLoad reports them itself.
void FishingArcadeUISceneController::reportMissingPart(ResType type) const {
    Problems::report("The play's HUD could not make its part {} from {}", enumName(type),
                     BASE_RESOURCE_DATA[toIndex(type)]._filePath);
}

// Without a TutorialManager the play counts as an ordinary one. processPreLoad keeps the answer in
// _isTutorial and the later steps read that copy, so the parts made agree with the parts requested
// even if the manager's mode changes in between.
bool FishingArcadeUISceneController::isTutorial() const {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

// Seats whose panel could not be made are passed over. The tutorial has no in-game menu, so the
// menu button is not started there.
void FishingArcadeUISceneController::startUI() {
    for (const auto& main : _playerMainUIs) {
        if (main)
            main->startIn();
    }
    if (!_isTutorial)
        startMenuButton();
    if (_playerSkillUI)
        _playerSkillUI->startIn();
}

// Moves panels already made between anchors; it makes and removes none, so a count above the
// number of loaded seats is refused. Going from four to three changes the row from 1 to 0, and
// seat 1 moves from Player_2P to Player_3P. From three to two the row stays 0 and the panels are
// hung on the same anchors again.
void FishingArcadeUISceneController::changePlayerCount(int playerCount) {
    if (playerCount == _playerCount || playerCount > std::ssize(_playerMainUIs))
        return;
    _playerCount = playerCount;
    // Has to be set before moveAll runs, because getStationPosObject reads it to choose the row.
    _stationPosType = playerCount > 3 ? 1 : 0;
    const auto moveAll = [this](const auto& panels) {
        for (int seat = 0; seat < std::ssize(panels); ++seat) {
            if (panels[seat])
                panels[seat]->setParent(getStationPosObject(seat), false);
        }
    };
    moveAll(_playerMainUIs);
    moveAll(_specialTimeUICtrls);
    // Told only after the move, when the controllers hang under their new anchors and _playerCount
    // holds the new value.
    for (const auto& special : _specialTimeUICtrls) {
        if (special)
            special->changePlayerCount();
    }
    moveAll(_infoWaitingUIs);
    moveAll(_tipsIconUIs);
}

void FishingArcadeUISceneController::changeTextGuide(int playerCount) {
    // The phone's play shows no text guide of its controls; a scene for pads may hold one.
    if (_fishingTextGuideUI)
        _fishingTextGuideUI->changeGuideSet(playerCount == 1 ? TextGuideSetType::ArcadeSingle
                                                             : TextGuideSetType::ArcadeMulti);
}

void FishingArcadeUISceneController::describe(Fields& fields) {
    FwSceneControllerBase::describe(fields);
    fields("_fishingTextGuideUI", _fishingTextGuideUI);
}

// Loading.

void FishingArcadeUISceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    setScriptKind(ScriptKind::UIScene);
    // Ready and FishingEnd have no work to do per update, so the pad's pause buttons are looked at
    // in Fishing alone.
    _uiStateCtrl.registerState(UIState::Ready, {});
    _uiStateCtrl.registerState(UIState::Fishing, {this, &FishingArcadeUISceneController::stateFishing});
    _uiStateCtrl.registerState(UIState::PauseMenu, {this, &FishingArcadeUISceneController::statePauseMenu});
    _uiStateCtrl.registerState(UIState::FishingEnd, {});
    attachMessageListener();
}

void FishingArcadeUISceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    // Filled only while empty, because appending again on a further run would double the records.
    // The order is base table, derived scene's records, keyhole, banner: the base table must come
    // first because its indices are read as ResType, and the last two are found by counting from
    // the end.
    if (_RESOURCE_DATA.empty()) {
        const std::span<const FwResourceLoadData> sub = getSubResourceData();
        _RESOURCE_DATA.assign(BASE_RESOURCE_DATA.begin(), BASE_RESOURCE_DATA.end());
        _RESOURCE_DATA.insert(_RESOURCE_DATA.end(), sub.begin(), sub.end());
        // The phantom event's keyhole and banner ride with the parts, after any that a derived scene adds.
        _RESOURCE_DATA.push_back(KEYHOLE_RESOURCE_DATA);
        _RESOURCE_DATA.push_back(PHANTOM_TITLE_RESOURCE_DATA);
    }
    _isTutorial = isTutorial();
    std::vector<FwResourceLoadData> requested;
    // Maps a record to its place in the pack, which holds only the requested ones; -1 marks a
    // record left out. If records 14 and 16 are skipped, record 15 sits at pack index 14 and
    // record 17 at 15. Reading the pack by record index would fetch the wrong asset after the
    // first gap.
    _packIndices.assign(_RESOURCE_DATA.size(), -1);
    for (size_t record = 0; record < _RESOURCE_DATA.size(); ++record) {
        // Records past the base table have no ResType, so they skip the mode test and are
        // requested in both modes.
        if (record < toIndex(Res::Count) && !isPartOfMode(static_cast<ResType>(record), _isTutorial))
            continue;
        _packIndices[record] = static_cast<int>(requested.size());
        requested.push_back(_RESOURCE_DATA[record]);
    }
    _assetRequestPack.setup(requested);
    ParticleAcc::load(PARTICLE_IDS);
    SoundAcc::loadSE(SE_IDS);
}

// Holds the load step back until the asset pack is complete, since processLoad instantiates from
// it.
bool FishingArcadeUISceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone();
}

void FishingArcadeUISceneController::processLoad() {
    FwSceneControllerBase::processLoad();

    // The anchors are made first, once for each canvas from the same prefab. loadSeats needs the
    // WorldFront set through getStationPosObject, and loadOverlays needs the Front set for its two
    // buttons; made later, those parts would have no place to hang.
    _fishingPosObjectUI = instantiate<FishingArcadePosObjectUI>(Res::FishingUIPos, CanvasType::WorldFront);
    _fishingPosObjectUIForWorldMain = instantiate<FishingArcadePosObjectUI>(Res::FishingUIPos, CanvasType::WorldMain);
    _fishPosObjectUIByMainUI = instantiate<FishingArcadePosObjectUI>(Res::FishingUIPos, CanvasType::Main);
    // The suffix tells the copies apart by name, which getPosObject puts into its report when an
    // anchor is missing.
    if (_fishPosObjectUIByMainUI)
        _fishPosObjectUIByMainUI->setSceneObjectName(_fishPosObjectUIByMainUI->getSceneObjectName() + "_InMainCanvas");
    _fishPosObjectUIByFrontUI = instantiate<FishingArcadePosObjectUI>(Res::FishingUIPos, CanvasType::Front);
    if (_fishPosObjectUIByFrontUI)
        _fishPosObjectUIByFrontUI->setSceneObjectName(_fishPosObjectUIByFrontUI->getSceneObjectName() +
                                                      "_InFrontCanvas");

    // loadSeats goes before loadOverlays because it sizes _fishDamageUIs, which the overlays then
    // fill.
    loadSeats();
    loadOverlays();
    loadModeParts();

    // The keyhole waits hidden beside the seats until the phantom event asks for it.
    const int keyhole = packIndexOf(_RESOURCE_DATA.size() - 2);
    // Counted from the end, because a derived scene may have put records of its own in between: of
    // 40 records the keyhole is record 38 and the banner record 39. What the pack wants is its own
    // index, not the record's, hence packIndexOf.
    _maboroshiKeyholeUI =
        _assetRequestPack.instantiateUIByMainAsset<MaboroshiKeyholeUI>(keyhole, CanvasType::WorldFront, -1);
    if (!_maboroshiKeyholeUI)
        Problems::report("The play's HUD could not make the keyhole from {}", KEYHOLE_RESOURCE_DATA._filePath);
    // And so does the banner that greets the phantom sea.
    const int title = packIndexOf(_RESOURCE_DATA.size() - 1);
    _maboroshiTitleUI = _assetRequestPack.instantiateUIByMainAsset<MaboroshiTitleUI>(title, CanvasType::Front, -1);
    if (!_maboroshiTitleUI)
        Problems::report("The play's HUD could not make the phantom sea's banner from {}",
                         PHANTOM_TITLE_RESOURCE_DATA._filePath);
}

void FishingArcadeUISceneController::loadSeats() {
    // A negative count would turn into a huge size in assign, so it is held at zero, which makes
    // no seats.
    const int seats = std::max(_playerCount, 0);
    // The lists get their full length of nulls first, so that an index stays the seat number even
    // when a part cannot be made.
    _playerMainUIs.assign(seats, nullptr);
    _specialTimeUICtrls.assign(seats, nullptr);
    _tipsIconUIs.assign(seats, nullptr);
    _fishHitUICtrls.assign(seats, nullptr);
    _infoWaitingUIs.assign(seats, nullptr);
    _fishDamageUIs.assign(seats, nullptr);
    _castingGaugeUIs.assign(seats, nullptr);
    for (int seat = 0; seat < seats; ++seat) {
        const Ref<SceneObject> station = getStationPosObject(seat);
        if (!station) {
            Problems::report("The play's HUD has no anchor for seat {}", seat);
            // The seat's entries stay null and the loop goes on with the next seat. Its
            // FishHitUIController is still made by the loop below, as that hangs on a canvas and
            // needs no anchor.
            continue;
        }
        // The last _comCount seats get true here. With four seats and a _comCount of 3 the border
        // is 4 - 3 = 1, so seat 0 gets false and seats 1 to 3 get true.
        if ((_playerMainUIs[seat] = instantiate<PlayerMainUI>(Res::PlayerMain, station)))
            _playerMainUIs[seat]->initScript(seat, seat >= _playerCount - _comCount);
        if ((_specialTimeUICtrls[seat] = instantiate<SpecialTimeUIController>(Res::SpecialTime, station)))
            _specialTimeUICtrls[seat]->initScript(seat);
        if ((_tipsIconUIs[seat] = instantiate<TipsIconUI>(Res::TipsIcon, station)))
            _tipsIconUIs[seat]->setLocalScale(Vec3(1.5f));
        _infoWaitingUIs[seat] = instantiate<InfoWaitingUI>(Res::InfoWaiting, station);
        if ((_castingGaugeUIs[seat] = instantiate<CastingGaugeUI>(Res::CastingGauge, station)))
            _castingGaugeUIs[seat]->setPlayerIndex(seat);
    }
    for (int seat = 0; seat < seats; ++seat)
        _fishHitUICtrls[seat] = instantiate<FishHitUIController>(Res::FishHitController, CanvasType::Front);
}

void FishingArcadeUISceneController::loadOverlays() {
    _stageSignalUI = instantiate<StageSignalUI>(Res::StageSignal, CanvasType::FrontMost);
    _alertUIController = instantiate<AlertUIController>(Res::Alert, CanvasType::WorldFront);
    _stageFadeUI = instantiate<StageFadeUI>(Res::StageFade, CanvasType::Front);
    _screenFadeUI = instantiate<ScreenFadeUI>(Res::ScreenFade, CanvasType::Front);

    // Both masks come from the one UltraSPMask prefab; what sets them apart is the canvas, the
    // mask type and the alpha, 0.4 on WorldMain and 0.5 on WorldFront.
    if ((_ultraSPMaskUI = instantiate<MaskUI>(Res::UltraSPMask, CanvasType::WorldMain)))
        _ultraSPMaskUI->initScript(MaskBlack(0.4f), MaskUI::MaskType::Invalid, 0.25f);
    if ((_darkMaskUI = instantiate<MaskUI>(Res::UltraSPMask, CanvasType::WorldFront)))
        _darkMaskUI->initScript(MaskBlack(0.5f), MaskUI::MaskType::DarkMask, 0.25f);

    // Without the Front anchors neither button is made, and keepCallsOffTheBoards checks both for
    // null.
    if (_fishPosObjectUIByFrontUI) {
        _reelButtonUI =
            instantiate<ReelButtonUI>(Res::ReelButton, _fishPosObjectUIByFrontUI->getPosObject(Pos::ReelButton));
        _skillButtonUI =
            instantiate<SkillButtonUI>(Res::SkillButton, _fishPosObjectUIByFrontUI->getPosObject(Pos::SkillButton));
    }
    _userMedalUI = instantiate<MobileUserMedalUI>(Res::UserRank, CanvasType::FrontMost);
    _adWindowUI = instantiate<AdWindowUI>(Res::AdWindow, CanvasType::FrontMost);

    _playerSkillUI = instantiate<PlayerSkillUI>(Res::Skill, CanvasType::Front);
    if ((_playerSPSkillEffectUI = instantiate<PlayerSkillEffectUI>(Res::SPSkillEffect, CanvasType::FrontMost)))
        _playerSPSkillEffectUI->setSuperSkill(true);
    _playerSPSkillEndEffectUI = instantiate<PlayerSkillEffectUI>(Res::SPSkillEndEffect, CanvasType::FrontMost);
    // The condition mirrors isPartOfMode: in the tutorial the mission board was not requested.
    if (!_isTutorial)
        _missionUI = instantiate<MissionUI>(Res::Mission, CanvasType::Front);
    // One for each entry that loadSeats made room for; the loop runs over references, so assigning
    // fills the list itself.
    for (auto& damage : _fishDamageUIs)
        damage = instantiate<FishDamageUI>(Res::FishDamage, CanvasType::Front);
    _playerUltraSkillEffectUI = instantiate<PlayerSkillEffectUI>(Res::UltraSkillEffect, CanvasType::FrontMost);
    _fishingNoticeUI = instantiate<ArcadeFishingNoticeUI>(Res::FishingNotice, CanvasType::Front);
}

void FishingArcadeUISceneController::loadModeParts() {
    // The branches follow isPartOfMode, so a part moved from one to the other has to be moved
    // there as well. The members of the branch not taken stay null.
    if (_isTutorial) {
        _tutorialUI = instantiate<FwUIBase>(Res::TutorialWindow, CanvasType::Tutorial);
        _chapterUI = instantiate<FwUIBase>(Res::TutorialChapterUI, CanvasType::Tutorial);
        _tutorialSkipButton = instantiate<FwUIBase>(Res::TutorialSkipButton, CanvasType::Tutorial);
    } else {
        _gameEndPopupOpenBtn = instantiate<GameEndPopupOpenBtn>(Res::GameEndPopupOpen, CanvasType::Front);
        _remainTimeUI = instantiate<RemainTimeUI>(Res::RemainTime, CanvasType::Front);
        _countLimitUI = instantiate<CountLimitUI>(Res::InGameLimitTimer, CanvasType::Front);
        _inGameStartUI = instantiate<MobileInGameStartUI>(Res::InGameStart, CanvasType::FrontMost);
        _inGameFinishUI = instantiate<MobileInGameFinishUI>(Res::InGameFinish, CanvasType::FrontMost);
    }
    _handUI = instantiate<FwUIBase>(Res::TutorialHandUI, CanvasType::Tutorial);
    _fishGetMissionClearUI = instantiate<FishGetMissionClearUI>(Res::FishGetMissionClear, CanvasType::Tutorial);
    _mobileFishingMonsterMissionStartUI =
        instantiate<MobileFishingMonsterMissionEffectUI>(Res::MonsterMissionStart, CanvasType::FrontMost);
}

// Polled until the parts named here are ready. Counting null as ready also covers the parts that
// belong to the other mode. A new part holds the start back only if it is added to this list too.
bool FishingArcadeUISceneController::processLoadWait() {
    if (!FwSceneControllerBase::processLoadWait())
        return false;
    // A part that could not be made has been reported, and is not waited for: the play goes on without it.
    const auto ready = [](const auto& part) { return !part || part->isScriptReady(); };
    const auto allReady = [&](const auto& parts) { return std::ranges::all_of(parts, ready); };
    return ready(_fishingPosObjectUI) && allReady(_specialTimeUICtrls) && allReady(_playerMainUIs) &&
           allReady(_fishHitUICtrls) && allReady(_infoWaitingUIs) && ready(_alertUIController) && ready(_stageFadeUI) &&
           ready(_screenFadeUI) && ready(_userMedalUI) && ready(_adWindowUI) && ready(_playerSkillUI) &&
           ready(_playerSPSkillEffectUI) && ready(_playerSPSkillEndEffectUI) && ready(_playerUltraSkillEffectUI) &&
           ready(_tutorialUI) && ready(_tutorialSkipButton) && ready(_gameEndPopupOpenBtn) && ready(_remainTimeUI) &&
           ready(_countLimitUI) && ready(_missionUI) && ready(_inGameStartUI) && ready(_inGameFinishUI) &&
           ready(_handUI) && ready(_fishGetMissionClearUI) && ready(_mobileFishingMonsterMissionStartUI) &&
           ready(_maboroshiKeyholeUI) && ready(_maboroshiTitleUI) && ready(_fishingNoticeUI) &&
           allReady(_castingGaugeUIs);
}

void FishingArcadeUISceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    alignWorldAnchors();
    if (_userMedalUI)
        _userMedalUI->setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
    initMissionBoard();
    // Comes after the parts have been made, since it copies references to them into the callbacks;
    // a part made later would not be seen.
    keepCallsOffTheBoards();
    // The back key does not leave a lesson at sea: it points at the Skip button, which does.
    if (_isTutorial) {
        if (const Ref<FwInputManager> input = FwInputManager::Instance())
            input->setOnAndroidBackKeyPressedListener({this, [] {
                                                           AppCmnMessageRequest(
                                                               localText(TextGameMobile::Mobile_CmnMessage_SkipLessons),
                                                               CanvasType::Tutorial, true)
                                                               .send();
                                                       }});
    }
    _prohibitInputCounter = 0;
}

void FishingArcadeUISceneController::keepCallsOffTheBoards() {
    // The cut-ins at the float and the call over a slipping fish stand clear of the missions' title and plates, the
    // stone board with the count of ultra skills under it, the special gauge and the medals just added under the medal
    // counter, which the player reads meanwhile, and of the reel and skill buttons while they are up; "Got away!" also
    // stands clear of the strip of rods at the foot, which rises as soon as a fish has got away, and a bite's cut-in of
    // the skill button, which comes up just after it as the fight begins.
    const Ref<MissionUI> missions = _missionUI;
    // The tutorial has no mission board, so the title and the bonus are looked up only when there
    // is one. What is not found stays null and is sorted out inside the callback.
    const Ref<SceneObject> missionsTitle = missions ? missions->getSceneObject()->find("Title/Plate") : nullptr;
    const Ref<SceneObject> missionsBonus = missions ? missions->getSceneObject()->find("Title/Bonus") : nullptr;
    const Ref<PlayerSkillUI> skills = _playerSkillUI;
    const Ref<PlayerMainUI> seat = getPlayerMainUI(0);
    const Ref<SceneObject> rods = seat ? seat->getSceneObject()->find("Main/RodReach") : nullptr;
    const std::array<Ref<FwUIBase>, 2> buttons{_reelButtonUI, _skillButtonUI};
    const Ref<AdWindowUI> offer = _adWindowUI;
    const Ref<SceneObject> addedObject =
        _userMedalUI ? _userMedalUI->getSceneObject()->findChildRecursion("Added") : nullptr;
    const Ref<MobileUserMedalAdd> added = addedObject ? addedObject->getComponent<MobileUserMedalAdd>() : nullptr;
    // The controllers get callbacks that gather the boards when called, instead of a fixed list,
    // because plates, stones and fades change in the course of the play. The captures are copies
    // of the references: these locals are gone once this method returns, so capturing them by
    // reference would leave the callbacks reading dead variables.
    for (const Ref<FishHitUIController>& hits : _fishHitUICtrls) {
        if (!hits)
            continue;
        // "Got away!" and its line, left over from the last fish as the time runs out, go under the dimming of the
        // time's-up offer, as the rest of the play does.
        hits->setUnderAWindowWhile([offer] { return offer && offer->getSceneObject()->isActiveInHierarchy(); });
        const Ref<MobileRodConfirmSelectUI> rodInHand = seat ? seat->getRodInHandUI() : nullptr;
        // The first callback lists what the calls stand clear of in general; the second gives the
        // rods for a fish that got away, and the third the skill button for a bite's cut-in.
        hits->setBoards(
            [missions, missionsTitle, missionsBonus, skills, buttons, added,
             rodInHand](std::vector<Ref<SceneObject>>& boards) {
                // The rod in hand, named on its plate over the reel button, while it reads clearly: over a float cast
                // under it, the plate fades and leaves the cut-in its place.
                if (rodInHand) {
                    // A plate without a CanvasGroup has no alpha to test and counts as readable.
                    // With one, the limit is strict: at an alpha of 0.6 the plate is a board, at
                    // 0.5 it is not.
                    const Ref<CanvasGroup> group = rodInHand->getSceneObject()->getComponent<CanvasGroup>();
                    if (!group || group->alpha > 0.5f)
                        boards.push_back(rodInHand->getSceneObject());
                }
                // The medals just added under the medal counter, while they show.
                if (added && !added->isEnd())
                    boards.push_back(added->getSceneObject());
                for (const Ref<FwUIBase>& button : buttons) {
                    if (button)
                        boards.push_back(button->getSceneObject());
                }
                for (const Ref<SceneObject>& title : {missionsTitle, missionsBonus}) {
                    if (title)
                        boards.push_back(title);
                }
                // The plates are fetched on each call, so the boards follow the list as it stands
                // at that moment.
                if (const Ref<MissionBoardListUI> list = missions ? missions->getBoardList() : nullptr) {
                    for (const Ref<MissionBoardUI>& plate : list->getPlates()) {
                        if (plate)
                            boards.push_back(plate->getSceneObject());
                    }
                }
                if (const Ref<PlayerUltraStoneBoardUI> stones = skills ? skills->getUltraStoneBoardUI() : nullptr) {
                    boards.push_back(stones->getSceneObject());
                    // The words over its end that say the stones were kept, while they show.
                    if (const Ref<SceneObject> kept = stones->getKeptWords())
                        boards.push_back(kept);
                    // The count of ultra skills under a full board, while it is up.
                    if (const Ref<PlayerUltraGaugeMaxUI> full = stones->getUltraGaugeMaxUI())
                        boards.push_back(full->getSceneObject());
                }
                if (const Ref<PlayerSpecialGaugeUI> gauge = skills ? skills->getSpecialGaugeUI() : nullptr)
                    boards.push_back(gauge->getSceneObject());
            },
            [rods](std::vector<Ref<SceneObject>>& boards) {
                if (rods)
                    boards.push_back(rods);
            },
            [skill = Ref<FwUIBase>(_skillButtonUI)](std::vector<Ref<SceneObject>>& boards) {
                if (skill)
                    boards.push_back(skill->getSceneObject());
            });
    }
}

// Places the parts from the main camera's pose at initialization; processUpdate does not repeat it
// as the camera moves. Without a main camera the parts stay where they were.
void FishingArcadeUISceneController::alignWorldAnchors() {
    const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Main);
    if (!camera)
        return;
    // The world canvases stand twenty units in front of the camera, facing it.
    const Quat rotation = camera->getLocalRotation();
    // The rotation turns the forward axis (0, 0, 1) into the camera's viewing direction. An
    // unrotated camera at (0, 10, 0) puts the parts at (0, 10, 20); as they also take its
    // rotation, they lie square to the view.
    const Vec3 position = camera->getLocalPosition() + 20.f * (rotation * Vec3(0, 0, 1));
    for (const Ref<FwUIBase> part : {Ref<FwUIBase>(_fishingPosObjectUI), Ref<FwUIBase>(_fishingPosObjectUIForWorldMain),
                                     Ref<FwUIBase>(_alertUIController)}) {
        if (part) {
            part->setLocalRotation(rotation);
            part->setPosition(position);
        }
    }
    // The mask takes the camera's rotation but not its position: x and z stay as they were and
    // only the height is replaced.
    if (_ultraSPMaskUI) {
        _ultraSPMaskUI->setLocalRotation(rotation);
        Vec3 maskPosition = _ultraSPMaskUI->getPosition();
        maskPosition.y = -240;
        _ultraSPMaskUI->setPosition(maskPosition);
    }
}

void FishingArcadeUISceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    // Looked at before the states and whichever of them is current, so a held notice does not
    // depend on the play being in Fishing.
    showHeldNotice();
    _uiStateCtrl.update();
}

void FishingArcadeUISceneController::processOnDestroy() {
    FwSceneControllerBase::processOnDestroy();
    // The panel manager may already be gone when the scene is torn down, so its absence is allowed
    // for. The list is cleared either way, which drops its references.
    if (const Ref<FwUIInstManager> panels = FwUIInstManager::Instance()) {
        for (const auto& panel : _rereaseReserveUIList) {
            if (panel)
                panels->destroyRequest(panel->getSceneObject());
        }
    }
    _rereaseReserveUIList.clear();
    detachMessageListener();
}

// The states.

void FishingArcadeUISceneController::stateFishing() {
    // With _usePauseFlag off neither button is read. As this runs in Fishing alone, the buttons do
    // not open a second menu while PauseMenu is the state.
    if (_usePauseFlag && (UIInputDef::isSelectPlus() || UIInputDef::isSelectMinus()))
        startPause();
}

void FishingArcadeUISceneController::startPause() {
    // The pad opens the in-game menu, as its button does: the menu pauses the play and its closing resumes it. In
    // the tutorial there is no menu, so the pad does nothing there.
    if (!openInGameMenu())
        return;
    // The menu has to have paused the game time by the next update, or statePauseMenu would take
    // the state straight back to Fishing.
    _uiStateCtrl.changeState(UIState::PauseMenu);
}

// Watches the pause itself rather than waiting to be told that the menu closed, so whatever lifts
// the pause also brings the pad's buttons back into use.
void FishingArcadeUISceneController::statePauseMenu() {
    if (!FwGameTime::isPause())
        _uiStateCtrl.changeState(UIState::Fishing);
}

}  // namespace tide

/*
 * Fixes the number of each sound cue at compile time, so code can name a sound and the number
 * finds it in its sheet. Four enums carry the ids, category 0 for BGM up to 3 for voices, and
 * sheet numbers run on across them: 0 to 2, then 3, then 4 to 16, then 17 and 18. Apart from
 * Invalid, only the first cue of a sheet states its value and the others count up from it, so the
 * order of the names is data. DataRecordSound adds a range check over one enum, and the aliases at
 * the end bind it to each enum's first and last cue.
 */
#pragma once

#include "engine/core/named_enum.h"

// Every sound of the game, by cue name. An id is category << 24 | sheet << 16 | position in the sheet, and the baker
// writes each sheet in this order: add a cue at the end of its sheet.

namespace tide {

// clang-format off
TIDE_ENUM(SoundBgm, uint32_t,
    // BGM_ArcadeBattle
    arc_bgm_battle_01 = 0x00000000, arc_bgm_battle_02, arc_bgm_battle_03, arc_bgm_battle_04, arc_bgm_battle_08,
    // BGM_ArcadeFishing
    arc_bgm_00 = 0x00010000, arc_bgm_02, arc_bgm_03, arc_bgm_04, arc_bgm_05, arc_bgm_06, arc_bgm_17,
    arc_bgm_18_goldmonster, arc_bgm_rock,
    // BGM_Consumer
    bgm_fishing_result = 0x00020000, bgm_menu_arcade, bgm_menu_tournament, bgm_stage_bluehole, bgm_stage_deepsea,
    bgm_stage_ruins, bgm_stage_sango, bgm_stage_ship, bgm_title, bgm_aquarium_2, bgm_homearea,
    Invalid = 0xFFFFFFFF);

// The sheet number goes on from the last BGM sheet, 2, so the first cue here is 0x01030000 and the
// eleventh, jingle_skill, is 0x0103000A. With a single sheet there is no gap inside the range, so
// the check of DataRecordSoundJingle holds for exactly these eleven ids. A second sheet would end
// that, and to keep sheet numbers unique across the enums it would have to take 19 or above, since
// 4 to 18 are in use. Invalid is the largest 32-bit value, so it lies above the last cue and fails
// the range check. Keep it last: a name without a value after it would have no number left to
// take.
TIDE_ENUM(SoundJingle, uint32_t,
    // JINGLE_common
    jingle_aquarium_picture = 0x01030000, jingle_cardget_normal, jingle_cardget_rare, jingle_cardget_srare,
    jingle_fishing_clear, jingle_fishing_failed, jingle_fishing_start, jingle_gradeup_machine, jingle_rod_create,
    jingle_rod_enhance, jingle_skill,
    Invalid = 0xFFFFFFFF);

// Thirteen sheets, numbered in hex: 0x0F is followed by 0x10, so se_title_decide at 0x02100000
// opens sheet 16. A name tells neither sheet nor position. For example, arc_se_01_006 is
// 0x02040000 and arc_se_01_008 is 0x02040001, while arc_se_01_007 opens another sheet at
// 0x02080000. A number skipped in the names leaves no hole in the ids either: arc_se_02_004 is
// 0x02040008 and arc_se_02_006, the next entry, is 0x02040009. Inserting, removing or sorting cues
// inside a sheet shifts the ids after that point, but the shift ends at the next sheet, which
// states its own start.
TIDE_ENUM(SoundSe, uint32_t,
    // SE_ArcadeFishing
    arc_se_01_006 = 0x02040000, arc_se_01_008, arc_se_01_010, arc_se_01_012, arc_se_02_000, arc_se_02_001,
    arc_se_02_002, arc_se_02_003, arc_se_02_004, arc_se_02_006, arc_se_02_007, arc_se_02_008, arc_se_02_009,
    arc_se_02_010, arc_se_03_000, arc_se_03_001, arc_se_03_005, arc_se_03_005_continue, arc_se_03_006,
    arc_se_03_007, arc_se_04_014, arc_se_04_015, arc_se_dayly_clear_appear, arc_se_dayly_medal_appear,
    arc_se_dayly_medal_countup, arc_se_dayly_star_appear,
    // SE_ArcadeMenu
    se_arcademenu_album_close = 0x02050000, se_arcademenu_album_open, se_arcademenu_album_page,
    se_arcademenu_card_align, se_arcademenu_card_cut, se_arcademenu_card_drop, se_arcademenu_card_get000,
    se_arcademenu_card_get001, se_arcademenu_card_get002, se_arcademenu_card_medal_count,
    se_arcademenu_card_medal_disp, se_arcademenu_card_select, se_arcademenu_card_turn, se_arcademenu_clear,
    se_arcademenu_levelup, se_arcademenu_machinemodify, se_arcademenu_medalcount, se_arcademenu_mission_turn,
    se_arcademenu_picture_in, se_arcademenu_roulette_get000, se_arcademenu_roulette_get001,
    se_arcademenu_roulette_get002, se_arcademenu_roulette_rotate, se_arcademenu_roulette_stop,
    se_arcademenu_stage_release,
    // SE_ArcadeStation
    arc_st_se_00_000 = 0x02060000, arc_st_se_00_006, arc_st_se_00_007, arc_st_se_00_008, arc_st_se_00_009,
    arc_st_se_00_010, arc_st_se_00_011, arc_st_se_00_012_02, arc_st_se_00_012_03, arc_st_se_00_012_04,
    arc_st_se_00_013_01, arc_st_se_00_013_02, arc_st_se_00_013_03, arc_st_se_00_013_04, arc_st_se_00_014_01,
    arc_st_se_00_014_02, arc_st_se_00_014_03, arc_st_se_00_014_04, arc_st_se_00_020, arc_st_se_00_021,
    arc_st_se_00_022, arc_st_se_00_024, arc_st_se_00_025, arc_st_se_00_026, arc_st_se_00_027, arc_st_se_00_028,
    arc_st_se_00_029, arc_st_se_00_030, arc_st_se_00_031, arc_st_se_00_032, arc_st_se_00_033, arc_st_se_00_035,
    arc_st_se_00_036, arc_st_se_00_037, arc_st_se_00_038, arc_st_se_00_039, arc_st_se_00_040, arc_st_se_00_041,
    arc_st_se_00_042, arc_st_se_00_043, arc_st_se_00_044, arc_st_se_00_045, arc_st_se_00_046, arc_st_se_00_047,
    arc_st_se_02_000, arc_st_se_02_001, arc_st_se_02_002, arc_st_se_02_002_03, arc_st_se_02_002_04,
    arc_st_se_02_003, arc_st_se_02_004, arc_st_se_03_001, arc_st_se_03_002, arc_st_se_04_000, arc_st_se_04_001,
    arc_st_se_05_000, arc_st_se_05_001, arc_st_se_great_appear, arc_st_se_medal_get0, arc_st_se_medal_get1,
    arc_st_se_medal_get2, arc_st_se_medal_in, arc_st_se_medal_out, arc_st_se_medal_spend0, arc_st_se_medal_spend1,
    arc_st_se_medal_spend2, arc_st_se_medal_spend3, arc_st_se_medal_spend4, arc_st_se_06_000, arc_st_se_06_001,
    arc_st_se_06_002,
    // SE_ArcadeSystem
    arc_sys_se_000 = 0x02070000, arc_sys_se_005, arc_sys_se_006, arc_sys_se_007, arc_sys_se_008, arc_sys_se_009,
    arc_sys_se_010, arc_sys_se_012, arc_sys_se_013, arc_sys_se_014, arc_sys_se_015,
    // SE_FishingCommon
    arc_se_01_007 = 0x02080000, arc_se_01_009, arc_se_01_011, arc_se_01_013, arc_se_02_005, arc_se_03_002,
    arc_se_03_003, arc_se_03_004, arc_se_04_003, arc_se_05_003, arc_se_06_003, arc_se_goldmonster_appear,
    arc_se_goldmonster_in_01, arc_se_goldmonster_in_02, arc_se_transition_space, arc_st_se_00_001, arc_st_se_00_002,
    arc_st_se_00_003, arc_st_se_00_005, arc_st_se_00_012_01, arc_st_se_00_017, arc_st_se_00_018, arc_st_se_00_019,
    arc_st_se_00_023, arc_st_se_00_034, arc_st_se_02_002_01, arc_st_se_02_002_02, arc_st_se_03_000, arc_sys_se_002,
    arc_sys_se_011, se_lumotto_rod_reel, se_lumotto_rod_strongreel,
    // SE_StoryAquarium
    se_storyaquarium_clear = 0x02090000, se_storyaquarium_eat, se_storyaquarium_food, se_storyaquarium_picture_in,
    se_storyaquarium_piece_count_in, se_storyaquarium_piece_merge,
    // SE_StoryFishing
    se_common_anger_explosion0 = 0x020A0000, se_common_anger_explosion1, se_common_anger_st, se_common_barrier_break,
    se_common_blue_panel_appear, se_common_bossgauge_ad, se_common_bossgauge_max, se_common_bossgauge_min,
    se_common_buff, se_common_cast_cancel, se_common_cast_course, se_common_cast_decide, se_common_chance_miss,
    se_common_chance_success, se_common_chase, se_common_countdown, se_common_critical_chance, se_common_cutin_draw,
    se_common_cutin_result, se_common_damage_barrier, se_common_damage_big, se_common_damage_critical,
    se_common_damage_normal, se_common_damage_special, se_common_deadlyblow_message_appear, se_common_debuff,
    se_common_dive0_l, se_common_dive0_ll, se_common_dive0_m, se_common_dive0_s, se_common_dive1_l,
    se_common_dive1_ll, se_common_evaluate_good, se_common_evaluate_great, se_common_evaluate_miss,
    se_common_evaluate_perfect, se_common_event_akae62_01, se_common_event_akae62_02, se_common_event_anko03_01,
    se_common_event_argt00_01, se_common_event_dgor02_01, se_common_event_dgor02_02, se_common_event_dgrd00_01,
    se_common_event_dgrd00_02, se_common_event_ebii00_01, se_common_event_ebii00_02, se_common_event_kjra00_01,
    se_common_event_shrk14_01, se_common_event_shrk14_02, se_common_event_squd01_01, se_common_event_squd01_02,
    se_common_event_wani00_01, se_common_explosionll, se_common_explosion_l, se_common_explosion_m,
    se_common_explosion_s, se_common_firstplace_appear, se_common_fishing_finish, se_common_fish_hp_zero,
    se_common_goldfloat_change, se_common_goldfloat_panel_appear, se_common_goldfloat_use, se_common_heel,
    se_common_hit_l, se_common_hit_ll, se_common_hit_m, se_common_hit_s, se_common_infight_ad,
    se_common_infight_max, se_common_item_get, se_common_item_st, se_common_jump_l, se_common_jump_ll,
    se_common_jump_m, se_common_jump_s, se_common_lift_boss, se_common_lift_splash, se_common_lift_zako,
    se_common_linebreak, se_common_linebreak_ad, se_common_linebreak_damage, se_common_network, se_common_point_get,
    se_common_qte_miss, se_common_qte_success, se_common_rampage_l, se_common_rampage_ll, se_common_rampage_m,
    se_common_rampage_s, se_common_rampage_st_at, se_common_rampage_st_df, se_common_rampage_st_sp,
    se_common_rank_disappear, se_common_ready, se_common_red_panel_appear, se_common_rod_decide,
    se_common_rod_select, se_common_scoreup, se_common_skillgauge_max, se_common_sonar, se_common_special_st,
    se_common_quorin_st, se_common_start, se_common_strong, se_common_summon, se_common_swim_l, se_common_swim_ll,
    se_common_swim_m, se_common_swim_s, se_common_touchdown, se_common_underwater, se_common_warning,
    se_common_wonder_message_appear, se_lumotto_rod_decide, se_lumotto_rod_touchdown, se_item_damage, se_item_heel,
    // SE_StoryResult
    se_storyresult_bonus_in = 0x020B0000, se_storyresult_boxcount_in, se_storyresult_box_in, se_storyresult_box_open,
    se_storyresult_itemcoount_in, se_storyresult_rank_in, se_storyresult_slide, se_storyresult_timecount,
    // SE_StoryQuorinAttack
    se_common_quorinattack_disappear = 0x020C0000, se_common_quorinattack_guard_monster,
    se_common_quorinattack_hit_monster, se_common_quorinattack_st_monster,
    // SE_StorySystem
    se_system_aikotoba_getcontent = 0x020D0000, se_system_aikotoba_received, se_system_aikotoba_wrong, se_system_beep,
    se_system_buy, se_system_cancel, se_system_count, se_system_decide, se_system_equip, se_system_medal_count,
    se_system_move, se_system_page_change, se_system_page_scroll, se_system_pause_close, se_system_pause_open,
    se_system_save_comp, se_system_tutorial_message_appear, se_system_tutorial_panel_appear, se_system_wavewipe0_in,
    se_system_wavewipe0_out, se_system_window0_close, se_system_window0_open, se_system_window1_close,
    se_system_window1_open,
    // SE_TalkEvent
    se_talkevent_arrange_disp = 0x020E0000, se_talkevent_chapter_title, se_talkevent_crystal_complete,
    se_talkevent_crystal_get, se_talkevent_mission_complete, se_talkevent_ship_remodel,
    // SE_TBattleMenu
    se_tbattlemenu_box = 0x020F0000, se_tbattlemenu_champion, se_tbattlemenu_decide, se_tbattlemenu_drumroll,
    se_tbattlemenu_fishmeter, se_tbattlemenu_fishmeter_finish, se_tbattlemenu_flag_in, se_tbattlemenu_select,
    se_tbattle_auction_breakingnews, se_tbattle_auction_endlively, se_tbattle_auction_startbell,
    // SE_Title
    se_title_decide = 0x02100000, se_title_menu_cutin,
    Invalid = 0xFFFFFFFF);

// Here the spelling counts as well as the order. getVoicePriority turns an id back into its
// enumerator name and compares it, case included, with voice_label in the priority table. A voice
// renamed only here still compiles and keeps its id, but it finds no row and falls to priority 0,
// so a ranked voice in the same sheet is no longer interrupted by it. Positions count from 0:
// vo_arc_fish_battle_yell_great_000 has thirteen voices before it and is 0x0311000D. The last two
// names of VO_Arcade stand outside the alphabetical order; moving them into it would renumber the
// voices behind their new places.
TIDE_ENUM(SoundVoice, uint32_t,
    // VO_Arcade
    vo_arc_devend_notice_fish = 0x03110000, vo_arc_devend_notice_rod, vo_arc_devend_notice_stage, vo_arc_fishsel_lead,
    vo_arc_fish_battle_yell_general_000, vo_arc_fish_battle_yell_general_001, vo_arc_fish_battle_yell_general_002,
    vo_arc_fish_battle_yell_general_003, vo_arc_fish_battle_yell_general_004, vo_arc_fish_battle_yell_general_005,
    vo_arc_fish_battle_yell_general_006, vo_arc_fish_battle_yell_general_007, vo_arc_fish_battle_yell_general_008,
    vo_arc_fish_battle_yell_great_000, vo_arc_fish_battle_yell_great_001, vo_arc_fish_battle_yell_great_002,
    vo_arc_fish_battle_yell_great_003, vo_arc_fish_battle_yell_great_004, vo_arc_fish_battle_yell_great_005,
    vo_arc_fish_battle_yell_great_006, vo_arc_fish_countdown_000, vo_arc_fish_countdown_001,
    vo_arc_fish_countdown_002, vo_arc_fish_countdown_003, vo_arc_fish_countdown_004, vo_arc_fish_countdown_005,
    vo_arc_fish_countdown_006, vo_arc_fish_countdown_007, vo_arc_fish_countdown_008, vo_arc_fish_endcall,
    vo_arc_fish_escape, vo_arc_fish_fishlist_lead, vo_arc_fish_get_gold, vo_arc_fish_get_great,
    vo_arc_fish_get_monster_000, vo_arc_fish_get_monster_001, vo_arc_fish_get_monster_002,
    vo_arc_fish_get_monster_003, vo_arc_fish_get_monster_004, vo_arc_fish_get_normal, vo_arc_fish_get_otakara,
    vo_arc_fish_get_small_000, vo_arc_fish_get_small_001, vo_arc_fish_get_small_002, vo_arc_fish_get_super,
    vo_arc_fish_hit_gold, vo_arc_fish_hit_great, vo_arc_fish_hit_monster, vo_arc_fish_hit_normal,
    vo_arc_fish_hit_otakara, vo_arc_fish_hit_super, vo_arc_fish_medal_zero, vo_arc_fish_notice_roulette,
    vo_arc_fish_reel_lead, vo_arc_fish_rod_sel_lead, vo_arc_fish_rulecall_otakara, vo_arc_fish_skill_critical_000,
    vo_arc_fish_skill_critical_001, vo_arc_fish_skill_critical_002, vo_arc_fish_skill_large_000,
    vo_arc_fish_skill_large_001, vo_arc_fish_skill_large_002, vo_arc_fish_skill_middle,
    vo_arc_fish_skill_specialtime_get, vo_arc_fish_stagecall_bluehole, vo_arc_fish_stagecall_deepsea,
    vo_arc_fish_stagecall_legend_goin, vo_arc_fish_stagecall_otakara, vo_arc_fish_stagecall_rock,
    vo_arc_fish_stagecall_ruins, vo_arc_fish_stagecall_sango, vo_arc_fish_stagecall_ship, vo_arc_fish_startcall,
    vo_arc_fish_startcall_otakara, vo_arc_fish_stmedal_zero, vo_arc_fish_timeelapsed_cmn_001,
    vo_arc_fish_timeelapsed_cmn_002, vo_arc_fish_timeelapsed_legend_001, vo_arc_fish_timeelapsed_legend_002,
    vo_arc_fish_timeelapsed_legend_003, vo_arc_fish_timeelapsed_maborosi_000, vo_arc_fish_timeelapsed_maborosi_001,
    vo_arc_fish_timeelapsed_maborosi_002, vo_arc_fish_timeelapsed_monster_000, vo_arc_fish_timeelapsed_monster_001,
    vo_arc_fish_timeelapsed_monster_002, vo_arc_fish_timeelapsed_monster_003, vo_arc_fish_tips_advi_reel_lead,
    vo_arc_fish_tips_advi_skill, vo_arc_fish_tips_advi_small, vo_arc_fish_tips_advi_superrod,
    vo_arc_fish_tips_advi_ultskill, vo_arc_fish_ultskill_000, vo_arc_fish_ultskill_001, vo_arc_fish_ultskill_002,
    vo_arc_fish_ultstn_comp_000, vo_arc_fish_ultstn_comp_001, vo_arc_fish_ultstn_get_000,
    vo_arc_fish_ultstn_get_001, vo_arc_fish_ultstn_get_002, vo_arc_fish_ultstn_get_003, vo_arc_fish_ultstn_get_004,
    vo_arc_fish_ultstn_st_advi_000, vo_arc_fish_ultstn_st_advi_001, vo_arc_fish_unknown_alert,
    vo_arc_fish_warning_great_000, vo_arc_fish_warning_great_001, vo_arc_fish_warning_monster,
    vo_arc_fish_warning_tkra00, vo_arc_loading, vo_arc_menu_stage_bluehole, vo_arc_menu_stage_deepsea,
    vo_arc_menu_stage_ruins, vo_arc_menu_stage_sango, vo_arc_menu_stage_ship, vo_arc_misnget_000,
    vo_arc_misnget_001, vo_arc_misnget_002, vo_arc_pause_lead, vo_arc_roulette_get_l, vo_arc_roulette_get_ll,
    vo_arc_roulette_get_m, vo_arc_roulette_get_s, vo_arc_roulette_push, vo_arc_thankyou_for_playing,
    vo_arc_title_decide_000, vo_arc_title_decide_001, vo_arc_title_decide_002, vo_arc_tm_cmn_escape,
    vo_arc_tm_kind_hit_new, vo_arc_tm_weight_hit_heavy, vo_arc_title_call_APP_000, vo_arc_menu_stage_rock,
    // VO_TBattle
    vo_tbattle_fish_reel_lead = 0x03120000, vo_tbattle_length_timeelapsed_003,
    Invalid = 0xFFFFFFFF);
// clang-format on

/// A list of cue ids, which has no table behind it.
template <class Id, Id FirstId, Id LastId>
struct DataRecordSound {
    // Lowest id that passes, itself included. Nothing here compares it with the enum, so the alias
    // has to name the cue at position 0 of the lowest sheet; naming a later one would make the
    // cues before it fail. It also keeps out the categories below: DataRecordSoundSe starts at
    // 0x02040000, so the raw number of jingle_skill, 0x0103000A, is refused. For
    // DataRecordSoundBgm it is 0, which no unsigned number can be under, so there the upper bound
    // alone decides.
    static constexpr Id First = FirstId;
    // Highest id that passes, itself included, and the value that needs care when cues are added.
    // A cue appended to the highest sheet of an enum lies beyond it until the alias names the new
    // cue: one placed after bgm_homearea, 0x0002000A, would be 0x0002000B and would fail the
    // check. The same goes for a new sheet with a higher number. A cue appended to a lower sheet
    // needs no change, as it falls into a gap that is already within the range: one after
    // arc_bgm_battle_08 would be 0x00000005. Naming Invalid here would let it pass as a valid id.
    static constexpr Id Last = LastId;

    /// A test of range, not of membership: the gaps between sheets pass too.
    static constexpr bool isValidId(Id id) { return id >= First && id <= Last; }
    // Takes a raw number, for callers that hold an id without its enum type. The braces turn it
    // into an Id, which makes the inner call choose the overload above and not this one again. The
    // conversion itself tests nothing: an enum over uint32_t can hold each 32-bit value, named or
    // not, so the range is the only filter. With DataRecordSoundVoice, 0x03120001 passes as the
    // last voice, 0x03120002 fails, and 0xFFFFFFFF fails like Invalid.
    static constexpr bool isValidId(uint32_t id) { return isValidId(Id{id}); }
};

using DataRecordSoundBgm = DataRecordSound<SoundBgm, SoundBgm::arc_bgm_battle_01, SoundBgm::bgm_homearea>;
using DataRecordSoundJingle =
    DataRecordSound<SoundJingle, SoundJingle::jingle_aquarium_picture, SoundJingle::jingle_skill>;
using DataRecordSoundSe = DataRecordSound<SoundSe, SoundSe::arc_se_01_006, SoundSe::se_title_menu_cutin>;
using DataRecordSoundVoice =
    DataRecordSound<SoundVoice, SoundVoice::vo_arc_devend_notice_fish, SoundVoice::vo_tbattle_length_timeelapsed_003>;

}  // namespace tide

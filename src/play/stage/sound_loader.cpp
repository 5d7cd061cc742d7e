/*
 * Requests the sounds of a play and maps stages, battle music types and fish classes to sound ids.
 * Loading is a small machine driven by polling: each driveLoad call takes one step from request
 * through waiting to finished. The lookups hold no state and do not load anything. An id they
 * return has to stand in one of the tables here to be loaded by InitLoad, so a new case in a
 * lookup usually needs a table entry too.
 */
#include "play/stage/sound_loader.h"

#include <array>

#include "data/sound/sound_acc.h"
#include "player_data/rules/app_arcade_element.h"

namespace tide {
namespace {

using enum SoundBgm;
using Se = SoundSe;
using Vo = SoundVoice;

// Holds the tunes that getStageID2BgmID and getStageID2MonsterBgmID can return, the ones for
// monsters and gold monsters included.
constexpr std::array StageBgmTbl{arc_bgm_00, arc_bgm_03, arc_bgm_04,        arc_bgm_06,   arc_bgm_02,
                                 arc_bgm_05, arc_bgm_17, bgm_stage_deepsea, arc_bgm_rock, arc_bgm_18_goldmonster};

// The position is the battle music type that getArcadeBattleBGM takes, so new tunes belong at the
// end: type 0 is arc_bgm_battle_01, type 4 is arc_bgm_battle_08.
constexpr std::array BattleBgmTbl{arc_bgm_battle_01, arc_bgm_battle_02, arc_bgm_battle_03, arc_bgm_battle_04,
                                  arc_bgm_battle_08};

constexpr std::array SeTbl{Se::arc_sys_se_011,   Se::arc_sys_se_002,   Se::arc_st_se_00_001,
                           Se::arc_st_se_00_002, Se::arc_st_se_00_003, Se::se_common_goldfloat_use,
                           Se::arc_st_se_00_017, Se::arc_st_se_00_018, Se::arc_st_se_00_019,
                           Se::arc_st_se_03_000, Se::arc_st_se_00_023, Se::arc_st_se_00_034};

constexpr std::array SeArcadeTbl{Se::arc_se_01_007,          Se::arc_se_01_008, Se::arc_se_01_011, Se::arc_se_01_009,
                                 Se::arc_se_01_013,          Se::arc_se_02_005, Se::arc_se_04_003, Se::arc_se_05_003,
                                 Se::arc_se_06_003,          Se::arc_se_03_002, Se::arc_se_03_003, Se::arc_se_03_004,
                                 Se::arc_se_transition_space};

// Every call that getFishCLS2HitVoice can return is in this table, the skill calls it borrows for
// the Lumotto classes among them.
constexpr std::array VoTbl{
    Vo::vo_arc_fish_hit_normal,         Vo::vo_arc_fish_hit_super,          Vo::vo_arc_fish_hit_great,
    Vo::vo_arc_fish_hit_gold,           Vo::vo_arc_fish_hit_monster,        Vo::vo_arc_fish_hit_otakara,
    Vo::vo_arc_fish_skill_large_000,    Vo::vo_arc_fish_skill_large_001,    Vo::vo_arc_fish_skill_large_002,
    Vo::vo_arc_fish_skill_critical_000, Vo::vo_arc_fish_skill_critical_001, Vo::vo_arc_fish_skill_critical_002,
    Vo::vo_arc_fish_ultskill_000,       Vo::vo_arc_fish_ultskill_001,       Vo::vo_arc_fish_ultskill_002,
    Vo::vo_arc_fish_stmedal_zero,       Vo::vo_arc_fish_notice_roulette};

constexpr std::array ArcadeVoTbl{Vo::vo_arc_fish_timeelapsed_cmn_001,      Vo::vo_arc_fish_timeelapsed_cmn_002,
                                 Vo::vo_arc_fish_timeelapsed_monster_000,  Vo::vo_arc_fish_timeelapsed_monster_001,
                                 Vo::vo_arc_fish_timeelapsed_monster_002,  Vo::vo_arc_fish_timeelapsed_monster_003,
                                 Vo::vo_arc_fish_timeelapsed_legend_001,   Vo::vo_arc_fish_timeelapsed_legend_002,
                                 Vo::vo_arc_fish_timeelapsed_legend_003,   Vo::vo_arc_fish_timeelapsed_maborosi_000,
                                 Vo::vo_arc_fish_timeelapsed_maborosi_001, Vo::vo_arc_fish_timeelapsed_maborosi_002,
                                 Vo::vo_arc_tm_weight_hit_heavy,           Vo::vo_arc_tm_kind_hit_new};

// Rests on TONKACHI being the last class; a class added after it would be folded onto an earlier
// one in getFishCLS2HitVoice.
constexpr uint32_t FishClassCount = toUnderlying(FishClassId::TONKACHI) + 1;

}  // namespace

void SoundLoader::InitLoad(bool storyMode) {
    // The flag is set whatever the mode, so a first call with storyMode true shuts out the arcade
    // sounds for this loader: a later call with false, from driveLoad too, returns here.
    if (std::exchange(_InitloadFlag, true))
        return;
    SoundAcc::loadSE(SeTbl);
    if (storyMode)
        return;
    SoundAcc::loadBGM(StageBgmTbl);
    SoundAcc::loadBGM(BattleBgmTbl);
    SoundAcc::loadSE(SeArcadeTbl);
    SoundAcc::loadVoice(ArcadeVoTbl);
    SoundAcc::loadVoice(VoTbl);
}

// Needs at least three calls to answer true: the first requests, a later one sees the loading
// finished and only notes it, and the one after that answers. It must therefore be called
// repeatedly, and isLoadFinish also takes a step each time.
bool SoundLoader::driveLoad() {
    if (_phase == Phase::Finished)
        return true;
    if (_phase == Phase::Request) {
        InitLoad(false);
        _phase = Phase::Wait;
    } else if (SoundAcc::isLoadFinish()) {
        _phase = Phase::Finished;
    }
    return false;
}

// The lessons share the tune of Sango. A stage that is not listed, such as Space, has no tune of
// its own here and gives Invalid.
SoundBgm SoundLoader::getStageID2BgmID(ArcadeStageId stage) {
    switch (stage) {
        case ArcadeStageId::Sango:
        case ArcadeStageId::tutorial1:
        case ArcadeStageId::tutorial2:
        case ArcadeStageId::tutorial3:
        case ArcadeStageId::tutorial4: return arc_bgm_00;
        case ArcadeStageId::Bluehole: return arc_bgm_03;
        case ArcadeStageId::Ruins: return arc_bgm_04;
        case ArcadeStageId::Ship: return arc_bgm_06;
        case ArcadeStageId::DeepSea: return bgm_stage_deepsea;
        case ArcadeStageId::Rock: return arc_bgm_rock;
        case ArcadeStageId::Kodai:
        case ArcadeStageId::Ryugu:
        case ArcadeStageId::Machine:
        case ArcadeStageId::Koori:
        case ArcadeStageId::Kaichu:
        case ArcadeStageId::Otakara: return arc_bgm_17;
        default: return Invalid;
    }
}

SoundBgm SoundLoader::getStageID2MonsterBgmID(ArcadeStageId stage, bool gold) {
    const bool isLumotto = AppArcadeElement::isLumottoArcadeStage(stage);
    // Gold is settled before the stage is looked at, so even a stage without an ordinary monster
    // tune gets one for a gold monster.
    if (gold)
        return isLumotto ? arc_bgm_17 : arc_bgm_18_goldmonster;
    switch (stage) {
        case ArcadeStageId::Sango:
        case ArcadeStageId::Bluehole:
        case ArcadeStageId::Ruins:
        case ArcadeStageId::DeepSea:
        case ArcadeStageId::Rock:
        case ArcadeStageId::Kodai:
        case ArcadeStageId::Ryugu:
        case ArcadeStageId::Machine:
        case ArcadeStageId::Koori:
        case ArcadeStageId::Kaichu:
        case ArcadeStageId::Space: return arc_bgm_02;
        case ArcadeStageId::Ship: return arc_bgm_05;
        // Lumotto stages play the same tune with or without gold, except Lumotto_Rock, which has
        // none for an ordinary monster.
        default: return isLumotto && stage != ArcadeStageId::Lumotto_Rock ? arc_bgm_17 : Invalid;
    }
}

SoundBgm SoundLoader::getArcadeBattleBGM(int battleMusicType) {
    // The cast turns a negative type into a huge index, so the one comparison covers both ends: -1
    // and 5 both give Invalid.
    const auto index = static_cast<size_t>(battleMusicType);
    return index < BattleBgmTbl.size() ? BattleBgmTbl[index] : Invalid;
}

// Both sounds come from SeArcadeTbl, which is not loaded in story mode.
SoundSe SoundLoader::getStageAmbience(ArcadeStageId stage) {
    switch (stage) {
        case ArcadeStageId::Sango: return Se::arc_se_01_007;
        case ArcadeStageId::DeepSea: return Se::arc_se_01_008;
        default: return Se::Invalid;
    }
}

SoundVoice SoundLoader::getFishCLS2HitVoice(FishClassId fishClass) {
    // Folds larger numbers back into the range of the classes: FishClassCount plus the number of
    // SUPER is treated as SUPER. Classes without a case below get the normal call.
    switch (FishClassId{toUnderlying(fishClass) % FishClassCount}) {
        case FishClassId::SUPER: return Vo::vo_arc_fish_hit_super;
        case FishClassId::GOLD: return Vo::vo_arc_fish_hit_gold;
        case FishClassId::GREAT: return Vo::vo_arc_fish_hit_great;
        case FishClassId::MONSTER:
        case FishClassId::GOLD_MONSTER: return Vo::vo_arc_fish_hit_monster;
        case FishClassId::MABOROSI:
        case FishClassId::GOLD_MABOROSI:
        case FishClassId::OTAKARA:
        case FishClassId::SHACHIHOKO: return Vo::vo_arc_fish_hit_otakara;
        case FishClassId::LUMOTTO: return Vo::vo_arc_fish_skill_large_002;
        case FishClassId::GOLD_LUMOTTO: return Vo::vo_arc_fish_skill_critical_000;
        case FishClassId::GOLD_BERILLO:
        case FishClassId::TONKACHI: return Vo::vo_arc_fish_skill_critical_001;
        default: return Vo::vo_arc_fish_hit_normal;
    }
}

}  // namespace tide

#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The modes that have help.
TIDE_ENUM(HelpModeId, uint32_t, Arcade, Deals = 0x10000, Mobile = 0x20000, Invalid = 0xFFFFFFFF);

/// The first id of each category of help.
TIDE_ENUM(HelpCategoryId, uint32_t, ArcadeMenu, ArcadeGame = 0x100, DealsInfo = 0x10000, Mobile = 0x20000,
          Invalid = 0xFFFFFFFF);

/// The sets of help pages. Those of the Mobile category are shown, and the arcade menu's greeting ones.
TIDE_ENUM(HelpId, uint32_t, ArcadeMenu, ArcadeMenu_GamePlay, ArcadeMenu_MachineDevelop, ArcadeMenu_MedalRoulette,
          ArcadeMenu_Mission, ArcadeMenu_CardPack, ArcadeMenu_CardAlbum, ArcadeMenu_PictureBook,
          ArcadeMenu_PondCardPack, ArcadeMenu_RockNotice, ArcadeMenu_CrystalNotice, ArcadeGame_PlaySingle = 0x100,
          ArcadeGame_PlayMulti, ArcadeGame_MedalBox, ArcadeGame_PauseMenu, ArcadeGame_RodSelect, ArcadeGame_Cast,
          ArcadeGame_Reel, ArcadeGame_SP, ArcadeGame_FishSheet = 0x10A, ArcadeGame_DailyMission = 0x109,
          ArcadeGame_SPGaugeSPTime = 0x108, ArcadeGame_UltraStoneUltraSP = 0x10B, ArcadeGame_GoldFloat,
          ArcadeGame_LegendStage, ArcadeGame_Tournament, ArcadeGame_TournamentKg, ArcadeGame_TournamentKind,
          ArcadeGame_TournamentCm, ArcadeGame_Maboroshi, ArcadeGame_Otakara, ArcadeGame_Lumotto,
          ArcadeGame_PlayHandHeldMode, ArcadeGame_PlayMultiDual, ArcadeGame_CastButton, Mobile_Home = 0x20000,
          Mobile_FishingTargetSystem, Mobile_FishingGoldMission, Mobile_FishingMonster, Mobile_FishingGoldMonster,
          Mobile_FishingGuide, Mobile_FishingMonsterMission, Mobile_FishingHowtoPlay, TipsMobile_000_ScreenO,
          TipsMobile_001_ScreenO, TipsMobile_002_ScreenO, TipsMobile_003_ScreenO, TipsMobile_004_ScreenO,
          TipsMobile_005_ScreenO, TipsMobile_006_ScreenO, TipsMobile_007_ScreenO, TipsMobile_009_ScreenO = 0x20011,
          TipsMobile_010_ScreenO, TipsMobile_011_ScreenO, TipsMobile_012_ScreenO, TipsMobile_013_ScreenO,
          TipsMobile_014_ScreenO, TipsMobile_015_ScreenO, TipsMobile_017_ScreenO = 0x20019, TipsMobile_018_ScreenO,
          TipsMobile_020_ScreenO, TipsMobile_021_ScreenO, Invalid = 0xFFFFFFFF);

}  // namespace tide

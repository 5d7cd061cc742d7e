#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The classes of fish.
TIDE_ENUM(FishClassId, uint32_t, SMALL, NORMAL, SUPER, GOLD, KAPPA, GREAT, MONSTER, GOLD_MONSTER, KAPPA_ITEM, LEGEND,
          GOLD_LEGEND, KEY, MABOROSI, GOLD_MABOROSI, OTAKARA, SHACHIHOKO, LUMOTTO, GOLD_LUMOTTO, GOLD_BERILLO, TONKACHI,
          Invalid = 0xFFFFFFFF);

/// The kinds of catch presentation.
TIDE_ENUM(FishGetClassId, uint32_t, NORMAL, SUPER, GOLD, GREAT, MONSTER, GOLD_MONSTER, LEGEND, GOLD_LEGEND, KEY,
          MABOROSI, OTAKARA, LUMOTTO, GOLD_LUMOTTO, GOLD_BERILLO, TONKACHI, Invalid = 0xFFFFFFFF);

/// The kinds of hook cut-in.
TIDE_ENUM(FishHitClassId, uint32_t, NORMAL, SUPER, GOLD, GREAT, MONSTER, GOLD_MONSTER, LEGEND, GOLD_LEGEND, KEY,
          MABOROSI, OTAKARA, KAPPA, LUMOTTO, GOLD_LUMOTTO, GOLD_BERILLO, TONKACHI, Invalid = 0xFFFFFFFF);

/// The medal ranges of the fishing sheet.
TIDE_ENUM(FishSheetClassId, uint32_t, NORMAL, SUPER, GOLD, GREAT, MONSTER, GOLD_MONS, LEGEND, GOLD_LEGE, MABOROSI,
          OTAKARA, OTAKARA_S, RARE, SUB, Invalid = 0xFFFFFFFF);

/// The size classes.
TIDE_ENUM(FishScaleClassId, uint32_t, SMALL, NORMAL, SUPER, GREAT, MONSTER, Invalid = 0xFFFFFFFF);

/// The kinds of fish that a timetable brings, and its marks for the time limit and the end of the extension.
TIDE_ENUM(FishStageShadowId, uint32_t, NML, SUPER, OWN, GOLD, GREAT, MSUB, MONS, GMONS, SHOAL, KEY, EXTENSION = 98, END,
          Invalid = 0xFFFFFFFF);

/// The grades of fish.
TIDE_ENUM(FishGradeId, uint32_t, None, Small, Normal, Good, Variety, Invalid = 0xFFFFFFFF);

/// The guest families of fish.
TIDE_ENUM(CollaborationId, uint32_t, None, Lumotto, Vorsa, Dummy, Invalid = 0xFFFFFFFF);

/// The settings of the catch presentation.
TIDE_ENUM(FishGetSettingId, uint32_t, NameSpacingGeneric, NameSpacingMonster, NameSpacingTournament, NameSpacingTBattle,
          Invalid = 0xFFFFFFFF);

/// The groups of classes that fight equally long.
TIDE_ENUM(ArcadeFishBattleTypeId, uint32_t, Normal, Super, Gold, Great, Monster, GoldMonster, Legend,
          Invalid = 0xFFFFFFFF);

/// The times of a fight: when a doomed fish escapes, and the earliest and latest landing.
TIDE_ENUM(ArcadeFishBattleTimeTypeId, uint32_t, Escape, Min, Max, Invalid = 0xFFFFFFFF);

/// The kinds of fish that drop jewels.
TIDE_ENUM(ArcadeJewelDropId, uint32_t, Normal, Super, Gold, Great, NotLottery, Invalid = 0xFFFFFFFF);

/// Whose axes a performing fish's effect uses: the bone's or the model's.
TIDE_ENUM(FishPerformanceAdjustTypeId, uint32_t, Parent, Root, Invalid = 0xFFFFFFFF);

/// The depths at which a presentation's effects play.
TIDE_ENUM(FishPerformancePriorityId, uint32_t, Front, Middle, Back, Invalid = 0xFFFFFFFF);

/// What can happen to a performing fish.
TIDE_ENUM(FishPerformanceFishCommandTypeId, uint32_t, FadeIn, FadeOut, WhiteFadeIn, WhiteFadeOut, BlackFadeIn,
          BlackFadeOut, FishShadowFadeIn, FishShadowFadeOut, SetFishModel, SetShadowFishModel, LanternFadeIn,
          SetMonsterMission, Invalid = 0xFFFFFFFF);

}  // namespace tide

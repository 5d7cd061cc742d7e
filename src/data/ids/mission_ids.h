#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// What a mission of a play counts.
TIDE_ENUM(IngameMissionTypeId, uint32_t, FishNum, FishClass = 0x10000, FishKind = 0x20000, SuccessContinueNum = 0x30000,
          TotalWeight = 0x40000, Invalid = 0xFFFFFFFF);

/// The families of tasks.
TIDE_ENUM(ArcadeMissionWorkCategoryId, uint32_t, Fish, Item, Challenge, Stage, Invalid = 0xFFFFFFFF);

/// What a long-running or daily mission counts.
TIDE_ENUM(ArcadeMissionWorkContentId, uint32_t, count, type, weight, fishID, fishID_count, Item_Deathblow_Count,
          Item_SpecialDeathblow_Count, Item_Medal_Count, Item_Goldfloat_Count, Item_NormalRod, Item_SuperRod,
          Item_MonsterRod, Item_UltraRod, Item_LegendRod, Item_DevilRod, fishID_NormalRod, fishID_SuperRod,
          fishID_MonsterRod, fishID_UltraRod, fishID_LegendRod, fishID_DevilRod, notUseDeathBlow_count,
          challenge_fishcontinuous, fishclass_Normal, fishclass_Super, fishclass_Gold, fishclass_Great,
          fishclass_Monster, fishclass_GoldMonster, stage_transition, stage_transition_Meet, stage_transition_Join,
          stage_fishcomplete, Invalid = 0xFFFFFFFF);

/// The groups of long-running missions.
TIDE_ENUM(ArcadeMissionOutlineId, uint32_t, ALL, Sango, BlueHole, Ruins, Ship, DeepSea, Kodai, Ryugu, Machine, Dragon,
          Space, Koori, Kaichu, Yoru, Otakara, Lumotto, Taikai, Rock, Crystal, Invalid = 0xFFFFFFFF);

/// The daily missions.
TIDE_ENUM(ArcadeDailymissionId, uint32_t, Fish_00_00 = 0xB000000, Fish_01_00, Item_00_00, Item_01_00, Item_02_00,
          Item_03_00, Item_04_00, Challenge_00_00, Challenge_01_00, Challenge_02_00, Challenge_03_00, Challenge_04_00,
          Invalid = 0xFFFFFFFF);

/// The kinds of monster timing.
TIDE_ENUM(MonsterMissionTimeDebugTypeId, uint32_t, MonsterNextTime, MonsterStartTime = 0x10000,
          SpecialNextTime = 0x20000, SpecialStartTime = 0x30000, SpecialFishAppearTime = 0x40000, Invalid = 0xFFFFFFFF);

/// The steps of the machine's development.
TIDE_ENUM(ArcadeMachinedevelopId, uint32_t, NORMAL00 = 0xA000000, NORMAL01, NORMAL02, NORMAL03, NORMAL04, NORMAL05,
          NORMAL06, NORMAL07, NORMAL08, NORMAL09, NORMAL10, NORMAL11, NORMAL12, NORMAL13, NORMAL14, NORMAL15, NORMAL16,
          NORMAL17, NORMALFINISH, SPECIAL00, SPECIAL01, SPECIAL02, SPECIAL03, SPECIALFINISH, Invalid = 0xFFFFFFFF);

/// What unlocks a step.
TIDE_ENUM(ArcadeMachinedevelopConditionId, uint32_t, None, StoryChapter, CardCollectedCount, StorySomeQuestA,
          StoryQuestAllClear, GradeUpAllClear, CrystalUniqueClear, Reserve, Invalid = 0xFFFFFFFF);

/// What a step brings.
TIDE_ENUM(ArcadeMachinedevelopTypeId, uint32_t, Stage, Rod, Fish, Tournament, PurchaseByMedal, ArcadeSwapRod,
          Invalid = 0xFFFFFFFF);

}  // namespace tide

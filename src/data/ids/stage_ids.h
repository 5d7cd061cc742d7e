#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The stages: the grade is in bits 20-23 and the number within the grade in bits 16-19.
TIDE_ENUM(ArcadeStageId, uint32_t, Sango = 0x3000000, Bluehole = 0x3010000, Ruins = 0x3020000, Ship = 0x3030000,
          DeepSea = 0x3040000, Rock = 0x3050000, Kodai = 0x3100000, Ryugu = 0x3110000, Machine = 0x3120000,
          Dragon = 0x3130000, Koori = 0x3200000, Kaichu = 0x3210000, Yoru = 0x3220000, Space = 0x3230000,
          Otakara = 0x3240000, Crystal = 0x3250000, Lumotto_Sango = 0x3300000, Lumotto_Bluehole = 0x3310000,
          Lumotto_Ruins = 0x3320000, Lumotto_Ship = 0x3330000, Lumotto_Deepsea = 0x3340000, Lumotto_Rock = 0x3350000,
          Taikai_cm = 0x3400000, Taikai_kg = 0x3410000, Taikai_kinds = 0x3420000, Taikai_auction = 0x3430000,
          tutorial1 = 0x3500000, tutorial2 = 0x3510000, tutorial3 = 0x3520000, tutorial4 = 0x3530000,
          tutorialInit = 0x3540000, Invalid = 0xFFFFFFFF);

/// A stage's id with a pattern number in the low byte. Pattern 0 has the id of the stage itself.
using StagePatternId = ArcadeStageId;

/// The grades of stages.
TIDE_ENUM(ArcadeStageGradeId, uint32_t, Normal, Legend, Maboroshi, Lumotto, Taikai, Invalid = 0xFFFFFFFF);

/// The stages of the world map, under the same values as in ArcadeStageId.
TIDE_ENUM(StageInfoId, uint32_t, sango = 0x3000000, bluehole = 0x3010000, ruins = 0x3020000, ship = 0x3030000,
          deepsea = 0x3040000, Rock = 0x3050000, Invalid = 0xFFFFFFFF);

/// The stages of the story range.
TIDE_ENUM(StageId, uint32_t, Sango = 0x5000000, Bluehole = 0x5010000, Ruins = 0x5020000, Ship = 0x5030000,
          Kodai = 0x5040000, Ryugu = 0x5050000, Machine = 0x5060000, Dragon = 0x5070000, DeepSea = 0x5080000,
          Space = 0x5090000, Invalid = 0xFFFFFFFF);

/// The kinds of stage event.
TIDE_ENUM(IngameEventTypeId, uint32_t, Mission, Invalid = 0xFFFFFFFF);

/// The stages that can host an event.
TIDE_ENUM(IngameEventId, uint32_t, Ingame_Event_Mission_000_st00_00, Ingame_Event_Mission_000_st10_00,
          Ingame_Event_Mission_000_st20_00, Ingame_Event_Mission_000_st30_00, Ingame_Event_Mission_000_st40_00,
          Ingame_Event_Mission_000_st50_00, Invalid = 0xFFFFFFFF);

/// The rows of result ranks.
TIDE_ENUM(IngameResultId, uint32_t, Ingame_Result_Stage00, Ingame_Result_Stage01, Ingame_Result_Stage02,
          Ingame_Result_Stage03, Ingame_Result_Stage04, Ingame_Result_Stage05, Ingame_Result_Stage06,
          Invalid = 0xFFFFFFFF);

/// The tips shown during a play.
TIDE_ENUM(ArcadeTipsId, uint32_t, Basic_RodSelect, Basic_RodDirection, Basic_RodSwing, Basic_RodCancel, Basic_Reel,
          SP_SPTime, SP_SPTimeStart, SP_GoldFloat, Advice_Reel, Advice_Special, Advice_Medal, Advice_SuperRod,
          Advice_LegendRod, Advice_DevilRod, Advice_Jewel, Advice_Ultra, Basic_NoMedal, Basic_MoreMedal,
          Basic_CastCheck, Basic_SpecialButton, Basic_SpecialGauge, Basic_UltraStone, Advice_GoldFloatPlus,
          Basic_RodSwingHandHeld, Basic_ReelHandHeld, Advice_ReelHandHeld, Advice_ReelPlace, Invalid = 0xFFFFFFFF);

}  // namespace tide

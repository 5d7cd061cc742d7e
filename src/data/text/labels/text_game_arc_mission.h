/*
 * Numbers the wordings of mission tasks from 0x10C0000, which is table number 0x0C. Six rods occur
 * twice in the same order, first in the Item members and then in the FishId members, six places
 * apart: ArcMission_Name_ItemNormalRod is 0x10C0009 and ArcMission_Name_FishIdNormalRod is
 * 0x10C000F. A rod added to one run alone would end that fixed distance.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the tasks of long-running missions.
TIDE_ENUM(TextGameArcMission, uint32_t, ArcMission_Name_Count = 0x10C0000, ArcMission_Name_Type, ArcMission_Name_Weight,
          ArcMission_Name_FishId, ArcMission_Name_FishIdCount, ArcMission_Name_ItemDeathblowCount,
          ArcMission_Name_ItemSpecialDeathblowCount, ArcMission_Name_ItemMedalCount, ArcMission_Name_ItemGoldfloatCount,
          ArcMission_Name_ItemNormalRod, ArcMission_Name_ItemSuperRod, ArcMission_Name_ItemMonsterRod,
          ArcMission_Name_ItemUltraRod, ArcMission_Name_ItemLegendRod, ArcMission_Name_ItemDevilRod,
          ArcMission_Name_FishIdNormalRod, ArcMission_Name_FishIdSuperRod, ArcMission_Name_FishIdMonsterRod,
          ArcMission_Name_FishIdUltraRod, ArcMission_Name_FishIdLegendRod, ArcMission_Name_FishIdDevilRod,
          ArcMission_Name_NotUseDeathBlowcount, ArcMission_Name_ChallengeFishContinuous,
          ArcMission_Name_FishClassNormal, ArcMission_Name_FishClassSuper, ArcMission_Name_FishClassGold,
          ArcMission_Name_FishClassGreat, ArcMission_Name_FishClassMonster, ArcMission_Name_FishClassGoldMonster,
          ArcMission_Name_StageTransition, ArcMission_Name_StageTransitionMeet, ArcMission_Name_StageTransitionJoin,
          ArcMission_Name_StageFishComplete, Invalid = 0xFFFFFFFF);

// Stands directly below the enumeration because a specialization must be declared before the first
// use that would otherwise instantiate the general template.
template <>
inline constexpr bool isTextLabel<TextGameArcMission> = true;

}  // namespace tide

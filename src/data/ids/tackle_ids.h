#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The rods of the play.
TIDE_ENUM(ArcadeRodId, uint32_t, Normal = 0x4000000, Super, Monster, Ultra, Legend, Devil, Invalid = 0xFFFFFFFF);

/// The families of special attacks.
TIDE_ENUM(ArcadeRodSpecialTypeId, uint32_t, Normal, Ultra, Super, SummonNormal, SummonSuper, SummonUltra, SummonLegend,
          SummonDevil, Invalid = 0xFFFFFFFF);

/// The outcomes of a special attack, four to a family.
TIDE_ENUM(ArcadeRodSpecialId, uint32_t, Normal, Middle, Hard, Critical, UltraNormal, UltraMiddle, UltraHard,
          UltraCritical, SuperNormal, SuperMiddle, SuperHard, SuperCritical, SummonNormalNormal, SummonNormalMiddle,
          SummonNormalHard, SummonNormalCritical, SummonSuperNormal, SummonSuperMiddle, SummonSuperHard,
          SummonSuperCritical, SummonUltraNormal, SummonUltraMiddle, SummonUltraHard, SummonUltraCritical,
          SummonLegendNormal, SummonLegendMiddle, SummonLegendHard, SummonLegendCritical, SummonDevilNormal,
          SummonDevilMiddle, SummonDevilHard, SummonDevilCritical, Invalid = 0xFFFFFFFF);

/// The rods of the story range. Rod024 to Rod026 do run backwards.
TIDE_ENUM(RodId, uint32_t, Rod000 = 0x6000000, Rod001, Rod002, Rod003, Rod004, Rod005, Rod006, Rod007, Rod008, Rod009,
          Rod010, Rod011, Rod012, Rod013, Rod014, Rod015, Rod016, Rod017, Rod018, Rod019, Rod020, Rod021, Rod022,
          Rod023, Rod026, Rod025, Rod024, Rod027, Rod028, Rod029, Rod030, Rod031, Rod032, Rod033, Rod034, Rod035,
          Rod036, Invalid = 0xFFFFFFFF);

/// The reels of the story range.
TIDE_ENUM(ReelId, uint32_t, Reel000 = 0x7000000, Reel001, Reel002, Reel003, Reel004, Reel005, Reel006, Reel007, Reel008,
          Reel009, Reel010, Reel011, Reel012, Reel013, Reel014, Reel015, Reel016, Reel017, Reel018, Reel019, Reel020,
          Reel021, Reel022, Reel023, Reel024, Reel025, Reel026, Reel027, Reel028, Reel029, Reel030, Reel031, Reel032,
          Reel033, Reel034, Reel035, Reel036, Invalid = 0xFFFFFFFF);

/// The kinds of story reel.
TIDE_ENUM(ReelTypeId, uint32_t, Attack, Defense, Reel, Invalid = 0xFFFFFFFF);

/// The floats of the story range.
TIDE_ENUM(FloatId, uint32_t, float000 = 0x8000000, float001, float002, float003, float004, float005, float006, float007,
          float008, float009, float010, float011, float012, float013, float014, float015, float016, float017, float018,
          float019, float020, float021, float022, float023, float024, float025, float026, float027, float028, float029,
          float030, float031, float032, float033, float034, float035, float036, Invalid = 0xFFFFFFFF);

/// The kinds of story float.
TIDE_ENUM(FloatTypeId, uint32_t, Attack, Defense, Reel, Invalid = 0xFFFFFFFF);

/// The one row of the story mode's fight constants.
TIDE_ENUM(FishingId, uint32_t, Perfect, Invalid = 0xFFFFFFFF);

/// The elements of story rods and fish.
TIDE_ENUM(FishingElementId, uint32_t, Rock, Scissors, Paper, Invalid = 0xFFFFFFFF);

}  // namespace tide

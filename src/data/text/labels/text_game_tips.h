/*
 * Numbers the tips from 0x1010000, table number 0x01. The Tips_6st_Text members run in order from
 * 00 to 17, so Tips_6st_Text_09 is 0x1010009. The Tips_8st_Text members do not: they go 01 to 06,
 * 10 to 17, 07 to 09 and then 00, which puts 01 at 0x1010012, 10 at 0x1010018 and 00 at 0x1010023.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the tips shown during a play.
TIDE_ENUM(TextGameTips, uint32_t, Tips_6st_Text_00 = 0x1010000, Tips_6st_Text_01, Tips_6st_Text_02, Tips_6st_Text_03,
          Tips_6st_Text_04, Tips_6st_Text_05, Tips_6st_Text_06, Tips_6st_Text_07, Tips_6st_Text_08, Tips_6st_Text_09,
          Tips_6st_Text_10, Tips_6st_Text_11, Tips_6st_Text_12, Tips_6st_Text_13, Tips_6st_Text_14, Tips_6st_Text_15,
          Tips_6st_Text_16, Tips_6st_Text_17, Tips_8st_Text_01, Tips_8st_Text_02, Tips_8st_Text_03, Tips_8st_Text_04,
          Tips_8st_Text_05, Tips_8st_Text_06, Tips_8st_Text_10, Tips_8st_Text_11, Tips_8st_Text_12, Tips_8st_Text_13,
          Tips_8st_Text_14, Tips_8st_Text_15, Tips_8st_Text_16, Tips_8st_Text_17, Tips_8st_Text_07, Tips_8st_Text_08,
          Tips_8st_Text_09, Tips_8st_Text_00, Tips_Basic_MoreMedal, Tips_Basic_Reel, Tips_Basic_NoMedal,
          Tips_Basic_RodDirection, Tips_Basic_RodSwing, Tips_Basic_RodCancel, Tips_Basic_CastCheck,
          Tips_Basic_SpecialButton, Tips_Basic_SpecialGauge, Tips_Basic_UltraStone, Tips_SP_SPTimeStart, Tips_SP_SPTime,
          Tips_SP_GoldFloat, Tips_Basic_RodSelect, Tips_Advice_Reel, Tips_Advice_Special, Tips_Advice_Medal,
          Tips_Advice_SuperRod, Tips_Advice_LegendRod, Tips_Advice_DevilRod, Tips_Advice_GoldFloatPlus,
          Tips_Advice_Jewel, Tips_Advice_Ultra, Tips_Basic_RodSwingHandHeld, Tips_Basic_ReelHandHeld,
          Tips_Basic_SkillStone, Tips_Advice_ReelPlace, Invalid = 0xFFFFFFFF);

// Sorting the members above by name would renumber them, since their order is what makes the ids.
template <>
inline constexpr bool isTextLabel<TextGameTips> = true;

}  // namespace tide

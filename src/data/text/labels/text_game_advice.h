/*
 * Gives the hint titles their text ids, counting up from 0x10F0000: table number 0x0F, with the
 * place in the list in the low 16 bits. Advice_Arcade2P_HandPad_Title stands ten places after the
 * first member, so its id is 0x10F000A. A member put in the middle would shift the ids of those
 * after it, while one added just before Invalid shifts none.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the titles of the loading screen's hints.
TIDE_ENUM(TextGameAdvice, uint32_t, Advice_Arcade1P_HandPad_Title = 0x10F0000, Advice_Arcade1P_SP_Title,
          Advice_Arcade1P_SPGaugeSPTime_Title, Advice_Arcade1P_Mission_Title, Advice_Arcade1P_DailyMission_Title,
          Advice_Arcade1P_UltraStone_Title, Advice_Arcade1P_GoldFloat_Title, Advice_Arcade1P_LegendTranstion_Title,
          Advice_Arcade1P_Maboroshi_Title, Advice_Arcade1P_FishList_Title, Advice_Arcade2P_HandPad_Title,
          Advice_Story_HandPad_Title, Advice_Story_Sonar_Title, Advice_Story_Element_Title,
          Advice_Story_LineBreak_Title, Advice_Story_AnyLineBreak_Title, Advice_Story_StrongReel_Title,
          Advice_Story_Critical_Title, Advice_Story_SP_Title, Advice_Story_BonusFish_Title, Advice_Story_Skill_Title,
          Advice_Story_TackleShop_Title, Advice_Story_QuorinAttack_Title, Advice_Story_Anger_Title,
          Advice_Story_MissionFailed_Title, Advice_Tbattle_HandPad_Title, Advice_Tbattle_Auction_Title,
          Advice_Arcade1P_SkillSton_Title, Tips_mobile_005_02_ScreenO_Title, Tips_mobile_006_00_ScreenO_Title,
          Tips_mobile_006_01_ScreenO_Title, Tips_mobile_006_02_ScreenO_Title, Tips_mobile_011_00_ScreenO_Title,
          Tips_mobile_012_00_ScreenO_Title, Tips_mobile_012_01_ScreenO_Title, Tips_mobile_013_00_ScreenO_Title,
          Tips_mobile_014_00_ScreenO_Title, Tips_mobile_014_01_ScreenO_Title, Tips_mobile_014_02_ScreenO_Title,
          Tips_mobile_014_03_ScreenO_Title, Tips_mobile_015_00_ScreenO_Title, Tips_mobile_016_00_ScreenO_Title,
          Invalid = 0xFFFFFFFF);

// The general isTextLabel is false, so without this line TextGameAdvice would not satisfy the
// TextLabel concept, and a template constrained by it would refuse these labels at compile time.
template <>
inline constexpr bool isTextLabel<TextGameAdvice> = true;

}  // namespace tide

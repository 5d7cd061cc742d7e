/*
 * Numbers the button words from 0x1040000, table number 0x04. The digits Sys_EmNumber_0 to
 * Sys_EmNumber_9 stand in one unbroken run, so a digit's id is the first one plus the digit: 7
 * gives 0x104002A + 7 = 0x1040031.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the words on system buttons.
TIDE_ENUM(TextGameSystem, uint32_t, Sys_Push = 0x1040000, Sys_Right, Sys_Left, Sys_Yes, Sys_No, Sys_Ready, Sys_Decide,
          Sys_Back, Sys_Next, Sys_Select, Sys_Help, Sys_Confirm, Sys_Loading, Sys_Skip, Sys_Roll, Sys_Zoom,
          Sys_FishList, Sys_CursorMove, Sys_Feeding, Sys_ReelWind, Sys_PauseMenu, Sys_Skill, Sys_Sonar, Sys_StrongReel,
          Sys_AnyLineBreak, Sys_Switching, Sys_Default, Sys_Musics, Sys_SoundEffect, Sys_Voice, Sys_Vibration, Sys_On,
          Sys_Off, Sys_Percent, Sys_LanguageSelect, Sys_FastForward, Sys_Confirm_001, Sys_Cancel, Sys_Open, Sys_HideBar,
          Sys_InputEmpty, Sys_InputNgWord, Sys_EmNumber_0, Sys_EmNumber_1, Sys_EmNumber_2, Sys_EmNumber_3,
          Sys_EmNumber_4, Sys_EmNumber_5, Sys_EmNumber_6, Sys_EmNumber_7, Sys_EmNumber_8, Sys_EmNumber_9, Sys_EmHideBar,
          Sys_InputNgChar, Sys_Ok, Sys_None, Sys_ItemSwitching, Sys_Ok_001, Sys_1P, Sys_2P, Sys_3P, Sys_4P,
          Sys_UltraSwitching, Sys_CaptureSwitching, Sys_NetMove, Sys_NowLoading, Sys_Connecting, Invalid = 0xFFFFFFFF);

// Sys_Ok and Sys_Ok_001, like Sys_Confirm and Sys_Confirm_001, are separate labels with their own
// ids, so one can't stand in for the other.
template <>
inline constexpr bool isTextLabel<TextGameSystem> = true;

}  // namespace tide

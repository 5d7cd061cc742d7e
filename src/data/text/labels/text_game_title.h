/*
 * Numbers the texts of the title screen, its settings and the cloud save from 0x10B0000, table
 * number 0x0B. The language names are scattered: Japanese and Chinese are 0x10B0012 and 0x10B0013,
 * Title_Language_Chinese_zhs is 0x10B0018 and English 0x10B002C. A gift's title is followed at
 * once by its explanation, but the third pair starts at 0x10B002D, far from the first two at
 * 0x10B001C and 0x10B001E.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the title screen and the cloud save.
TIDE_ENUM(TextGameTitle, uint32_t, Title_ArcadeMode_Explanation = 0x10B0000, Title_StoryMode_Explanation,
          Title_TBattleMode_Explanation, Title_Option_Explanation, Title_Setting, Title_StuffedRoll,
          Title_SaveDataDelete, Title_SettingTitle, Title_SettingConfirm, Title_SaveDataDeleteConfirm_000,
          Title_SaveDataDeleteConfirm_001, Title_ConsentConfirmation_000, Title_ConsentConfirmation_001,
          Title_Eula_Name, Title_Pp_Name, Title_Agree, Title_Disagree, Title_Eula_Explanation, Title_Language_Japanese,
          Title_Language_Chinese, Title_Copyright, Title_VersionInfo, Title_SaveDataDelete_Title,
          Title_SaveDataDeleteConfirm_002, Title_Language_Chinese_zhs, Title_Aikotoba, Title_AikotobaConfirm_000,
          Title_AikotobaConfirm_001, Title_AikotobaGift_Title_000, Title_AikotobaGift_Explanation_000,
          Title_AikotobaGift_Title_001, Title_AikotobaGift_Explanation_001, Title_AikotobaInputText_000,
          Title_AikotobaInputText_001, Title_AikotobaInputText_002, Title_AikotobaInputText_003,
          Title_AikotobaInputText_004, Title_AikotobaInputText_005, Title_AikotobaInputText_006,
          Title_AikotobaInputText_007, Title_AikotobaInputText_008, Title_AikotobaInputText_009,
          Title_AikotobaInputText_010, Title_PartyMode_Explanation, Title_Language_English,
          Title_AikotobaGift_Title_002, Title_AikotobaGift_Explanation_002, Title_CloudWindow_Title,
          Title_CloudWindow_Attention_Save, Title_CloudWindow_Attention_Load, Title_CloudWindow_CloudDataTitle,
          Title_CloudWindow_LocalDataTitle, Title_CloudWindow_data, Title_CloudWindow_Fish, Title_CloudWindow_Medal,
          Title_CloudWindow_Play, Title_CloudWindow_Login, Title_CloudWindow_Main_Start,
          Title_CloudWindow_Main_Cloud_Update, Title_CloudWindow_Main_Local_Update, Title_CloudWindow_NoData,
          Title_CloudWindow_Popup_Save, Title_CloudWindow_Popup_Load, Title_CloudWindow_SubWindow_Title,
          Title_CloudWindow_Identically, Title_CloudWindow_SaveButton, Title_CloudWindow_LoadButton,
          Title_CloudWindow_OpenError_Title, Title_CloudWindow_OpentError_Text, None,
          Title_CloudWindow_ConnectError_Title, Title_CloudWindow_ConnectError_Text, Title_AgreementWindow_Title,
          Title_AgreementWindow_MainText, Title_AgreementWindow_Button_OK, Title_AgreementWindow_Button_NO,
          Title_CloudSaveButton, Invalid = 0xFFFFFFFF);

// None and Invalid differ. None is an ordinary member that takes a place among the cloud window's
// errors and has the id 0x10B0045; removing it would move Title_CloudWindow_ConnectError_Title and
// what follows down by one. Invalid has its value set by hand, equal to kInvalidTextId, and
// belongs to no table.
template <>
inline constexpr bool isTextLabel<TextGameTitle> = true;

}  // namespace tide

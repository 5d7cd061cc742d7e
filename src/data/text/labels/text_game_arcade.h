/*
 * Numbers the arcade texts from 0x1020000, table number 0x02, in list order. Related labels are
 * not kept side by side, so a text has to be reached by its member and not by a fixed distance
 * from another. Arc_GamePlay is 0x1020001 and Arc_GamePlay_Explanation 0x102002B, 42 places on,
 * but Arc_MachineChange and its explanation are just 18 places apart. The card pack types are
 * likewise split, with Arc_CardPackType_Crystal far behind the others.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the arcade menus and the rods.
TIDE_ENUM(TextGameArcade, uint32_t, Arc_ArcadeMode = 0x1020000, Arc_GamePlay, Arc_MachineDev, Arc_MedalRoulette,
          Arc_Mission, Arc_CardPackBuy, Arc_CardAlbum, Arc_FishBook, Arc_NextMachineDev_Needmedal_000,
          Arc_NextMachineDev_Needmedal_001, Arc_NextRoulette_Timer, Arc_GradeUpDev, Arc_SpecialDev, Arc_DevRank,
          Arc_DevConfirm, Arc_DevContent_Title, Arc_NeedMedal_Title, Arc_CardPackBuyCan, Arc_CardPackCollected,
          Arc_CardPackPriceFish, Arc_CardPackBuy_Confirm, Arc_CardPackBuy_FishSwap, Arc_CardPackType_Title,
          Arc_CardPackType_NeedFish, Arc_CardPackType_SangoEX, Arc_CardPackType_BlueholeEX, Arc_CardPackType_ShipEX,
          Arc_CardPackType_Palvenzo, Arc_CardPackType_PalvenzoEX, Arc_CardPackType_NewGreat, Arc_FishingTotal_000,
          Arc_FishingTotal_001, Arc_MissionConfirm, Arc_PlayerCountChange, Arc_MachineChange, Arc_TopMenuBack,
          Arc_FishSeat, Arc_Skill_NeedMedal, Arc_Withdraw, Arc_Deposit, Arc_DailyMission, Arc_MachineDev_OK,
          Arc_FishMedalInfo, Arc_GamePlay_Explanation, Arc_MachineDev_Explanation, Arc_MedalRoulette_Explanation,
          Arc_Mission_Explanation, Arc_CardPackBuy_Explanation, Arc_CardAlbum_Explanation, Arc_FishBook_Explanation,
          Arc_ArcadeEndTitle, Arc_ArcadeEndConfirm, Arc_MachineChange_Explanation, Arc_TopMenuBack_Explanation,
          Arc_Develop, Arc_AlreadyDeveloped, Arc_MedalLack, Arc_CmnMission, Arc_StageMissionClearNotice,
          Arc_NotMeetConditions, Arc_ClearChapter, Arc_CardType, Arc_DevLoading, Arc_Medal, Arc_FishMedalInfo_001,
          Arc_MedalRouletteOkNotice, Arc_CardPackBuyOkNotice, Arc_MissionLevel, Arc_NextStageTournamentStart,
          Arc_CardPackBuyCanNot, Arc_MedalPayOff, Arc_RemainingMedal, Arc_MachineDevOkNotice,
          Arc_NextStageTournamentStart_001, Arc_CastCheckAdvice_000, Arc_CastCheckAdvice_001,
          Arc_CardPackBuy_Explanation_001, Arc_CardPackBuy_SelectMode, Arc_OnePack, Arc_Possession_Medal,
          Arc_Possession_Fish, Arc_CardPackBuy_SelectMedal, Arc_CardPackBuy_SelectFish, Arc_CardPackBuy_MedalSwap,
          Arc_CardPackType_NeedMedal, Arc_CardPackBuyCanNotMedal, Arc_CastCheckAdvice_002, Arc_CastCheckAdvice_003,
          Arc_HandHeldCastCheckAdvice_000, Arc_HandHeldCastCheckAdvice_001, Arc_SkinChange, Arc_SkinBuy,
          Arc_SkinBuyConfirm, Arc_SkinContent_Title, Arc_SkinCanEquipRod, Arc_BuyComplete, Arc_NoSkinBuy,
          Arc_NoSkinChange, Arc_Rod_Normal_000, Arc_Rod_Normal_001, Arc_Rod_Super_000, Arc_Rod_Super_001,
          Arc_Rod_Monster_000, Arc_Rod_Monster_001, Arc_Rod_Ultra_000, Arc_Rod_Ultra_001, Arc_Rod_Legend_000,
          Arc_Rod_Legend_001, Arc_Rod_Devil_000, Arc_Rod_Devil_001, Arc_StorySkil, Arc_SkinPrice, Arc_NoSkin,
          Arc_ClearQuest, Arc_SkinChange_Explanation, Arc_GradeUpDevRank, Arc_CrystalAdvanceRelease,
          Arc_CardPackType_Crystal, Arc_CrystalAdvanceRelease_001, Arc_CrystalAdvanceRelease_002, Invalid = 0xFFFFFFFF);

// Being inline, the variable may be defined in a header that many sources include. The rod labels
// above it form one run of pairs, _000 then _001, in the order Normal, Super, Monster, Ultra,
// Legend, Devil. The first label of a pair is therefore Arc_Rod_Normal_000 plus twice the rod's
// place in that order: Ultra is at place 3, six members on. A label put inside the run would upset
// this.
template <>
inline constexpr bool isTextLabel<TextGameArcade> = true;

}  // namespace tide

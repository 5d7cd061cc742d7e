/*
 * Numbers the common texts from 0x1030000, table number 0x03. Stage names and fish class names
 * each come in several separate runs, so a range test between two members does not find them all:
 * Stage_Otakara and Stage_Pond lie far behind Stage_TutorialInit, and FishClass_Rare_000 behind
 * FishClass_Maborosi_001. A named class takes two neighbouring places, _000 and _001;
 * FishClass_Normal_000 is 0x1030012 and FishClass_Super_000 is 0x1030014.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: stage names, class names and small words.
TIDE_ENUM(TextGameCmn, uint32_t, Stage_Sango = 0x1030000, Stage_Bluehole, Stage_Ruins, Stage_Ship, Stage_Deepsea,
          Stage_Kodai, Stage_Ryugu, Stage_Machine, Stage_Dragon, Stage_Space, Stage_Koori, Stage_Kaichu, Stage_Yoru,
          Stage_TutorialReplay1, Stage_TutorialReplay2, Stage_TutorialReplay3, Stage_TutorialReplay4,
          Stage_TutorialInit, FishClass_Normal_000, FishClass_Normal_001, FishClass_Super_000, FishClass_Super_001,
          FishClass_Great_000, FishClass_Great_001, FishClass_Gold_000, FishClass_Gold_001, FishClass_Monster_000,
          FishClass_Monster_001, FishClass_Goldmons_000, FishClass_Goldmons_001, FishClass_Legend_000,
          FishClass_Legend_001, FishClass_Goldlege_000, FishClass_Goldlege_001, FishClass_Maborosi_000,
          FishClass_Maborosi_001, HowManyPlayers, GamePlay1, GamePlay2, GamePlay3, GamePlay4, FishClass,
          MissionAchievement, MissionReward_000, MissionReward_001, PauseMenu, GameContinue, OperationExplanation,
          OperationMethod, OperationWithBothHands, HowToHold, SelectHandHoldingFishingRod, HowToHoldCaution, GameEnd,
          Stage_Otakara, Stage_Lumotto, Stage_Taikai, Page, Rod, FishingTournament_Length, FishingTournament_Weight,
          FishingTournament_Kind, FishingTournament_Boss, Rank, After, Minute, QuestionMark_000, QuestionMark_001,
          TotalNumber, FishClass_Rare_000, FishClass_Rare_001, FishClass_Key_000, FishClass_Key_001, FishClass_Sub_000,
          FishClass_Sub_001, FishClass_Otakara_000, FishClass_Otakara_001, Second, FishGet, PlayersSelectMenuBack, Menu,
          Game, GameTitle, ProducedBy, QuestionMark_002, SelectHowToHoldHandPad, SingleHold, DualHold,
          NotChangeHowToHoldGame, WrongHowToHoldReturnMenu, HandheldMode, FishingTournament_Auction, Stage_Pond,
          Stage_Rock, Stage_Crystal, HowToHoldCaution_001, SelectHandHoldingHandPad, PauseMenu_001, PartyMode, TourMode,
          MiniGameMode, TBattleMode, After_001, Invalid = 0xFFFFFFFF);

// The flag describes the type and not a value, so TextGameCmn::Invalid passes the TextLabel check
// as well. Whether a label is Invalid can be told at run time, by comparing its number with
// kInvalidTextId.
template <>
inline constexpr bool isTextLabel<TextGameCmn> = true;

}  // namespace tide

#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The top byte of an id.
TIDE_ENUM(ObjectCategoryId, uint32_t, None, Particle = 0x1000000, Fish = 0x2000000, ArcadeStage = 0x3000000,
          ArcadeRod = 0x4000000, Stage = 0x5000000, Rod = 0x6000000, Reel = 0x7000000, Float = 0x8000000,
          ArcadeMission = 0x9000000, ArcadeMachineDevelop = 0xA000000, ArcadeDailyMission = 0xB000000,
          CardPack = 0xC000000, MissingNumber0 = 0xD000000, Accessory = 0xE000000, Item = 0xF000000,
          TalkEvent = 0x10000000, StoryMission = 0x11000000, StoryIllust = 0x12000000, ArcadeSwapRod = 0x13000000,
          TBattleItem = 0x14000000, Aikotoba = 0x20000000, MiniGame = 0x21000000, Invalid = 0xFFFFFFFF);

/// The game modes.
TIDE_ENUM(GameModeId, uint32_t, Arena, Arcade, Party, MedalChallenge, PusherGame, FishQuest, Aquarium, AvatarCenter,
          HomeArea, Achievement, Option, Invalid = 0xFFFFFFFF);

/// The kinds of advert.
TIDE_ENUM(AdTypeId, uint32_t, Interstitial, MovieReward = 0x10000, AppOpen = 0x20000, Invalid = 0xFFFFFFFF);

/// The adverts. AppOpen lies above the last id, so it fails the range test.
TIDE_ENUM(AdId, uint32_t, Interstitial00, Reward00 = 0x10000, Sample, TreasureExtend, Roulette, MedalCharge,
          AppOpen = 0x20005, TreasureStamp = 0x10006, TreasureStampTimeLimit, RouletteBonus, Invalid = 0xFFFFFFFF);

/// The kinds of hint.
TIDE_ENUM(AdviceTypeId, uint32_t, Arcade, Invalid = 0xFFFFFFFF);

/// What the player must have done before a hint is shown.
TIDE_ENUM(AdviceConditiontypeId, uint32_t, None, AfterTutorial, AfterRoulette, AfterShop, AfterLevelMaxStage,
          AfterFishBook, AfterRanking, AfterTreasure, Invalid = 0xFFFFFFFF);

/// The hints of the loading screen.
TIDE_ENUM(AdviceId, uint32_t, Arcade1P_HandPad, Arcade1P_SP, Arcade1P_SPGaugeSPTime, Arcade1P_Mission,
          Arcade1P_DailyMission, Arcade1P_UltraStone, Arcade1P_GoldFloat, Arcade1P_LegendTranstion, Arcade1P_Maboroshi,
          Arcade1P_FishList, Tips_mobile_005_02_ScreenO, Tips_mobile_006_00_ScreenO, Tips_mobile_011_00_ScreenO,
          Tips_mobile_012_00_ScreenO, Tips_mobile_012_01_ScreenO, Tips_mobile_013_00_ScreenO,
          Tips_mobile_014_00_ScreenO, Tips_mobile_014_01_ScreenO, Tips_mobile_014_02_ScreenO,
          Tips_mobile_014_03_ScreenO, Tips_mobile_015_00_ScreenO, Tips_mobile_016_00_ScreenO, Invalid = 0xFFFFFFFF);

/// The platforms.
TIDE_ENUM(VersionTypeId, uint32_t, Android, iOS = 0x10000, Invalid = 0xFFFFFFFF);

/// The version rows.
TIDE_ENUM(VersionId, uint32_t, AndroiudVersion, iOSVersion = 0x10000, Invalid = 0xFFFFFFFF);

/// The windows of the first tutorial: the system's, or a guide's on the right or left.
TIDE_ENUM(TutorialWindowTypeId, uint32_t, System = 1, captain_r, scout_r, sage_r, elder_r, captain_l, scout_l, sage_l,
          elder_l, Invalid = 0xFFFFFFFF);

/// The data slots.
TIDE_ENUM(ZelSlotId, uint32_t, DataTableUserRankEmpiricalValue = 1, Invalid = 0xFFFFFFFF);

}  // namespace tide

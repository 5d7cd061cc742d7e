#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The kinds of board.
TIDE_ENUM(RankingTypeId, uint32_t, None, TotalGetMedal = 0x10000, HighScoreSango = 0x20000, HighScoreBulehole = 0x30000,
          HighScoreRuins = 0x40000, HighScoreShip = 0x50000, HighScoreDeepSea = 0x60000, HighScoreRock = 0x70000,
          HighScoreOtakara = 0x80000, HighScoreTotal = 0x90000, Invalid = 0xFFFFFFFF);

/// The boards of the hall of fame.
TIDE_ENUM(RankingId, uint32_t, TotalGetMedal = 0x10000, HighScoreSango = 0x20000, HighScoreBulehole = 0x30000,
          HighScoreRuins = 0x40000, HighScoreShip = 0x50000, HighScoreDeepSea = 0x60000, HighScoreRock = 0x70000,
          HighScoreOtakara = 0x80000, HighScoreTotal = 0x90000, Invalid = 0xFFFFFFFF);

/// The kinds of board data.
TIDE_ENUM(RankingDataId, uint32_t, Rock, Scissors, Paper, Invalid = 0xFFFFFFFF);

/// The prizes of the wheel.
TIDE_ENUM(ArcadeRouletteRankId, uint32_t, Jackpot, Large, Medium, Small, Invalid = 0xFFFFFFFF);

/// The multipliers of the double-up wheel.
TIDE_ENUM(ArcadeRouletteBonusRateId, uint32_t, Jackpot, Large, Medium, Small, Invalid = 0xFFFFFFFF);

/// The player's medal situations.
TIDE_ENUM(ArcadeRouletteSituationId, uint32_t, Situation0, Situation1, Situation2, Situation3, Situation4, Situation5,
          Invalid = 0xFFFFFFFF);

/// The page layouts of the fish book. Those with a C fill the whole spread.
TIDE_ENUM(ArcadeFishbookLayoutId, uint32_t, TwoFish, ThreeFish, FourFish, OneFishC, TwoFishC, TwoFishCSP, ThreeFishC,
          Invalid = 0xFFFFFFFF);

/// The books on the shelf.
TIDE_ENUM(ArcadeFishbookCategoryId, uint32_t, Sango, Bluehole, Ruins, Ship, DeepSea, Rock, Otakara,
          Invalid = 0xFFFFFFFF);

/// The packs of fish cards.
TIDE_ENUM(ArcadeCardpackId, uint32_t, Sango = 0xC000000, Bluehole, Ruins, Ship, DeepSea, Kodai, Ryugu, Machine, Dragon,
          Space, Palvenzo, Lumotto, NewGreat, SangoEx, BlueholeEx, ShipEx, PalvenzoEx, pond, Rock, Crystal,
          Invalid = 0xFFFFFFFF);

/// The rarities of cards.
TIDE_ENUM(ArcadeCardpackRarityId, uint32_t, Normal, Super, Gold, Great, Monster, GoldMonster, Legend, GoldLegend,
          Maboroshi, Invalid = 0xFFFFFFFF);

/// The languages of news.
TIDE_ENUM(NewsLanguageId, uint32_t, Jp = 0x10000, En = 0x20000, Ko = 0x30000, ZhS = 0x40000, ZhT = 0x50000,
          En2 = 0x60000, ZhT2 = 0x70000, Invalid = 0xFFFFFFFF);

/// The kinds of news.
TIDE_ENUM(NewsTypeId, uint32_t, News0000 = 0x10000, News0001 = 0x20000, Maintenance0000 = 0x30000, News0002 = 0x40000,
          News0004 = 0x50000, News0005 = 0x60000, Invalid = 0xFFFFFFFF);

/// The news entries.
TIDE_ENUM(NewsId, uint32_t, News0000_Jp = 0x10000, News0000_En, News0000_Ko, News0000_ZhS, News0000_ZhT, News0000_En2,
          News0000_ZhT2, News0001_Jp = 0x20000, News0001_En, News0001_Ko, News0001_ZhS, News0001_ZhT,
          Maintenance0000_Jp = 0x30000, Maintenance0000_En, Maintenance0000_Ko, Maintenance0000_ZhS,
          Maintenance0000_ZhT, News0003_iOS = 0x40005, News0003_Android, News0004_Jp = 0x50000, News0005_Jp = 0x60000,
          Invalid = 0xFFFFFFFF);

}  // namespace tide

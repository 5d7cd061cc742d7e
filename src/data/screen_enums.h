#pragma once

#include "engine/core/named_enum.h"

namespace tide {

// Choices made on the screens that the save or the tutorial remembers.

/// The tabs of the home screen.
TIDE_ENUM(HomeScreenType, int, Roulette, Shop, Home, Book, FishingInfo, Count, Invalid);

/// The positions in the home screen's list of stages.
TIDE_ENUM(HomeStage, int, Sango, Bluehole, Ruins, Ship, DeepSea, Rock, Otakara, Count);

/// The places of the monster collection: each stage's monster, then each stage's gold one.
TIDE_ENUM(Monsters, int, Sango, Bluehole, Ruins, Ship, DeepSea, Rock, GoldSango, GoldBluehole, GoldRuins, GoldShip,
          GoldDeepSea, GoldRock, Count);

/// The tabs of the option menu.
TIDE_ENUM(OptionType, int, Sound, Operation, Graphic, Language);

/// The rows of the option list.
TIDE_ENUM(OptionSettingType, int, BGM, SE, Voice, Vibration, Count);

/// The places that show the player's medals.
TIDE_ENUM(ArcadeMedalBoxType, int, Medal, MedalFishing, Count);

}  // namespace tide

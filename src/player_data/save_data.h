#pragma once

// Everything needed to reach the player's data: the manager, the graph with its packs, and the open state.
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"

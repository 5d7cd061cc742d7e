/*
 * Sets out the first tutorial as a numbered line of steps that nextStep walks one at a time,
 * crossing from one phase to the next without a special case. The numbers count up from 0 to
 * Phase9_end at 115, so Count is 116. The names after Count repeat the start steps by number, such
 * as Phase2_start_msg = 30 for Phase2_start. A step inserted earlier shifts the start steps but
 * not these written numbers, which then have to be raised by hand. As the two names are one value,
 * a switch can't have a case for both.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace tide {

/// Phases 1 to 4 are plays; phases 5 to 9 take place on the home screens.
TIDE_ENUM(TutorialPhase, int, Invalid = -1, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7, Phase8, Phase9,
          Count);

/// The steps of the first tutorial, in order. After `Count` come the second names of the phases' start steps.
TIDE_ENUM(TutorialStep, int, Phase1_start, Phase1_1_1_msg, Phase1_1_2_tap, Phase1_2_1_msg, Phase1_3_1_msg,
          Phase1_3_2_tap, Phase1_3_3_msg, Phase1_4_1_msg, Phase1_4_2_fish_hit_wait, Phase1_5_1_msg, Phase1_5_2_reel,
          Phase1_5_3_pull, Phase1_6_1_get, Phase1_6_2_msg, Phase1_6_3_msg, Phase1_7_1_medal, Phase1_7_2_msg,
          Phase1_7_3_msg, Phase1_8_1_fish, Phase1_8_2_msg, Phase1_8_3_tap, Phase1_8_4_msg, Phase1_9_1_freePlay,
          Phase1_9_2_freePlayEnd, Phase1_10_1_msg, Phase1_10_2_msg, Phase1_10_3_msg, Phase1_end_msg, Phase1_end_tips,
          Phase1_end, Phase2_start, Phase2_1_1_msg, Phase2_1_2_play, Phase2_2_1_msg, Phase2_2_2_tap, Phase2_2_3_msg,
          Phase2_2_4_play, Phase2_3_1_msg, Phase2_end_msg, Phase2_end_tips, Phase2_end, Phase3_start, Phase3_1_1_msg,
          Phase3_1_2_play, Phase3_1_2_not_play, Phase3_2_1_msg, Phase3_2_2_sp, Phase3_3_1_special, Phase3_3_2_msg,
          Phase3_4_play, Phase3_5_msg, Phase3_end_msg, Phase3_end_tips, Phase3_end, Phase4_start, Phase4_1_1_msg,
          Phase4_1_2_play, Phase4_2_1_stone, Phase4_2_2_msg, Phase4_2_3_allStone, Phase4_3_1_ultra, Phase4_3_2_msg,
          Phase4_4_1_play, Phase4_5_1_msg, Phase4_end_msg, Phase4_end_tips, Phase4_end, Phase5_start, Phase5_3_msg,
          Phase5_4_rod, Phase5_5_msg, Phase5_6_msg, Phase5_7_medal, Phase5_8_msg, Phase5_9_msg, Phase5_10_msg,
          Phase5_11_msg, Phase5_12_msg, Phase5_13_tips, Phase5_14_startStage, Phase5_15_playGame, Phase5_end,
          Phase6_start, Phase6_3_fishBook_button, Phase6_4_fishBook_Sango, Phase6_5_tips, Phase6_6_fishBook_play,
          Phase6_7_msg, Phase6_8_startStage, Phase6_9_playGame, Phase6_end, Phase7_start, Phase7_2_msg,
          Phase7_3_shop_button, Phase7_4_tips, Phase7_5_shop_play, Phase7_6_msg, Phase7_7_Tips, Phase7_8_startStage,
          Phase7_9_playGame, Phase7_end, Phase8_start, Phase8_2_msg, Phase8_3_roulette_button, Phase8_4_tips,
          Phase8_5_roulette_start, Phase8_6_free_play, Phase8_7_msg, Phase8_8_startStage, Phase8_9_playGame, Phase8_end,
          Phase9_start, Phase9_2_msg, Phase9_3_ranking_button, Phase9_4_msg, Phase9_end, Count, Phase1_start_msg = 0,
          Phase2_start_msg = 30, Phase3_start_msg = 41, Phase4_start_msg = 54, Phase5_2_msg = 67, Phase6_2_msg = 82,
          Phase7_1_wait = 91, Phase8_1_wait = 101, Phase9_1_wait = 111);

// Goes by number alone: Phase1_end, 29, gives 30, which is Phase2_start. There is no upper check,
// so Phase9_end gives Count, and Count gives 117, which has no name; a caller has to stop at
// Count. Neighbours that read as alternatives are still passed in turn: Phase3_1_2_play leads to
// Phase3_1_2_not_play and not straight to Phase3_2_1_msg.
constexpr TutorialStep nextStep(TutorialStep step) {
    // The step goes through int because the enumeration has no arithmetic of its own.
    return static_cast<TutorialStep>(static_cast<int>(step) + 1);
}

/// How far a hand pointer on the home screens has got.
TIDE_ENUM(GuideState, int, Start, Show, End);

}  // namespace tide

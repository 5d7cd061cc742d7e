/*
 * Numbers the lines of the first tutorial from 0x11C0000, table number 0x1C. The names follow the
 * phases, but the ids do not quite: Phase1_1_3_1 is 0x11C0010 and the next id belongs to
 * Phase1_1_3_3, while Phase1_1_3_2 comes near the end, after the lines of phase 9. Phase6_6_4 to
 * Phase6_6_7 also stand there, so a phase's lines are not one range.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the first tutorial.
TIDE_ENUM(TextGameTutorial, uint32_t, Tutorial_Skip_First = 0x11C0000, Tutorial_Skip_Replay, Phase1_1_start_1,
          Phase1_1_start_2, Phase1_1_start_3, Phase1_1_start_4, Phase1_1_start_5_1, Phase1_1_start_5_2,
          Phase1_1_start_6_1, Phase1_1_start_6_2, Phase1_1_start_6_3, Tutorial_Skip, Tutorial_Play, Phase1_1_1_1,
          Phase1_1_1_2, Phase1_1_2_1, Phase1_1_3_1, Phase1_1_3_3, Phase1_1_4_1_1, Phase1_1_4_1_2, Phase1_1_4_3,
          Phase1_1_5_1_1, Phase1_1_5_1_2, Phase1_1_5_1_3, Phase1_1_6_2, Phase1_1_6_3, Phase1_1_6_4, Phase1_1_7_2,
          Phase1_1_7_3, Phase1_1_8_2, Phase1_1_8_4, Phase1_1_10_1, Phase1_1_10_2_1, Phase1_1_10_2_2, Phase1_1_10_3,
          Phase1_end, Phase2_start_1, Phase2_start_2_1, Phase2_start_2_2, Phase2_start_2_3, Phase2_1_1_1, Phase2_1_1_2,
          Phase2_1_1_3, Phase2_2_1_1, Phase2_2_1_2, Phase2_2_3_1, Phase2_2_3_2, Phase2_2_3_3, Phase2_3_1_1,
          Phase2_3_1_2, Phase2_3_1_3, Phase2_3_1_4, Phase2_end, Phase3_start_1, Phase3_start_2_1, Phase3_start_2_2,
          Phase3_start_2_3, Phase3_1_1_1, Phase3_1_1_2, Phase3_1_1_3, Phase3_2_1_1, Phase3_2_1_2, Phase3_2_1_3,
          Phase3_3_2_1, Phase3_3_2_2, Phase3_5_1_1, Phase3_5_1_2, Phase3_end, Phase4_1_1_1, Phase4_1_1_2_1,
          Phase4_1_1_2_2, Phase4_1_1_2_3, Phase4_1_1_3, Phase4_1_1_4, Phase4_1_1_5, Phase4_2_2_1, Phase4_2_2_2,
          Phase4_2_2_3, Phase4_2_2_4, Phase4_3_2_1, Phase4_3_2_2, Phase4_3_2_3, Phase4_5_1_1, Phase4_5_1_2, Phase4_end,
          Phase5_2_1, Phase5_2_2, Phase5_2_3, Phase5_2_4, Phase5_4, Phase5_6, Phase5_7, Phase5_9, Phase5_10, Phase5_11,
          Phase5_12, Phase5_13_1, Phase5_13_2, Phase5_13_3, Phase6_2_1, Phase6_2_2, Phase6_2_3, Phase6_2_4, Phase6_6_1,
          Phase6_6_2, Phase6_6_3, Phase7_2_1, Phase7_2_2, Phase7_2_3, Phase7_6_1, Phase7_6_2, Phase8_2_1, Phase8_2_2,
          Phase8_2_3, Phase8_6_1, Phase8_6_2, Phase9_2_1, Phase9_2_2, Phase9_2_3, Phase9_6_1, Phase9_6_2, Phase1_1_3_2,
          Phase6_6_4, Phase6_6_5, Phase6_6_6, Phase6_6_7, Invalid = 0xFFFFFFFF);

// Some names, such as Phase1_end, are also members of TutorialStep. The numbers have nothing in
// common: here it is a text id, there it is step 29, so casting one enumeration to the other gives
// no meaningful value.
template <>
inline constexpr bool isTextLabel<TextGameTutorial> = true;

}  // namespace tide

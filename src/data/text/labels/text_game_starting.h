/*
 * Numbers the texts of the start-up screens from 0x1070000, table number 0x07. Numbered names do
 * not have to be neighbours: StartingAttentionWindow_Control001 is 0x107000B, but
 * StartingAttentionWindow_Control002 is 0x1070011, so adding one to an id may land on an unrelated
 * text.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the start-up screens.
TIDE_ENUM(TextGameStarting, uint32_t, Mobile_StartingCaution = 0x1070000, Starting_None0, StartingAttentionScreen000,
          StartingAttentionHold000, StartingAttentionStrap000, StartingAttentionAround000, StartingAttentionAround001,
          StartingAttentionRest000, StartingAttentionReady000, StartingAttentionWindow_Hold000,
          StartingAttentionWindow_Control000, StartingAttentionWindow_Control001, StartingAttentionWindow_Strap000,
          StartingAttentionWindow_Around000, StartingAttentionWindow_Around001, StartingAttentionWindow_Rest000,
          StartingCautionTitle, StartingAttentionWindow_Control002, StartingAttentionWindow_Control003,
          StartingAttentionWindow_HandHeldMode_000, StartingAttentionWindow_HandHeldMode_001,
          StartingHealthAdvice_Title, StartingHealthAdvice, StartingAttentionWindow_Attachment000,
          StartingAttentionAttachment000, StartingAttentionWindow_Attachment001, StartingAttentionWindow_Attachment002,
          Mobile_StartingSuccessionTitle, Mobile_StartingSuccession, mobile_StartingCaution_WithoutParentalConsent,
          Invalid = 0xFFFFFFFF);

// A bare TextId is a uint32_t and does not satisfy TextLabel; the flag is set for the enumeration
// alone, which keeps loose numbers out of templates that ask for a label.
template <>
inline constexpr bool isTextLabel<TextGameStarting> = true;

}  // namespace tide

#pragma once

#include "engine/core/named_enum.h"

namespace tide {

/// Why a hooked fish gets away: the seat tells the player, as the fish slips and once it has gone.
/// `Slack`: the reel stood still too long. `Unhooked`: a fish not to be landed fought its time without a skill turning
/// it. `Outlasted`: a fish that could be landed fought past its longest fight. `CalledAway`: the sea changed, and the
/// fish that belongs to the last one left with it. `Unreeled`: the seat's own word for a fish lost, for any of these,
/// when the reel was never touched since the bite: the way a player loses a fish who does not yet know that REEL must
/// be held.
TIDE_ENUM(FishEscapeReason, uint32_t, None, Slack, Unhooked, Outlasted, CalledAway, Unreeled);

}  // namespace tide

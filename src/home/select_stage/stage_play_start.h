#pragma once

#include "data/ids/stage_ids.h"

namespace tide {

/// Starts a play of a home stage as choosing it at home does: draws whether the gold monster comes, lines up the
/// stage's missions, checks its events, sets up the play's record, remembers it as the stage last played, and ends the
/// screen into the play. The developer menu starts its plays here too (`isFromDeveloperPages`), so that their result
/// is reckoned against the same stage as home's.
void startStagePlay(ArcadeStageId stage, bool isFromDeveloperPages = false);

}  // namespace tide

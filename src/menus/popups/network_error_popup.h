#pragma once

#include "engine/core/callback.h"

namespace tide {

/// Tells the player that a page or a call could not get through. Its answer closes any advert, runs `callback` and
/// goes back to the title screen. It is the system popup, so it shows on any screen.
void openNetworkErrorPopup(Action callback = {});

}  // namespace tide

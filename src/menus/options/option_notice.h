#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace tide {

class CmnMessageHost;

/// The short notice that the option tabs show when the player taps the choice that is already current. While it is up
/// the menu ignores its own buttons; `onClosed` runs once it has gone. Without a host of its own it uses the game's;
/// without any, the notice is recorded as a problem and `onClosed` runs at once, so no tab waits for it.
void openOptionNotice(Ref<CmnMessageHost> host, const std::string& text, Action onClosed);

}  // namespace tide

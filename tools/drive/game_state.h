#pragma once

#include "engine/core/value.h"

namespace tide::drive {

/// The fields of the `state` command. Finding them changes nothing in the game.
Value describeState();

}  // namespace tide::drive

#pragma once

namespace tide {

/// Whether the first tutorial forbids the back key just now, because it is pointing at something on the home screens.
/// When it does, the player is told that the tutorial cannot be skipped.
bool swallowBackKeyInTutorial();

}  // namespace tide

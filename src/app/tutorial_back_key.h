#pragma once

namespace tide {

/// Whether the first tutorial keeps the back key from the home screens just now. While the harbour's lessons run, the
/// key does not act there; the player is told that the tutorial cannot be skipped, except while a help page shows,
/// which asks whether to close it, and between two screens.
bool swallowBackKeyInTutorial();

}  // namespace tide

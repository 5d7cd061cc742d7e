#pragma once

#include "engine/core/ref.h"

namespace tide {

class SceneObject;

/// Shows a piece of a seat that only plays clips, and plays one of them. Nothing happens for a missing piece, and a
/// piece without an animator is only shown.
void playHudClip(const Ref<SceneObject>& piece, int clip);

}  // namespace tide

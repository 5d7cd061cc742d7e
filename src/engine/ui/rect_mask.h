#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Clips the drawing and the touches of all below it to its rectangle.
class RectMask final : public Component {};

}  // namespace tide

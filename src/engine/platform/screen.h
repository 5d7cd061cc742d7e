#pragma once

#include "engine/core/math.h"

namespace tide {

/// The screen's measures, in pixels from the bottom left. They can change from one frame to the next.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size();
    static float aspect();
    /// Dots per inch; 0 when unknown.
    static float dpi();
    static Rect safeArea();
};

}  // namespace tide

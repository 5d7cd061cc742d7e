#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace tide::math {

/// The sine of an angle that runs from `startRad` to `endRad` while `now` runs to `max`.
inline float CalcCurveSin(float startRad, float endRad, float now, float max) {
    return std::sin(startRad + (endRad - startRad) * std::min(now, max) / max);
}

inline float CalcLiner(float start, float end, int nowCount, int maxCount) {
    return start + (end - start) * (float(std::min(nowCount, maxCount)) / float(maxCount));
}

/// From 0 to 1, quickly at first.
inline float easeOut(float now, float max) {
    return CalcCurveSin(0, Pi / 2, now, max);
}

template <class Vector>
bool isZero(const Vector& vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

/// The heading of a direction on the water, in degrees from +z towards +x.
inline float yawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

/// A movement that lasts a number of frames.
struct FrameTimer {
    int frame = 0;
    int length = 0;

    bool isEnd() const { return frame >= length; }
    /// True once the end is reached.
    bool advance() {
        frame = std::min(frame + 1, length);
        return isEnd();
    }
    float share() const { return length > 0 ? float(frame) / float(length) : 1; }
    float easedShare() const { return easeOut(share(), 1); }
};

}  // namespace tide::math

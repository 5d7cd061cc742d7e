#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace tide {

TIDE_ENUM(FwEasingType, int32_t, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
          InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc,
          OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, Count, Invalid = -1);

/// Easing curves. Each runs from `min` at time 0 to `max` at `totaltime` (mind the order: max comes first), goes on
/// beyond both ends, and answers `max` when there is no time to run in.
namespace FwEasing {

float easing(FwEasingType easingType, float t, float totaltime, float max, float min);

template <FwEasingType Type>
float ease(float t, float totaltime, float max, float min) {
    return easing(Type, t, totaltime, max, min);
}

inline constexpr auto easeLinear = ease<FwEasingType::Linear>;
inline constexpr auto easeInQuad = ease<FwEasingType::InQuad>;
inline constexpr auto easeOutQuad = ease<FwEasingType::OutQuad>;
inline constexpr auto easeInOutQuad = ease<FwEasingType::InOutQuad>;
inline constexpr auto easeInCubic = ease<FwEasingType::InCubic>;
inline constexpr auto easeOutCubic = ease<FwEasingType::OutCubic>;
inline constexpr auto easeInOutCubic = ease<FwEasingType::InOutCubic>;
inline constexpr auto easeInQuart = ease<FwEasingType::InQuart>;
inline constexpr auto easeOutQuart = ease<FwEasingType::OutQuart>;
inline constexpr auto easeInOutQuart = ease<FwEasingType::InOutQuart>;
inline constexpr auto easeInQuint = ease<FwEasingType::InQuint>;
inline constexpr auto easeOutQuint = ease<FwEasingType::OutQuint>;
inline constexpr auto easeInOutQuint = ease<FwEasingType::InOutQuint>;
inline constexpr auto easeInSine = ease<FwEasingType::InSine>;
inline constexpr auto easeOutSine = ease<FwEasingType::OutSine>;
inline constexpr auto easeInOutSine = ease<FwEasingType::InOutSine>;
inline constexpr auto easeInExpo = ease<FwEasingType::InExpo>;
inline constexpr auto easeOutExpo = ease<FwEasingType::OutExpo>;
inline constexpr auto easeInOutExpo = ease<FwEasingType::InOutExpo>;
inline constexpr auto easeInCirc = ease<FwEasingType::InCirc>;
inline constexpr auto easeOutCirc = ease<FwEasingType::OutCirc>;
inline constexpr auto easeInOutCirc = ease<FwEasingType::InOutCirc>;
inline constexpr auto easeInBounce = ease<FwEasingType::InBounce>;
inline constexpr auto easeOutBounce = ease<FwEasingType::OutBounce>;
inline constexpr auto easeInOutBounce = ease<FwEasingType::InOutBounce>;

// Curves that overshoot by the factor `s`.
float easeInBack(float t, float totaltime, float s, float max, float min);
float easeOutBack(float t, float totaltime, float s, float max, float min);
float easeInOutBack(float t, float totaltime, float s, float max, float min);

// Moves between two points.
Vec3 moveLinear(float t, float totaltime, Vec3 start, Vec3 end);
Vec3 moveSine(float t, float totaltime, Vec3 start, Vec3 end);
Vec3 moveCubic(float t, float totaltime, Vec3 start, Vec3 end);
/// The sine move, on an arc that adds the whole offset halfway.
Vec3 move(float t, float totaltime, Vec3 start, Vec3 end, Vec3 offset = Vec3(0));

}  // namespace FwEasing

}  // namespace tide

/*
 * Turns a time into a value on an easing curve. A shape gives the curve's "in" form as a function
 * of the elapsed share u, and evaluate reflects it into the wanted form and scales the result to
 * the range. The easing function picks the shape and form from the enum's number, the back curves
 * build their shape from a factor, and the move functions use a curve from 0 to 1 as the weight
 * between two points.
 */
#include "framework/util/fw_easing.h"

#include <cmath>

#include "engine/core/problems.h"
#include "framework/util/fw_math.h"

namespace tide::FwEasing {

namespace {

// Every family is given by its "in" shape over [0, 1]; the "out" and "in-out" forms are reflections of it.

template <int Power>
float power(float u) {
    // The test must be constexpr: with a plain if, the template would go on instantiating itself
    // below 1.
    if constexpr (Power == 1)
        return u;
    else
        return u * power<Power - 1>(u);
}

float sine(float u) {
    return 1 - std::cos(u * Pi / 2);
}

float expo(float u) {
    // The formula gives 2^-10 at u = 0, not 0, so that end is set by hand for the curve to start
    // exactly at min.
    return u == 0 ? 0 : std::exp2(10 * (u - 1));
}

float circ(float u) {
    return 1 - std::sqrt(1 - u * u);
}

float bounce(float u) {
    const float x = 1 - u;
    const auto hop = [x](float middle, float height) { return 1 - (7.5625f * power<2>(x - middle) + height); };
    if (x < 1 / 2.75f)
        return hop(0, 0);
    if (x < 2 / 2.75f)
        return hop(1.5f / 2.75f, 0.75f);
    if (x < 2.5f / 2.75f)
        return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

auto back(float s) {
    // Negative while u is below s / (s + 1), which pulls the value back behind the start. With s =
    // 1 and u = 0.25 it is 0.0625 * -0.5 = -0.03125.
    return [s](float u) { return u * u * ((s + 1) * u - s); };
}

enum class Form { In, Out, InOut, Count };

float evaluate(auto shape, Form form, float t, float totaltime, float max, float min) {
    if (totaltime <= 0)
        return max;
    const float u = t / totaltime;
    float rate = 0;
    if (form == Form::In)
        rate = shape(u);
    else if (form == Form::Out)
        rate = 1 - shape(1 - u);
    else
        rate = u < 0.5f ? shape(2 * u) / 2 : 1 - shape(2 - 2 * u) / 2;
    return (max - min) * rate + min;
}

}  // namespace

float easing(FwEasingType easingType, float t, float totaltime, float max, float min) {
    // After Linear, the types list three forms for each of these families.
    static constexpr float (*Families[])(float) = {power<2>, power<3>, power<4>, power<5>, sine, expo, circ, bounce};
    constexpr int FormCount = static_cast<int>(Form::Count);

    if (easingType < FwEasingType::Linear || easingType >= FwEasingType::Count) {
        Problems::report("no easing curve has the number {}", static_cast<int>(easingType));
        return max;
    }
    if (easingType == FwEasingType::Linear)
        return evaluate(power<1>, Form::In, t, totaltime, max, min);
    // InOutCubic is 6, so index is 5: 5 / 3 = 1 picks power<3> and 5 % 3 = 2 picks InOut. The
    // enum, the table and Form must therefore keep the same order.
    const int index = static_cast<int>(easingType) - 1;
    return evaluate(Families[index / FormCount], static_cast<Form>(index % FormCount), t, totaltime, max, min);
}

float easeInBack(float t, float totaltime, float s, float max, float min) {
    return evaluate(back(s), Form::In, t, totaltime, max, min);
}

float easeOutBack(float t, float totaltime, float s, float max, float min) {
    return evaluate(back(s), Form::Out, t, totaltime, max, min);
}

float easeInOutBack(float t, float totaltime, float s, float max, float min) {
    // Each half covers only half the distance, so it needs a larger factor to overshoot as far.
    return evaluate(back(s * 1.525f), Form::InOut, t, totaltime, max, min);
}

Vec3 moveLinear(float t, float totaltime, Vec3 start, Vec3 end) {
    return FwMath::move(easeLinear(t, totaltime, 1, 0), start, end);
}

Vec3 moveSine(float t, float totaltime, Vec3 start, Vec3 end) {
    return FwMath::move(easeInOutSine(t, totaltime, 1, 0), start, end);
}

Vec3 moveCubic(float t, float totaltime, Vec3 start, Vec3 end) {
    return FwMath::move(easeInOutCubic(t, totaltime, 1, 0), start, end);
}

Vec3 move(float t, float totaltime, Vec3 start, Vec3 end, Vec3 offset) {
    return FwMath::move(easeInOutSine(t, totaltime, 1, 0), start, end, offset);
}

}  // namespace tide::FwEasing

#pragma once

/// Bezier curves from `s` to `e`, for floats and vectors alike.
namespace tide::FwBezierCurve {

template <class T>
constexpr T bezierCurve2(T s, T p0, T e, float t) {
    const float r = 1 - t;
    return r * r * s + 2 * r * t * p0 + t * t * e;
}

template <class T>
constexpr T bezierCurve3(T s, T p0, T p1, T e, float t) {
    const float r = 1 - t;
    return r * r * r * s + 3 * r * r * t * p0 + 3 * r * t * t * p1 + t * t * t * e;
}

/// The control point with which the quadratic curve passes through `p0` halfway.
template <class T>
constexpr T calcCurveInclude(T s, T p0, T e) {
    return (4.0f * p0 - s - e) / 2.0f;
}

/// The quadratic curve that passes through `p0` halfway.
template <class T>
constexpr T bezierCurve2Include(T s, T p0, T e, float t) {
    return bezierCurve2(s, calcCurveInclude(s, p0, e), e, t);
}

}  // namespace tide::FwBezierCurve

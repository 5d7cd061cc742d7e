/*
 * Evaluates keyframed numbers and reads them from authored data. A lookup finds the keys on either
 * side of a time, turns the time into a 0..1 fraction of the way between them, and bends that
 * fraction by the later key's ease. The search relies on keys in rising time, which parsing
 * checks.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace tide {
namespace {

float bounce(float t) {
    // Four parabolas, each a quarter as high as the one before.
    const struct {
        float end, middle, floor;
    } arcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    // The search leaves out the last arc, which is thus the fallback. For t = 0.5, x is 1.375 and
    // the second arc gives 0.015625 + 0.75 = 0.765625.
    const auto* arc = std::find_if(arcs, std::end(arcs) - 1, [&](const auto& a) { return x < a.end; });
    return (x - arc->middle) * (x - arc->middle) + arc->floor;
}

}  // namespace

float ease(Ease kind, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::Step: return t < 1 ? 0 : 1;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - ease(Ease::In, 1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::OutBack: return 1 - ease(Ease::InBack, 1 - t);
        case Ease::OutBounce: return bounce(t);
        // At t = 1 the formula alone would give about 1.0005, so the end is set to exactly 1.
        case Ease::OutElastic: return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    }
    return t;
}

float Curve::evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key strictly later than the time, so with sorted keys the divisor below is
    // above zero, and of keys sharing a time the last wins.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == _keys.end())
        return previous.value;
    const float t = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * ease(next->ease, t);
}

bool Curve::parse(const Value& value) {
    // The old keys are gone even if parsing fails, and keys read before a bad one stay.
    _keys.clear();
    if (value.isNumber())
        _keys.push_back({0, value.asFloat()});
    for (const Value& key : value.items()) {
        const auto kind = key[2].isNull() ? Ease::Linear : parseEnum<Ease>(key[2].asString());
        if (!key[0].isNumber() || !key[1].isNumber() || !kind)
            return false;
        _keys.push_back({key[0].asFloat(), key[1].asFloat(), *kind});
    }
    return (value.isNumber() || value.isArray()) && std::ranges::is_sorted(_keys, {}, &Key::time);
}

}  // namespace tide

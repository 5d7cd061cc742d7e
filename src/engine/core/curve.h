#pragma once

#include <vector>

#include "engine/core/named_enum.h"

namespace tide {

class Value;

/// How a value travels from one key to the next. Step holds the old value until the key is reached.
TIDE_ENUM(Ease, uint8_t, Linear, Step, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic);

/// Takes 0..1 to 0..1, overshooting for the Back and Elastic kinds.
float ease(Ease kind, float t);

/// A number that changes with time. Authored as one number, or as keys in rising time: `[[0, 1], [0.3, 2, "OutBack"]]`,
/// where a key's ease is that of the way towards it. Before the first key and after the last, their values hold.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    explicit Curve(float constant) : _keys{{0, constant}} {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// An empty curve is 0 everywhere.
    float evaluate(float time) const;

    const std::vector<Key>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }
    float endTime() const { return empty() ? 0 : _keys.back().time; }

    bool parse(const Value& value);

private:
    std::vector<Key> _keys;
};

}  // namespace tide

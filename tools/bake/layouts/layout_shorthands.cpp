/*
 * Translates the short keys of a scene object into the nested members they stand for. The helpers
 * read words, margins and layer names, and `longhandOf` picks the case by key. Mistakes are not
 * reported here: the error text is set, a value still comes back, and the caller has to look at
 * the text. Several keys give parts of one `rect`, so their results must be merged.
 */
#include "bake/layouts/layout_shorthands.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/system/fw_layer.h"

namespace tide::bake {

namespace {

using Members = Value::Members;

Value pair(double x, double y) {
    return Value::Array{x, y};
}

/// "top-left" and the like, as fractions of a rectangle.
Value pointOf(const Value& value, std::string& error) {
    if (!value.isString())
        return value;
    // An axis that no word names stays in the middle: "top" gives [0.5, 1] and "top-left" gives
    // [0, 1].
    double x = 0.5;
    double y = 0.5;
    for (const std::string_view word : split(value.asString(), '-')) {
        if (word == "left" || word == "right")
            x = word == "right";
        else if (word == "bottom" || word == "top")
            y = word == "top";
        else if (word != "centre")
            error = "expected centre, left, right, top, bottom or a corner such as top-left";
    }
    return pair(x, y);
}

/// One margin is every edge, two are each axis, four are left, top, right and bottom.
Value fillingParent(const Value& value, std::string& error) {
    // `true` stands for a margin of 0. The remainder test lets through one, two or four margins
    // and refuses three or more than four.
    const Value::Array margins = value.isArray() ? value.items() : Value::Array{value == Value(true) ? 0 : value};
    if (margins.empty() || 4 % margins.size() != 0 || !std::ranges::all_of(margins, &Value::isNumber)) {
        error = "expected true, or one, two or four margins";
        return Members();
    }
    const auto margin = [&](size_t edge) { return margins[edge % margins.size()].asDouble(); };
    const double left = margin(0), top = margin(1), right = margin(2), bottom = margin(3);
    // The anchors span the parent, so the size is what to add to the parent's. Margins of 10 left
    // and 30 right give x = -10 and a width of -40.
    return Members{{"position", pair((left - right) / 2, (bottom - top) / 2)},
                   {"rect", Members{{"anchorMin", 0}, {"anchorMax", 1}, {"size", pair(-left - right, -top - bottom)}}}};
}

Value layerOf(const Value& name, std::string& error) {
    if (const auto layer = parseEnum<FwLayer::Layer>(name.asString()))
        return toUnderlying(*layer);
    error = "there is no such layer";
    return {};
}

}  // namespace

std::optional<Value> longhandOf(std::string_view key, const Value& value, std::string& error) {
    // The empty rect makes sure that a placed object has one.
    if (key == "at")
        return Members{{"position", value}, {"rect", Members()}};
    if (key == "size")
        return Members{{"rect", Members{{"size", value}}}};
    if (key == "pivot")
        return Members{{"rect", Members{{"pivot", pointOf(value, error)}}}};
    if (key == "anchor")
        return Members{{"rect", Members{{"anchorMin", pointOf(value, error)}, {"anchorMax", pointOf(value, error)}}}};
    if (key == "fill")
        return fillingParent(value, error);
    if (key == "angle")
        return Members{{"rotation", Value::Array{0, 0, value}}};
    if (key == "sprite")
        return Members{{"Image", Members{{"sprite", value}}}};
    if (key == "tint")
        return Members{{"Image", Members{{"color", value}}}};
    if (key == "clips")
        return Members{{"FwPlayableAnimator", Members{{"_animClipList", value}}}};
    // A layer given as a number falls through and is kept as written.
    if (key == "layer" && value.isString())
        return Members{{"layer", layerOf(value, error)}};
    return std::nullopt;
}

}  // namespace tide::bake

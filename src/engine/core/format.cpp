/*
 * Builds text from patterns with numbered placeholders such as {0,8:F2}. The pattern is scanned
 * once; each placeholder picks its argument, has it formatted by the style after the colon, and is
 * padded to the width after the comma. A style becomes a shape of digit counts, and numbers reach
 * the layout step as a plain string of digits, so integers and reals share the same code for
 * signs, decimals and grouping.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/problems.h"
#include "engine/core/strings.h"

namespace tide {
namespace {

constexpr int64_t WidestField = 32;

// The least number of whole digits, and the range of decimals: zeros at the end are cut from the
// most down to the fewest.
struct NumberShape {
    size_t wholeDigits = 1;
    size_t fewestDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

size_t digitsOf(std::string_view style, int64_t fallback) {
    // Reads the count after the style's letter, so D5 gives 5; without a readable number the
    // fallback applies. The style must not be empty.
    return std::clamp<int64_t>(parseInteger(style.substr(1)).value_or(fallback), 0, WidestField);
}

NumberShape shapeOf(std::string_view style) {
    switch (style.front()) {
        case 'D':
        case 'd': return {digitsOf(style, 1)};
        case 'F':
        case 'f': return {1, digitsOf(style, 2), digitsOf(style, 2)};
        case 'N':
        case 'n': return {1, digitsOf(style, 2), digitsOf(style, 2), true};
        default: break;
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    const auto zeros = [](std::string_view text) { return static_cast<size_t>(std::ranges::count(text, '0')); };
    // Zeros are digits that must appear, while any other character after the point only allows
    // one: "#,##0.0#" gives 1 whole digit, 1 to 2 decimals, and grouping.
    return {zeros(whole), zeros(decimals), decimals.size(), contains(whole, ",")};
}

/// `digits` is the number's magnitude times ten to the shape's most decimals.
std::string arrange(std::string digits, bool negative, const NumberShape& shape) {
    // A number that rounded to zero loses its sign, so -0.001 with two decimals is 0.00.
    negative = negative && digits != "0";
    const size_t length = shape.mostDecimals + std::max<size_t>(shape.wholeDigits, 1);
    // Pads with zeros so that a whole digit is left before the decimals: "5" with two decimals
    // becomes "005", then 0.05.
    digits.insert(0, length - std::min(length, digits.size()), '0');
    std::string whole = digits.substr(0, digits.size() - shape.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > shape.fewestDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Works from the right, so a comma already inserted does not shift the next position: 1234567
    // gets commas at 4 and then 1, giving 1,234,567.
    for (size_t at = whole.size(); shape.grouped && at > 3;)
        whole.insert(at -= 3, 1, ',');
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::optional<std::string> fillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    // The index, and the width after a comma; read in place, as a text with a number in it may be made every frame.
    const size_t colon = inside.find(':');
    const std::string_view place = inside.substr(0, colon);
    const size_t comma = place.find(',');
    const auto index = parseInteger(place.substr(0, comma));
    // A negative index turns into a huge unsigned one and fails the same test.
    if (!index || static_cast<size_t>(*index) >= args.size())
        return std::nullopt;
    std::string text = formatNumber(args[*index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
    if (comma == std::string_view::npos)
        return text;
    const std::string_view widthText = place.substr(comma + 1, place.find(',', comma + 1) - comma - 1);
    const int64_t width = std::clamp(parseInteger(trim(widthText)).value_or(0), -WidestField, WidestField);
    // The letters, not the bytes, of the text: those that do not continue one before.
    const auto letters = std::ranges::count_if(text, [](char byte) { return (uint8_t(byte) & 0xC0) != 0x80; });
    const std::string padding(std::max<int64_t>(0, std::abs(width) - letters), ' ');
    // A negative width aligns left: 42 in {0,-5} is followed by three spaces.
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string formatNumber(FormatArg number, std::string_view style) {
    // Text arguments ignore the style. Returning on an empty style also protects the calls below,
    // which read its first character.
    if (style.empty() || std::holds_alternative<std::string_view>(number.value))
        return std::visit([](auto value) { return fmt::format("{}", value); }, number.value);
    const NumberShape shape = shapeOf(style);
    if (const int64_t* integer = std::get_if<int64_t>(&number.value)) {
        if (style.front() == 'X')
            return fmt::format("{:0{}X}", *integer, digitsOf(style, 1));
        if (style.front() == 'x')
            return fmt::format("{:0{}x}", *integer, digitsOf(style, 1));
        // Negating as unsigned also works for the lowest int64_t, whose magnitude does not fit the
        // signed type.
        const uint64_t magnitude = *integer < 0 ? 0 - static_cast<uint64_t>(*integer) : *integer;
        // Appending zeros scales the integer exactly, with no trip through floating point: 5 with
        // two decimals is passed on as "500".
        return arrange(std::to_string(magnitude) + std::string(shape.mostDecimals, '0'), *integer < 0, shape);
    }
    const float* single = std::get_if<float>(&number.value);
    const double real = single ? *single : std::get<double>(number.value);
    // Rounds halves away from zero before printing, so 0.125 with two decimals becomes 13 and then
    // 0.13.
    const double scaled = std::round(std::abs(real) * std::pow(10.0, shape.mostDecimals));
    return arrange(fmt::format("{:.0f}", scaled), real < 0, shape);
}

std::string formatTextWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        // A doubled brace gives one brace, and the extra step of i skips its twin. This comes
        // before the placeholder case, so {{0}} yields {0} as text.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += pattern[i++];
        } else if (close == std::string_view::npos) {
            out += c;
        } else {
            const std::string_view placeholder = pattern.substr(i, close - i + 1);
            const auto filled = fillPlaceholder(placeholder.substr(1, placeholder.size() - 2), args);
            if (!filled)
                Problems::report("no argument for {} in the text \"{}\"", placeholder, pattern);
            // A placeholder that cannot be filled stays in the text as written.
            out += filled ? *filled : placeholder;
            i = close;
        }
    }
    return out;
}

}  // namespace tide

/*
 * Works out small arithmetic expressions and uses them to fill placeholders and spell out ranges.
 * evaluate() hands the text to a Calculator, whose methods each eat what they understand from the
 * front of _rest. An error travels up as not-a-number until result() turns it into an empty
 * optional.
 */
#include "bake/core/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/core/files.h"

namespace tide::bake {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

/// A recursive descent in which whatever is wrong gives not-a-number.
class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters) : _rest(text), _parameters(parameters) {}

    std::optional<double> result() {
        const double value = sum();
        // Text left over is an error, as in "2 3", and so is an infinite value, as from "1 / 0".
        return _rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    // Spaces are eaten even when the symbol is not there, so factor() finds its operand at the
    // very front after its own failed takes.
    bool take(char symbol) {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
        const bool found = _rest.starts_with(symbol);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Looping instead of recursing groups from the left: "10 - 4 - 3" gives 3.
    double sum() {
        double value = product();
        while (true) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    // The remainder takes the sign of the left side, so "-7 % 3" gives -1.
    double product() {
        double value = factor();
        while (true) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (take('-'))
            return -factor();
        if (take('(')) {
            const double value = sum();
            return take(')') ? value : NAN;
        }
        if (!_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front())))
            return named();
        // When there is no number, from_chars() moves nothing and leaves the value alone, so it
        // stays not-a-number.
        double value = NAN;
        _rest.remove_prefix(std::from_chars(_rest.begin(), _rest.end(), value).ptr - _rest.begin());
        return value;
    }

    double named() {
        const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, isNamePart));
        _rest.remove_prefix(name.size());
        // Parameters come before functions, so one called "floor" would hide the function. The
        // value is worked out by itself and without parameters: with i as "1+2", "i * 2" gives 6,
        // and parameters cannot refer to each other in a circle.
        if (const auto parameter = _parameters.find(name); parameter != _parameters.end())
            return evaluate(parameter->second, {}).value_or(NAN);
        // A function applies to the next factor alone: "floor(7 / 2) * 2" gives 6.
        if (name == "floor")
            return std::floor(factor());
        if (name == "sin")
            return std::sin(factor() * radiansPerDegree);
        if (name == "cos")
            return std::cos(factor() * radiansPerDegree);
        return NAN;
    }

    std::string_view _rest;
    const Parameters& _parameters;
};

// A bare parameter name gives its text as it is, which need not be a number. Otherwise "i + 1:02"
// with i as 4 splits into the value 5 and the width 2, giving "05". At most four decimals are
// kept.
std::optional<std::string> valueOfPlaceholder(std::string_view placeholder, const Parameters& parameters) {
    if (const auto parameter = parameters.find(placeholder); parameter != parameters.end())
        return parameter->second;
    const std::vector<std::string> pieces = splitAt(placeholder, ':');
    const auto value = evaluate(pieces[0], parameters);
    const auto width = pieces.size() > 1 ? evaluate(pieces[1], {}) : 0.0;
    if (!value || !width || *width < 0)
        return std::nullopt;
    // Rounding hides the last bits of a sine, and adding zero turns -0 into 0.
    return fmt::format("{:0>{}}", std::round(*value * 1e4) / 1e4 + 0.0, static_cast<int>(*width));
}

}  // namespace

std::optional<double> evaluate(std::string_view expression, const Parameters& parameters) {
    return Calculator(expression, parameters).result();
}

std::string fillPlaceholders(std::string_view text, const Parameters& parameters, std::string& error) {
    std::string filled;
    for (size_t start = text.find("${"); start != text.npos; start = text.find("${")) {
        // Without a closing bracket the end is the last character, so that remove_prefix() stays
        // within the text.
        const size_t end = std::min(text.find('}', start), text.size() - 1);
        const std::string_view placeholder = text.substr(start + 2, end - start - 2);
        const auto value = valueOfPlaceholder(placeholder, parameters);
        if (!value)
            error = fmt::format("cannot work out ${{{}}}", placeholder);
        // The value goes to `filled` and is not searched for further placeholders. One that fails
        // leaves nothing behind, and the last failure is the one reported.
        filled.append(text.substr(0, start)).append(value.value_or(""));
        text.remove_prefix(end + 1);
    }
    return filled.append(text);
}

std::vector<std::string> valuesOfRange(std::string_view text) {
    std::vector<std::string> values;
    for (const std::string& word : splitAt(text, ' ')) {
        // Both ends may be expressions without spaces, so "0..2*3" runs to 6. "3..1" gives no
        // values, and a word without two numeric ends is kept as it is.
        const size_t dots = word.find("..");
        const auto first = evaluate(word.substr(0, dots), {});
        const auto last = dots == word.npos ? std::nullopt : evaluate(word.substr(dots + 2), {});
        if (first && last) {
            for (int i = static_cast<int>(*first); i <= *last; ++i)
                values.push_back(std::to_string(i));
        } else if (!word.empty()) {
            values.push_back(word);
        }
    }
    return values;
}

}  // namespace tide::bake

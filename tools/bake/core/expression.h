#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide::bake {

/// The values that a source's `${...}` placeholders may name.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Works out arithmetic on numbers and parameters: + - * / %, brackets, floor(), and sin() and cos() of degrees.
std::optional<double> evaluate(std::string_view expression, const Parameters& parameters);

/// Replaces each `${name}`, `${i * 30}` or `${i + 1:02}` (padded with zeros). Sets `error` when one makes no sense.
std::string fillPlaceholders(std::string_view text, const Parameters& parameters, std::string& error);

/// "0..3" gives 0, 1, 2 and 3; "red green" gives those two words.
std::vector<std::string> valuesOfRange(std::string_view text);

}  // namespace tide::bake

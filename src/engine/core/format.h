#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tide {

/// A number or a text on its way into formatText.
struct FormatArg {
    template <std::integral T>
    FormatArg(T number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

/// One number in a style: "" (shortest), "D2" (padded), "N0" (thousands), "F1" (decimals), "X8" (hexadecimal), or a
/// picture such as "#,0" or "00.00". Halves round away from zero.
std::string formatNumber(FormatArg number, std::string_view style = {});

std::string formatTextWith(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders of a player-facing text: "{0}", "{1,3}" (width), "{0:N0}" (see formatNumber), "{{".
/// A placeholder without an argument stays as it is and is a problem.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return formatTextWith(pattern, list);
}

}  // namespace tide

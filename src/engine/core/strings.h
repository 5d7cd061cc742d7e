#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Text is UTF-8 everywhere, and none of this depends on the C locale.
std::string_view trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string toLowerAscii(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// Decimal or 0x hexadecimal, with an optional minus; nothing unless the whole text is the number.
std::optional<int64_t> parseInteger(std::string_view text);

// Malformed sequences become U+FFFD.
/// The first code point of a text that is not empty, taken off it.
char32_t takeCodePoint(std::string_view& text);
std::u32string toUtf32(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(std::u16string_view text);

}  // namespace tide

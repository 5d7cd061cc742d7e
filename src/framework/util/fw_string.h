#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

/// Text helpers. Those that count characters work on UTF-16, as ruby and line breaking do.
namespace tide::FwString {

// Names.
std::string camelToSnake(std::string_view camel, bool isAllUpper = false);
std::string snakeToCamel(std::string_view snake);

// Runs of kanji, by the index of their first character.
using KanjiRuns = std::map<int, std::u16string>;
bool isKanji(char16_t c);
/// The first run; empty, with index -1, when there is none.
std::u16string getChainKanji(std::u16string_view text, int& index);
KanjiRuns getChainKanjiDict(std::u16string_view text);
/// As above, but a ruby span "[base:ruby]" is one entry of its own.
KanjiRuns getChainKanjiDictRubyCut(std::u16string_view text);

/// The part of the span that lies inside the text. A negative length reaches to the left of the start.
std::u16string safeSubstring(std::u16string_view text, int startIndex, int length);

// Cutting out spans from a start mark through the next end mark; a negative count cuts all.
std::string removeMarkupText(std::string text, std::string_view markS, std::string_view markE, int removeCount = -1);
std::string removeLastMarkupText(std::string text, std::string_view markS, std::string_view markE,
                                 int removeCount = -1);
inline constexpr std::string_view MarkRichS = "<";
inline constexpr std::string_view MarkRichE = ">";
std::string removeRichTextMarkup(std::string text);

/// Each string on a line of its own.
std::string convStringList2String(std::span<const std::string> stringList);
/// Shortens a long text to `maxLength` characters that end in "...[full length]".
std::string TruncateString(std::string_view value, int maxLength);

// Bytes.
/// Without a leading byte-order mark.
std::string GetUTF8String(std::span<const uint8_t> data);
constexpr uint32_t GetByteToUint(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return uint32_t{b0} | uint32_t{b1} << 8 | uint32_t{b2} << 16 | uint32_t{b3} << 24;
}
/// The first sixteen bytes as hexadecimal digits.
std::string CalcHash(std::span<const uint8_t> datas);

}  // namespace tide::FwString

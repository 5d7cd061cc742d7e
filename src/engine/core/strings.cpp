/*
 * Converts between UTF-8, UTF-16 and UTF-32 and does small jobs of trimming, splitting and
 * parsing. Decoding from UTF-8 goes through takeCodePoint and encoding to it through appendUtf8;
 * malformed text becomes Replacement instead of an error. The pieces from trim and split are views
 * into the caller's text and must not outlive it.
 */
#include "engine/core/strings.h"

#include <bit>
#include <charconv>

namespace tide {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t FirstSupplementary = 0x10000;

bool isScalar(char32_t c) {
    return c <= 0x10FFFF && (c < HighSurrogate || c > 0xDFFF);
}

}  // namespace

// The text must not be empty. At least one byte is consumed, which is what ends the loops in
// toUtf32 and toUtf16.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: none for ASCII, three for 0xE2. A single one
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in place, so it is read next as a possible
        // lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, FirstSupplementary};
    return c >= SmallestOfLength[length] && isScalar(c) ? c : Replacement;
}

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (!isScalar(c))
        c = Replacement;
    const int tail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < FirstSupplementary ? 2 : 3;
    constexpr uint8_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has a tail of 2 and becomes E2 82 AC.
    out += static_cast<char>(Lead[tail] | c >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i)
        out += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return lower;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty `from` would match forever, so it replaces nothing. Inserted text is not searched
    // again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        out.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return out.append(text);
}

std::optional<int64_t> parseInteger(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(hexadecimal ? 2 : 0);
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, hexadecimal ? 16 : 10);
    // The magnitude is read unsigned; a negative number may be one larger, which admits INT64_MIN.
    if (error != std::errc() || end != text.data() + text.size() || value > uint64_t{INT64_MAX} + negative)
        return std::nullopt;
    return static_cast<int64_t>(negative ? 0 - value : value);
}

std::u32string toUtf32(std::string_view text) {
    std::u32string out;
    while (!text.empty())
        out += takeCodePoint(text);
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    while (!text.empty()) {
        const char32_t c = takeCodePoint(text);
        if (c < FirstSupplementary) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600, giving D83D and DE00. The low half needs no
            // subtraction, as 0x10000 has no bits in the lowest ten.
            out += static_cast<char16_t>(HighSurrogate + ((c - FirstSupplementary) >> 10));
            out += static_cast<char16_t>(LowSurrogate + (c & 0x3FF));
        }
    }
    return out;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text)
        appendUtf8(out, c);
    return out;
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Only a high half followed by a low half is joined, and ++i then skips the second. A lone
        // half goes on to appendUtf8, which writes Replacement.
        if ((c & 0xFC00) == HighSurrogate && i + 1 < text.size() && (text[i + 1] & 0xFC00) == LowSurrogate)
            c = FirstSupplementary + ((c & 0x3FF) << 10 | (text[++i] & 0x3FF));
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace tide

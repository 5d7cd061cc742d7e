/*
 * Converts names between cases, finds runs of kanji, cuts marked spans out of text and turns bytes
 * into text. The kanji look-ups share one scanner and the markup removers share one cutting loop,
 * each steered by a flag. The functions keep no state; positions in the kanji and substring
 * helpers count UTF-16 units, while the markup helpers work on the bytes of a `std::string`.
 */
#include "framework/util/fw_string.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"

namespace tide::FwString {

namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char withCase(char c, bool upper) {
    // The character functions of the C library are undefined for negative values other than EOF,
    // which a plain `char` above 127 may be.
    const auto code = static_cast<unsigned char>(c);
    return static_cast<char>(upper ? std::toupper(code) : std::tolower(code));
}

KanjiRuns findRuns(std::u16string_view text, bool withRubySpans) {
    KanjiRuns runs;
    for (size_t start = 0; start < text.size();) {
        size_t end = start;
        if (withRubySpans && text[start] == u'[') {
            // An unclosed "[" takes the rest of the text: `npos` is cut to the last index, and
            // adding 1 gives the size.
            end = std::min(text.find(u']', start), text.size() - 1) + 1;
        } else {
            while (end < text.size() && isKanji(text[end]))
                ++end;
        }
        if (end > start)
            runs.emplace(static_cast<int>(start), text.substr(start, end - start));
        // Where no run was found, `end` equals `start`; moving on by at least one keeps the loop
        // from standing still.
        start = std::max(end, start + 1);
    }
    return runs;
}

std::string removeSpans(std::string text, std::string_view markS, std::string_view markE, int count, bool fromEnd) {
    // A negative count never reaches zero, so the loop runs until no span is left. An empty start
    // mark would match everywhere and is refused.
    for (; count != 0 && !markS.empty(); --count) {
        const size_t start = fromEnd ? text.rfind(markS) : text.find(markS);
        const size_t end = start == text.npos ? start : text.find(markE, start + markS.size());
        if (end == text.npos)
            break;
        text.erase(start, end + markE.size() - start);
    }
    return text;
}

}  // namespace

std::string camelToSnake(std::string_view camel, bool isAllUpper) {
    std::string snake;
    for (size_t i = 0; i < camel.size(); ++i) {
        // A capital opens a word only when a character other than a capital follows, which keeps
        // acronyms together: "HTTPServer" becomes "http_server". The underscore this puts before
        // the first word is stripped at the end.
        if (isUpper(camel[i]) && i + 1 < camel.size() && !isUpper(camel[i + 1]))
            snake += '_';
        snake += withCase(camel[i], isAllUpper);
    }
    return snake.erase(0, snake.find_first_not_of('_'));
}

std::string snakeToCamel(std::string_view snake) {
    std::string camel;
    bool startsWord = true;
    for (const char c : snake) {
        // Only the first letter of a word changes case, so "max_hp" gives "MaxHp" but "MAX_HP"
        // gives "MAXHP".
        if (c != '_')
            camel += startsWord ? withCase(c, true) : c;
        startsWord = c == '_';
    }
    return camel;
}

bool isKanji(char16_t c) {
    constexpr char16_t IterationMark = 0x3005;
    return (c >= 0x4E00 && c <= 0x9FCF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           c == IterationMark;
}

std::u16string getChainKanji(std::u16string_view text, int& index) {
    const KanjiRuns runs = getChainKanjiDict(text);
    // The map is ordered by index, so its first entry is the leftmost run.
    index = runs.empty() ? -1 : runs.begin()->first;
    return runs.empty() ? std::u16string() : runs.begin()->second;
}

KanjiRuns getChainKanjiDict(std::u16string_view text) {
    return findRuns(text, false);
}

KanjiRuns getChainKanjiDictRubyCut(std::u16string_view text) {
    const auto has = [text](char16_t mark) { return text.find(mark) != text.npos; };
    // Brackets count as ruby only if all three marks occur somewhere in the text. "漢字[海:うみ]" then
    // gives "漢字" at 0 and "[海:うみ]" at 2; a plain search gives "海" at 3 instead of the span.
    return findRuns(text, has(u'[') && has(u':') && has(u']'));
}

std::u16string safeSubstring(std::u16string_view text, int startIndex, int length) {
    const int size = static_cast<int>(text.size());
    // Ordering the two ends before clamping handles negative lengths: start 5 with length -3
    // covers indices 2 to 4.
    const int first = std::clamp(std::min(startIndex, startIndex + length), 0, size);
    const int last = std::clamp(std::max(startIndex, startIndex + length), 0, size);
    return std::u16string(text.substr(first, last - first));
}

std::string removeMarkupText(std::string text, std::string_view markS, std::string_view markE, int removeCount) {
    return removeSpans(std::move(text), markS, markE, removeCount, false);
}

std::string removeLastMarkupText(std::string text, std::string_view markS, std::string_view markE, int removeCount) {
    return removeSpans(std::move(text), markS, markE, removeCount, true);
}

std::string removeRichTextMarkup(std::string text) {
    return removeMarkupText(std::move(text), MarkRichS, MarkRichE);
}

std::string convStringList2String(std::span<const std::string> stringList) {
    std::string lines;
    for (const std::string& line : stringList)
        lines += line + '\n';
    return lines;
}

std::string TruncateString(std::string_view value, int maxLength) {
    const std::u16string characters = toUtf16(value);
    if (std::ssize(characters) <= maxLength)
        return std::string(value);
    const std::string suffix = fmt::format("...[{}]", characters.size());
    // With 25 characters and a limit of 10, the suffix "...[25]" takes 7 and the first 3
    // characters stay.
    return toUtf8(safeSubstring(characters, 0, maxLength - static_cast<int>(suffix.size()))) + suffix;
}

std::string GetUTF8String(std::span<const uint8_t> data) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text(data.begin(), data.end());
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    return text;
}

std::string CalcHash(std::span<const uint8_t> datas) {
    // Nothing is digested here: the bytes are printed as they are, two digits each, and shorter
    // input gives a shorter string.
    return fmt::format("{:02x}", fmt::join(datas.first(std::min<size_t>(datas.size(), 16)), ""));
}

}  // namespace tide::FwString

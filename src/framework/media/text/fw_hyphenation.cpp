/*
 * Cuts text into pieces that must stay whole and puts line feeds between them where a line would
 * grow too wide. createWordList asks endsWord after each character outside a tag whether a break
 * may follow, and breakLines fills lines with the resulting words, using widths from the caller's
 * `measure`.
 */
#include "framework/media/text/fw_hyphenation.h"

#include "engine/core/strings.h"

namespace tide::FwHyphenation {
namespace {

/// May not begin a line.
constexpr std::u32string_view HypFront =
    U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?!！？‼⁇⁈⁉・:;。.";
/// May not end a line.
constexpr std::u32string_view HypBack = U"(（[｛〔〈《「『【〘〖〝‘“｟«";
constexpr std::u32string_view HypLaten = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<>=/().,";

bool isIn(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

// `index` must lie inside `text`. The last character ends a word whatever it is.
bool endsWord(std::u32string_view text, size_t index) {
    if (index + 1 == text.size())
        return true;
    const char32_t current = text[index];
    const char32_t next = text[index + 1];
    // A line feed is a word of its own, or the line's width would run on past it.
    if (current == U'\n' || next == U'\n')
        return true;
    if (isIn(HypFront, next) || isIn(HypBack, current))
        return false;
    // Breaks fall before characters outside the Latin set, so "ab cd" gives "ab" and " cd", the
    // space going with the word after it.
    const bool followsBracket = index > 0 && isIn(HypBack, text[index - 1]);
    return (followsBracket && !isIn(HypLaten, current)) || !isIn(HypLaten, next);
}

}  // namespace

std::vector<std::string> createWordList(std::string_view text) {
    const std::u32string characters = toUtf32(text);
    std::vector<std::string> words;
    size_t start = 0;
    bool isInTag = false;
    for (size_t i = 0; i < characters.size(); ++i) {
        // A line feed inside a tag would break the tag.
        if (characters[i] == U'<' || characters[i] == U'>')
            isInTag = characters[i] == U'<' && characters.find(U'>', i) != characters.npos;
        // An unclosed '<' never sets the flag and '>' clears it, so it is down at the last
        // character and no text is left over.
        if (!isInTag && endsWord(characters, i)) {
            words.push_back(toUtf8(characters.substr(start, i + 1 - start)));
            start = i + 1;
        }
    }
    return words;
}

std::string breakLines(std::string_view text, float width, const std::function<float(const std::string&)>& measure) {
    std::string result;
    float lineWidth = 0;
    for (const std::string& word : createWordList(text)) {
        const float wordWidth = measure(word);
        if (word == "\n") {
            // The check for an empty line keeps an overlong word from getting a line feed before
            // it at a line's start. With a width of 10, words of 6 and 5 are split and the new
            // line starts at 5.
            lineWidth = 0;
        } else if (lineWidth > 0 && lineWidth + wordWidth > width) {
            result += '\n';
            lineWidth = wordWidth;
        } else {
            lineWidth += wordWidth;
        }
        result += word;
    }
    return result;
}

}  // namespace tide::FwHyphenation

/*
 * Turns a text with tags into a flat list of characters, each carrying its full look. The parser
 * cuts the text at angle brackets, hands the ordinary stretches to the open tags to be styled, and
 * lets each recognised tag change the state for what follows. Colors, sizes and spacings are
 * stacks whose last value counts; bold and italic are plain switches. Text without tags takes the
 * same path with nothing open.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <string>

#include "engine/core/snapshot.h"
#include "engine/core/strings.h"

namespace tide {
namespace {

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff0000"},    {"green", "#00ff00"},
    {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ff8000"}, {"grey", "#808080"}};

std::optional<Color> parseTagColor(std::string_view value) {
    for (const auto& [name, hex] : ColorNames) {
        if (value == name)
            return Color::parse(hex);
    }
    return Color::parse(value);
}

/// A number with or without its sign, and nothing else.
std::optional<float> parseTagNumber(std::string_view value) {
    // A plus sign is dropped by hand because from_chars does not accept one; it does read a minus.
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Leftover characters, as in "12px", make the value invalid, and so do the infinities and NaN
    // that from_chars can read.
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Signed values are counted from the text's base size, not from an enclosing tag, so nested ones
// do not add up. With a base of 40, "80%" gives 32, "+4" gives 44 and "-50%" gives 20. A result of
// zero or less is refused.
std::optional<float> parseTagSize(std::string_view value, float fontSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    const bool isPercentage = value.ends_with('%');
    value.remove_suffix(isPercentage ? 1 : 0);
    const std::optional<float> number = parseTagNumber(value);
    if (!number)
        return std::nullopt;
    const float size = (isPercentage ? *number / 100 * fontSize : *number) + (isRelative ? fontSize : 0);
    return size > 0 && std::isfinite(size) ? std::optional(size) : std::nullopt;
}

/// The tags that are open at one place in a text.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : _fontSize(fontSize) {}

    /// False when `tag`, given without its brackets, is no tag.
    bool apply(std::string_view tag) {
        // A known name with a value that does not parse also returns false, which leaves the whole
        // tag in the text.
        if (tag.starts_with("color="))
            return open(_colors.list(), parseTagColor(valueOf(tag)));
        if (tag.starts_with("size="))
            return open(_sizes.list(), parseTagSize(valueOf(tag), _fontSize));
        if (tag.starts_with("cspace="))
            return open(_spacings.list(), parseTagNumber(valueOf(tag)));
        if (tag == "/color")
            return close(_colors.list());
        if (tag == "/size")
            return close(_sizes.list());
        if (tag == "/cspace")
            return close(_spacings.list());
        // There is no stack here: one closing tag ends bold however many were opened.
        if (tag == "b" || tag == "/b")
            _isBold = tag == "b";
        else if (tag == "i" || tag == "/i")
            _isItalic = tag == "i";
        else
            return false;
        return true;
    }

    // The look is worked out once for the whole stretch, since no tag can change within it.
    // Characters are added behind those already in the list.
    void append(std::string_view text, std::vector<StyledCharacter>& characters) {
        const float size = _sizes.empty() ? _fontSize : _sizes.list().back();
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.list().back());
        const float spacing = _spacings.empty() ? 0 : _spacings.list().back();
        while (!text.empty())
            characters.push_back({takeCodePoint(text), size, color, _isBold, _isItalic, spacing});
    }

private:
    static std::string_view valueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // The length test keeps a lone quotation mark from counting as both the opening and the
        // closing one.
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool open(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool close(std::vector<T>& stack) {
        // A closing tag with nothing open changes nothing, but still counts as a tag and vanishes
        // from the text.
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    float _fontSize;
    // In spare storage, as a text with tags may be laid out anew in any frame.
    Snapshot<Color> _colors;
    Snapshot<float> _sizes;
    Snapshot<float> _spacings;
    bool _isBold = false;
    bool _isItalic = false;
};

}  // namespace

std::vector<StyledCharacter> parseMarkup(std::string_view text, float fontSize) {
    std::vector<StyledCharacter> characters;
    parseMarkup(text, fontSize, characters);
    return characters;
}

void parseMarkup(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters) {
    OpenTags tags(fontSize);
    for (size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<')) {
        const size_t end = text.find('>', start);
        // Without a closing bracket ahead no further tag is possible, so the rest is added as
        // ordinary text after the loop.
        if (end == std::string_view::npos)
            break;
        tags.append(text.substr(0, start), characters);
        const bool isTag = tags.apply(text.substr(start + 1, end - start - 1));
        if (!isTag)
            tags.append("<", characters);
        // After a tag the text goes on behind its closing bracket, otherwise just behind the
        // opening one, so that a tag further on is still found. In "a < b <b>c" the first bracket
        // pairs up as " b <b", which is no tag; only the bracket is added, and the next round
        // finds the real tag.
        text.remove_prefix((isTag ? end : start) + 1);
    }
    tags.append(text, characters);
}

std::vector<StyledCharacter> plainCharacters(std::string_view text, float fontSize) {
    std::vector<StyledCharacter> characters;
    plainCharacters(text, fontSize, characters);
    return characters;
}

void plainCharacters(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters) {
    // With nothing open, each character gets the base size, no color of its own and no extra
    // spacing, and brackets stay as they are.
    OpenTags(fontSize).append(text, characters);
}

}  // namespace tide

/*
 * Copies the text token by token, changing just what strict JSON forbids. Strings are taken whole,
 * so nothing inside them is mistaken for a comment, key or bracket. Line breaks are kept, so
 * positions by line still fit the source.
 */
#include "bake/core/relaxed_json.h"

#include <algorithm>
#include <cctype>

namespace tide::bake {

namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

/// The length of the string, comment or word that the text starts with, else 1.
size_t tokenLength(std::string_view text) {
    size_t length = 1;
    if (text.front() == '"') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        while (length < text.size() && text[length] != '"')
            length += text[length] == '\\' ? 2 : 1;
        ++length;
    } else if (text.starts_with("//")) {
        // The line break is left for the next token; without one, the limit at the end applies.
        length = text.find('\n');
    } else if (text.starts_with("/*")) {
        length = std::min(text.find("*/", 2), text.size()) + 2;
    } else if (isWordCharacter(text.front())) {
        length = std::ranges::find_if_not(text, isWordCharacter) - text.begin();
    }
    return std::min(length, text.size());
}

bool startsWithColon(std::string_view text) {
    const size_t start = text.find_first_not_of(whiteSpace);
    return start != std::string_view::npos && text[start] == ':';
}

void dropTrailingComma(std::string& text) {
    // Looks at the output, where comments are already gone, so a comma followed by a comment is
    // found too.
    const size_t last = text.find_last_not_of(whiteSpace);
    if (last != std::string::npos && text[last] == ',')
        text[last] = ' ';
}

}  // namespace

std::string toStrictJson(std::string_view text) {
    std::string strict;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, tokenLength(text));
        text.remove_prefix(token.size());
        if (token == "}" || token == "]")
            dropTrailingComma(strict);

        // A comment over three lines leaves two line breaks.
        if (token.starts_with("//") || token.starts_with("/*"))
            strict.append(std::ranges::count(token, '\n'), '\n');
        else if (isWordCharacter(token.front()) && startsWithColon(text))
            strict.append("\"").append(token).append("\"");
        else
            strict += token;
    }
    return strict;
}

}  // namespace tide::bake

/*
 * Parses text files into one wording per language for each label. A line that starts at the margin
 * begins an entry, and indented lines add to it, so an entry is complete only when the next label
 * or the end of the file is reached. finishEntry then checks and stores it.
 */
#include "bake/tables/text_source.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "engine/core/strings.h"

namespace tide::bake {
namespace {

std::string unescaped(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end stays as it is. Since callers trim before this runs, `\s`
        // can keep a space at either end of a text.
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char code = text[++i];
        if (code == '_')
            result += "\u00A0";  // a space at which no line breaks
        else if (code == '+')
            result += "\u2060";  // joins its neighbours, which no line then parts, and takes no room
        else
            result += code == 'n' ? '\n' : code == 's' ? ' ' : code;
    }
    return result;
}

/// The argument numbers that a format uses: "{1:N0} of {0}" gives 0 and 1.
std::set<char> argumentsOf(std::string_view text) {
    std::set<char> numbers;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // The index moves past the character after the brace, so the doubled brace in `{{0}}` is
        // not taken for an argument.
        if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[++i])))
            numbers.insert(text[i]);
    }
    return numbers;
}

/// Reads one file, line by line.
class TextParser {
public:
    TextParser(TextSources& sources, std::string file, SourceErrors& errors)
        : _sources(sources), _errors(errors), _place{std::move(file)} {}

    void parseLine(std::string_view line) {
        ++_place.line;
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#')
            return;
        // Looks at the untrimmed line, because the indent is what tells a language line from a
        // label.
        if (line.front() == ' ' || line.front() == '\t')
            return addLanguage(content);
        finishEntry();
        beginEntry(content);
    }

    void finishEntry() {
        if (_label.empty())
            return;
        SourceText text{_entryPlace, {}};
        for (size_t i = 0; i < kTextLanguages.size(); ++i) {
            text.wording[i] = _wording[i].value_or("");
            // A language that was never given is a fault, while one given as empty text passes.
            if (!_wording[i])
                entryError(fmt::format("has no text in {}", kTextLanguages[i]));
            else if (argumentsOf(text.wording[i]) != argumentsOf(text.wording[0]))
                entryError(fmt::format("uses other {{n}} arguments in {} than in English", kTextLanguages[i]));
        }
        // The first entry with a label is kept; a repeated one is reported at its own place.
        if (const auto [first, added] = _sources.texts.emplace(_label, text); !added)
            entryError(fmt::format("is already given in {}:{}", first->second.place.file, first->second.place.line));
        // An empty label means that no entry is open, so a second call does nothing.
        _label.clear();
    }

private:
    void entryError(std::string_view fault) { _errors.push_back({_entryPlace, fmt::format("{} {}", _label, fault)}); }

    void beginEntry(std::string_view line) {
        const auto cells = split(line, '|');
        _entryPlace = _place;
        _label = trim(cells[0]);
        _wording = {};
        if (cells.size() > kTextLanguages.size() + 1)
            entryError("has more than five languages; a text with a | needs a line per language");
        for (size_t i = 0; i < kTextLanguages.size(); ++i) {
            // A lone wording serves all languages, as in `Ui_Ok | OK`. With more cells, each
            // language takes its own in order, and those left over stay unset for indented lines
            // to fill.
            const size_t cell = cells.size() == 2 ? 1 : i + 1;
            if (cell < cells.size())
                _wording[i] = unescaped(trim(cells[cell]));
        }
    }

    void addLanguage(std::string_view line) {
        const std::string_view code = line.substr(0, line.find_first_of(" \t"));
        const auto language = std::ranges::find(kTextLanguages, code);
        if (_label.empty() || language == kTextLanguages.end()) {
            _errors.push_back({_place, "an indented line follows a label and begins with en, ja, ko, zhs or zht"});
            return;
        }
        auto& wording = _wording[static_cast<size_t>(language - kTextLanguages.begin())];
        // A second line for the same language, or one after a wording on the label's line, is
        // joined to it by a line break.
        wording = (wording ? *wording + '\n' : "") + unescaped(trim(line.substr(code.size())));
    }

    TextSources& _sources;
    SourceErrors& _errors;
    SourcePlace _place;
    SourcePlace _entryPlace;
    std::string _label;
    std::array<std::optional<std::string>, kTextLanguages.size()> _wording;
};

}  // namespace

void TextSources::parse(const std::string& file, std::string_view text, SourceErrors& errors) {
    TextParser parser(*this, file, errors);
    for (const std::string_view line : split(text, '\n'))
        parser.parseLine(line);
    // No further label follows to finish the last entry.
    parser.finishEntry();
}

}  // namespace tide::bake

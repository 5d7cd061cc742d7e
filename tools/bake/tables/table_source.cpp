/*
 * Parses table files line by line into the rows of TableSources. Each file has its own
 * TableParser, so the current table, columns and defaults end with the file, while tables, presets
 * and rows gather over all files. The first word of a line picks a directive; any other line is a
 * row, which is filled from the defaults, then expanded by its ranges and last by its lists. A
 * faulty line is reported and parsing goes on with the next.
 */
#include "bake/tables/table_source.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

#include "engine/core/strings.h"

namespace tide::bake {
namespace {

constexpr int kLongestRange = 1000;

/// A word of a line: `value` or `key=value`.
struct Word {
    std::string key;
    std::string value;
    // Set by a quote anywhere in the word. It keeps the word from being read as a directive, a
    // dash, a range or a list.
    bool quoted = false;

    bool is(std::string_view text) const { return key.empty() && !quoted && value == text; }
};

using Words = std::map<std::string, Word>;

/// Nothing when a quote is left open.
std::optional<std::vector<Word>> splitWords(std::string_view line) {
    std::vector<Word> words;
    bool inWord = false;
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!inQuotes && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        // A # inside a word is ordinary text, so `a#b` stays whole.
        if (!inWord && c == '#')
            break;
        if (!std::exchange(inWord, true))
            words.emplace_back();

        Word& word = words.back();
        // The quote itself is not stored, and `""` still makes a word, with an empty value.
        if (c == '"') {
            inQuotes = !inQuotes;
            word.quoted = true;
        } else if (inQuotes && c == '\\' && i + 1 < line.size()) {
            // Escapes count inside quotes alone. `\n` is a line break, and a backslash before
            // another character yields that character, so `\"` does not close the quote.
            word.value += line[++i] == 'n' ? '\n' : line[i];
        } else if (c == '=' && !word.quoted && word.key.empty()) {
            // What was read so far turns out to be the key. Just the first = splits: `a=b=c` has
            // the key `a` and the value `b=c`.
            word.key = std::exchange(word.value, {});
        } else {
            word.value += c;
        }
    }
    return inQuotes ? std::nullopt : std::optional(words);
}

std::optional<std::pair<int, int>> parseRange(const Word& word) {
    const char* end = word.value.data() + word.value.size();
    int from = 0;
    int to = 0;
    const auto first = std::from_chars(word.value.data(), end, from);
    if (word.quoted || first.ec != std::errc() || !std::string_view(first.ptr, end).starts_with(".."))
        return std::nullopt;
    const auto second = std::from_chars(first.ptr + 2, end, to);
    // The difference is taken in 64 bits, as it could overflow an int. `0..1000` passes with its
    // 1001 numbers; `0..1001` and `7..3` count as plain text.
    if (second.ec != std::errc() || second.ptr != end || to < from || int64_t{to} - from > kLongestRange)
        return std::nullopt;
    return std::pair(from, to);
}

/// Reads one file, line by line.
class TableParser {
public:
    TableParser(TableSources& sources, std::string file, SourceErrors& errors)
        : _sources(sources), _errors(errors), _place{std::move(file)} {}

    void parseLine(std::string_view line) {
        // Counted before anything can return, so blank lines and comments keep the numbers right.
        ++_place.line;
        const auto words = splitWords(trim(line));
        if (!words)
            return error("a quote is not closed");
        if (words->empty())
            return;

        const Word& first = words->front();
        const auto rest = std::span(*words).subspan(1);
        if (first.is("unfinished"))
            _sources.unfinished = true;
        else if (first.is("table"))
            beginTable(rest);
        else if (!_table)
            error("expected `table NAME` first");
        else if (first.is("columns"))
            setColumns(rest);
        else if (first.is("default"))
            setDefaults(rest);
        else if (first.is("preset"))
            setPresets(rest);
        else
            addRows(*words);
    }

private:
    void error(std::string message) { _errors.push_back({_place, std::move(message)}); }

    void beginTable(std::span<const Word> words) {
        if (words.size() != 1)
            return error("expected `table NAME`");
        // A table named again, even in another file, goes on collecting rows and keeps its first
        // place. The pointer stays valid because a map does not move its entries.
        _table = &_sources.tables.try_emplace(words[0].value, SourceTable{_place, {}, {}}).first->second;
        _columns.clear();
        _defaults.clear();
    }

    void setColumns(std::span<const Word> words) {
        _columns.clear();
        for (const Word& word : words)
            _columns.push_back(word.value);
    }

    void setDefaults(std::span<const Word> words) {
        for (const Word& word : words) {
            if (word.key.empty())
                return error("expected `default key=value ...`");
            // A later default replaces an earlier one for the rows that follow; rows already read
            // hold their own copies.
            _defaults[word.key] = word;
        }
    }

    void setPresets(std::span<const Word> words) {
        for (const Word& word : words) {
            // Presets are applied when the table is built, so they also reach rows written above
            // this line or in other files.
            if (word.key.empty() || !_table->presets.emplace(word.key, word.value).second)
                return error("expected `preset key=value ...`, each key once in all files");
        }
    }

    void addRows(std::span<const Word> words) {
        Words own;
        size_t column = 0;
        for (const Word& word : words) {
            if (word.key.empty() && column == _columns.size())
                return error(fmt::format("\"{}\" has no column", word.value));
            const std::string& key = word.key.empty() ? _columns[column++] : word.key;
            // A bare `-` uses up its column but leaves the cell out, so that a model, default or
            // preset can fill it. `name=-` stores a real dash.
            if (!word.is("-") && !own.emplace(key, word).second)
                return error(fmt::format("{} is given twice", key));
        }
        Words all = own;
        all.insert(_defaults.begin(), _defaults.end());
        expandRanges(std::move(all), own);
    }

    void expandRanges(Words all, const Words& own) {
        // Resolves the first range in key order and leaves the others to the recursion, so ranges
        // multiply: `a=1..2 b=5..6` gives four rows. `all` is passed by value, so the inner calls
        // cannot disturb this loop.
        for (auto& [key, word] : all) {
            if (const auto range = parseRange(word)) {
                // Counted in 64 bits, so that a range ending at the largest int still ends.
                for (int64_t number = range->first; number <= range->second; ++number) {
                    word.value = std::to_string(number);
                    expandRanges(all, own);
                }
                return;
            }
        }
        expandLists(all, own);
    }

    void expandLists(const Words& all, const Words& own) {
        std::vector<SourceRow> rows(1);
        for (const auto& [key, word] : all) {
            const auto items = word.quoted ? std::vector<std::string_view>{word.value} : split(word.value, '|');
            // Lists run side by side: `a=1|2 b=x|y` gives (1, x) and (2, y). The first list longer
            // than one copies the row built so far, with the keys already set.
            if (rows.size() == 1)
                rows.resize(items.size(), SourceRow(rows.front()));
            if (items.size() != 1 && items.size() != rows.size())
                return error("the lists of one row must be equally long");
            // A single item is repeated in each row. Cells from the line and cells from the
            // defaults are kept apart, as completeCells ranks them differently.
            for (size_t i = 0; i < rows.size(); ++i)
                (own.contains(key) ? rows[i].cells : rows[i].defaults)[key] = items[std::min(i, items.size() - 1)];
        }
        for (SourceRow& row : rows) {
            row.place = _place;
            _table->rows.push_back(std::move(row));
        }
    }

    TableSources& _sources;
    SourceErrors& _errors;
    SourcePlace _place;
    SourceTable* _table = nullptr;
    std::vector<std::string> _columns;
    Words _defaults;
};

}  // namespace

void TableSources::parse(const std::string& file, std::string_view text, SourceErrors& errors) {
    TableParser parser(*this, file, errors);
    for (const std::string_view line : split(text, '\n'))
        parser.parseLine(line);
}

}  // namespace tide::bake

/*
 * Reads line-based recipe text into RecipeLine objects and answers typed questions about their
 * options. A mistake does not stop the reading: it goes into an error list shared by the lines of
 * one parse, the caller gets a fallback, and reportRecipeErrors hands the list to the job later.
 * RecipeDice supplies repeatable random numbers, seeded from a text.
 */
#include "bake/recipe_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/bake.h"

namespace tide::bake {

bool reportRecipeErrors(Job& job, const RecipeErrors& errors) {
    for (const RecipeError& error : errors)
        job.error(error.file, fmt::format("line {}", error.line), error.what);
    return !errors.empty();
}

std::vector<std::string> splitWords(std::string_view text, char separator) {
    std::vector<std::string> words;
    while (!text.empty()) {
        // With no separator left, find gives npos and the minimum takes the whole rest. Empty
        // pieces are dropped, so "a,,b" gives "a" and "b".
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            words.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::vector<RecipeLine> RecipeLine::parse(std::string_view text, const std::string& file,
                                          const std::shared_ptr<RecipeErrors>& errors) {
    std::vector<RecipeLine> lines;
    // Blank and comment lines are counted too, though they yield no RecipeLine, so that errors
    // name the line as an editor shows it.
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view source = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(source.size() + 1, text.size()));

        RecipeLine line;
        line._isIndented = source.starts_with(' ');
        line._file = file;
        line._number = number;
        line._errors = errors;
        for (const std::string& word : splitWords(source)) {
            if (word.starts_with('#'))
                break;
            const size_t equals = word.find('=');
            // The first word is the verb even if it holds '='. Later words split at their first
            // '=', so "a=b=c" sets `a` to "b=c", and a repeated key keeps its last value.
            if (line._verb.empty())
                line._verb = word;
            else if (equals == std::string::npos)
                line._words.push_back(word);
            else
                line._options[word.substr(0, equals)] = word.substr(equals + 1);
        }
        if (!line._verb.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string RecipeLine::text(const std::string& key, std::string_view fallback) const {
    const auto found = _options.find(key);
    return found == _options.end() ? std::string(fallback) : found->second;
}

// The one-element fallback means the list is never empty, so front() has something to return;
// "3,5" reads as 3.
float RecipeLine::number(const std::string& key, float fallback) const {
    return numbers(key, {fallback}).front();
}

int RecipeLine::integer(const std::string& key, int fallback) const {
    return static_cast<int>(number(key, static_cast<float>(fallback)));
}

// The fallback stands in for a missing, empty or faulty list and is padded like a written one: "5"
// with a minimum of 2 becomes 5, 5.
std::vector<float> RecipeLine::numbers(const std::string& key, std::vector<float> fallback, size_t minimum) const {
    std::vector<float> values = numbersOf(text(key));
    if (values.empty())
        values = std::move(fallback);
    while (values.size() < minimum)
        values.push_back(values.empty() ? 0.0f : values.back());
    return values;
}

std::vector<float> RecipeLine::numbersOf(std::string_view list) const {
    std::vector<float> values;
    for (const std::string& word : splitWords(list, ',')) {
        float value = 0;
        const char* end = word.data() + word.size();
        // from_chars stops at the first character it cannot use, so "3x" is caught by the end
        // check, while "inf" and "nan" parse and need isfinite. One bad word discards the whole
        // list.
        if (std::from_chars(word.data(), end, value).ptr != end || !std::isfinite(value)) {
            fail(fmt::format("'{}' is not a number", word));
            return {};
        }
        values.push_back(value);
    }
    return values;
}

void RecipeLine::fail(std::string_view what) const {
    RecipeError error{_file, _number, std::string(what)};
    // The same option may be read many times during a render, so an equal error is recorded once.
    // `_errors` must not be null.
    if (std::ranges::find(*_errors, error) == _errors->end())
        _errors->push_back(std::move(error));
}

void RecipeLine::allowOnly(std::string_view keys) const {
    const std::vector<std::string> allowed = splitWords(keys);
    for (const auto& [key, value] : _options) {
        if (std::ranges::find(allowed, key) == allowed.end())
            fail(fmt::format("'{}' has no option '{}' (it has: {})", _verb, key, keys));
    }
}

// An FNV-1a hash of the seed. The cast makes letters above 127 hash alike whether char is signed
// or not.
RecipeDice::RecipeDice(std::string_view seed) {
    for (const char letter : seed)
        _state = (_state ^ static_cast<uint8_t>(letter)) * 16777619u;
}

// Steps the state by an odd constant, then scrambles a copy of it. The top 24 bits fit a float
// exactly, so the result runs from 0 up to but not including 1.
float RecipeDice::unit() {
    _state += 0x9E3779B9u;
    uint32_t bits = (_state ^ (_state >> 16)) * 0x21F0AAADu;
    bits = (bits ^ (bits >> 15)) * 0x735A2D97u;
    return static_cast<float>((bits ^ (bits >> 15)) >> 8) / 16777216.0f;
}

}  // namespace tide::bake

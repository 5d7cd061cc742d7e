#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide::bake {

class Job;

struct RecipeError {
    std::string file;
    int line = 0;
    std::string what;

    bool operator==(const RecipeError&) const = default;
};
using RecipeErrors = std::vector<RecipeError>;

/// Fails the job with each of the errors; true when there were any.
bool reportRecipeErrors(Job& job, const RecipeErrors& errors);

/// One line of a sound, tune or sea recipe: a verb, plain words, and options written `key=value`.
class RecipeLine {
public:
    /// Splits a text into its lines. A `#` that starts a word starts a comment.
    static std::vector<RecipeLine> parse(std::string_view text, const std::string& file,
                                         const std::shared_ptr<RecipeErrors>& errors);

    const std::string& verb() const { return _verb; }
    const std::vector<std::string>& words() const { return _words; }
    const std::map<std::string, std::string>& options() const { return _options; }
    /// An indented line belongs to the line above it.
    bool isIndented() const { return _isIndented; }

    // Options. A value that is not a number is reported, and read as the fallback.
    bool has(const std::string& key) const { return _options.contains(key); }
    std::string text(const std::string& key, std::string_view fallback = {}) const;
    float number(const std::string& key, float fallback) const;
    int integer(const std::string& key, int fallback) const;
    /// A list written `1,2,3`; the last value is repeated to make at least `minimum` of them.
    std::vector<float> numbers(const std::string& key, std::vector<float> fallback = {}, size_t minimum = 0) const;
    std::vector<float> numbersOf(std::string_view list) const;

    // Mistakes.
    void fail(std::string_view what) const;
    /// Reports every option that is not among the space-separated keys.
    void allowOnly(std::string_view keys) const;

private:
    std::string _verb;
    std::vector<std::string> _words;
    std::map<std::string, std::string> _options;
    bool _isIndented = false;
    std::string _file;
    int _number = 0;
    std::shared_ptr<RecipeErrors> _errors;
};

/// The non-empty pieces of a text between separators.
std::vector<std::string> splitWords(std::string_view text, char separator = ' ');

/// Random numbers that are the same on every machine, so that a recipe always bakes to the same file.
class RecipeDice {
public:
    explicit RecipeDice(std::string_view seed);

    float unit();
    float between(float low, float high) { return low + (high - low) * unit(); }
    float around(float reach) { return between(-reach, reach); }
    int below(size_t count) { return static_cast<int>(unit() * static_cast<float>(count)); }

private:
    uint32_t _state = 2166136261u;
};

}  // namespace tide::bake

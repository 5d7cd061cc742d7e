#pragma once

#include <string>
#include <vector>

namespace tide {

/// A reading, and the characters of the displayed text that it stands above.
struct FwRubyData {
    int _start = 0;
    int _end = 0;  ///< Inclusive.
    std::string _rubyText;

    bool operator==(const FwRubyData&) const = default;
};

/// Splits a text with "[base:ruby]" markup into the text to display and its readings.
class FwRubyAnalysis {
public:
    /// Which line feeds the indices of the readings leave out: none, those without a carriage return, or all.
    enum class NewLineMode { None, Wrap, Overflow };

    static constexpr char32_t MarkRubyS = U'[';
    static constexpr char32_t MarkRubyM = U':';
    static constexpr char32_t MarkRubyE = U']';

    FwRubyAnalysis() = default;
    FwRubyAnalysis(std::string originalText, NewLineMode newLineMode) { setup(std::move(originalText), newLineMode); }

    /// Adds to the list of readings; the owner empties it between texts.
    void setup(std::string originalText, NewLineMode newLineMode);

    const std::string& getOriginalText() const { return _originalText; }
    const std::string& getDispText() const { return _dispText; }
    std::vector<FwRubyData>& getRubyDataList() { return _rubyDataList; }
    const std::vector<FwRubyData>& getRubyDataList() const { return _rubyDataList; }

private:
    std::string analizeRubyData(std::u32string text, bool isDataCreation);

    std::vector<FwRubyData> _rubyDataList;
    std::string _originalText;
    std::string _dispText;
};

}  // namespace tide

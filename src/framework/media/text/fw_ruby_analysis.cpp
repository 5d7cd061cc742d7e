/*
 * Parses the markup twice: first over a copy without the line feeds that the mode leaves out, to
 * record the readings, then over the whole text, to get what is displayed. Marks and readings are
 * erased on the way, so recorded indices count only characters that remain.
 */
#include "framework/media/text/fw_ruby_analysis.h"

#include "engine/core/strings.h"

namespace tide {
namespace {

// Wrap turns "a\r\nb\nc" into "a\r\nbc"; Overflow drops both line feeds. Carriage returns stay and
// are counted.
std::u32string countedCharacters(const std::u32string& text, FwRubyAnalysis::NewLineMode mode) {
    using enum FwRubyAnalysis::NewLineMode;
    std::u32string counted;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool followsReturn = i > 0 && text[i - 1] == U'\r';
        if (text[i] != U'\n' || mode == None || (mode == Wrap && followsReturn))
            counted += text[i];
    }
    return counted;
}

}  // namespace

void FwRubyAnalysis::setup(std::string originalText, NewLineMode newLineMode) {
    _originalText = std::move(originalText);
    const std::u32string text = toUtf32(_originalText);
    analizeRubyData(countedCharacters(text, newLineMode), true);
    _dispText = analizeRubyData(text, false);
}

std::string FwRubyAnalysis::analizeRubyData(std::u32string text, bool isDataCreation) {
    // Each mark is sought after the one before it, so that an ordinary colon or bracket does no harm.
    for (size_t start = text.find(MarkRubyS); start != text.npos; start = text.find(MarkRubyS, start)) {
        const size_t middle = text.find(MarkRubyM, start);
        const size_t end = text.find(MarkRubyE, start);
        if (middle == text.npos || end == text.npos)
            break;
        // In "[a] [b:c]" the first bracket closes before any colon, so it is plain text and the
        // search moves on.
        if (end < middle) {
            start = end;
            continue;
        }
        if (isDataCreation) {
            // For "x[ab:cd]y" the marks stand at 1, 4 and 7, which records 1 to 2 with "cd".
            _rubyDataList.push_back({static_cast<int>(start), static_cast<int>(middle) - 2,
                                     toUtf8(text.substr(middle + 1, end - middle - 1))});
        }
        // The later part goes first, since erasing the opening mark would shift `middle`.
        text.erase(middle, end - middle + 1);
        text.erase(start, 1);
    }
    return toUtf8(text);
}

}  // namespace tide

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// The reading of a run of kanji, where the given texts stand before and after it. An empty text is no condition.
struct FwRubyPattern {
    std::u16string _chainKanji;
    std::u16string _prefix;
    std::u16string _suffix;
    std::u16string _ruby;

    int getPrefixLength() const { return static_cast<int>(_prefix.size()); }
    int getSuffixLength() const { return static_cast<int>(_suffix.size()); }
    int getPrefixAndSuffixTotalLength() const { return getPrefixLength() + getSuffixLength(); }
};

/// The patterns whose kanji begin with the same character.
class FwRubyPatternPack {
public:
    void add(FwRubyPattern pattern);

    int getMaxPrefixLength() const { return _maxPrefixLength; }
    int getMaxSuffixLength() const { return _maxSuffixLength; }

    /// The pattern that best suits the longest known head of `chainKanji` in its surroundings, or null.
    const FwRubyPattern* getRubyPattern(std::u16string_view chainKanji, std::u16string_view prefix,
                                        std::u16string_view suffix) const;

private:
    std::vector<FwRubyPattern> _patternList;
    int _maxPrefixLength = 0;
    int _maxSuffixLength = 0;
};

/// Puts ruby markup round the kanji it knows. It knows none until it is given the ruby table.
namespace FwRubyDictionary {

/// A row of the ruby table. The rows of one key character stand together.
struct Row {
    std::string_view chara;
    std::string_view text;  ///< Prefix, kanji and suffix in a row.
    std::string_view ruby;
};

/// Only the first call that has rows counts.
void setupRubyDictionary(std::span<const Row> rows);
std::string textToRubyText(std::string_view text);

}  // namespace FwRubyDictionary

}  // namespace tide

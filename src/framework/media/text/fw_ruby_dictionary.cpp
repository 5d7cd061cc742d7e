/*
 * Builds a table of reading patterns from rows and uses it to wrap runs of kanji in ruby markup.
 * The patterns sit in global packs, which setupRubyDictionary must fill first; until then
 * textToRubyText returns its input. Each run is eaten from the front, one pattern at a time, while
 * `copied` marks how far the source has reached the result.
 */
#include "framework/media/text/fw_ruby_dictionary.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "framework/system/fw_lang.h"
#include "framework/util/fw_string.h"

namespace tide {
namespace {

// Keyed by a row's key character but searched by the first character of a run, so a row takes
// effect only if its kanji begin with its key.
struct RubyPacks {
    std::map<char16_t, FwRubyPatternPack> _rubyDict;
};

/// Annotates the head of `chainKanji`, which stands at `start`, and answers what is left of it. `copied` is how much
/// of the text is in `result` already.
std::u16string_view chainKanjiToRubyText(std::u16string_view text, std::u16string_view chainKanji, size_t start,
                                         std::u16string& result, size_t& copied) {
    const auto& packs = global<RubyPacks>()._rubyDict;
    const auto found = packs.find(chainKanji.front());
    // An empty answer ends the caller's loop for this run. Its remaining characters are not lost:
    // they lie past `copied` and go out with the next plain stretch.
    if (found == packs.end())
        return {};

    const FwRubyPatternPack& pack = found->second;
    const FwRubyPattern* pattern = pack.getRubyPattern(
        chainKanji, FwString::safeSubstring(text, static_cast<int>(start), -pack.getMaxPrefixLength()),
        FwString::safeSubstring(text, static_cast<int>(start + chainKanji.size()), pack.getMaxSuffixLength()));
    if (!pattern)
        return {};

    // With 東京 at 1 in "は東京へ" and nothing copied yet, this adds "は", then the markup, and moves
    // `copied` to 3.
    result += text.substr(copied, start - copied);
    result += u"[" + pattern->_chainKanji + u":" + pattern->_ruby + u"]";
    copied = start + pattern->_chainKanji.size();
    return chainKanji.substr(pattern->_chainKanji.size());
}

void addRow(FwRubyPatternPack& pack, const FwRubyDictionary::Row& row) {
    const std::u16string text = toUtf16(row.text);
    int start = 0;
    const std::u16string kanji = FwString::getChainKanji(text, start);
    if (kanji.empty())
        return;
    const std::u16string rest = text.substr(start + kanji.size());
    // The suffix stops where the kanji come again: kanji 一 followed by "つ一" leave the suffix "つ".
    // Without a repeat it is the whole rest.
    pack.add({kanji, text.substr(0, start), rest.substr(0, rest.find(kanji)), toUtf16(row.ruby)});
}

}  // namespace

void FwRubyPatternPack::add(FwRubyPattern pattern) {
    _maxPrefixLength = std::max(_maxPrefixLength, pattern.getPrefixLength());
    _maxSuffixLength = std::max(_maxSuffixLength, pattern.getSuffixLength());
    _patternList.push_back(std::move(pattern));
}

const FwRubyPattern* FwRubyPatternPack::getRubyPattern(std::u16string_view chainKanji, std::u16string_view prefix,
                                                       std::u16string_view suffix) const {
    // Compared from left to right: a prefix of one character beats a suffix of five, and length
    // decides only between patterns with the same kinds of condition. On a tie the pattern added
    // first stays.
    const auto rank = [](const FwRubyPattern& pattern) {
        return std::tuple(!pattern._prefix.empty(), !pattern._suffix.empty(), pattern.getPrefixAndSuffixTotalLength());
    };
    bool isKnown = false;
    const FwRubyPattern* best = nullptr;
    for (const FwRubyPattern& pattern : _patternList) {
        if (pattern._chainKanji != chainKanji)
            continue;
        isKnown = true;
        const bool suits = prefix.ends_with(pattern._prefix) && suffix.starts_with(pattern._suffix);
        if (suits && (!best || rank(pattern) > rank(*best)))
            best = &pattern;
    }
    // Kanji that are listed but do not suit their surroundings give null; no shorter head is
    // tried.
    if (isKnown || chainKanji.size() <= 1)
        return best;
    // The shortened head is followed by the character just cut off, not by the old suffix, so only
    // patterns without a suffix can suit it.
    return getRubyPattern(chainKanji.substr(0, chainKanji.size() - 1), prefix, {});
}

void FwRubyDictionary::setupRubyDictionary(std::span<const Row> rows) {
    auto& packs = global<RubyPacks>()._rubyDict;
    if (!packs.empty())
        return;
    char16_t currentKey = 0;
    for (const Row& row : rows) {
        const std::u16string key = toUtf16(row.chara);
        // A key that returns after another is skipped: of rows keyed A, A, B, A the last is
        // ignored.
        if (key.empty() || (key.front() != currentKey && packs.contains(key.front())))
            continue;
        currentKey = key.front();
        addRow(packs[currentKey], row);
    }
}

std::string FwRubyDictionary::textToRubyText(std::string_view text) {
    if (global<RubyPacks>()._rubyDict.empty())
        return std::string(text);

    const std::u16string source = toUtf16(text);
    const bool isJapanese = FwLang::getCurrentLang() == FwLang::Lang::Japanese;
    const auto runs = isJapanese ? FwString::getChainKanjiDictRubyCut(source) : FwString::getChainKanjiDict(source);
    std::u16string result;
    size_t copied = 0;
    for (const auto& [start, run] : runs) {
        // `rest` is a tail of `run`, so its place follows from the lengths: a run of 3 at 4 with 1
        // left stands at 6.
        for (std::u16string_view rest = run; !rest.empty();)
            rest = chainKanjiToRubyText(source, rest, start + run.size() - rest.size(), result, copied);
    }
    return toUtf8(result + source.substr(copied));
}

}  // namespace tide

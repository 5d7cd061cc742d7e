#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/core/snapshot.h"

namespace tide {
namespace {

/// In em: the part of a line's height that carries no ink, and may stick out of the box unnoticed.
constexpr float Leading = 0.3f;
/// In canvas units: a box made to a text's own measure must hold it despite rounding.
constexpr float FitTolerance = 0.05f;

bool isInvisible(char32_t code) {
    return code < U' ' || (code >= 0x200B && code <= 0x200F) || code == 0x2060 || code == 0xFE0F || code == 0xFEFF;
}

bool isHangul(char32_t code) {
    return code >= 0xAC00 && code <= 0xD7A3;
}

bool hangsAtLineEnd(char32_t code) {
    return code == U' ' || isInvisible(code);
}

bool isHiragana(char32_t code) {
    return code >= 0x3041 && code <= 0x309F;
}

bool isKatakana(char32_t code) {
    return (code >= 0x30A0 && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF) ||
           (code >= 0xFF66 && code <= 0xFF9F);
}

bool isHan(char32_t code) {
    return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) || code == U'々';
}

/// Letters and figures, in either width.
bool isAlphanumeric(char32_t code) {
    const char32_t narrow = code >= 0xFF10 && code <= 0xFF5A ? code - 0xFEE0 : code;
    return (narrow >= U'0' && narrow <= U'9') || (narrow >= U'A' && narrow <= U'Z') ||
           (narrow >= U'a' && narrow <= U'z');
}

/// Small kana, and the marks that lengthen or repeat the sound before them: a Japanese line never begins with one.
bool neverStartsALine(char32_t code) {
    static constexpr std::u32string_view Marks =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々ｧｨｩｪｫｬｭｮｯｰ";
    return Marks.find(code) != std::u32string_view::npos || (code >= 0x31F0 && code <= 0x31FF);
}

/// How good a place to end a line is: Unicode forbids it, it splits a word, it splits a compound of Han, or it falls
/// between two phrases. A line ends at the best kind of place that leaves it a quarter full at least.
enum class Break : uint8_t { None, InWord, InCompound, BetweenPhrases };

/// Particles, and the て of a verb running on, that end a phrase when they stand alone after Han: elsewhere a lone
/// kana after Han belongs to its word (遊び方, 見分け方).
bool endsAPhraseAfterHan(char32_t code) {
    static constexpr std::u32string_view Particles = U"をはがにでともへやのて";
    return Particles.find(code) != std::u32string_view::npos;
}

/// A break between two characters of a Japanese text, the one at `at` and the next.
template <typename Codes>
Break japaneseBreak(const Codes& codes, size_t at) {
    const char32_t left = codes[at];
    const char32_t right = codes[at + 1];
    const bool isLeftInWord = isHan(left) || isHiragana(left) || isKatakana(left) || isAlphanumeric(left);
    const bool isAloneAfterHan = at > 0 && isHan(codes[at - 1]);
    // を is only ever a particle. The others end a phrase when they follow Han, but before more kana て and で may
    // begin a verb's ending instead (捨てる, 変更できる).
    const bool mayRunOn = left == U'て' || left == U'で';
    if (left == U'を' || (isHiragana(right) && isAloneAfterHan && !mayRunOn && endsAPhraseAfterHan(left)))
        return Break::BetweenPhrases;
    // What kana add to a word, a loanword's own letters, a counter after its figures.
    if ((isHiragana(right) && isLeftInWord) || (isKatakana(right) && isKatakana(left)) ||
        (isAlphanumeric(left) && (isHan(right) || isHiragana(right) || isKatakana(right))))
        return Break::InWord;
    if (isHan(left) && isHan(right))
        return Break::InCompound;
    if (isHiragana(left) && isHan(right)) {
        // お and ご make a word polite and stay with it; a lone kana after Han is the end of its word.
        if (left == U'お' || left == U'ご')
            return Break::InWord;
        if (isAloneAfterHan && !endsAPhraseAfterHan(left))
            return Break::InWord;
    }
    return Break::BetweenPhrases;
}

void findBreaks(std::span<const StyledCharacter> characters, std::vector<Break>& breaks) {
    Snapshot<utf32_t> codeList;
    Snapshot<char> classList;
    std::vector<utf32_t>& codes = codeList.list();
    for (const StyledCharacter& character : characters)
        codes.push_back(character.code);
    std::vector<char>& classes = classList.list();
    classes.resize(codes.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "", classes.data());

    // Only Japanese writes kana; a text without them breaks wherever Unicode lets it, as Chinese does.
    const bool isJapanese =
        std::ranges::any_of(codes, [](utf32_t code) { return isHiragana(code) || isKatakana(code); });
    breaks.assign(codes.size(), Break::None);
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        const bool isInKoreanWord = isHangul(codes[i + 1]) && codes[i] != U' ';
        if (classes[i] > LINEBREAK_ALLOWBREAK || isInKoreanWord || neverStartsALine(codes[i + 1]))
            continue;
        breaks[i] = isJapanese ? japaneseBreak(codes, i) : Break::BetweenPhrases;
    }
}

/// Sets one text into a layout, at as many sizes as it takes to fit, in spare storage and in the layout's own room.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextSettings& settings, TextLayout& layout)
        : _settings(settings), _layout(layout) {
        if (settings.hasTags)
            parseMarkup(text, settings.fontSize, _source.list());
        else
            plainCharacters(text, settings.fontSize, _source.list());
        if (settings.wraps && settings.box.x > 0 && !_source.empty())
            findBreaks(_source.list(), _breaks.list());
    }

    void set(float fontSize) {
        _layout.characters.clear();
        _layout.missingCharacters.clear();
        _layout.size = {0, 0};
        _layout.lineCount = 0;
        _layout.overflows = false;
        _layout.splitsAWord = false;
        _layout.fontSize = fontSize;
        shape(fontSize == _settings.fontSize ? 1 : fontSize / _settings.fontSize);

        const size_t count = _layout.characters.size();
        Snapshot<size_t> endList;
        std::vector<size_t>& ends = endList.list();
        for (size_t start = 0; start < count; start = ends.back())
            ends.push_back(lineEnd(start));
        keepLastCharactersCompany(ends);
        for (size_t start = 0; const size_t end : ends) {
            _layout.splitsAWord |= end < count && splitsAWord(end);
            placeLine(std::span(_layout.characters).subspan(start, end - start));
            start = end;
        }

        const float drop = (_settings.box.y - _layout.size.y) * alignmentFactors(_settings.alignment).y;
        for (PlacedCharacter& character : _layout.characters)
            character.pen.y -= drop;
        _layout.overflows =
            exceeds(_layout.size.x, _settings.box.x) || exceeds(_layout.size.y - Leading * fontSize, _settings.box.y);
    }

private:
    static bool exceeds(float length, float limit) { return limit > 0 && length > limit + FitTolerance; }

    void shape(float scale) {
        _layout.characters.reserve(_source.size());
        for (const StyledCharacter& styled : _source) {
            PlacedCharacter character;
            static_cast<StyledCharacter&>(character) = styled;
            character.size *= scale;
            character.isItalic |= _settings.isItalic;
            if (!isInvisible(character.code))
                findGlyph(character);
            _layout.characters.push_back(character);
        }
    }

    void findGlyph(PlacedCharacter& character) {
        character.glyph = Fonts::glyph(character.isBold ? Font::ExtraBold : _settings.font, character.code);
        if (character.glyph.isMissing()) {
            _layout.missingCharacters += character.code;
            return;
        }
        character.advance = character.glyph.advance * character.size;
    }

    /// The room between two neighbours on a line.
    float gap(const PlacedCharacter& left, const PlacedCharacter& right) const {
        if (right.glyph.isMissing())
            return 0;
        const float kerning = _settings.hasKerning ? Fonts::kerning(left.glyph, right.glyph) : 0;
        return (kerning + (_settings.characterSpacing + left.spacing) / 100) * left.size;
    }

    size_t lineEnd(size_t start) const {
        const auto& characters = _layout.characters;
        // For each kind of place, the last one on the line and how wide the line is up to it.
        std::array<size_t, 4> lastBreaks{};
        std::array<float, 4> widthsAtBreaks{};
        float width = 0;
        for (size_t i = start; i < characters.size(); ++i) {
            if (characters[i].code == U'\n')
                return i + 1;
            if (_breaks.empty())
                continue;
            width += characters[i].advance + (i > start ? gap(characters[i - 1], characters[i]) : 0);
            if (i > start && !hangsAtLineEnd(characters[i].code) && exceeds(width, _settings.box.x))
                return bestBreak(lastBreaks, widthsAtBreaks, i);
            if (const auto kind = static_cast<size_t>(_breaks[i]); kind > 0) {
                for (size_t worse = 1; worse <= kind; ++worse) {
                    lastBreaks[worse] = i + 1;
                    widthsAtBreaks[worse] = width;
                }
            }
        }
        return characters.size();
    }

    /// A paragraph in Han or kana does not end with one character alone on its last line, its punctuation aside: the
    /// line before gives up what it holds after its last place to break, when the last line has room for it.
    void keepLastCharactersCompany(std::vector<size_t>& ends) const {
        const auto& characters = _layout.characters;
        for (size_t line = 1; line < ends.size(); ++line) {
            const size_t start = ends[line - 1];
            const size_t end = ends[line];
            const bool endsAParagraph = end == characters.size() || characters[end - 1].code == U'\n';
            if (endsAParagraph && characters[start - 1].code != U'\n')
                keepCompany(line == 1 ? 0 : ends[line - 2], ends[line - 1], end);
        }
    }

    void keepCompany(size_t previousStart, size_t& start, size_t end) const {
        const auto& characters = _layout.characters;
        const auto isWritten = [](char32_t code) {
            return isHan(code) || isHiragana(code) || isKatakana(code) || isHangul(code) || isAlphanumeric(code);
        };
        const char32_t orphan = characters[start].code;
        const bool isAlone = std::none_of(characters.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                                          characters.begin() + static_cast<std::ptrdiff_t>(end),
                                          [&](const PlacedCharacter& character) { return isWritten(character.code); });
        if (!isAlone || !(isHan(orphan) || isHiragana(orphan) || isKatakana(orphan)))
            return;
        size_t earlier = start - 1;
        while (earlier > previousStart + 1 && _breaks[earlier - 1] == Break::None)
            --earlier;
        if (earlier <= previousStart + 1 || _breaks[earlier - 1] == Break::None)
            return;
        float width = 0;
        for (size_t i = earlier; i < end; ++i) {
            if (!hangsAtLineEnd(characters[i].code))
                width += characters[i].advance + (i > earlier ? gap(characters[i - 1], characters[i]) : 0);
        }
        if (!exceeds(width, _settings.box.x))
            start = earlier;
    }

    /// Whether a line that ends before this character cuts a word of letters or of katakana in two.
    bool splitsAWord(size_t next) const {
        const char32_t left = _layout.characters[next - 1].code;
        const char32_t right = _layout.characters[next].code;
        if (left == U'\n' || _breaks.empty())
            return false;
        if (_breaks[next - 1] == Break::None)
            return true;
        return _breaks[next - 1] == Break::InWord &&
               ((isKatakana(left) && isKatakana(right)) || (isAlphanumeric(left) && isAlphanumeric(right)));
    }

    /// Where a line that is too wide ends: at the best kind of place that fills a quarter of it, or failing that at the
    /// last place of any kind, or inside the word that does not fit.
    size_t bestBreak(const std::array<size_t, 4>& lastBreaks, const std::array<float, 4>& widths,
                     size_t overflow) const {
        for (size_t kind = lastBreaks.size() - 1; kind > 1; --kind) {
            if (lastBreaks[kind] > 0 && widths[kind] >= _settings.box.x / 4)
                return lastBreaks[kind];
        }
        return lastBreaks[1] > 0 ? lastBreaks[1] : overflow;
    }

    bool carriesAReading(std::span<const PlacedCharacter> line) const {
        const auto first = static_cast<int>(line.data() - _layout.characters.data());
        const auto end = first + static_cast<int>(line.size());
        return std::ranges::any_of(_settings.readingBases, [&](int base) { return base >= first && base < end; });
    }

    void placeLine(std::span<PlacedCharacter> line) {
        const bool isWrapped = line.back().code != U'\n' && &line.back() != &_layout.characters.back();
        float pen = 0;
        float width = 0;
        float size = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            pen += i > 0 ? gap(line[i - 1], line[i]) : 0;
            line[i].pen.x = pen;
            pen += line[i].advance;
            if (!isWrapped || !hangsAtLineEnd(line[i].code))
                width = pen;
            size = std::max(size, line[i].size);
        }

        const float extraSpacing = _layout.lineCount > 0 ? (_settings.lineSpacing - 1) * (LineAscent + LineDescent) : 0;
        // Readings take the room that the spacing gives between lines first.
        const float above = carriesAReading(line) ? std::max(extraSpacing + LineAscent, _settings.readingTop)
                                                  : extraSpacing + LineAscent;
        const float baseline = _layout.size.y + above * size;
        const float indent = (_settings.box.x - width) * alignmentFactors(_settings.alignment).x;
        for (PlacedCharacter& character : line)
            character.pen += Vec2{indent, -baseline};
        _layout.size = {std::max(_layout.size.x, width), baseline + LineDescent * size};
        ++_layout.lineCount;
    }

    const TextSettings& _settings;
    TextLayout& _layout;
    Snapshot<StyledCharacter> _source;
    Snapshot<Break> _breaks;
};

}  // namespace

bool cutsAJapaneseWord(std::u32string_view text, size_t at) {
    return at + 1 < text.size() && (neverStartsALine(text[at + 1]) || japaneseBreak(text, at) == Break::InWord);
}

Vec2 alignmentFactors(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return {static_cast<float>(cell % 3) / 2, static_cast<float>(cell / 3) / 2};
}

Rect PlacedCharacter::bounds() const {
    return {pen.x, pen.y - EmSquareDescent * size, advance, size};
}

TextLayout layOutText(std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    layOutText(text, settings, layout);
    return layout;
}

void layOutText(std::string_view text, const TextSettings& settings, TextLayout& layout) {
    Typesetter typesetter(text, settings, layout);
    typesetter.set(settings.fontSize);
    while (layout.overflows && settings.minFontSize > 0 && layout.fontSize > settings.minFontSize)
        typesetter.set(std::max(layout.fontSize - 1, settings.minFontSize));
    // A caption or a mission reads better a little smaller than with a word cut in two; a paragraph keeps its size.
    constexpr int MostLinesToShrinkForAWord = 2;
    if (layout.splitsAWord && !layout.overflows && layout.lineCount <= MostLinesToShrinkForAWord) {
        const float fitting = layout.fontSize;
        for (float size = fitting - 1; size >= settings.minFontSize && settings.minFontSize > 0; --size) {
            typesetter.set(size);
            if (!layout.overflows && !layout.splitsAWord)
                return;
        }
        // No smaller size keeps every word whole: the first that fitted, set again.
        if (layout.fontSize != fitting)
            typesetter.set(fitting);
    }
}

}  // namespace tide

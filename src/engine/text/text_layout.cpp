#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace tide {
namespace {

// In em. The baseline sits so that capitals and Han characters are centred in their line.
constexpr float Ascent = 1.02f;
constexpr float Descent = 0.28f;
constexpr float EmSquareDescent = 0.12f;
/// The part of a line's height that carries no ink, and may stick out of the box unnoticed.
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

/// Whether a break that Unicode allows between two characters would still split what a Japanese reader takes as one
/// word: a run of katakana, the kana that a word's stem or a particle adds to what comes before it, or a counter
/// after its figures. Han beside Han is left alone: Chinese breaks there, and nothing in the characters tells where a
/// Japanese compound ends.
bool splitsAWord(char32_t left, char32_t right) {
    const bool isLeftInWord = isHan(left) || isHiragana(left) || isKatakana(left) || isAlphanumeric(left);
    if (isHiragana(right) && isLeftInWord)
        return true;
    if (isKatakana(right) && isKatakana(left))
        return true;
    return isAlphanumeric(left) && (isHan(right) || isHiragana(right) || isKatakana(right));
}

/// Where a line may end after a character: not at all, best at a good place, or, when the line has none, inside a
/// word of kana as a last resort.
enum class Break : uint8_t { None, InsideWord, Good };

std::vector<Break> findBreaks(std::span<const StyledCharacter> characters) {
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : characters)
        codes.push_back(character.code);
    std::vector<char> classes(codes.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "", classes.data());

    std::vector<Break> breaks(codes.size(), Break::None);
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        const bool isInKoreanWord = isHangul(codes[i + 1]) && codes[i] != U' ';
        if (classes[i] > LINEBREAK_ALLOWBREAK || isInKoreanWord || neverStartsALine(codes[i + 1]))
            continue;
        breaks[i] = splitsAWord(codes[i], codes[i + 1]) ? Break::InsideWord : Break::Good;
    }
    return breaks;
}

/// Sets one text, at as many sizes as it takes to fit.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextSettings& settings)
        : _settings(settings),
          _source(settings.hasTags ? parseMarkup(text, settings.fontSize) : plainCharacters(text, settings.fontSize)) {
        if (settings.wraps && settings.box.x > 0 && !_source.empty())
            _breaks = findBreaks(_source);
    }

    TextLayout set(float fontSize) {
        _layout = {};
        _layout.fontSize = fontSize;
        shape(fontSize == _settings.fontSize ? 1 : fontSize / _settings.fontSize);

        const size_t count = _layout.characters.size();
        for (size_t start = 0; start < count;) {
            const size_t end = lineEnd(start);
            placeLine(std::span(_layout.characters).subspan(start, end - start));
            start = end;
        }

        const float drop = (_settings.box.y - _layout.size.y) * alignmentFactors(_settings.alignment).y;
        for (PlacedCharacter& character : _layout.characters)
            character.pen.y -= drop;
        _layout.overflows =
            exceeds(_layout.size.x, _settings.box.x) || exceeds(_layout.size.y - Leading * fontSize, _settings.box.y);
        return std::move(_layout);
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
        size_t lastGoodBreak = start;
        size_t lastBreak = start;
        float width = 0;
        for (size_t i = start; i < characters.size(); ++i) {
            if (characters[i].code == U'\n')
                return i + 1;
            if (_breaks.empty())
                continue;
            width += characters[i].advance + (i > start ? gap(characters[i - 1], characters[i]) : 0);
            if (i > start && !hangsAtLineEnd(characters[i].code) && exceeds(width, _settings.box.x)) {
                if (lastGoodBreak > start)
                    return lastGoodBreak;
                return lastBreak > start ? lastBreak : i;
            }
            if (_breaks[i] != Break::None)
                lastBreak = i + 1;
            if (_breaks[i] == Break::Good)
                lastGoodBreak = i + 1;
        }
        return characters.size();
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

        const float extraSpacing = _layout.lineCount > 0 ? (_settings.lineSpacing - 1) * (Ascent + Descent) : 0;
        const float baseline = _layout.size.y + (extraSpacing + Ascent) * size;
        const float indent = (_settings.box.x - width) * alignmentFactors(_settings.alignment).x;
        for (PlacedCharacter& character : line)
            character.pen += Vec2{indent, -baseline};
        _layout.size = {std::max(_layout.size.x, width), baseline + Descent * size};
        ++_layout.lineCount;
    }

    const TextSettings& _settings;
    std::vector<StyledCharacter> _source;
    std::vector<Break> _breaks;
    TextLayout _layout;
};

}  // namespace

Vec2 alignmentFactors(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return {static_cast<float>(cell % 3) / 2, static_cast<float>(cell / 3) / 2};
}

Rect PlacedCharacter::bounds() const {
    return {pen.x, pen.y - EmSquareDescent * size, advance, size};
}

TextLayout layOutText(std::string_view text, const TextSettings& settings) {
    Typesetter typesetter(text, settings);
    TextLayout layout = typesetter.set(settings.fontSize);
    while (layout.overflows && settings.minFontSize > 0 && layout.fontSize > settings.minFontSize)
        layout = typesetter.set(std::max(layout.fontSize - 1, settings.minFontSize));
    return layout;
}

}  // namespace tide

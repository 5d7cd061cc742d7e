#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <span>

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

/// For each character, whether a line may end after it.
std::vector<bool> findBreaks(std::span<const StyledCharacter> characters) {
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : characters)
        codes.push_back(character.code);
    std::vector<char> classes(codes.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "", classes.data());

    std::vector<bool> breaks(codes.size());
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        const bool isInKoreanWord = isHangul(codes[i + 1]) && codes[i] != U' ';
        breaks[i] = classes[i] <= LINEBREAK_ALLOWBREAK && !isInKoreanWord;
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
        size_t lastBreak = start;
        float width = 0;
        for (size_t i = start; i < characters.size(); ++i) {
            if (characters[i].code == U'\n')
                return i + 1;
            if (_breaks.empty())
                continue;
            width += characters[i].advance + (i > start ? gap(characters[i - 1], characters[i]) : 0);
            if (i > start && !hangsAtLineEnd(characters[i].code) && exceeds(width, _settings.box.x))
                return lastBreak > start ? lastBreak : i;
            if (_breaks[i])
                lastBreak = i + 1;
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
    std::vector<bool> _breaks;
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

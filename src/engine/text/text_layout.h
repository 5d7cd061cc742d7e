#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace tide {

/// A place in a box: where a text or the children of a layout group gather.
TIDE_ENUM(Alignment, uint8_t, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// 0 at the left and the top, 1 at the right and the bottom.
Vec2 alignmentFactors(Alignment alignment);

// The measures of a line, in em of its largest character. The baseline sits so that capitals and Han characters are
// centred in their line; the em square stands a little below the baseline.
inline constexpr float LineAscent = 1.02f;
inline constexpr float LineDescent = 0.28f;
inline constexpr float EmSquareDescent = 0.12f;

/// Everything but the words that decides where characters go.
struct TextSettings {
    Font font = Font::ExtraBold;
    float fontSize = 32;
    float minFontSize = 0;       ///< Above 0, the text shrinks as far as this to fit the box.
    float lineSpacing = 1;       ///< A factor on the line height.
    float characterSpacing = 0;  ///< In hundredths of an em.
    Alignment alignment = Alignment::Center;
    bool wraps = false;
    bool hasTags = true;
    bool hasKerning = true;
    bool isItalic = false;
    Vec2 box{0, 0};  ///< A side of 0 sets no limit.
    /// The characters, by index in the layout, over which a small reading begins, and how far above its baseline, in
    /// em, such readings reach. A line that carries one is set at least that much below the line before, or the top of
    /// the box, so that its readings stand clear of both.
    std::vector<int> readingBases;
    float readingTop = 0;

    bool operator==(const TextSettings&) const = default;
};

/// A character in its place, measured from the top left of the box, y up.
struct PlacedCharacter : StyledCharacter {
    Glyph glyph;
    Vec2 pen{0, 0};  ///< On the baseline.
    float advance = 0;

    /// The em square, stretched to the character's advance.
    Rect bounds() const;
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    std::vector<PlacedCharacter> characters;  ///< One for each character outside tags, line feeds included.
    Vec2 size{0, 0};
    float fontSize = 0;  ///< After shrinking to fit.
    int lineCount = 0;
    bool overflows = false;
    bool splitsAWord = false;  ///< A line had to end inside a word of letters or a loanword in katakana.
    std::u32string missingCharacters;
};

/// Lines break where Unicode allows, at spaces in Korean, and inside a word only when it is wider than the box. In
/// Japanese a line ends between two phrases, or else inside a compound of Han, where that leaves it a quarter full, and
/// splits a word of kana or a counter from its figures only when nothing else will do. A text of one or two lines that
/// would have to split a word of letters or of katakana shrinks instead, when its least size lets it.
TextLayout layOutText(std::string_view text, const TextSettings& settings);
/// The same, in place of what `layout` held and in its room: a text that changes every frame allocates nothing.
void layOutText(std::string_view text, const TextSettings& settings, TextLayout& layout);

/// Whether a line of Japanese that ended between the character at `at` and the next would cut a word in two, or
/// begin with a small kana or a long-sound mark: for the pages, which end lines between words only.
bool cutsAJapaneseWord(std::u32string_view text, size_t at);

}  // namespace tide

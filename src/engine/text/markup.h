#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tide {

/// A character with the look that the tags around it give it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    bool isBold = false;
    bool isItalic = false;
    float spacing = 0;  ///< In hundredths of an em, after the character.
};

/// Applies and removes `<color=#rrggbb[aa]>`, `<color=red>`, `<size=40>`, `<size=80%>`, `<size=+4>`, `<b>`, `<i>`,
/// `<cspace=-30>` (more or less room after each character, in hundredths of an em) and their closing tags. Anything
/// else between angle brackets is ordinary text.
std::vector<StyledCharacter> parseMarkup(std::string_view text, float fontSize);
/// The same, added to `characters`: a text laid out anew in a frame allocates nothing once the lists have grown.
void parseMarkup(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters);

/// The characters of a text that has no tags.
std::vector<StyledCharacter> plainCharacters(std::string_view text, float fontSize);
void plainCharacters(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters);

}  // namespace tide

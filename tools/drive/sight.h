#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tide::drive {

/// A button of the game, or a link of a web page.
struct SeenButton {
    std::string name;
    std::string text;
    Vec2 position{};  ///< Whole pixels from the top left.
};

/// What a touch would reach now.
std::vector<SeenButton> seeButtons();
/// The first with this name or, failing that, with this text.
std::optional<SeenButton> findButton(const std::string& name);

std::vector<std::string> seeTexts();
/// Whether some visible text contains these words.
bool seesText(const std::string& words);

}  // namespace tide::drive

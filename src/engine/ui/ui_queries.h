#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

// What a player would find on the screen now.
namespace tide {

struct ReachableButton {
    std::string name;   ///< Its object's; for an object called "Touch", the parent's.
    std::string text;   ///< The first visible text in that object.
    Vec2 center{0, 0};  ///< Pixels from the bottom left; off the middle when the middle is covered.
};

/// The controls that a touch would reach, in drawing order.
std::vector<ReachableButton> reachableButtons();

struct VisibleText {
    std::string text;
    Vec2 center{0, 0};  ///< Of its box, in pixels from the bottom left.
};

/// The texts that are drawn, without their tags, in drawing order.
std::vector<std::string> visibleTexts();
/// The same, with where each is drawn.
std::vector<VisibleText> visibleTextsAndPlaces();

}  // namespace tide

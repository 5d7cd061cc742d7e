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

/// A text drawn over another that can be read, or over a control within reach, with nothing between them that hides
/// the lower one.
struct TextOverlap {
    std::string upper;  ///< The text drawn over.
    std::string lower;  ///< The text beneath it, or the name of the control.
    Rect pixels;        ///< Where their letters meet, in pixels from the bottom left.
};

/// Every such overlap on the screen now. Only texts that stand out clearly count, and only by the letters they draw,
/// not by their boxes: a text and its own control, a text and the words inside it, and a text printed twice over
/// itself for a shadow are left alone, and so are letters that only graze each other.
std::vector<TextOverlap> overlappingTexts();

}  // namespace tide

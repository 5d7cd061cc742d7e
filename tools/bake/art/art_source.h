#pragma once

#include <array>
#include <string>
#include <vector>

namespace tide::bake {

class Job;

/// One picture of an SVG file, as a document that can be drawn by itself.
struct Drawing {
    std::string id;     ///< Empty for a file that is one picture.
    std::string place;  ///< For messages.
    std::string svg;
    float width = 0;  ///< In canvas units, as are the height and the border.
    float height = 0;
    float scale = 1;                ///< Pixels for each unit.
    std::array<float, 4> border{};  ///< The edges that do not stretch: left, top, right, bottom.
    bool isAlone = false;           ///< Wants a texture of its own, to tile or to go on a model.
    std::string label;
};

/// Expands a source's sprites, variants, repeats and includes. docs/authoring.md describes the form.
std::vector<Drawing> readDrawings(Job& job, const std::string& source);

}  // namespace tide::bake

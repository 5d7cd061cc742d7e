#pragma once

#include <string>
#include <string_view>

namespace tide::bake {

/// Turns JSON as people like to write it (comments, bare keys, trailing commas) into JSON proper, line for line.
std::string toStrictJson(std::string_view text);

}  // namespace tide::bake

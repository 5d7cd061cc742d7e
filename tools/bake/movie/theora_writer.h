#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bake/movie/painting.h"

namespace tide::bake {

/// Encodes `frameCount` pictures as an Ogg Theora file. All have one size, a multiple of 16 each way.
/// The result is empty when the encoder refuses.
std::vector<uint8_t> encodeTheora(int frameCount, int framesPerSecond,
                                  const std::function<const painting::Grid<painting::Paint>&(int frame)>& pictureOf);

}  // namespace tide::bake

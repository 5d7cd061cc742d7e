#pragma once

#include <vector>

namespace tide::bake {

/// A picture's size and, once packed, its place.
struct AtlasSlot {
    int width = 0;
    int height = 0;
    int page = 0;
    int x = 0;
    int y = 0;
};

struct AtlasPage {
    int width = 0;
    int height = 0;
};

/// Room around each picture for copies of its edge, so that filtering never blends in a neighbour.
inline constexpr int atlasMargin = 4;
inline constexpr int largestAtlasSide = 2048;

/// Places the slots in rows, tallest first, on as few and as small pages as that gives.
std::vector<AtlasPage> packAtlas(std::vector<AtlasSlot>& slots);

}  // namespace tide::bake

/*
 * Compares the overlapping texts of each look with those of the look before, and reports a pair
 * that kept its place through both. A pair missing from one look has to start over.
 */
#include "drive/overlap_watch.h"

#include <fmt/format.h>

#include "app/game.h"
#include "engine/core/problems.h"
#include "engine/ui/ui_queries.h"

namespace tide::drive {
namespace {

/// Pixels that a place may shift between two looks and still be the same.
constexpr float StillPixels = 2;

bool isSamePlace(const Rect& a, const Rect& b) {
    // Both corners are compared, so growing counts as moving: an edge going from 100 to 102
    // passes, to 103 does not.
    return glm::all(glm::lessThanEqual(glm::abs(a.min() - b.min()), Vec2(StillPixels))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.max() - b.max()), Vec2(StillPixels)));
}

}  // namespace

void OverlapWatch::afterFrame() {
    // Looks fall on frames 10, 20 and so on after a reset, so nothing is reported before frame 20.
    if (++_frames % LookEveryFrames != 0)
        return;
    std::map<std::string, Rect> look;
    for (const TextOverlap& overlap : overlappingTexts()) {
        const std::string pair = fmt::format("\"{}\" over \"{}\"", overlap.upper, overlap.lower);
        look.emplace(pair, overlap.pixels);
        const auto before = _lastLook.find(pair);
        // A reported pair stays silent until reset(), even if it parts and meets again elsewhere.
        if (before == _lastLook.end() || !isSamePlace(before->second, overlap.pixels) || _reported.contains(pair))
            continue;
        _reported.insert(pair);
        Problems::report("on {}, {} at {:.0f},{:.0f} ({:.0f} x {:.0f} pixels from the bottom left)", currentScreen(),
                         pair, overlap.pixels.x, overlap.pixels.y, overlap.pixels.width, overlap.pixels.height);
    }
    _lastLook = std::move(look);
}

void OverlapWatch::reset() {
    _frames = 0;
    _lastLook.clear();
    _reported.clear();
}

}  // namespace tide::drive

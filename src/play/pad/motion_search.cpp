/*
 * Scans a ring of motion samples between two total indices, forward from the oldest or back from
 * the newest. findFirst and findNewestRun take a test for one sample, and searches by direction,
 * length or axis are built by supplying that test. A start of -1 makes the loops run zero times,
 * so the result of a failed search can be passed on as a range.
 */
#include "play/pad/motion_search.h"

#include "tackle/curve_math.h"

namespace tide::MotionSearch {

namespace {
// Captures the length by value, since the returned test outlives this call.
Test atLeast(float length) {
    return [=](Vec3 sample) { return glm::length(sample) >= length; };
}
}  // namespace

int findFirst(const Ring& ring, int first, int last, const Test& passes) {
    for (int index = first; index >= 0 && index <= last; ++index) {
        if (passes(ring[index]))
            return index;
    }
    return -1;
}

Run findNewestRun(const Ring& ring, int first, int last, int count, const Test& passes, const Test& isIgnored) {
    int length = 0;
    int newest = -1;
    for (int index = last; first >= 0 && index >= first; --index) {
        if (isIgnored && isIgnored(ring[index]))
            continue;
        // A failing sample resets the length, and newest is set again when a run restarts at 1.
        // With count 2 and passes at 3, 4 and 6, the failure at 5 drops the 6 and the answer is
        // {3, 4}.
        length = passes(ring[index]) ? length + 1 : 0;
        newest = length == 1 ? index : newest;
        if (length >= count)
            return {index, newest};
    }
    return {};
}

// The dot is the cosine of the angle only if target has length 1; it is not normalized here.
bool serchAccel_nearVecOnce(Vec3 sample, Vec3 target, float threshold) {
    return glm::dot(normalized(sample), target) >= threshold;
}

Match serchAccel_nearVecRes(const Ring& ring, int first, int last, Vec3 target, float threshold) {
    Match best;
    for (int index = first; index >= 0 && index <= last; ++index) {
        // Each sample is searched alone, and a match raises the threshold to its own dot, so later
        // ones must equal or beat it.
        if (const Match match = serchAccel_nearVecRevRes(ring, index, index, target, threshold); match.index >= 0) {
            best = match;
            threshold = match.dot;
        }
    }
    return best;
}

Match serchAccel_nearVecRevRes(const Ring& ring, int first, int last, Vec3 target, float threshold) {
    const Run run = findNewestRun(ring, first, last, 1, [&](Vec3 sample) {
        // A zero vector has no direction, so it is refused whatever the threshold.
        return !math::isZero(sample) && !math::isZero(target) && serchAccel_nearVecOnce(sample, target, threshold);
    });
    return run.isFound() ? Match{run.first, glm::dot(normalized(ring[run.first]), target)} : Match();
}

bool serchAccel_checkSlide(const Ring& ring, int first, int last, Vec3 target, float threshold, float shortest,
                           int count) {
    const auto pointsThere = [&](Vec3 sample) { return serchAccel_nearVecOnce(sample, target, threshold); };
    // Samples below the shortest length are skipped before their direction is tested.
    return findNewestRun(ring, first, last, count, pointsThere, std::not_fn(atLeast(shortest))).isFound();
}

bool serchAccel_distanceCount(const Ring& ring, int first, int last, float distance, int count) {
    return findNewestRun(ring, first, last, count, atLeast(distance)).isFound();
}

int serchAccel_distanceCount_BigNum(const Ring& ring, int first, int last, float distance, int count) {
    const Run run = findNewestRun(ring, first, last, count, atLeast(distance));
    return searchVEC3Loop_MaxLengthIdx(ring, run.first, run.last);
}

int searchVEC3Loop_MaxLengthIdx(const Ring& ring, int first, int last) {
    int longest = -1;
    for (int index = first; index >= 0 && index <= last; ++index) {
        if (longest < 0 || glm::length(ring[index]) >= glm::length(ring[longest]))
            longest = index;
    }
    return longest;
}

float searchVEC3Loop_MaxLength(const Ring& ring, int first, int last) {
    const int longest = searchVEC3Loop_MaxLengthIdx(ring, first, last);
    return longest < 0 ? 0 : glm::length(ring[longest]);
}

float searchVEC3Loop_MaxAbsLength(const Ring& ring, int first, int last, int axis) {
    float greatest = 0;
    for (int index = first; index >= 0 && index < last; ++index)
        greatest = std::max(greatest, std::abs(ring[index][axis % 3]));
    return greatest;
}

Run checkVEC3Loop_continuingDirect(const Ring& ring, int first, int last, int axis, float threshold, bool reverse) {
    const auto passes = [&](Vec3 sample) { return reverse ? sample[axis] >= threshold : sample[axis] <= threshold; };
    const int start = findFirst(ring, first, last, passes);
    if (start < 0)
        return {};
    // start itself passes, so end lies after it. Passes from 5 to 7 and a failure at 8 give {5,
    // 7}; without a failure the run reaches last.
    const int end = findFirst(ring, start, last, std::not_fn(passes));
    return {start, end < 0 ? last : end - 1};
}

}  // namespace tide::MotionSearch

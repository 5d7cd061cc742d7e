#pragma once

#include <functional>

#include "engine/core/math.h"
#include "framework/util/fw_value_loop.h"

// Searches over a ring of motion samples. `first` and `last` are total indices, both included; an index that was not
// found is -1.
namespace tide::MotionSearch {

using Ring = FwValueLoop<Vec3>;
using Test = std::function<bool(Vec3)>;

/// A sample, and how nearly it points the way that was asked for.
struct Match {
    int index = -1;
    float dot = -1;
};

/// Consecutive samples.
struct Run {
    int first = -1;
    int last = -1;

    bool isFound() const { return first >= 0; }
    int span() const { return last - first; }
};

/// The oldest sample that passes.
int findFirst(const Ring& ring, int first, int last, const Test& passes);
/// The newest `count` consecutive samples that pass. Those that are ignored neither count nor break a run.
Run findNewestRun(const Ring& ring, int first, int last, int count, const Test& passes, const Test& isIgnored = {});

// By direction.
bool serchAccel_nearVecOnce(Vec3 sample, Vec3 target, float threshold);
/// The best match; of equals, the newer.
Match serchAccel_nearVecRes(const Ring& ring, int first, int last, Vec3 target, float threshold);
/// The newest match.
Match serchAccel_nearVecRevRes(const Ring& ring, int first, int last, Vec3 target, float threshold);
bool serchAccel_checkSlide(const Ring& ring, int first, int last, Vec3 target, float threshold, float shortest,
                           int count);

// By length.
bool serchAccel_distanceCount(const Ring& ring, int first, int last, float distance, int count);
/// The longest sample of the newest run; of equals, the newer.
int serchAccel_distanceCount_BigNum(const Ring& ring, int first, int last, float distance, int count);
int searchVEC3Loop_MaxLengthIdx(const Ring& ring, int first, int last);
float searchVEC3Loop_MaxLength(const Ring& ring, int first, int last);

// By one axis, 0 to 2.
/// This one leaves `last` out.
float searchVEC3Loop_MaxAbsLength(const Ring& ring, int first, int last, int axis);
/// The oldest run at or below the threshold or, reversed, at or above it.
Run checkVEC3Loop_continuingDirect(const Ring& ring, int first, int last, int axis, float threshold, bool reverse);

}  // namespace tide::MotionSearch

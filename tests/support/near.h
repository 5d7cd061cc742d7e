#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace tide {

/// For EXPECT_TRUE: whether two points are the same but for rounding.
inline testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 0.002f) {
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

}  // namespace tide

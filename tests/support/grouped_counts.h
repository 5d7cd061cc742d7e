#pragma once

#include <cstdint>
#include <limits>

namespace tide {

/// Counts as the screens write them: whole, with a comma between each three digits, down to the lowest value.
struct GroupedCount {
    int64_t value;
    const char* expected;
};
inline constexpr GroupedCount GroupedCounts[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {1234567, "1,234,567"},
                                                 {-45210, "-45,210"},
                                                 {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};

}  // namespace tide

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"

namespace tide {

/// Plays lines of driver commands, and fails at the first that does not succeed, saying why.
inline testing::AssertionResult playLines(drive::Driver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const Value answer = driver.run(line);
        if (!answer["ok"].asBool())
            return testing::AssertionFailure() << line << ": " << answer["error"].asString();
    }
    return testing::AssertionSuccess();
}

}  // namespace tide

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"

namespace tide {

/// Runs the driver's commands one after another, as a journey does; the first that fails is named with its error.
inline testing::AssertionResult runLines(drive::Driver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const Value answer = driver.run(line);
        if (!answer["ok"].asBool())
            return testing::AssertionFailure() << line << ": " << answer["error"].asString();
    }
    return testing::AssertionSuccess();
}

/// A new player's first launch, by touch, up to the first lesson's play.
inline const std::vector<std::string> IntoTheFirstLesson = {"until screen Title 900",
                                                            "until button Start",
                                                            "tap Start",
                                                            "until button Agree",
                                                            "tap Agree",
                                                            "until button Button2",
                                                            "tap Button2",
                                                            "until screen FishingArcade 3000"};

}  // namespace tide

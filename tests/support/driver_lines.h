#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/stage_start.h"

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

/// The languages whose texts the game ships.
inline constexpr const char* ShippedLanguages[] = {"en", "ja", "ko", "zh-Hans", "zh-Hant"};

/// Starts the game in a play of the stage, past the lessons, as choosing it at home would, and waits for the play.
inline testing::AssertionResult playStage(drive::Driver& driver, const std::string& stage) {
    if (const std::string failed = drive::startInStage(driver.session(), stage); !failed.empty())
        return testing::AssertionFailure() << stage << ": " << failed;
    return runLines(driver, {"until screen FishingArcade 3000"});
}

/// Whether a text on screen reads exactly these words, as a lone number does.
inline bool showsExactly(drive::Driver& driver, const std::string& words) {
    const Value texts = driver.run("state")["texts"];
    return std::ranges::any_of(texts.items(), [&](const Value& text) { return text.asString() == words; });
}

/// Puts a finger down on the middle of a button that can be pressed now, and leaves it there.
inline testing::AssertionResult pressAndHold(drive::Driver& driver, const std::string& buttonName) {
    const Value state = driver.run("state");
    for (const Value& button : state["buttons"].items()) {
        if (button["name"].asString() == buttonName)
            return runLines(driver, {"down " + std::to_string(button["x"].asInteger()) + " " +
                                     std::to_string(button["y"].asInteger())});
    }
    return testing::AssertionFailure() << "no button " << buttonName << " can be pressed";
}

/// Taps through a guide's lines, one at a time, until one of them says `text`; at most `taps` lines are passed.
inline testing::AssertionResult tapThroughLinesUntil(drive::Driver& driver, const std::string& text, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        if (const auto shown = runLines(driver, {"until button TapScreen 900", "wait 30"}); !shown)
            return shown;
        if (runLines(driver, {"expect texts has \"" + text + "\""}))
            return testing::AssertionSuccess();
        if (const auto tapped = runLines(driver, {"tap TapScreen"}); !tapped)
            return tapped;
    }
    return testing::AssertionFailure() << "no line said \"" << text << "\"";
}

/// Lets the autoplayer play on until `isHooking` says a fish is on the line, then lifts its finger.
inline testing::AssertionResult playUntilHooked(drive::Driver& driver, const std::function<bool()>& isHooking) {
    const bool isHooked = driver.session().waitUntil(
        [&] {
            driver.run("autoplay until result 6");
            return isHooking();
        },
        6000);
    driver.session().up();
    return isHooked ? testing::AssertionSuccess() : testing::AssertionFailure() << "no fish was hooked";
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

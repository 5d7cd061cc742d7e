#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drive/driver.h"
#include "drive/stage_start.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// A play of the first stage in which nobody fishes: each tip is closed as it comes, until time is up and the
/// extension is offered.
class ExtensionOffer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(_driver, {"until screen FishingArcade 3000"}));
        // A tip is read a moment before it is closed, as a player would; it may have turned a page meanwhile.
        bool isReading = false;
        for (int round = 0; round < 2000; ++round) {
            std::optional<std::string> tip;
            const Value state = _driver.run("state");
            for (const Value& button : state["buttons"].items()) {
                const std::string& name = button["name"].asString();
                if (name == "GetGauge")
                    return;
                if (name == "Close" || name == "Next")
                    tip = name;
            }
            const bool isTapping = tip && isReading;
            isReading = tip && !isReading;
            ASSERT_TRUE(runLines(_driver, {isTapping ? "tap " + *tip : isReading ? "wait 30" : "wait 15"}));
        }
        FAIL() << "the extension was never offered";
    }

    drive::Driver _driver;
};

TEST_F(ExtensionOffer, AFingerOnItInItsLastSecondHoldsTheCountdownAndItsReleaseExtendsThePlay) {
    for (int frame = 0; frame < 600 && !showsExactly(_driver, "1"); ++frame)
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
    ASSERT_TRUE(showsExactly(_driver, "1"));
    ASSERT_TRUE(pressAndHold(_driver, "GetGauge"));
    ASSERT_TRUE(runLines(_driver, {"wait 120", "expect stageState == normal", "expect texts has \"Keep fishing?\""}))
        << "the offer waits for the finger past its last second";
    ASSERT_TRUE(runLines(_driver, {"up", "until button AdvertClose 900", "tap AdvertClose"}));
    EXPECT_TRUE(runLines(_driver, {"until text \"Pick a rod\" 900", "expect timeLeft > 0",
                                   "expect stageState == normal", "expect problems == 0"}));
}

// A fish on the line when the clock runs out is fought to its end: the play waits at nought for the catch or the
// escape, and only then is more time offered. This seed hooks one in the last seconds.
TEST(ExtensionOfferAtTimeUp, WaitsForTheFishOnTheLineAndComesAfterIt) {
    drive::Driver driver({.seed = 4});
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(runLines(driver, {"until screen FishingArcade 3000"}));
    int framesFoughtAtNought = 0;
    bool isOffered = false;
    for (int round = 0; round < 1500; ++round) {
        driver.run("autoplay until result 20");
        const Value state = driver.run("state");
        const std::string stage = state["stageState"].asString();
        if (stage == "result" || stage == "gameEnd")
            break;
        if (state["stagePhase"].asString() != "Finish")
            continue;
        if (state["hooked"].asBool()) {
            EXPECT_FALSE(isOffered) << "an offer while a fish is on the line";
            framesFoughtAtNought += 20;
        }
        for (const Value& text : state["texts"].items())
            isOffered = isOffered || text.asString() == "Time’s up! Keep fishing?";
    }
    ASSERT_GT(framesFoughtAtNought, 60) << "the fish was fought on at nought";
    EXPECT_TRUE(isOffered) << "more time was offered after the fight";
}

}  // namespace
}  // namespace tide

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

}  // namespace
}  // namespace tide

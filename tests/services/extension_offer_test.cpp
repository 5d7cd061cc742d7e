#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/ids/help_id.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/core/time.h"
#include "messages/tutorial/help_messages.h"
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

// A tip that falls due as the time runs out, as the special gauge's first filling does on the last catch, comes in
// front of the offer: it pauses the countdown and its own buttons take the taps, and so does the question that the
// back key asks over it. Once the tip is read or put away the offer counts on into the result.
TEST(ExtensionOfferUnderATip, TheTipIsReadOrPutAwayInFrontOfItAndTheOfferGoesOn) {
    for (const bool isPutAway : {false, true}) {
        SCOPED_TRACE(isPutAway ? "put away by the back key" : "read to its end");
        drive::Driver driver;
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(driver, {"until screen FishingArcade 3000"}));
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                for (const char* button : {"Close", "Next"}) {
                    if (drive::findButton(button))
                        driver.run(std::string("tap ") + button);
                }
                return drive::seesText("Keep fishing?");
            },
            20000));
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId{0x2000B}, true, true);
        ASSERT_TRUE(runLines(driver, {"until button Next 120", "wait 60", "expect texts has \"Keep fishing?\""}));
        if (isPutAway) {
            ASSERT_TRUE(runLines(driver, {"back", "until text \"Close the tips?\" 60", "wait 30", "tap Button2"}));
        } else {
            for (int page = 0; page < 4 && !drive::findButton("Close"); ++page)
                ASSERT_TRUE(runLines(driver, {"tap Next", "wait 40"}));
            ASSERT_TRUE(runLines(driver, {"tap Close"}));
        }
        EXPECT_TRUE(runLines(driver, {"until text \"Result\" 900", "expect problems == 0"}))
            << "the offer counts on once the tip has gone";
    }
}

// The offer of more time counts down five seconds of its own showing: from its first picture it says how many are left,
// in its ring and in words, shows its Skip after the first second, and then declines by itself into the result. While
// the game is in the background the seconds wait.
TEST(ExtensionOfferCountdown, StandsFiveSecondsSayingHowManyAreLeftAndWaitsInTheBackground) {
    drive::Driver driver;
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(runLines(driver, {"until screen FishingArcade 3000"}));
    const auto isOffered = [] { return drive::seesText("Keep fishing?"); };
    // Nobody fishes; the tips are closed as they come.
    ASSERT_TRUE(driver.session().waitUntil(
        [&] {
            for (const char* button : {"Close", "Next"}) {
                if (drive::findButton(button))
                    driver.run(std::string("tap ") + button);
            }
            return isOffered();
        },
        20000));
    const int second = Time::targetFrameRate();
    const int away = 4 * second;  // in the background, from the offer's third second on
    int shown = 0, skipAt = -1;
    std::vector<int> counted;  // the seconds left, as each first shows
    for (; shown < 10 * second && isOffered(); ++shown) {
        for (int left = 0; left <= 5; ++left) {
            if (showsExactly(driver, std::to_string(left)) && (counted.empty() || counted.back() != left)) {
                counted.push_back(left);
                if (left > 0)
                    EXPECT_TRUE(drive::seesText(fmt::format("On to your result in {} s", left))) << left;
            }
        }
        if (skipAt < 0 && drive::findButton("Skip"))
            skipAt = shown;
        if (shown == 2 * second) {
            const int left = counted.back();
            ASSERT_TRUE(runLines(driver, {"background", fmt::format("wait {}", away)}));
            EXPECT_TRUE(isOffered());
            EXPECT_TRUE(showsExactly(driver, std::to_string(left))) << "the seconds waited in the background";
            ASSERT_TRUE(runLines(driver, {"foreground"}));
        }
        ASSERT_TRUE(runLines(driver, {"wait 1"}));
    }
    EXPECT_EQ(counted, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // Both count from the end of the offer's coming in, a third of a second; it then goes in a fifth.
    EXPECT_GE(skipAt, second) << "Skip comes a second after the offer";
    EXPECT_LE(skipAt, second + second / 2);
    EXPECT_GE(shown, 5 * second) << "five seconds of the offer in sight";
    EXPECT_LE(shown, 5 * second + 2 * second / 3);
    EXPECT_TRUE(runLines(driver, {"until text \"Result\" 900", "expect problems == 0"}));
}

// A fish on the line when the clock runs out is fought to its end: the play waits at nought for the catch or the
// escape, and only then is more time offered. This seed hooks one in the last seconds.
TEST(ExtensionOfferAtTimeUp, WaitsForTheFishOnTheLineAndComesAfterIt) {
    drive::Driver driver({.seed = 15});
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

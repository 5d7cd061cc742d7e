#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

// What the pace of a play of the reef looks like to its player: the sea is full from the first second, a cast beside
// a shadow is bitten within seconds, and every fight is written down with the class of its fish.
TEST(Pace, WritesDownAWholePlayOfTheReef) {
    drive::Driver driver({.seed = 41});
    ASSERT_TRUE(playStage(driver, "Sango"));
    const Value answer = driver.run("autoplay until result 108000 pace");
    ASSERT_TRUE(answer["ok"].asBool()) << answer["error"].asString();
    const Value& pace = answer["pace"];

    // The play's ordinary time is most of its four minutes; the monster's turn is left out.
    std::vector<int64_t> shadows;
    for (const Value& count : pace["shadowsBySecond"].items())
        shadows.push_back(count.asInteger());
    ASSERT_GT(shadows.size(), 120u);
    std::vector<int64_t> sorted(shadows.begin() + 1, shadows.end());
    std::ranges::sort(sorted);
    EXPECT_GE(sorted[sorted.size() / 2], 5) << "the median of the shadows in view";
    EXPECT_LE(pace["fewLongestSeconds"].asDouble(), 2) << "the longest stretch with fewer than three shadows";

    std::vector<double> waits;
    for (const Value& wait : pace["waits"].items()) {
        EXPECT_GE(wait["at"].asDouble(), 0);
        if (wait["bitten"].asBool())
            waits.push_back(wait["seconds"].asDouble());
    }
    ASSERT_GT(waits.size(), 10u);
    std::ranges::sort(waits);
    EXPECT_LE(waits[waits.size() / 2], 3) << "the median wait for a bite beside a shadow";

    // Each fight has its fish's class and lasts from the bite to the end; the plain player lands some and loses some.
    const std::set<std::string> classes{"SMALL", "NORMAL", "SUPER", "GOLD", "KEY", "GREAT", "MONSTER", "GOLD_MONSTER"};
    int landed = 0;
    double before = -1;
    for (const Value& fight : pace["fights"].items()) {
        EXPECT_TRUE(classes.contains(fight["class"].asString())) << fight["class"].asString();
        EXPECT_GT(fight["seconds"].asDouble(), 0);
        EXPECT_GT(fight["at"].asDouble(), before) << "fights in the order they came";
        before = fight["at"].asDouble();
        landed += fight["landed"].asBool() ? 1 : 0;
    }
    EXPECT_GE(pace["fights"].items().size(), 20u);
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, static_cast<int>(pace["fights"].items().size()));
}

// A goal of a catch stops the player in the play, with the fish of that class landed and its catch being shown.
TEST(Pace, PlaysUntilAFishOfTheClassIsLanded) {
    drive::Driver driver({.seed = 3});
    ASSERT_TRUE(playStage(driver, "Sango"));
    ASSERT_TRUE(runLines(driver, {"autoplay until catch NORMAL 8000"}));
    const Value state = driver.run("state");
    EXPECT_EQ(state["screen"].asString(), "FishingArcade");
    EXPECT_FALSE(state["hooked"].asBool());
    // A class that no fish of the play has is never landed: the goal fails in its time.
    EXPECT_FALSE(driver.run("autoplay until catch SHACHIHOKO 600")["ok"].asBool());
}

}  // namespace
}  // namespace tide

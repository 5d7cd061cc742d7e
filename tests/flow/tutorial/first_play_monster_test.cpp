#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "engine/platform/headless/temporary_folder.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// The monster's turn of a play, once it has come: "Monster" or "Gold"; empty when the play ends without one.
std::string playUntilTheMonster(drive::Driver& driver) {
    for (int stretch = 0; stretch < 60; ++stretch) {
        const Value state = driver.run("state");
        const std::string phase = state["stagePhase"].asString();
        if (phase == "Monster" || phase == "Gold")
            return phase;
        if (state["stageState"].asString() == "result")
            return {};
        // A stretch that ends before the result answers a failure; the play goes on from where it stands.
        driver.run("autoplay until result 600");
    }
    return {};
}

// The new player's first real play, on the reef, still belongs to the lessons, so a monster landed there joins no
// collection. The gold monster comes to that play only now and then: over these new players, at most two meet it.
TEST(FirstRealPlay, SeldomBringsTheGoldMonster) {
    constexpr uint64_t Seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int golden = 0;
    for (const uint64_t seed : Seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TemporaryFolder folder;
        drive::Driver driver({.dataDir = folder.path(), .seed = seed});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson));
        ASSERT_TRUE(runLines(driver, {"autoplay until step Phase5_15_playGame 40000", "until screen FishingArcade 3000",
                                      "expect stage == \"Sango\"", "expect tutorialDone == false"}));
        const std::string phase = playUntilTheMonster(driver);
        ASSERT_FALSE(phase.empty()) << "every play of the reef meets its monster";
        golden += phase == "Gold";
    }
    EXPECT_LE(golden, 2) << "of " << std::size(Seeds) << " first plays";
}

}  // namespace
}  // namespace tide

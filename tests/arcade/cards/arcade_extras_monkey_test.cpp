#include "app/game.h"
#include "drive/driver.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// Random play on each of the arcade menu's extras, opened by itself, for a while short of the monkey's first walk
/// home. Whatever the monkey left open, a fixed round of the pad must then lead out of the screen: B backs out, A and
/// Plus carry an opening or a question on to where B works.
TEST(ArcadeExtrasMonkey, RandomPlayLeavesNoProblemAndThePadAlwaysLeadsOut) {
    for (const std::string screen : {"CardPacks", "CardAlbum", "ArcadeFishBook"}) {
        for (const int seed : {21, 22, 23}) {
            SCOPED_TRACE(testing::Message() << screen << " seed " << seed);
            drive::Driver driver({.seed = static_cast<uint64_t>(seed)}, [&] {
                startGame();
                startOnScreen(screen);
            });
            ASSERT_TRUE(runLines(driver, {"until screen " + screen + " 900", "wait 60"}));
            ASSERT_TRUE(runLines(driver, {"monkey 8500 " + std::to_string(seed)}));
            for (int round = 0; round < 30 && driver.run("state")["screen"].asString() == screen; ++round)
                ASSERT_TRUE(runLines(
                    driver, {"pad Plus", "wait 20", "pad A", "wait 40", "pad B", "wait 40", "pad B", "wait 60"}));
            EXPECT_NE(driver.run("state")["screen"].asString(), screen) << "the pad found no way out";
            EXPECT_TRUE(driver.run("state")["problems"].items().empty());
        }
    }
}

}  // namespace
}  // namespace tide

#include <gtest/gtest.h>

#include "support/child_process.h"

namespace tide {
namespace {

/// Every answer of a journey, played by its own process.
class Playthrough {
public:
    explicit Playthrough(const std::string& seed)
        : _game(ChildProcess::program("tidecast-drive"), {"tests/robust/same_answers.drive", "--seed", seed}) {}

    std::vector<std::string> answers() {
        std::vector<std::string> lines = _game.readAll();
        EXPECT_EQ(_game.wait(), 0);
        return lines;
    }

private:
    ChildProcess _game;
};

TEST(Determinism, TheSameSeedAndCommandsGiveTheSameAnswersAndAnotherSeedOthers) {
    // Side by side, as two machines would play them.
    Playthrough first("11"), second("11"), other("12");
    const std::vector<std::string> answers = first.answers();
    ASSERT_GE(answers.size(), 5u);
    EXPECT_EQ(second.answers(), answers);
    EXPECT_NE(other.answers(), answers);
}

}  // namespace
}  // namespace tide

#include <gtest/gtest.h>

#include "support/child_process.h"

namespace tide {
namespace {

/// Every answer of a journey, played by its own process.
class Playthrough {
public:
    explicit Playthrough(const std::string& seed, const std::string& script = "tests/robust/same_answers.drive")
        : _game(ChildProcess::program("tidecast-drive"), {script, "--seed", seed}) {}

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

TEST(Determinism, DrawnFramesNeverWaitOnHowFastThePicturesAreDecoded) {
    // Drawing sends the play's pictures ahead of its first frame, decoded on threads, and its movie's next picture;
    // the curtain waited for them, so two runs reached the play some frames apart.
    Playthrough first("11", "tests/robust/same_drawn_frames.drive"),
        second("11", "tests/robust/same_drawn_frames.drive");
    const std::vector<std::string> answers = first.answers();
    ASSERT_GE(answers.size(), 3u);
    EXPECT_EQ(second.answers(), answers);
}

}  // namespace
}  // namespace tide

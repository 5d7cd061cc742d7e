#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/headless/temporary_folder.h"
#include "support/child_process.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

TEST(QuitSignal, SigtermAndSigintSaveAsQuittingDoes) {
    const struct {
        int signal;
        std::string lastCommand;  ///< What the game is doing when the signal comes.
    } cases[] = {{SIGTERM, "wait 1000000\n"}, {SIGINT, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("signal {} while \"{}\"", c.signal, c.lastCommand));
        TemporaryFolder folder;
        ChildProcess game(ChildProcess::program("tidecast-drive"),
                          {"--data-dir", folder.path().string(), "--stage", "Sango"});
        game.write("until screen FishingArcade\n");
        ASSERT_TRUE(game.readLine().value_or("").starts_with(R"({"ok":true)"));
        // Whatever is in the folder now, the save that the signal makes comes after it.
        fs::remove(folder.path() / "savedata");
        game.write(c.lastCommand);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        game.signal(c.signal);
        game.readAll();
        EXPECT_EQ(game.wait(), 0);
        EXPECT_TRUE(fs::exists(folder.path() / "savedata"));

        ChildProcess reader(ChildProcess::program("tidecast-save-writer"), {folder.path().string(), "1"});
        EXPECT_TRUE(reader.readLine().value_or("").starts_with("read "));
        // The save of quitting, not merely some save: it holds when the game quit.
        const std::string quit = reader.readLine().value_or("");
        EXPECT_TRUE(quit.starts_with("quit ") && quit != "quit never") << quit;
    }
}

}  // namespace
}  // namespace tide

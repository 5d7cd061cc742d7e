#include <csignal>

#include <gtest/gtest.h>

#include "engine/core/value.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/serial/json.h"
#include "support/child_process.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

/// The game on one data folder, played by the driver in a process of its own, which the test can kill as a phone's
/// system kills a game: with no quitting and no save of its own.
class KillableGame {
public:
    KillableGame(const fs::path& folder, std::vector<std::string> options)
        : _game(ChildProcess::program("tidecast-drive"), withFolder(folder, std::move(options))) {}

    /// The driver's answer; a failure names the command.
    Value ask(const std::string& command) {
        _game.write(command + "\n");
        const std::string line = _game.readLine(std::chrono::minutes(3)).value_or("");
        std::optional<Value> answer = parseJson(line);
        if (!answer || !(*answer)["ok"].asBool()) {
            ADD_FAILURE() << command << ": " << line;
            return {};
        }
        return std::move(*answer);
    }
    bool askAll(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            if (ask(command).isNull())
                return false;
        }
        return true;
    }
    int64_t medals() { return ask("state")["medals"].asInteger(-1); }
    bool shows(const std::string& words) {
        const Value state = ask("state");
        for (const Value& text : state["texts"].items()) {
            if (text.asString() == words)
                return true;
        }
        return false;
    }
    bool canPress(const std::string& name) {
        const Value state = ask("state");
        for (const Value& button : state["buttons"].items()) {
            if (button["name"].asString() == name)
                return true;
        }
        return false;
    }

    /// From the start, past the title's questions, to home with its notices gone.
    bool comeHome() {
        for (int tries = 0; tries < 80; ++tries) {
            const Value state = ask("state");
            if (state["screen"].asString() == "Home" && canPress("Tab1"))
                return askAll({"wait 480"}) && closeNews();
            for (const char* button : {"Start", "Agree", "Button2"}) {
                if (canPress(button)) {
                    ask(std::string("tap ") + button);
                    break;
                }
            }
            ask("wait 30");
        }
        ADD_FAILURE() << "not home: " << writeJson(ask("state"));
        return false;
    }

    void kill() {
        _game.signal(SIGKILL);
        _game.readAll();
        EXPECT_EQ(_game.wait(), -1);
    }

private:
    static std::vector<std::string> withFolder(const fs::path& folder, std::vector<std::string> options) {
        options.insert(options.begin(), {"--data-dir", folder.string()});
        return options;
    }
    bool closeNews() {
        if (canPress("Button1"))
            return askAll({"tap Button1", "wait 60"});
        return true;
    }

    ChildProcess _game;
};

TEST(KilledAfterAGain, APlayShopBookAndWheelAreKeptWithoutQuitting) {
    TemporaryFolder folder;
    int64_t medals = 0;
    {
        // The play's result: what the play won is in the save before home is reached.
        KillableGame game(folder.path(), {"--stage", "Sango", "--medals", "2800"});
        ASSERT_TRUE(game.askAll({"until screen FishingArcade 3000", "autoplay until result 20000", "wait 30"}));
        medals = game.medals();
        ASSERT_NE(medals, 2800) << "a play that neither won nor lost shows nothing";
        game.kill();
    }
    // Starts the game again on the same save, which must hold what the last start gained, lets `gain` win or spend
    // something more, and kills the game once it has.
    const auto startAgain = [&](const auto& gain) {
        KillableGame game(folder.path(), {});
        ASSERT_TRUE(game.comeHome());
        EXPECT_EQ(game.medals(), medals);
        gain(game);
        medals = game.medals();
        game.kill();
    };
    // A purchase in the shop: the medals are spent and the good is owned.
    startAgain([&](KillableGame& game) {
        ASSERT_TRUE(game.askAll({"tap Tab1", "until text \"Fishing Grounds\"", "wait 60", "tap \"Coral Garden\"",
                                 "until text \"Buy this?\" 60", "wait 30", "tap Button2", "wait 10"}));
        EXPECT_LT(game.medals(), medals);
    });
    // The fish book's first-catch medals, with the marks that they were paid.
    startAgain([&](KillableGame& game) {
        ASSERT_TRUE(game.askAll({"tap Tab1", "until text \"Fishing Grounds\"", "wait 60"}));
        EXPECT_TRUE(game.shows("Level 2 → 3")) << "the bought level is lost";
        ASSERT_TRUE(
            game.askAll({"tap Tab3", "until text \"Tap a book to look inside!\"", "wait 30", "tap Cover",
                         "until button GetAll", "wait 60", "tap GetAll", "until text \"Medals collected\" 600"}));
        EXPECT_GT(game.medals(), medals);
    });
    // The wheel's prize, with the wait before the next free spin.
    startAgain([&](KillableGame& game) {
        EXPECT_FALSE(game.shows("Reward waiting!")) << "the book would pay twice";
        ASSERT_TRUE(game.askAll({"tap Tab0", "until button TapScreen 300", "wait 20", "tap TapScreen", "wait 270",
                                 "tap TapScreen", "until button PlayAd 600"}));
        EXPECT_GT(game.medals(), medals);
    });
    {
        KillableGame game(folder.path(), {});
        ASSERT_TRUE(game.comeHome());
        EXPECT_EQ(game.medals(), medals);
        ASSERT_TRUE(game.askAll({"tap Tab0", "wait 120"}));
        EXPECT_FALSE(game.canPress("TapScreen")) << "the wheel spins for free again";
        game.ask("quit");
    }
}

}  // namespace
}  // namespace tide

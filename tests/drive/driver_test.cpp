/*
 * Drives tiny games by text commands and checks the answers, the frame count and the verdict on a
 * whole script. Most tests give a Driver their own start function and send it lines one at a time
 * through run, or as one script through play. The last two go through runProgram instead, with
 * arguments and streams as a command line would supply them. A driver's frame count carries over
 * from one command to the next, so the order of lines within a test matters.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "drive/program.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/platform/storage.h"
#include "engine/render/bitmap.h"

namespace tide::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A whole game: one advert, which plays as soon as it has loaded.
struct AdvertGame : Object {
    static void start() {
        AdvertGame& game = global<AdvertGame>();
        // The advert is stored before load is called, because the callback reaches it through
        // game.advert and would find a null pointer if it ran any earlier.
        game.advert = platform().adverts().create(AdvertKind::Rewarded, "",
                                                  {.onPrepared = {&game, [&game] { game.advert->play(); }}});
        game.advert->load();
    }

    std::unique_ptr<Advert> advert;
};

// Gives only the verdict of the script; the answers written to output are dropped.
bool play(const std::string& script, const std::function<void()>& start = AdvertGame::start) {
    std::istringstream input(script);
    std::ostringstream output;
    return Driver({}, start).runScript(input, output);
}

TEST(Driver, SplitsCommandsAtSpacesOutsideQuotes) {
    // Four words come out: the quoted one keeps its spaces, its # and its escaped quotes, while
    // the # outside quotes ends the line.
    EXPECT_THAT(*splitCommand(R"(  until text "Stage #1 \"x\"" 9 # why)"),
                ElementsAre("until", "text", "Stage #1 \"x\"", "9"));
    // A line with nothing to do is an empty list, whereas an unclosed quote is no list at all, so
    // callers can tell the two apart.
    EXPECT_TRUE(splitCommand("# only a remark\r")->empty());
    EXPECT_EQ(splitCommand(R"(type "open)"), std::nullopt);
}

TEST(Driver, PlaysByWhatAPlayerSees) {
    const TemporaryFolder folder;
    const std::string picture = folder.path() / "card.png";
    Driver driver({.width = 640, .height = 360}, AdvertGame::start);
    EXPECT_THAT(driver.run("until button AdvertClose 20")["error"].asString(), HasSubstr("within 20 frames"));
    // The failed wait has used up its 20 frames, which the first line confirms. The picture has to
    // be shot before the tap, and the buttons are counted one frame after it.
    for (const std::string& line : Words{"expect frame == 20", "expect texts has \"always open\"", "until button Close",
                                         "shot " + picture, "tap AdvertClose", "wait 1", "expect buttons == 0"})
        EXPECT_TRUE(driver.run(line)["ok"].asBool()) << line;
    EXPECT_EQ(Bitmap::decode(*platform().storage().read(picture))->width, 640);
}

TEST(Driver, HoldsAPadButtonForTheFramesItIsGiven) {
    Driver driver({}, [] {});
    // A press is down for one frame and up in the next; a held one is down for as many as it is given.
    EXPECT_TRUE(driver.run("pad A")["ok"].asBool());
    EXPECT_EQ(driver.run("state")["frame"].asInteger(-1), 2);
    EXPECT_TRUE(driver.run("pad StickRUp 12")["ok"].asBool());
    // The count goes on from the 2 frames of the first press: 12 held and 1 for the release make
    // 15.
    EXPECT_EQ(driver.run("state")["frame"].asInteger(-1), 2 + 12 + 1);
}

TEST(Driver, AnswersNonsenseWithAnErrorAndRunsNoFrame) {
    Driver driver({}, [] {});
    for (const char* line :
         {"dance", "wait", "wait -1", "wait 99999999999", "tap 1 nan", "tap Nothing", "up", "move 1 1", "pinch 0",
          "pad Q", "pad A -1", "pad A 1 2", "fail moon on", "clock +1e300", "until sunrise x", "expect frame ~ 0",
          "expect frame > 0", "expect nothing == 0", "shot /no/such/folder.png"}) {
        const Value answer = driver.run(line);
        // The fallback is true, so an answer that lacks "ok" fails here too.
        EXPECT_FALSE(answer["ok"].asBool(true)) << line;
        EXPECT_FALSE(answer["error"].asString().empty()) << line;
    }
    // With -1 as the fallback, a missing frame number cannot pass for frame 0.
    EXPECT_EQ(driver.run("state")["frame"].asInteger(-1), 0);
}

TEST(Driver, SucceedsOnlyWithoutFailuresOrProblems) {
    // The script ends at quit, so the unknown command after it is not counted as a failure.
    EXPECT_TRUE(play("wait 9\nquit\ndance"));
    EXPECT_TRUE(play("fail adverts on\nwait 9\nexpect texts == 0"));
    // An early error still decides the verdict, although the line after it succeeds.
    EXPECT_FALSE(play("dance\nwait 1"));
    EXPECT_FALSE(play("wait 1", [] { Problems::report("a missing clip"); }));
    EXPECT_FALSE(play("wait 1", [] { Application::fail("There is no catalog."); }));
}

TEST(Driver, StartsAgainOnItsFolderOrOnASecondDeviceThatSharesTheCloud) {
    int starts = 0;
    Driver driver({}, [&] { ++starts; });
    ASSERT_TRUE(platform().storage().writeText("note.txt", "kept"));
    ASSERT_TRUE(platform().storage().writeText("cloud/slot", "uploaded"));
    EXPECT_TRUE(driver.run("relaunch")["ok"].asBool());
    // The first start counts as well, so one relaunch makes two.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(platform().storage().readText("note.txt"), "kept");

    EXPECT_TRUE(driver.run("relaunch elsewhere")["ok"].asBool());
    EXPECT_EQ(starts, 3);
    EXPECT_FALSE(platform().storage().exists("note.txt")) << "a new, empty data folder";
    // Asked for only after the relaunch, so that the setting is the second device's own.
    const std::filesystem::path cloud = platform().settings().text("cloudDir");
    EXPECT_EQ(platform().storage().readText(cloud / "slot"), "uploaded") << "the same cloud";

    EXPECT_FALSE(driver.run("relaunch somewhere")["ok"].asBool());
    Problems::report("a missing clip");
    EXPECT_THAT(driver.run("relaunch")["error"].asString(), HasSubstr("a missing clip"))
        << "the problems of the run that ends are not lost with it";
    // Empties the shared list, so that nothing reported here is left for a later test.
    Problems::take();
}

TEST(Driver, TakesOptionsFromTheScriptAndRepeatsARunExactly) {
    const TemporaryFolder folder;
    const std::string script = folder.path() / "journey.drive";
    const auto run = [&](std::vector<std::string> arguments) {
        std::istringstream input;
        std::ostringstream output;
        arguments.push_back(script);
        runProgram(arguments, input, output);
        return output.str();
    };
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before a run opens it.
    std::ofstream(script) << "# options: --size 0x0\nwait 90\nstate\n";
    EXPECT_EQ(run({}), "");
    // The size given as an argument wins over the script's 0x0, with which the run above answered
    // nothing.
    const std::string first = run({"--size", "800x600"});
    EXPECT_THAT(first, HasSubstr(R"({"ok":true,"frame":90,"screen":)"));
    EXPECT_EQ(run({"--size", "800x600"}), first);
}

TEST(Driver, RefusesAFirstScreenThatCannotOpenAndRunsNoFrame) {
    for (const char* screen : {"Nowhere", "FishingArcade"}) {
        std::istringstream input("wait 90\nstate\n");
        std::ostringstream output;
        // Capturing has to begin before the run and end within the same round, as only one capture
        // can be open at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(runProgram({"--screen", screen}, input, output), EXIT_FAILURE) << screen;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr(screen));
        EXPECT_EQ(output.str(), "") << screen;
    }
}

}  // namespace
}  // namespace tide::drive

/*
 * Builds one headless game from a command line and plays a script of commands on it. The words are
 * read into `Arguments`, a second time with the script's own options in front when a script is
 * named, and then become `HeadlessOptions`. Only then is the `Driver` made, and the drawing, frame
 * rate, stage and medals are set in that order before the first command runs. A step that cannot
 * be done ends the run through `refuse`, with its reason on standard error and a failing status.
 */
#include "drive/program.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/core/time.h"
#include "engine/platform/command_line.h"

namespace tide::drive {
namespace {

// Has to stand at the very start of the script's first line. "# options: --seed 7" gives the two
// words "--seed" and "7".
constexpr std::string_view OptionsLine = "# options:";

/// The command line as it was written.
struct Arguments {
    // Left empty, it makes the session keep its save in a temporary folder of its own.
    std::string dataDir;
    std::string settings;
    std::string lang = "en";
    std::string seed = "1";
    std::string size = "1280x720";
    std::string clock = "2027-01-01T12:00:00";
    std::string stage;
    std::string level = "1";
    // This and the medals stay text with no default, so that "not given" (empty) differs from any
    // number, 0 medals included.
    std::string fps;
    std::string medals;
    bool render = false;
    std::string screen;
    std::string script;

    // Answers a status when the program is to end at once, and nothing when it may go on. The
    // fields hold their defaults beforehand and keep them for options that are not given.
    std::optional<int> read(const std::vector<std::string>& words) {
        CommandLine line("tidecast-drive", "Plays Tidecast without a display, by commands. See docs/driver.md.");
        line.addOption("--data-dir", dataDir, "Where the save is kept (a fresh temporary folder)");
        line.addOption("--settings", settings, "A JSON file that overrides single settings");
        line.addOption("--lang", lang, "The device's language: en, ja, ko, zh-Hans, zh-Hant, fr, ...");
        line.addOption("--seed", seed, "The seed of all chance (1)");
        line.addOption("--size", size, "The screen's size (1280x720)");
        line.addOption("--clock", clock, "The date and time at the start (2027-01-01T12:00:00)");
        line.addFlag("--render", render, "Draw every frame");
        line.addOption("--stage", stage, "Start in a play of this stage, on a save past the tutorial");
        line.addOption("--level", level, "With --stage, own the stage's levels up to this one (1)");
        line.addOption("--medals", medals, "Set the player's medals to this many at the start");
        line.addOption("--fps", fps, "Play at 30 or 60 frames a second, as the option menu sets it");
        line.addOption("--screen", screen, "Open on this screen, such as Showcase");
        line.addOption("script", script, "A file of commands (standard input)");
        return line.parse(words);
    }

    std::optional<HeadlessOptions> toOptions() const {
        HeadlessOptions options{dataDir, settings, lang};
        const std::optional<int64_t> number = parseInteger(seed);
        const std::optional<DateTime> date = DateTime::parse(clock);
        if (!number || !date || !parseScreenSize(size, options.width, options.height))
            return std::nullopt;
        // The cast keeps the bits, so a parsed -1 becomes the seed 18446744073709551615 and is not
        // refused.
        options.seed = static_cast<uint64_t>(*number);
        options.date = *date;
        return options;
    }
};

// Gives no words when the first line lacks the prefix or cannot be split, and also when the file
// is empty.
std::vector<std::string> optionsOfScript(const std::string& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    if (!line.starts_with(OptionsLine))
        return {};
    return splitCommand(line.substr(OptionsLine.size())).value_or(Words());
}

/// Whether a line of the script takes a picture: then the frames in which screens go are kept from the start, so that
/// even its first picture shows such a frame as it was drawn.
bool takesPictures(const std::string& path) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::optional<Words> words = splitCommand(line);
        // Only the first word counts, so "shot" as an argument of another command does not match.
        // Blank lines and lines that cannot be split are passed over.
        if (words && !words->empty() && words->front() == "shot")
            return true;
    }
    return false;
}

// Returns the failing status, so that a caller can report and leave in one statement.
int refuse(const std::string& reason) {
    std::cerr << "tidecast-drive: " << reason << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int runProgram(const std::vector<std::string>& words, std::istream& input, std::ostream& output) {
    Arguments arguments;
    if (const std::optional<int> status = arguments.read(words))
        return *status;

    std::ifstream script;
    if (!arguments.script.empty()) {
        script.open(arguments.script);
        // The peek forces a first read, because some systems open a folder without complaint and
        // fail only on reading. An empty file merely reaches its end, which does not set bad(), so
        // it is accepted.
        if (script.peek(); !script.is_open() || script.bad())
            return refuse(arguments.script + " cannot be read");
        // The script's own options come first, so that the command line overrides them.
        std::vector<std::string> all = optionsOfScript(arguments.script);
        // With --seed 5 in the script and --seed 7 on the command line, the 7 stands later in the
        // list and wins.
        all.insert(all.end(), words.begin(), words.end());
        if (const std::optional<int> status = arguments.read(all))
            return *status;
    }

    const std::optional<HeadlessOptions> options = arguments.toOptions();
    if (!options)
        return refuse("expected --seed NUMBER, --size WIDTHxHEIGHT and --clock YYYY-MM-DDTHH:MM:SS");
    if (!arguments.screen.empty() && !opensAlone(arguments.screen))
        return refuse(arguments.screen +
                      " plays the stage that home chose, so it cannot open by itself: --stage NAME "
                      "starts a play");
    bool isScreenKnown = true;
    // Runs whenever a session launches its game, so a relaunch opens the chosen screen again. It
    // holds references to `arguments` and `isScreenKnown`, which must outlive the driver and so
    // are declared before it.
    const auto start = [&] {
        startGame();
        if (!arguments.screen.empty())
            isScreenKnown = startOnScreen(arguments.screen);
    };
    // The same options and commands give the same answers, drawn or not.
    Time::setLockstep(true);
    // Ends the lockstep on each way out below. Declared before the driver, it is destroyed after
    // it, so the game is still in lockstep while it is taken down.
    const struct EndLockstep {
        ~EndLockstep() { Time::setLockstep(false); }
    } endLockstep;
    Driver driver(*options, start);
    if (!isScreenKnown)
        return refuse("there is no screen called " + arguments.screen);
    driver.session().engine().setRendering(arguments.render);
    // Only a named script can be read ahead; commands from standard input are not known yet.
    if (!arguments.script.empty() && takesPictures(arguments.script))
        driver.session().engine().setKeepingPicturesOfChanges(true);
    if (!arguments.fps.empty()) {
        // A text that is no number becomes 0, which `setFrameRate` refuses like anything but 30
        // and 60.
        const std::string reason =
            setFrameRate(driver.session(), static_cast<int>(parseInteger(arguments.fps).value_or(0)));
        if (!reason.empty())
            return refuse(reason);
    }
    if (!arguments.stage.empty()) {
        // Levels start at 1, so the 0 that stands for a malformed number is refused too.
        const int level = static_cast<int>(parseInteger(arguments.level).value_or(0));
        if (const std::string reason = startInStage(driver.session(), arguments.stage, level); !reason.empty())
            return refuse(reason);
    }
    if (!arguments.medals.empty()) {
        // The fallback is -1 and not 0, since 0 is an amount that a player can have.
        const std::string reason = setMedals(driver.session(), parseInteger(arguments.medals).value_or(-1));
        if (!reason.empty())
            return refuse(reason);
    }
    // The stream still stands at the script's first line, because the options and the search for
    // pictures were read through streams of their own.
    return driver.runScript(script.is_open() ? script : input, output) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace tide::drive

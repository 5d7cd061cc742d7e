/*
 * Turns the command line into desktop options, builds the platform and the engine from them, and
 * runs frames until the engine stops. Refusals go through failWith(), whose result becomes the
 * exit status.
 */
#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "engine/core/problems.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/command_line.h"
#include "engine/platform/desktop/desktop_platform.h"

namespace tide {
namespace {

int failWith(const std::string& reason) {
    fmt::print(stderr, "Tidecast cannot go on. {}\n", reason);
    return EXIT_FAILURE;
}

int play(const DesktopOptions& options, const std::string& firstScreen) {
    Application::quitOnSignals();
    DesktopPlatform desktop(options);
    if (!desktop.window().error().empty())
        return failWith(desktop.window().error());
    // With half-read settings the save could be opened with the wrong key.
    if (!Problems::all().empty())
        return failWith("Its settings are faulty.");

    // Refused before the engine is built, as the name alone decides it.
    if (!firstScreen.empty() && !opensAlone(firstScreen))
        return failWith("The play opens only on a stage chosen at home, so it cannot be the first screen.");

    // Declared after the desktop that it is built on, so it is destroyed first.
    Engine engine(desktop);
    engine.setRendering(true);
    startGame();
    // The first screen has to be chosen after startGame(), which brings the application root, and
    // before the first frame runs.
    if (!firstScreen.empty() && !startOnScreen(firstScreen))
        return failWith("There is no screen called " + firstScreen + ".");
    while (engine.isRunning())
        engine.runFrame();
    // The end of the loop does not tell success from failure: a reason left by
    // Application::fail(), such as damaged tables, turns the exit status into a failure.
    return Application::failure().empty() ? EXIT_SUCCESS : failWith(Application::failure());
}

int run(const std::vector<std::string>& arguments) {
    std::string dataDir;
    std::string settingsFile;
    std::string size = "1280x720";
    std::string firstScreen;
    CommandLine commandLine("tidecast", "Tidecast, a medal fishing game.");
    commandLine.addOption("--data-dir", dataDir, "Where the save is kept ($XDG_DATA_HOME/tidecast)");
    commandLine.addOption("--settings", settingsFile, "A JSON file that overrides single settings");
    commandLine.addOption("--size", size, "The window's size at the start (1280x720)");
    commandLine.addOption("--screen", firstScreen, "For developers: open on this screen, such as Showcase");
    // A status means that parsing has settled the outcome and the game is not to start; no value
    // means go on.
    if (const std::optional<int> status = commandLine.parse(arguments))
        return *status;

    DesktopOptions options{dataDir, settingsFile};
    // The default passes through the same parser: "1280x720" gives a width of 1280 and a height of
    // 720.
    if (!parseScreenSize(size, options.width, options.height))
        return failWith("--size takes a width and a height, such as 1280x720.");
    return play(options, firstScreen);
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program's name.
    return tide::run({argv + 1, argv + argc});
}

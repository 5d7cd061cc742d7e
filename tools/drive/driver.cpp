/*
 * Runs text commands on one Session: a line is split into words, the first finds a row in
 * `commands()`, and the rest go to its function. An empty answer becomes a usage failure here. Two
 * flags last from line to line: one failed command fails the script, and `quit` ends it.
 */
#include "drive/driver.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "drive/commands.h"
#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "engine/serial/json.h"

namespace tide::drive {

std::optional<Words> splitCommand(std::string_view line) {
    std::istringstream stream{std::string(line)};
    Words words;
    // Spaces are skipped first, so those at the end make no empty word. A # starts a comment only
    // where a word would begin: `a#b` stays whole.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back())))
            return std::nullopt;
    }
    return words;
}

Driver::Driver(const HeadlessOptions& options, const std::function<void()>& start) : _session(options, start) {}

Value Driver::run(std::string_view line) {
    const std::optional<Words> words = splitCommand(line);
    // A blank line or a comment answers null and cannot fail the script.
    if (words && words->empty())
        return {};
    const Value answer = words ? dispatch(*words) : failure("a quote is not closed");
    _hasFailed |= !answer["ok"].asBool();
    return answer;
}

bool Driver::runScript(std::istream& input, std::ostream& output) {
    // SIGINT and SIGTERM end the script as `quit` does.
    for (std::string line; !_wasToldToQuit && !Application::isQuitSignalled() && std::getline(input, line);) {
        if (const Value answer = run(line); !answer.isNull())
            output << writeJson(answer) << std::endl;
    }
    // Quits before the problems are read, so that those of quitting count too.
    _session.engine().quit();
    if (!Application::failure().empty())
        std::cerr << "Tidecast cannot go on. " << Application::failure() << '\n';
    return !_hasFailed && Problems::all().empty() && Application::failure().empty();
}

Value Driver::dispatch(const Words& words) {
    const auto all = commands();
    const auto command = std::ranges::find(all, words.front(), &Command::name);
    if (command == all.end())
        return failure("there is no command \"" + words.front() + "\"");
    if (command->needsRunningGame && !_session.engine().isRunning())
        return failure(std::string(trim("the game has quit. " + Application::failure())));

    const std::optional<Value> answer = command->run(_session, std::span(words).subspan(1));
    // `quit` with arguments gets no answer, so it does not end the script.
    _wasToldToQuit |= answer && command->name == "quit";
    return answer ? *answer : failure(fmt::format("usage: {} {}", command->name, command->usage));
}

}  // namespace tide::drive

/*
 * Reads a program's arguments through CLI11, and a screen size from text. Options are bound to the
 * caller's variables, which parse() fills, so they are added before it is called.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"

namespace tide {

struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<Parser>(description, program)) {
    _parser->option_defaults()->take_last();
}

CommandLine::~CommandLine() = default;

void CommandLine::addOption(const std::string& name, std::string& value, const std::string& help) {
    _parser->add_option(name, value, help);
}

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->add_flag(name, value, help);
}

std::optional<int> CommandLine::parse(const std::vector<std::string>& arguments) {
    try {
        // CLI11 takes the arguments from the back of the vector, hence the reversed copy.
        _parser->parse(std::vector(arguments.rbegin(), arguments.rend()));
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives as an exception too; exit() prints the text and answers 0 for
        // it.
        return _parser->exit(error);
    }
}

bool parseScreenSize(const std::string& text, int& width, int& height) {
    constexpr int64_t Smallest = 16;
    constexpr int64_t Largest = 8192;
    std::vector<int> sides;
    for (const std::string_view piece : split(text, 'x')) {
        // A piece that is no number becomes 0 and fails the same range test.
        const int64_t side = parseInteger(piece).value_or(0);
        if (side < Smallest || side > Largest)
            return false;
        sides.push_back(static_cast<int>(side));
    }
    if (sides.size() != 2)
        return false;
    width = sides[0];
    height = sides[1];
    return true;
}

}  // namespace tide

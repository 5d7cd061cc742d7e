#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tide {

/// A program's arguments, read into variables. When an option is given twice, the later one holds.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// A name without dashes stands for a positional argument. The variable must outlive parse().
    void addOption(const std::string& name, std::string& value, const std::string& help);
    void addFlag(const std::string& name, bool& value, const std::string& help);

    /// Nothing when the program should go on; its exit status when the help or an error has been printed.
    std::optional<int> parse(const std::vector<std::string>& arguments);

private:
    struct Parser;

    std::unique_ptr<Parser> _parser;
};

/// Reads "1280x720"; false, changing nothing, for anything that is not a possible screen.
bool parseScreenSize(const std::string& text, int& width, int& height);

}  // namespace tide

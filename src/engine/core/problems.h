#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

/// Faults that the game survives but that somebody must mend: a missing asset, row, text or clip. They go to stderr
/// and fail a driver run. The same words are recorded once.
namespace tide::Problems {

void record(std::string message);

template <class... Args>
void report(fmt::format_string<Args...> format, Args&&... args) {
    record(fmt::vformat(format, fmt::make_format_args(args...)));
}

const std::vector<std::string>& all();
/// Hands over the problems so far and forgets them.
std::vector<std::string> take();
/// Whether problems are also written to stderr; they are unless this switches it off.
void setEcho(bool echo);

}  // namespace tide::Problems

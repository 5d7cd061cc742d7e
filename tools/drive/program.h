#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tide::drive {

/// All of tidecast-drive: plays the script that the arguments name, or else `input`, and answers the exit status.
int runProgram(const std::vector<std::string>& arguments, std::istream& input, std::ostream& output);

}  // namespace tide::drive

#pragma once

#include <string>
#include <vector>

namespace tide::bake {

/// Where something was written, for error messages.
struct SourcePlace {
    std::string file;
    int line = 0;
};

/// A fault in the sources.
struct SourceError {
    SourcePlace place;
    std::string message;
};

using SourceErrors = std::vector<SourceError>;

}  // namespace tide::bake

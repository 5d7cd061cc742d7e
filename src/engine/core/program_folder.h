#pragma once

#include <filesystem>

namespace tide {

/// The folder of the running program.
inline std::filesystem::path programFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

/// Where the baked content and the default settings are: beside the program in a build, and in share/tidecast beside
/// the folder of the program once it is installed (bin/tidecast and share/tidecast/assets).
inline std::filesystem::path contentFolder() {
    const std::filesystem::path program = programFolder();
    std::error_code error;
    if (std::filesystem::is_directory(program / "assets", error))
        return program;
    return program.parent_path() / "share" / "tidecast";
}

}  // namespace tide

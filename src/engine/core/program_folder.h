#pragma once

#include <filesystem>

namespace tide {

/// The folder of the running program, where the build also puts its content.
inline std::filesystem::path programFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace tide

#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The address checker keeps freed blocks for a while, so what a piece of code holds at its peak cannot be seen.
#define TIDE_OWN_ALLOCATOR 1
#endif
#endif

namespace tide {

/// The most that the process has held since `forgetPeak`, in bytes.
inline uint64_t peakResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoull(line.substr(6)) * 1024;
    }
    return 0;
}

/// Lets the high-water mark fall to what is resident now.
inline void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace tide

#include "engine/platform/memory.h"

#include <unistd.h>

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tide {
namespace {

constexpr int LargeBlock = 4 << 20;
constexpr int KeptAtTheTop = 128 << 10;

}  // namespace

void fixAllocatorThresholds() {
#if defined(__GLIBC__)
    // Pictures and the driver's copies of them are large blocks: mapped on their own, they go back to the system as
    // soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, KeptAtTheTop);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

uint64_t residentMemory() {
    uint64_t pages = 0;
    uint64_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace tide

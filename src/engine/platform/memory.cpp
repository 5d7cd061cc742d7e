#include "engine/platform/memory.h"

#include <unistd.h>

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tide {
namespace {

// Below a picture at the screen's size (3.5 MB at 1280 x 720: a movie's pictures, a page's canvas), which come and go
// in the middle of a play, where nothing gives memory back.
constexpr int LargeBlock = 2 << 20;
constexpr int KeptAtTheTop = 128 << 10;
/// About what the graphics driver takes for the busiest frames' drawing: a shoal's 1 MB, the flying medals 4 to 5 MB.
constexpr int KeptForTheNextFrame = 4 << 20;

}  // namespace

void fixAllocatorThresholds() {
#if defined(__GLIBC__)
    // Pictures and the driver's copies of them are large blocks: mapped on their own, they go back to the system as
    // soon as they are freed. In the heap, one freed below a block still in use would stay resident until the next
    // change of screens.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, KeptAtTheTop);
    // The driver takes each frame's drawing from the heap and frees it as the frame ends. Given back then, all of it
    // was touched anew in the next frame, a page fault for each page on the game's thread. What the heap gives back of
    // its own accord now leaves room for a frame at its top; a change of screens still gives back all of it. One heap
    // for every thread, so that this room is kept once, not in each thread's heap.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TOP_PAD, KeptForTheNextFrame);
#endif
}

void returnFreedMemory() {
    // Under the address checker the heap is the checker's own and this reaches only the system's empty one: the
    // checker's hold of freed blocks, by which it catches a reach into them, is left as it is.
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

#pragma once

#include <cstdint>

namespace tide {

/// Fixes where the allocator maps a block on its own (2 MB and more), how much free memory at the top of the heap it
/// keeps before giving it back (128 KB), and how much it keeps when it does (4 MB, a frame's drawing), for the whole
/// process, whose threads share one heap. Left to itself, the allocator raises the first two after each large block
/// that goes: the first picture or file of some megabytes freed lets every thread's heap keep twice that, and a
/// thread's heap (the asset loader's, whose parsed files the main thread frees) is given back only from its top. Its
/// pages then stay resident or not by where the last file parsed on it happened to end. Called as a game or a graphics
/// device starts, before the threads that load; calling it again changes nothing.
void fixAllocatorThresholds();

/// Gives back to the system the pages that the allocator holds free. Freed memory below a block still in use stays
/// resident otherwise: what a screen needed for a moment (a page's pictures at a play's end) is then held by every
/// screen after it. Costs a few milliseconds for a heap of some tens of megabytes, so it is for a change of screens.
void returnFreedMemory();

/// The memory that the process holds now, in bytes.
uint64_t residentMemory();

}  // namespace tide

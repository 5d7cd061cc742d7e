#pragma once

#include <cstdint>

namespace tide {

/// Gives back to the system the pages that the allocator holds free. Freed memory below a block still in use stays
/// resident otherwise: what a screen needed for a moment (a page's pictures at a play's end) is then held by every
/// screen after it. Costs a few milliseconds for a heap of some tens of megabytes, so it is for a change of screens.
void returnFreedMemory();

/// The memory that the process holds now, in bytes.
uint64_t residentMemory();

}  // namespace tide

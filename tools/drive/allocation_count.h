#pragma once

#include <cstdint>

/// The heap allocations of operator new, counted by an operator new of our own, so that a test or the bench can see a
/// steady frame allocate nothing. It is linked in only where these are called.
namespace tide::drive {

/// Whether allocations are counted: not under the address checker, which has an operator new of its own.
bool areAllocationsCounted();
/// The allocations made so far on the calling thread, and on every thread.
uint64_t threadAllocations();
uint64_t allAllocations();
/// Called on every allocation, on the thread that allocates; it must not allocate.
void setAllocationHook(void (*hook)());

}  // namespace tide::drive

#pragma once

#include <cstdint>

/// The heap allocations of operator new, counted by an operator new of our own, so that a test or the bench can see a
/// steady frame allocate nothing. Under the address checker, which keeps operator new to itself, its allocator's hooks
/// count every block it hands out, malloc's too.
namespace tide::drive {

/// Whether allocations are counted: false only if the address checker would take no hook.
bool areAllocationsCounted();
/// The allocations made so far on the calling thread, and on every thread.
uint64_t threadAllocations();
uint64_t allAllocations();
/// Called on every allocation, on the thread that allocates; it must not allocate.
void setAllocationHook(void (*hook)());

}  // namespace tide::drive

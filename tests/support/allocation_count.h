#pragma once

#include <cstdint>

namespace tide {

/// Whether the tests' own operator new counts allocations: not under the address checker, which has an operator new
/// of its own.
bool areAllocationsCounted();
/// The heap allocations made so far on the calling thread.
uint64_t threadAllocations();

}  // namespace tide

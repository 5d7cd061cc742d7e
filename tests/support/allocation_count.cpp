/*
 * Replaces the global new and delete to count allocations per thread, except under the address
 * sanitizer, where the allocator is left alone and the count stays at 0.
 */
#include "support/allocation_count.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDE_CHECKED_ALLOCATOR 1
#endif
#endif

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

#ifndef TIDE_CHECKED_ALLOCATOR
// Counted, so that a test can see a steady frame allocate nothing.
void* operator new(std::size_t size) {
    ++allocations;
    // A size of 0 becomes 1, because malloc(0) may return null, which would be taken here for a
    // lack of memory.
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace tide {

bool areAllocationsCounted() {
#ifdef TIDE_CHECKED_ALLOCATOR
    return false;
#else
    return true;
#endif
}

uint64_t threadAllocations() {
    return allocations;
}

}  // namespace tide

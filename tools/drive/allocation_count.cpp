#include "drive/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDE_CHECKED_ALLOCATOR 1
#endif
#endif

#ifdef TIDE_CHECKED_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif

namespace {

std::atomic<uint64_t> allAllocated{0};
thread_local uint64_t threadAllocated = 0;
std::atomic<void (*)()> allocationHook{nullptr};

void countAllocation() {
    allAllocated.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocated;
    if (void (*hook)() = allocationHook.load(std::memory_order_relaxed))
        hook();
}

}  // namespace

#ifdef TIDE_CHECKED_ALLOCATOR

// The address checker keeps operator new and malloc to itself, and tells hooks of every block that it hands out, on
// the thread that asked for it: malloc's blocks are counted too, where our own operator new sees only its own.
namespace {

void countCheckedAllocation(const volatile void*, size_t) {
    countAllocation();
}

void countCheckedFree(const volatile void*) {}

// Installed as the program starts, before there are threads to allocate.
const bool areHooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(&countCheckedAllocation, &countCheckedFree) != 0;

}  // namespace

#else

void* operator new(std::size_t size) {
    countAllocation();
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

namespace tide::drive {

bool areAllocationsCounted() {
#ifdef TIDE_CHECKED_ALLOCATOR
    return areHooksInstalled;
#else
    return true;
#endif
}

uint64_t threadAllocations() {
    return threadAllocated;
}

uint64_t allAllocations() {
    return allAllocated.load(std::memory_order_relaxed);
}

void setAllocationHook(void (*hook)()) {
    allocationHook.store(hook, std::memory_order_relaxed);
}

}  // namespace tide::drive

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/memory.h"

namespace tide {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDE_OWN_ALLOCATOR 1
#endif
#endif

// What a screen needs for a moment, in blocks of the size that stay in the allocator's own pages, and one small block
// allocated after them that the next screen keeps: without it the allocator would give back the end of its heap itself.
TEST(Memory, WhatAGoneScreenFreedLeavesTheResidentSetWhenGivenBack) {
#ifdef TIDE_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator holds its freed memory in its own way";
#endif
    constexpr size_t BlockSize = 64 * 1024;
    constexpr size_t Blocks = 512;
    constexpr uint64_t Freed = BlockSize * Blocks;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t i = 0; i < Blocks; ++i) {
        blocks.emplace_back(new char[BlockSize]);
        std::memset(blocks.back().get(), 1, BlockSize);
    }
    const auto kept = std::make_unique<char[]>(64);
    const uint64_t used = residentMemory();
    blocks.clear();

    returnFreedMemory();
    const uint64_t after = residentMemory();
    EXPECT_GE(used - std::min(used, after), Freed * 3 / 4)
        << "resident " << used / 1024 << " KiB in use, " << after / 1024 << " KiB once freed and given back";
    EXPECT_NE(kept.get(), nullptr);
}

}  // namespace
}  // namespace tide

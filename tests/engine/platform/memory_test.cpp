#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "engine/platform/memory.h"

namespace tide {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDE_OWN_ALLOCATOR 1
#endif
#endif

constexpr size_t BlockSize = 64 * 1024;
constexpr size_t Blocks = 512;

#ifndef TIDE_OWN_ALLOCATOR
// What a screen needs for a moment, in blocks of the size that stay in the allocator's own pages, and one small block
// allocated after them that the next screen keeps: without it the allocator would give back the end of its heap itself.
// Only the system's allocator gives pages back this way; a build under the address checker has its own (below).
TEST(Memory, WhatAGoneScreenFreedLeavesTheResidentSetWhenGivenBack) {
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

// A file parsed on a loader thread is made in that thread's own heap and freed on the main thread once taken. After a
// picture of some megabytes has gone, the allocator left to itself would keep twice that free at the top of every
// heap, and giving back reaches a thread's heap only below its top: a loader's last file stayed resident.
TEST(Memory, WhatALoaderThreadMadeLeavesTheResidentSetOnceFreedAfterALargePictureWent) {
    fixAllocatorThresholds();
    constexpr size_t PictureSize = 16 << 20;
    auto picture = std::make_unique<char[]>(PictureSize);
    std::memset(picture.get(), 1, PictureSize);
    picture.reset();

    constexpr size_t NodeSize = 4096;
    constexpr size_t Nodes = 2048;
    std::vector<std::unique_ptr<char[]>> parsed;
    std::thread([&] {
        for (size_t i = 0; i < Nodes; ++i) {
            parsed.emplace_back(new char[NodeSize]);
            std::memset(parsed.back().get(), 1, NodeSize);
        }
    }).join();
    const uint64_t used = residentMemory();
    parsed.clear();

    returnFreedMemory();
    const uint64_t after = residentMemory();
    EXPECT_GE(used - std::min(used, after), NodeSize * Nodes * 3 / 4)
        << "resident " << used / 1024 << " KiB in use, " << after / 1024 << " KiB once freed and given back";
}

// The graphics driver takes a frame's drawing from the heap in blocks of some kilobytes, megabytes of them when a
// catch's medals fly, and frees them all as the frame ends. Given back to the system each time, each of their pages was
// faulted in again in the next frame, on the game's thread; a change of screens still gives them back.
TEST(Memory, AFramesDrawingIsNotFaultedInAgainByTheNextFrame) {
    fixAllocatorThresholds();
    const auto pageFaults = [] {
        rusage usage{};
        ::getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt;
    };
    const auto frame = [] {
        std::vector<std::unique_ptr<char[]>> drawing;
        for (size_t i = 0; i < 3 * 1024; ++i) {
            drawing.emplace_back(new char[1024]);
            std::memset(drawing.back().get(), 1, 1024);
        }
    };
    constexpr long FramePages = 3 * 1024 * 1024 / 4096;
    frame();
    const long before = pageFaults();
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_LT(pageFaults() - before, FramePages / 4) << "in four frames of " << FramePages << " pages each";

    const uint64_t kept = residentMemory();
    returnFreedMemory();
    EXPECT_GE(kept - std::min(kept, residentMemory()), FramePages * 4096 * 3 / 4);
}

// A movie's pictures and a page's canvas at the screen's size come and go in the middle of a play, where no change of
// screens gives memory back: placed in the heap below what came after them, they stayed resident once gone.
TEST(Memory, APictureAtTheScreensSizeLeavesTheResidentSetAsSoonAsItIsFreed) {
    fixAllocatorThresholds();
    constexpr size_t PictureSize = size_t(1280) * 720 * 4;
    auto picture = std::make_unique<char[]>(PictureSize);
    std::memset(picture.get(), 1, PictureSize);
    // What the play makes after it: placed in the heap, the picture then lies below blocks still in use.
    const char* heapEnd = static_cast<const char*>(::sbrk(0));
    std::vector<std::unique_ptr<char[]>> later;
    while (picture.get() < heapEnd && (later.empty() || later.back().get() < picture.get()) && later.size() < 4096)
        later.push_back(std::make_unique<char[]>(4096));
    const uint64_t used = residentMemory();
    picture.reset();

    const uint64_t freed = residentMemory();
    EXPECT_GE(used - std::min(used, freed), PictureSize * 3 / 4)
        << "resident " << used / 1024 << " KiB in use, " << freed / 1024 << " KiB once freed";
}
#else
// The address checker's allocator keeps freed blocks back on purpose, so nothing is given back to count. Giving back
// must leave that hold alone: a change of screens is where the last screen's teardown meets the next one's loading, and
// a pointer left over from the one is caught reaching into its freed blocks only while they are not handed out again.
// It must also leave every block in use whole and the heap able to hand out the same again.
TEST(Memory, GivingBackUnderTheAddressCheckerLeavesTheHeapWhole) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t i = 0; i < Blocks; ++i) {
        blocks.emplace_back(new char[BlockSize]);
        std::memset(blocks.back().get(), static_cast<int>(i & 0x7F), BlockSize);
    }
    const uint64_t used = residentMemory();
    EXPECT_GE(used, BlockSize * Blocks);
    std::set<const char*> freed;
    for (size_t i = 0; i < Blocks; i += 2) {
        freed.insert(blocks[i].get());
        blocks[i].reset();
    }

    returnFreedMemory();
    for (size_t i = 1; i < Blocks; i += 2)
        ASSERT_TRUE(std::all_of(blocks[i].get(), blocks[i].get() + BlockSize,
                                [i](char c) { return c == static_cast<char>(i & 0x7F); }))
            << "block " << i;
    size_t handedOutAgain = 0;
    for (size_t i = 0; i < Blocks; i += 2) {
        blocks[i].reset(new char[BlockSize]);
        std::memset(blocks[i].get(), 1, BlockSize);
        handedOutAgain += freed.count(blocks[i].get());
    }
    EXPECT_EQ(handedOutAgain, 0u) << "of " << freed.size() << " blocks freed before giving back";
    EXPECT_GT(residentMemory(), 0u);
}
#endif

}  // namespace
}  // namespace tide

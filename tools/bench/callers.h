#pragma once

#include <cstdint>
#include <cstdio>

/// Where the allocations of the frames being watched come from: each allocation made on a thread that watches is
/// counted by its stack, without allocating itself, and the stacks are printed those in the most frames first, named by
/// llvm-symbolizer where it is installed.
namespace tide::bench::callers {

/// Whether this thread's allocations are counted now.
void watch(bool isWatching);
/// Called by the program's operator new.
void allocated();
/// The stacks counted, at most `count` of them, those that allocate in the most frames first, each as its calls
/// innermost first.
void print(std::FILE* out, int count, int frames);

}  // namespace tide::bench::callers

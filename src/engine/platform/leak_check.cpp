#include "engine/platform/leak_check.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

/// Read by the address checker as the process starts; ASAN_OPTIONS still overrides each of them.
///
/// The leak checker also scans the thread-local memory of a library loaded at run time (the graphics driver's LLVM),
/// and to find where that memory begins and ends it guesses: a block that starts 16 bytes into a page is taken to
/// follow a header of an older C library's, and the header's two words are read as its bounds. This C library takes
/// such memory from the ordinary heap, so when the block happens to sit 16 bytes into a page the "header" is the end of
/// the block before it, the bounds are nonsense, and the checker crashes reading them as the process ends. Where the
/// block falls depends only on the allocations made before it, so one script crashed every time and others now and
/// then. Without the guess nothing is missed: each thread's table of those blocks hangs from its own thread-local
/// memory, which is scanned, and the blocks are heap blocks that the scan follows like any other.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
#endif

#include "bench/callers.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/strings.h"

namespace tide::bench::callers {
namespace {

constexpr int Depth = 20;
/// The operator new and this file's own frames.
constexpr int Skipped = 2;
constexpr size_t Slots = 1 << 14;

struct Stack {
    uint64_t hash = 0;
    uint64_t count = 0;
    uint64_t frames = 0;  ///< In which it allocated.
    uint64_t lastFrame = 0;
    int depth = 0;
    std::array<void*, Depth> calls{};
};

/// Fixed in size, so that counting an allocation allocates nothing; a full table counts no more stacks.
std::array<Stack, Slots> stacks;
std::atomic<uint64_t> uncounted{0};
thread_local bool isWatching = false;
/// Counts the frames watched, from 1.
uint64_t frame = 0;
thread_local bool isInside = false;

uint64_t hashOf(void* const* calls, int depth) {
    uint64_t hash = 1469598103934665603ull;
    for (int call = 0; call < depth; ++call)
        hash = (hash ^ reinterpret_cast<uintptr_t>(calls[call])) * 1099511628211ull;
    return hash | 1;
}

/// Names each call: "function file:line", through llvm-symbolizer, or the library and offset without it.
std::map<void*, std::string> names(const std::vector<void*>& calls) {
    std::map<std::string, std::vector<std::pair<void*, uintptr_t>>> byLibrary;
    std::map<void*, std::string> named;
    for (void* call : calls) {
        Dl_info info{};
        if (::dladdr(call, &info) && info.dli_fname) {
            // The return address is the instruction after the call: one back lies inside it.
            const uintptr_t offset =
                reinterpret_cast<uintptr_t>(call) - reinterpret_cast<uintptr_t>(info.dli_fbase) - 1;
            byLibrary[info.dli_fname].emplace_back(call, offset);
            named[call] = fmt::format("{}+{:#x}", info.dli_fname, offset);
        }
    }
    for (const auto& [library, offsets] : byLibrary) {
        std::string command = "llvm-symbolizer --obj='" + (library.empty() ? "/proc/self/exe" : library) + "'";
        for (const auto& [call, offset] : offsets)
            command += fmt::format(" {:#x}", offset);
        std::FILE* answer = ::popen((command + " 2>/dev/null").c_str(), "r");
        if (!answer)
            continue;
        // One block an address, its lines the inlined calls and then the function they are in, pairs of
        // function and place, ended by an empty line.
        std::string text;
        char block[4096];
        while (const size_t count = std::fread(block, 1, sizeof block, answer))
            text.append(block, count);
        ::pclose(answer);
        size_t at = 0;
        for (const auto& [call, offset] : offsets) {
            std::vector<std::string> lines;
            while (at < text.size()) {
                const size_t end = text.find('\n', at);
                std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
                at = end == std::string::npos ? text.size() : end + 1;
                if (line.empty())
                    break;
                lines.push_back(std::move(line));
            }
            std::string name;
            for (size_t line = 0; line + 1 < lines.size(); line += 2)
                name += fmt::format("{}{} at {}", name.empty() ? "" : "; inlined in ", lines[line], lines[line + 1]);
            if (!name.empty())
                named[call] = name;
        }
    }
    return named;
}

}  // namespace

void watch(bool watching) {
    if (watching) {
        // The unwinder loads itself, and allocates, on its first use.
        void* warm[2];
        ::backtrace(warm, 2);
        ++frame;
    }
    isWatching = watching;
}

void allocated() {
    if (!isWatching || isInside)
        return;
    isInside = true;
    void* calls[Depth + Skipped];
    const int depth = std::max(::backtrace(calls, Depth + Skipped) - Skipped, 0);
    const uint64_t hash = hashOf(calls + Skipped, depth);
    bool isCounted = false;
    for (size_t probe = 0; probe < 64 && !isCounted; ++probe) {
        Stack& stack = stacks[(hash + probe) % Slots];
        if (stack.hash == 0) {
            stack.hash = hash;
            stack.depth = depth;
            std::copy_n(calls + Skipped, depth, stack.calls.begin());
        }
        if (stack.hash == hash) {
            ++stack.count;
            if (stack.lastFrame != frame)
                ++stack.frames;
            stack.lastFrame = frame;
            isCounted = true;
        }
    }
    if (!isCounted)
        uncounted.fetch_add(1, std::memory_order_relaxed);
    isInside = false;
}

void print(std::FILE* out, int count, int frames) {
    std::vector<const Stack*> counted;
    uint64_t total = 0;
    for (const Stack& stack : stacks) {
        if (stack.hash != 0) {
            counted.push_back(&stack);
            total += stack.count;
        }
    }
    // The stacks that allocate in the most frames first: those are what a steady frame's count is made of.
    std::ranges::sort(counted, [](const Stack* a, const Stack* b) {
        return std::tie(a->frames, a->count) > std::tie(b->frames, b->count);
    });
    const size_t stackCount = counted.size();
    if (counted.size() > size_t(count))
        counted.resize(size_t(count));
    std::vector<void*> calls;
    for (const Stack* stack : counted)
        calls.insert(calls.end(), stack->calls.begin(), stack->calls.begin() + stack->depth);
    std::ranges::sort(calls);
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    const std::map<void*, std::string> named = names(calls);
    fmt::print(out, "{} allocations by {} stacks counted ({} not), the most frequent {}:\n", total, stackCount,
               uncounted.load(), count);
    for (const Stack* stack : counted) {
        fmt::print(out, "\n{} allocations in {} frames, {:.1f} a frame\n", stack->count, stack->frames,
                   double(stack->count) / std::max(frames, 1));
        for (int call = 0; call < stack->depth; ++call) {
            const auto name = named.find(stack->calls[size_t(call)]);
            fmt::print(out, "    {}\n",
                       name == named.end() ? fmt::format("{}", stack->calls[size_t(call)]) : name->second);
        }
    }
}

}  // namespace tide::bench::callers

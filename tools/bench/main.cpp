// tidecast-bench: the figures of docs/performance.md, each against the floor taken in the same run.
//
//     tidecast-bench [PLAYS]          every measurement, each in a process of its own, and the table
//     tidecast-bench floor|game|logic|plays N    one of them, as one line of JSON
//     tidecast-bench frames           every frame of the drawn play, a line each, to find the slow ones
//     tidecast-bench start            the same of the way from home to the next play
//     tidecast-bench home             the same of home's timed frames, reached by a play that is not drawn
//     tidecast-bench callers          where the allocations of the logic's frames come from, by their stacks
//
// They are benchmarks, not timed tests: the status is not zero only when a measurement could not be made.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "bench/callers.h"
#include "bench/measures.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/serial/json.h"

namespace {

std::atomic<uint64_t> allocations{0};
const tide::bench::Clock::time_point started = tide::bench::Clock::now();

}  // namespace

// Counted, so that a steady frame can be seen to allocate nothing.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    tide::bench::callers::allocated();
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

namespace tide::bench {

Clock::time_point programStart() {
    return started;
}

uint64_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

namespace {

constexpr int DefaultPlays = 50;
/// The plays after which memory has settled: assets are loaded and pools have grown.
constexpr size_t SettledAfter = 5;
constexpr double Megabyte = 1024.0 * 1024.0;

/// Runs this program for one measurement and reads its line.
Value measureApart(const std::string& what) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    FILE* child = ::popen(("'" + self + "' " + what + " 2>/dev/null").c_str(), "r");
    if (!child)
        return Value::Members{{"error", "cannot start " + self}};
    std::string output;
    char block[4096];
    while (const size_t count = std::fread(block, 1, sizeof block, child))
        output.append(block, count);
    ::pclose(child);
    return parseJson(trim(output)).value_or(Value::Members{{"error", what + " said nothing that can be read"}});
}

struct Row {
    std::string what;
    std::string measured;
    std::string reach;
    bool isMet = false;
};

void print(const std::vector<Row>& rows) {
    fmt::print("| What | Measured | Reach | |\n|---|---|---|---|\n");
    for (const Row& row : rows)
        fmt::print("| {} | {} | {} | {} |\n", row.what, row.measured, row.reach, row.isMet ? "met" : "NOT MET");
}

std::string milliseconds(double seconds) {
    return fmt::format("{:.2f} ms", seconds * 1000);
}

int runAll(int plays) {
    fmt::print(stderr, "Measuring the floor, the drawn game, the logic and {} plays in a row...\n", plays);
    const Value floor = measureApart("floor");
    const Value game = measureApart("game");
    const Value logic = measureApart("logic");
    const Value row = measureApart("plays " + std::to_string(plays));
    // The other figures are read against the floor's and the drawn game's; the plays in a row stand alone.
    for (const Value* figures : {&floor, &game, &logic}) {
        if (figures->find("error")) {
            fmt::print(stderr, "tidecast-bench: {}\n", (*figures)["error"].asString());
            return EXIT_FAILURE;
        }
    }

    const double floorFrame = floor["median"].asDouble();
    std::vector<Row> rows;
    rows.push_back({"the floor: one blended, textured quad at 1280 x 720",
                    fmt::format("{} a frame (99th percentile {}), first frame after {}", milliseconds(floorFrame),
                                milliseconds(floor["p99"].asDouble()), milliseconds(floor["firstFrame"].asDouble())),
                    "", true});
    for (const auto& [name, key] :
         {std::pair{"a drawn frame in the busiest play", "play"}, {"a drawn frame on home", "home"}}) {
        const Value& frames = game[key];
        const double median = frames["median"].asDouble();
        const double p99 = frames["p99"].asDouble();
        const std::string phase = frames.find("phase") ? " (" + frames["phase"].asString() + " phase)" : "";
        rows.push_back({name + phase,
                        fmt::format("median {} = {:.1f} floor frames; 99th percentile {:.2f} medians",
                                    milliseconds(median), median / floorFrame, p99 / median),
                        "median <= 8 floor frames; 99th <= 2 medians", median <= 8 * floorFrame && p99 <= 2 * median});
    }
    rows.push_back({"logic alone, a play at 60 frames a second",
                    fmt::format("{:.0f} times real time; {:.0f} allocations in the median frame ({:.0f} at the 90th)",
                                logic["speed"].asDouble(), logic["allocationsPerFrame"].asDouble(),
                                logic["allocationsPerFrameP90"].asDouble()),
                    ">= 50 times; about none in a steady frame",
                    logic["speed"].asDouble() >= 50 && logic["allocationsPerFrame"].asDouble() <= 2});
    const double launch = game["firstScreen"].asDouble() / floor["firstFrame"].asDouble();
    rows.push_back(
        {"launch to the first drawn screen",
         fmt::format("{} = {:.1f} times the floor's first frame", milliseconds(game["firstScreen"].asDouble()), launch),
         "<= 4 times", launch <= 4});
    const double transition = game["homeToPlay"].asDouble() / game["play"]["median"].asDouble();
    rows.push_back({"home to a play that takes input",
                    fmt::format("longest frame {} = {:.1f} median frames", milliseconds(game["homeToPlay"].asDouble()),
                                transition),
                    "<= 10 median frames", transition <= 10});
    const double extra =
        static_cast<double>(game["peakMemory"].asInteger() - floor["peakMemory"].asInteger()) / Megabyte;
    rows.push_back({"peak memory",
                    fmt::format("{:.0f} MB, {:.0f} MB above the floor's {:.0f} MB",
                                static_cast<double>(game["peakMemory"].asInteger()) / Megabyte, extra,
                                static_cast<double>(floor["peakMemory"].asInteger()) / Megabyte),
                    "<= 250 MB above", extra <= 250});

    if (row.find("error"))
        rows.push_back(
            {fmt::format("{} plays in a row", plays), "could not be measured: " + row["error"].asString(), "", false});
    const Value::Array& objects = row.find("error") ? Value::Array{} : row["objects"].items();
    const Value::Array& memory = row.find("error") ? Value::Array{} : row["memory"].items();
    if (objects.size() > SettledAfter) {
        const auto settled = [&](const Value::Array& list) { return list[SettledAfter - 1].asDouble(); };
        const double growth = (memory.back().asDouble() - settled(memory)) / settled(memory);
        const bool isFlat = objects.back().asInteger() <= objects[SettledAfter - 1].asInteger();
        rows.push_back(
            {fmt::format("{} plays in a row", objects.size()),
             fmt::format("live objects {} after play {} and {} after the last; memory {:+.1f} % since then",
                         objects[SettledAfter - 1].asInteger(), SettledAfter, objects.back().asInteger(), growth * 100),
             "objects flat; memory < 2 % more after the fifth", isFlat && growth < 0.02});
    }
    print(rows);
    return row.find("error") ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace tide::bench

int main(int argc, char** argv) {
    using namespace tide::bench;
    tide::Problems::setEcho(false);
    const std::string mode = argc > 1 ? argv[1] : "";
    const auto answer = [](const tide::Value& figures) {
        fmt::print("{}\n", tide::writeJson(figures));
        return figures.find("error") ? EXIT_FAILURE : EXIT_SUCCESS;
    };
    if (mode == "floor")
        return answer(measureFloor());
    if (mode == "game")
        return answer(measureDrawnGame());
    if (mode == "logic")
        return answer(measureLogic());
    if (mode == "frames")
        return printPlayFrames();
    if (mode == "start")
        return printStartFrames();
    if (mode == "home")
        return printHomeFrames();
    if (mode == "callers")
        return printLogicCallers();
    if (mode == "plays" && argc == 3)
        return answer(measurePlays(static_cast<int>(tide::parseInteger(argv[2]).value_or(1))));
    const int64_t plays = mode.empty() ? DefaultPlays : tide::parseInteger(mode).value_or(0);
    if (plays <= 0 || argc > 2) {
        std::fputs("usage: tidecast-bench [PLAYS] | floor | game | logic | plays N | frames | start | home | callers\n",
                   stderr);
        return EXIT_FAILURE;
    }
    return runAll(static_cast<int>(plays));
}

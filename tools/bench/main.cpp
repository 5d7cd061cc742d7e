// tidecast-bench: the figures of docs/performance.md, each against the floor taken in the same run.
//
//     tidecast-bench [PLAYS]          every measurement, each in a process of its own, first on a quiet machine and
//                                     then beside a load that it makes itself; the table shows them side by side
//     tidecast-bench quiet [PLAYS]    the same without the loaded half
//     tidecast-bench floor|game|logic|plays N    one of them, as one line of JSON
//     tidecast-bench frames           every frame of the drawn play, a line each, to find the slow ones
//     tidecast-bench frames bare      the same without counting pixels, so that cpu_ms is the game's thread alone
//     tidecast-bench start            the same of the way from home to the next play
//     tidecast-bench home             the same of home's timed frames, reached by a play that is not drawn
//     tidecast-bench callers          where the allocations of the logic's frames come from, by their stacks
//     tidecast-bench callers drawn    the same of the play drawn
//     tidecast-bench loaded ...       any of these beside the load: threads spinning on half the cores
//
// They are benchmarks, not timed tests: the status is not zero only when a measurement could not be made.

#include <sched.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/callers.h"
#include "bench/measures.h"
#include "drive/allocation_count.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/serial/json.h"

namespace {

const tide::bench::Clock::time_point started = tide::bench::Clock::now();

}  // namespace

namespace tide::bench {

Clock::time_point programStart() {
    return started;
}

uint64_t allocationCount() {
    return drive::allAllocations();
}

uint64_t threadAllocationCount() {
    return drive::threadAllocations();
}

namespace {

constexpr int DefaultPlays = 50;
/// The plays after which memory has settled: assets are loaded and pools have grown.
constexpr size_t SettledAfter = 5;
constexpr double Megabyte = 1024.0 * 1024.0;

/// Threads that spin on half the cores that this program may use, as long as it lives: the busy machine that a player's
/// always is, made the same way each time. They run in this process, and the measurement in another.
class Load {
public:
    Load() {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        const int count = ::sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores)
                                                                            : int(std::thread::hardware_concurrency());
        for (int thread = 0; thread < std::max(count / 2, 1); ++thread)
            _threads.emplace_back([this] { spin(); });
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    ~Load() {
        _isStopping = true;
        for (std::thread& thread : _threads)
            thread.join();
    }

    int threads() const { return int(_threads.size()); }

private:
    void spin() {
        // Arithmetic that the compiler cannot drop, and no memory to speak of.
        uint64_t state = 88172645463325252ull;
        while (!_isStopping.load(std::memory_order_relaxed)) {
            for (int step = 0; step < 4096; ++step) {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
            }
            _sink.store(state, std::memory_order_relaxed);
        }
    }

    std::vector<std::thread> _threads;
    std::atomic<bool> _isStopping{false};
    std::atomic<uint64_t> _sink{0};
};

/// The machine's load, the average of the last minute.
double machineLoad() {
    double load = 0;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    return load;
}

std::string selfCommand() {
    return "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "'";
}

/// Runs this program for one measurement and reads its line.
Value measureApart(const std::string& what) {
    FILE* child = ::popen((selfCommand() + " " + what + " 2>/dev/null").c_str(), "r");
    if (!child)
        return Value::Members{{"error", "cannot start " + selfCommand()}};
    std::string output;
    char block[4096];
    while (const size_t count = std::fread(block, 1, sizeof block, child))
        output.append(block, count);
    ::pclose(child);
    return parseJson(trim(output)).value_or(Value::Members{{"error", what + " said nothing that can be read"}});
}

/// The floor, the drawn game and the logic measured one after the other, with the machine's load before and after.
struct Figures {
    Value floor;
    Value game;
    Value logic;
    double loadBefore = 0;
    double loadAfter = 0;

    static Figures measure() {
        Figures figures;
        figures.loadBefore = machineLoad();
        figures.floor = measureApart("floor");
        figures.game = measureApart("game");
        figures.logic = measureApart("logic");
        figures.loadAfter = machineLoad();
        return figures;
    }

    /// The first that could not be measured, if any.
    std::optional<std::string> error() const {
        for (const Value* figure : {&floor, &game, &logic}) {
            if (figure->find("error"))
                return (*figure)["error"].asString();
        }
        return std::nullopt;
    }
};

/// A line of the table: what a quiet run and a loaded one measured, the reach, and whether each met its part of it
/// (nothing where it has none).
struct Row {
    std::string what;
    std::string quiet;
    std::string loaded;
    std::string reach;
    std::optional<bool> isQuietMet;
    std::optional<bool> isLoadedMet;
};

std::string verdict(const Row& row, bool hasLoaded) {
    const std::optional<bool> loadedMet = hasLoaded ? row.isLoadedMet : std::nullopt;
    if (!row.isQuietMet && !loadedMet)
        return "";
    const bool quiet = row.isQuietMet.value_or(true);
    const bool loaded = loadedMet.value_or(true);
    if (quiet && loaded)
        return "met";
    if (!quiet && !loaded)
        return "NOT MET";
    return quiet ? "NOT MET loaded" : "NOT MET quiet";
}

void print(const std::vector<Row>& rows, bool hasLoaded) {
    if (hasLoaded)
        fmt::print("| What | Quiet | Loaded | Reach | |\n|---|---|---|---|---|\n");
    else
        fmt::print("| What | Measured | Reach | |\n|---|---|---|---|\n");
    for (const Row& row : rows) {
        if (hasLoaded)
            fmt::print("| {} | {} | {} | {} | {} |\n", row.what, row.quiet, row.loaded, row.reach, verdict(row, true));
        else
            fmt::print("| {} | {} | {} | {} |\n", row.what, row.quiet, row.reach, verdict(row, false));
    }
}

std::string milliseconds(double seconds) {
    return fmt::format("{:.2f} ms", seconds * 1000);
}

double megabytes(const Value& bytes) {
    return static_cast<double>(bytes.asInteger()) / Megabyte;
}

// The reaches.
constexpr double PlayMedianFloorFrames = 4;
constexpr double PlayP99Medians = 1.5;
constexpr double LoadedPlayP99Medians = 1.8;
/// The loaded busiest play's median against the quiet one's, in milliseconds.
constexpr double LoadedPlaySlowdown = 1.3;
constexpr double HomeMedianFloorFrames = 2.5;
constexpr double HomeP99Medians = 2;
constexpr double LogicSpeed = 300;
constexpr double LoadedLogicSpeed = 200;
constexpr double LaunchFloorFirstFrames = 4;
constexpr double HomeToPlayMedianFrames = 4;
constexpr double MostMegabytesAboveFloor = 150;

/// What one run measured of a row, and whether it met the run's reach.
struct Cell {
    std::string text;
    bool isMet = true;
};
using Describe = std::function<Cell(const Figures& figures, bool isLoaded)>;

/// The rows of the figures measured quiet and, if there are any, loaded.
std::vector<Row> rowsOf(const Figures& quiet, const Figures* loaded) {
    std::vector<Row> rows;
    // `reaches` says which runs the reach is for: "quiet", "loaded", both or neither.
    const auto add = [&](std::string what, std::string reach, std::string_view reaches, const Describe& describe) {
        const Cell quietCell = describe(quiet, false);
        const Cell loadedCell = loaded ? describe(*loaded, true) : Cell{};
        rows.push_back({std::move(what), quietCell.text, loadedCell.text, std::move(reach),
                        contains(reaches, "quiet") ? std::optional(quietCell.isMet) : std::nullopt,
                        loaded && contains(reaches, "loaded") ? std::optional(loadedCell.isMet) : std::nullopt});
    };
    const double quietPlay = quiet.game["play"]["median"].asDouble();
    const Value& quietPhase = quiet.game["play"];

    add("the machine's load, the last minute's average at the start and the end", "", "",
        [](const Figures& figures, bool) {
            return Cell{fmt::format("{:.1f} → {:.1f}", figures.loadBefore, figures.loadAfter)};
        });
    add("the floor: one blended, textured quad at 1280 x 720", "", "", [](const Figures& figures, bool) {
        const Value& floor = figures.floor;
        return Cell{fmt::format("{} a frame (99th percentile {}), first frame after {}",
                                milliseconds(floor["median"].asDouble()), milliseconds(floor["p99"].asDouble()),
                                milliseconds(floor["firstFrame"].asDouble()))};
    });
    add("a drawn frame in the busiest play" +
            (quietPhase.find("phase") ? " (" + quietPhase["phase"].asString() + " phase)" : std::string()),
        fmt::format("quiet: median <= {} floor frames, 99th <= {} medians; loaded: median <= {} times the quiet "
                    "median, 99th <= {} medians",
                    PlayMedianFloorFrames, PlayP99Medians, LoadedPlaySlowdown, LoadedPlayP99Medians),
        "quiet loaded", [&](const Figures& figures, bool isLoaded) {
            const double median = figures.game["play"]["median"].asDouble();
            const double p99 = figures.game["play"]["p99"].asDouble() / median;
            const double floorFrames = median / figures.floor["median"].asDouble();
            if (!isLoaded)
                return Cell{fmt::format("median {} = {:.1f} floor frames; 99th percentile {:.2f} medians",
                                        milliseconds(median), floorFrames, p99),
                            floorFrames <= PlayMedianFloorFrames && p99 <= PlayP99Medians};
            return Cell{fmt::format("median {} = {:.1f} floor frames = {:.2f} times the quiet median; 99th percentile "
                                    "{:.2f} medians",
                                    milliseconds(median), floorFrames, median / quietPlay, p99),
                        median <= LoadedPlaySlowdown * quietPlay && p99 <= LoadedPlayP99Medians};
        });
    add("a drawn frame on home",
        fmt::format("quiet: median <= {} floor frames, 99th <= {} medians", HomeMedianFloorFrames, HomeP99Medians),
        "quiet", [](const Figures& figures, bool) {
            const double median = figures.game["home"]["median"].asDouble();
            const double p99 = figures.game["home"]["p99"].asDouble() / median;
            const double floorFrames = median / figures.floor["median"].asDouble();
            return Cell{fmt::format("median {} = {:.1f} floor frames; 99th percentile {:.2f} medians",
                                    milliseconds(median), floorFrames, p99),
                        floorFrames <= HomeMedianFloorFrames && p99 <= HomeP99Medians};
        });
    add("logic alone, a play at 60 frames a second",
        fmt::format("quiet >= {} times, loaded >= {}; no allocation in a steady frame, the 90th percentile", LogicSpeed,
                    LoadedLogicSpeed),
        "quiet loaded", [](const Figures& figures, bool isLoaded) {
            const Value& logic = figures.logic;
            const double speed = logic["speed"].asDouble();
            const double steady = logic["allocationsPerFrameP90"].asDouble();
            return Cell{fmt::format("{:.0f} times real time; {:.0f} allocations in the median frame ({:.0f} at the "
                                    "90th)",
                                    speed, logic["allocationsPerFrame"].asDouble(), steady),
                        speed >= (isLoaded ? LoadedLogicSpeed : LogicSpeed) && steady == 0};
        });
    add("launch to the first drawn screen", fmt::format("<= {} times", LaunchFloorFirstFrames), "quiet",
        [](const Figures& figures, bool) {
            const double launch = figures.game["firstScreen"].asDouble() / figures.floor["firstFrame"].asDouble();
            return Cell{fmt::format("{} = {:.1f} times the floor's first frame",
                                    milliseconds(figures.game["firstScreen"].asDouble()), launch),
                        launch <= LaunchFloorFirstFrames};
        });
    add("home to a play that takes input", fmt::format("<= {} median frames", HomeToPlayMedianFrames), "quiet",
        [](const Figures& figures, bool) {
            const double longest = figures.game["homeToPlay"].asDouble();
            const double transition = longest / figures.game["play"]["median"].asDouble();
            return Cell{fmt::format("longest frame {} = {:.1f} median frames", milliseconds(longest), transition),
                        transition <= HomeToPlayMedianFrames};
        });
    add("peak memory", fmt::format("<= {} MB above", MostMegabytesAboveFloor), "quiet",
        [](const Figures& figures, bool) {
            const double extra = megabytes(figures.game["peakMemory"]) - megabytes(figures.floor["peakMemory"]);
            return Cell{
                fmt::format("{:.0f} MB, {:.0f} MB above the floor's {:.0f} MB", megabytes(figures.game["peakMemory"]),
                            extra, megabytes(figures.floor["peakMemory"])),
                extra <= MostMegabytesAboveFloor};
        });
    return rows;
}

int runAll(int plays, bool isLoadedToo) {
    fmt::print(stderr, "Measuring the floor, the drawn game, the logic and {} plays in a row{}...\n", plays,
               isLoadedToo ? ", then the first three beside a load" : "");
    const Figures quiet = Figures::measure();
    const Value row = measureApart("plays " + std::to_string(plays));
    std::optional<Figures> loaded;
    if (isLoadedToo) {
        const Load load;
        fmt::print(stderr, "...beside {} threads spinning\n", load.threads());
        loaded = Figures::measure();
    }
    // The other figures are read against the floor's and the drawn game's; the plays in a row stand alone.
    for (const Figures* figures : {&quiet, loaded ? static_cast<const Figures*>(&*loaded) : nullptr}) {
        if (const std::optional<std::string> error = figures ? figures->error() : std::nullopt) {
            fmt::print(stderr, "tidecast-bench: {}\n", *error);
            return EXIT_FAILURE;
        }
    }
    std::vector<Row> rows = rowsOf(quiet, loaded ? &*loaded : nullptr);

    if (row.find("error"))
        rows.push_back({fmt::format("{} plays in a row", plays), "could not be measured: " + row["error"].asString(),
                        "", "", false, std::nullopt});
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
             "", "objects flat; memory < 2 % more after the fifth", isFlat && growth < 0.02, std::nullopt});
    }
    print(rows, isLoadedToo);
    return row.find("error") ? EXIT_FAILURE : EXIT_SUCCESS;
}

/// Runs this program with the arguments after "loaded", beside the load, and passes on what it says.
int runLoaded(int argc, char** argv) {
    std::string command = selfCommand();
    for (int argument = 2; argument < argc; ++argument)
        command += std::string(" '") + argv[argument] + "'";
    const Load load;
    fmt::print(stderr, "beside {} threads spinning, the machine's load {:.1f}\n", load.threads(), machineLoad());
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

}  // namespace
}  // namespace tide::bench

int main(int argc, char** argv) {
    using namespace tide::bench;
    tide::drive::setAllocationHook(&callers::allocated);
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
        return printPlayFrames(argc < 3 || std::string_view(argv[2]) != "bare");
    if (mode == "start")
        return printStartFrames();
    if (mode == "home")
        return printHomeFrames();
    if (mode == "callers")
        return printLogicCallers(argc > 2 && std::string_view(argv[2]) == "drawn");
    if (mode == "plays" && argc == 3)
        return answer(measurePlays(static_cast<int>(tide::parseInteger(argv[2]).value_or(1))));
    if (mode == "loaded" && argc > 2)
        return runLoaded(argc, argv);
    const bool isQuietOnly = mode == "quiet";
    const int first = isQuietOnly ? 2 : 1;
    const int64_t plays = argc <= first ? DefaultPlays : tide::parseInteger(argv[first]).value_or(0);
    if (plays <= 0 || argc > first + 1) {
        std::fputs(
            "usage: tidecast-bench [quiet] [PLAYS] | floor | game | logic | plays N | frames [bare] | start | home | "
            "callers\n"
            "       tidecast-bench loaded floor | game | logic | frames | start | home ...\n",
            stderr);
        return EXIT_FAILURE;
    }
    return runAll(static_cast<int>(plays), !isQuietOnly);
}

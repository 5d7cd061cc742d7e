// tidecast-bake: makes build/assets/ from content/, and checks the result against what the game relies on.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "bake/core/baker.h"
#include "engine/core/strings.h"
#include "engine/platform/command_line.h"

namespace {

namespace fs = std::filesystem;
using namespace tide::bake;

// An unset and an empty XDG_CACHE_HOME are treated alike: both fall through to HOME. With no HOME
// either, the path is empty, the same value that an empty --cache option gives.
fs::path defaultCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "tidecast/bake";
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / ".cache/tidecast/bake" : fs::path();
}

/// The program lies in a build folder somewhere inside the project.
Folders defaultFolders() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path project = build;
    // Climbs from /p/build/bin through /p/build to /p if that is the first folder to hold
    // "content". If none does, the climb ends at the root, where no relative path is left.
    while (project.has_relative_path() && !fs::exists(project / "content"))
        project = project.parent_path();
    return {project, project / "content", build / "assets", build / "bake", defaultCacheFolder()};
}

void showProgress(const std::string& job, size_t finished, size_t total) {
    // Returns to the line's start and clears it, so each job overwrites the one before. The name
    // is cut to 60 characters because a wrapped line could not be cleared whole. `finished` counts
    // from zero: 4 of 10 shows as [5/10].
    fmt::print("\r\033[K[{}/{}] {:.60}", finished + 1, total, job);
    // The text has no newline, so a buffered stdout would hold it back.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Folders folders = defaultFolders();
    std::string jobs = std::to_string(std::thread::hardware_concurrency());
    std::string cache = folders.cache;
    bool isVerbose = false;
    tide::CommandLine options("tidecast-bake", "Bakes Tidecast's content.");
    options.addOption("-j,--jobs", jobs, "How many jobs run at once");
    options.addOption("--cache", cache, "The cache that checkouts share; \"\" for none");
    options.addFlag("-v,--verbose", isVerbose, "Name each job that is done");
    if (const std::optional<int> status = options.parse({argv + 1, argv + argc}))
        return *status;
    folders.cache = cache;
    // Text that is no number counts as 1. The clamp turns 0, which hardware_concurrency may
    // answer, into 1, and 1000 into 256.
    const auto threads = static_cast<unsigned>(std::clamp<int64_t>(tide::parseInteger(jobs).value_or(1), 1, 256));

    const bool showsProgress = !isVerbose && isatty(STDOUT_FILENO);
    Baker::Progress progress;
    if (isVerbose)
        progress = [](const std::string& job, size_t, size_t) { fmt::print("{}\n", job); };
    else if (showsProgress)
        progress = showProgress;

    const auto start = std::chrono::steady_clock::now();
    const BakeReport report = Baker(folders, Step::all(), threads, progress).run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    fmt::print("{}Content: {} jobs done, {} from the cache, {} up to date ({:.1f} s).\n",
               showsProgress ? "\r\033[K" : "", report.baked, report.restored, report.upToDate, elapsed.count());
    // Flushed before the errors go to stderr, so that the summary comes first where both streams
    // share a terminal.
    std::fflush(stdout);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

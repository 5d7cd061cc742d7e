#include "bench/measures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include "bench/callers.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <span>

#include "app/game.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/core/named_enum.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/memory.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"

namespace tide::bench {
namespace {

using drive::Session;

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FloorFrames = 600;
constexpr int HomeFrames = 600;
/// A phase needs this many frames to stand for the play.
constexpr size_t FewestPhaseFrames = 60;
constexpr const char* BusiestStage = "Sango";
/// Far more than a play and the way home take.
constexpr int PlayPatience = 40'000;
constexpr int ScreenPatience = 3'000;
/// The stage board moves to another stage in fewer.
constexpr int BoardPatience = 60;

double secondsOf(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

/// The time that this thread, or the whole process with the graphics driver's threads, has spent on cores: unlike the
/// wall clock, it does not count the waits for cores that other programs on a shared machine make.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The page faults that this thread has taken so far.
int64_t pageFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/// How long threads have waited for a core while they could have run, from the kernel's count of each thread's
/// scheduling: a thread of the game held off the cores by other programs, not by its own work or a wait of its own.
double runQueueSeconds(const char* schedstatPath) {
    std::FILE* file = std::fopen(schedstatPath, "r");
    if (!file)
        return 0;
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    const int read = std::fscanf(file, "%llu %llu", &running, &waiting);
    std::fclose(file);
    return read == 2 ? static_cast<double>(waiting) * 1e-9 : 0;
}

/// The game thread's waits for a core, and those of all the process's other threads together (the graphics driver's
/// drawing threads, sound, movies, loading).
struct RunQueueWaits {
    double thread = 0;
    double others = 0;
};

RunQueueWaits runQueueWaits() {
    RunQueueWaits waits;
    waits.thread = runQueueSeconds("/proc/thread-self/schedstat");
    const auto self = std::to_string(::gettid());
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (task.path().filename() != self)
            waits.others += runQueueSeconds((task.path() / "schedstat").c_str());
    }
    return waits;
}

Value summary(const std::vector<double>& frames) {
    return Value::Members{{"median", percentile(frames, 0.5)},
                          {"p99", percentile(frames, 0.99)},
                          {"frames", static_cast<int64_t>(frames.size())}};
}

Value failed(const std::string& why) {
    return Value::Members{{"error", why}};
}

Ref<StageManager> runningPlay() {
    return World::get().findComponent<StageManager>();
}

bool isHome() {
    return currentScreen() == "Home" && !isScreenCovered();
}

/// The player can choose a rod: the play has begun and is listening.
bool isPlayTakingInput() {
    const Ref<StageManager> stage = runningPlay();
    const PlayerUnit* seat = stage ? stage->getPlayerUnit(0) : nullptr;
    return seat && !isScreenCovered() &&
           (seat->getState() == PlayerUnit::State::RodSelect || seat->getState() == PlayerUnit::State::RodNotSelect);
}

/// Times every frame that the session runs, waiting for the graphics device when it draws.
class FrameTimer {
public:
    explicit FrameTimer(Session& session) : _session(session) {
        _session.beforeFrame = [this] {
            if (_isRecording)
                _startWaits = runQueueWaits();
            _start = Clock::now();
            _startCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            _startProcessCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            _startAllocations = allocationCount();
            _startPageFaults = pageFaults();
        };
        _session.afterFrame = [this] { tick(); };
    }
    ~FrameTimer() {
        _session.beforeFrame = nullptr;
        _session.afterFrame = nullptr;
    }

    /// Starts a new stretch of samples.
    void restart() {
        _frames.clear();
        _phases.clear();
        _allocations.clear();
        _drawCalls.clear();
        _records.clear();
    }

    /// One frame as `tidecast-bench frames` prints it.
    struct Record {
        std::string phase;
        double seconds = 0;
        double waitSeconds = 0;  ///< For the graphics device to finish the frame's drawing, after the frame itself.
        double cpuSeconds = 0;   ///< Of the main thread alone.
        double processCpuSeconds = 0;
        uint64_t allocations = 0;
        Graphics::Statistics work;
        int objects = 0;            ///< In the world, as the frame ends.
        uint64_t memory = 0;        ///< Resident, as the frame ends.
        uint64_t pictureBytes = 0;  ///< What the pictures from files take in the graphics memory, as the frame ends.
        int64_t pageFaults = 0;     ///< Of the main thread: pages that it touched first, or again after they went back.
        RunQueueWaits runQueue;     ///< The time that threads were ready to run and waited for a core.
        double startSeconds = 0;    ///< When the frame began, on the clock that a profiler's samples carry.
        std::string came;           ///< The drawables drawn in this frame and not in the one before, by name.
    };
    /// Kept only when asked for.
    void keepRecords() { _isRecording = true; }
    const std::vector<Record>& records() const { return _records; }

    const std::vector<double>& frames() const { return _frames; }
    const std::vector<double>& allocations() const { return _allocations; }
    const std::vector<double>& drawCalls() const { return _drawCalls; }
    /// The frames of each phase of the play, by the phase's name.
    const std::map<std::string, std::vector<double>>& phases() const { return _phases; }

private:
    /// The frame alone, without what the driver does to see the screen between frames.
    void tick() {
        const Clock::time_point drawn = Clock::now();
        if (_session.engine().isRendering()) {
            Graphics::finish();
            _drawCalls.push_back(Graphics::statistics().drawCalls);
        }
        const Clock::time_point end = Clock::now();
        const double seconds = secondsOf(end - _start);
        const double threadCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - _startCpu;
        const double processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - _startProcessCpu;
        const uint64_t allocations = allocationCount() - _startAllocations;
        _frames.push_back(seconds);
        _allocations.push_back(static_cast<double>(allocations));
        std::string phase;
        if (const Ref<StageManager> stage = runningPlay()) {
            phase = enumName(stage->getStagePhase());
            _phases[phase].push_back(seconds);
        }
        if (_isRecording) {
            const RunQueueWaits waits = runQueueWaits();
            const double startSeconds = std::chrono::duration<double>(_start.time_since_epoch()).count();
            _records.push_back({phase,
                                seconds,
                                secondsOf(end - drawn),
                                threadCpu,
                                processCpu,
                                allocations,
                                Graphics::statistics(),
                                World::get().countObjects(),
                                residentMemory(),
                                Graphics::pictureMemory(),
                                pageFaults() - _startPageFaults,
                                {waits.thread - _startWaits.thread, waits.others - _startWaits.others},
                                startSeconds,
                                cameIntoPicture()});
        }
    }

    /// The names of what the frame drew that the frame before did not, joined by commas; "-" for none.
    std::string cameIntoPicture() {
        std::vector<std::string> drawn;
        for (const Graphics::DrawnArea& area : Graphics::drawnAreas())
            drawn.push_back(area.object);
        std::ranges::sort(drawn);
        drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
        std::string came;
        for (const std::string& name : drawn) {
            if (!std::ranges::binary_search(_drawnBefore, name))
                came += (came.empty() ? "" : ",") + name;
        }
        _drawnBefore = std::move(drawn);
        std::ranges::replace(came, ' ', '_');
        return came.empty() ? "-" : came;
    }

    Session& _session;
    std::vector<std::string> _drawnBefore;
    std::vector<double> _frames;
    std::vector<double> _allocations;
    std::vector<double> _drawCalls;
    std::map<std::string, std::vector<double>> _phases;
    std::vector<Record> _records;
    bool _isRecording = false;
    Clock::time_point _start = Clock::now();
    double _startCpu = 0;
    double _startProcessCpu = 0;
    uint64_t _startAllocations = 0;
    int64_t _startPageFaults = 0;
    RunQueueWaits _startWaits;
};

/// The phase whose median frame is the slowest, among those long enough to count; the monster's, in a whole play.
std::pair<std::string, std::vector<double>> busiestPhase(const FrameTimer& timer) {
    std::pair<std::string, std::vector<double>> busiest;
    for (const auto& [phase, frames] : timer.phases()) {
        if (frames.size() >= FewestPhaseFrames &&
            (busiest.second.empty() || percentile(frames, 0.5) > percentile(busiest.second, 0.5)))
            busiest = {phase, frames};
    }
    return busiest;
}

bool playToHome(Session& session) {
    return drive::autoplay(session, {drive::AutoplayGoal::Kind::Result}, PlayPatience).empty() &&
           session.waitUntil(isHome, ScreenPatience);
}

/// Whether the stage in the middle of the board can be played. Any other says what opens it, or that it is not open
/// yet; a played treasure stage still shows its fish when it has gone.
bool isPlayableStage() {
    return !drive::seesText(localText(TextGameMobile::Mobile_SelectStage_StageButton_OpenCondition)) &&
           !drive::seesText(localText(TextGameMobile::Mobile_SelectStage_StageButton_NotOpen));
}

/// Starts a play from home through the stage board, as a player would. The board goes round: a stage that cannot be
/// played is passed by stepping on, until the board shows one that can. `onTap` is called just before the tap on a
/// stage that can be played.
bool startPlayFromHome(Session& session, const std::function<void()>& onTap = {}) {
    // Every stage of the board comes by, twice over, with time for home's own pictures before it.
    constexpr int Tries = 40;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        session.wait(BoardPatience);
        const std::optional<drive::SeenButton> stage = drive::findButton("StageButton");
        if (!stage || !isHome()) {
            // The board is not up yet: a stamp card, a treasure or a new monster comes first, and some wait for an
            // answer. The player declines the offers of adverts.
            std::optional<drive::SeenButton> answer = isHome() ? drive::declineButton() : std::nullopt;
            if (isHome() && !answer)
                answer = drive::goOnButton();
            if (answer)
                session.tap(answer->position);
            continue;
        }
        if (isPlayableStage()) {
            if (onTap)
                onTap();
            session.tap(stage->position);
            // Home is covered a few frames after a tap that it heard.
            if (session.waitUntil([] { return !isHome(); }, BoardPatience))
                return session.waitUntil(isPlayTakingInput, ScreenPatience);
        }
        // A stage that cannot be played, or one that did not start: the next one.
        if (const std::optional<drive::SeenButton> down = drive::findButton("Down"))
            session.tap(down->position);
    }
    return false;
}

}  // namespace

Value measureFloor() {
    HeadlessOptions options;
    options.width = Width;
    options.height = Height;
    HeadlessPlatform platform(options);
    const Engine engine(platform);
    if (!platform.window().openGraphics())
        return failed("OpenGL ES is not available");

    Bitmap picture(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            picture.at(x, y) = {uint8_t(x * 255 / Width), uint8_t(y * 255 / Height), 160, uint8_t(128 + x % 128)};
    }
    const Texture texture(picture);
    std::vector<double> frames;
    double firstFrame = 0;
    for (int frame = 0; frame < FloorFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        Graphics::drawOverlay(texture, Rect{0, 0, Width, Height}, {1, 1, 1, 0.8f});
        platform.window().present();
        Graphics::finish();
        const Clock::time_point end = Clock::now();
        if (frame == 0)
            firstFrame = secondsOf(end - programStart());
        frames.push_back(secondsOf(end - start));
    }
    Value figures = summary(frames);
    figures.set("firstFrame", firstFrame);
    figures.set("peakMemory", static_cast<int64_t>(peakMemory()));
    return figures;
}

Value measureDrawnGame() {
    drive::Driver driver({.width = Width, .height = Height, .isFrameTimeReal = true});
    Session& session = driver.session();
    session.engine().setRendering(true);
    FrameTimer timer(session);

    if (!session.waitUntil([] { return !currentScreen().empty() && !isScreenCovered(); }, ScreenPatience))
        return failed("the first screen does not come");
    const double firstScreen = secondsOf(Clock::now() - programStart());

    if (const std::string reason = drive::startInStage(session, BusiestStage); !reason.empty())
        return failed(reason);
    if (!session.waitUntil(isPlayTakingInput, ScreenPatience))
        return failed("the play does not begin");
    timer.restart();
    if (!playToHome(session))
        return failed("the play does not end at home");
    const auto [phase, busiest] = busiestPhase(timer);
    Value play = summary(busiest);
    play.set("phase", phase);
    play.set("drawCalls", percentile(timer.drawCalls(), 0.5));

    session.wait(30);
    timer.restart();
    session.wait(HomeFrames);
    Value home = summary(timer.frames());
    home.set("drawCalls", percentile(timer.drawCalls(), 0.5));

    // From the tap on the board: home's frames before it, as its popups are answered and the board goes round to a
    // stage that can be played, are home's own, and given apart.
    timer.restart();
    size_t tapped = 0;
    if (!startPlayFromHome(session, [&] { tapped = timer.frames().size(); }))
        return failed("the stage board does not start a play");
    const std::span<const double> frames = timer.frames();
    const double longest = *std::ranges::max_element(frames.subspan(tapped));
    const double beforeTap = tapped > 0 ? *std::ranges::max_element(frames.first(tapped)) : 0.0;

    return Value::Members{{"firstScreen", firstScreen},
                          {"play", play},
                          {"home", home},
                          {"homeToPlay", longest},
                          {"homeBeforeTap", beforeTap},
                          {"peakMemory", static_cast<int64_t>(peakMemory())}};
}

namespace {

constexpr double ScreenPixels = double(Width) * Height;

/// Each frame on a line; the pixels filled and blended count screens, and are counted only where the frames are.
void printRecords(const std::vector<FrameTimer::Record>& records, size_t markedFrom = 0) {
    fmt::print(
        "frame phase ms wait_ms cpu_ms process_cpu_ms allocations draws triangles textures meshes programs objects "
        "memory_mb pictures_mb filled blended faults queued_ms others_queued_ms sent_mb start_s came\n");
    int frame = 0;
    for (const FrameTimer::Record& record : records) {
        const size_t index = static_cast<size_t>(frame);
        fmt::print(
            "{}{} {} {:.2f} {:.2f} {:.2f} {:.2f} {} {} {} {} {} {} {} {:.1f} {:.1f} {:.3f} {:.3f} {} {:.2f} {:.2f} "
            "{:.2f} {:.6f} {}\n",
            frame++, markedFrom > 0 && index >= markedFrom ? "*" : "", record.phase.empty() ? "-" : record.phase,
            record.seconds * 1000, record.waitSeconds * 1000, record.cpuSeconds * 1000, record.processCpuSeconds * 1000,
            record.allocations, record.work.drawCalls, record.work.triangles, record.work.texturesSent,
            record.work.meshesSent, record.work.programsMade, record.objects,
            static_cast<double>(record.memory) / (1 << 20), static_cast<double>(record.pictureBytes) / (1 << 20),
            record.work.pixelsFilled / ScreenPixels, record.work.pixelsBlended / ScreenPixels, record.pageFaults,
            record.runQueue.thread * 1000, record.runQueue.others * 1000,
            static_cast<double>(record.work.bytesSent) / (1 << 20), record.startSeconds, record.came);
    }
}

/// Starts the busiest play and runs it until its seat takes input; false, with the reason printed, if it never does.
bool startTheBusiestPlay(Session& session) {
    if (const std::string reason = drive::startInStage(session, BusiestStage); !reason.empty()) {
        fmt::print(stderr, "tidecast-bench: {}\n", reason);
        return false;
    }
    if (!session.waitUntil(isPlayTakingInput, ScreenPatience)) {
        fmt::print(stderr, "tidecast-bench: the play does not begin\n");
        return false;
    }
    return true;
}

/// The busiest play on a drawn game whose every frame is timed.
struct TimedBusiestPlay {
    drive::Driver driver{{.width = Width, .height = Height, .isFrameTimeReal = true}};
    Session& session = driver.session();
    FrameTimer timer{session};

    /// Starts drawing and the play, and runs it until its seat takes input; false, with the reason printed, if not.
    bool start() {
        session.engine().setRendering(true);
        return startTheBusiestPlay(session);
    }
};

}  // namespace

int printPlayFrames(bool isCountingPixels) {
    TimedBusiestPlay play;
    if (!play.start())
        return EXIT_FAILURE;
    Session& session = play.session;
    FrameTimer& timer = play.timer;
    Graphics::countPixels(isCountingPixels);
    timer.restart();
    timer.keepRecords();
    const bool isHomeAgain = playToHome(session);
    printRecords(timer.records());
    return isHomeAgain ? EXIT_SUCCESS : EXIT_FAILURE;
}

int printHomeFrames() {
    drive::Driver driver({.width = Width, .height = Height, .isFrameTimeReal = true});
    Session& session = driver.session();
    FrameTimer timer(session);
    if (!startTheBusiestPlay(session) || !playToHome(session)) {
        fmt::print(stderr, "tidecast-bench: the play does not end at home\n");
        return EXIT_FAILURE;
    }
    session.engine().setRendering(true);
    Graphics::countPixels(true);
    session.wait(30);
    timer.restart();
    timer.keepRecords();
    session.wait(HomeFrames);
    printRecords(timer.records());
    return EXIT_SUCCESS;
}

int printStartFrames() {
    TimedBusiestPlay play;
    if (!play.start())
        return EXIT_FAILURE;
    Session& session = play.session;
    FrameTimer& timer = play.timer;
    if (!playToHome(session)) {
        fmt::print(stderr, "tidecast-bench: the first play does not end at home\n");
        return EXIT_FAILURE;
    }
    // As the drawn game waits at home before it starts the next play.
    session.wait(30 + HomeFrames);
    Graphics::countPixels(true);
    timer.restart();
    timer.keepRecords();
    size_t tapped = 0;
    const bool isStarted = startPlayFromHome(session, [&] { tapped = timer.records().size(); });
    printRecords(timer.records(), tapped);
    return isStarted ? EXIT_SUCCESS : EXIT_FAILURE;
}

namespace {

/// Starts the logic's play, at 60 frames a second without drawing; the reason if it does not begin.
std::string startLogicPlay(Session& session) {
    if (std::string reason = drive::setFrameRate(session, 60); !reason.empty())
        return reason;
    if (std::string reason = drive::startInStage(session, BusiestStage); !reason.empty())
        return reason;
    if (!session.waitUntil(isPlayTakingInput, ScreenPatience))
        return "the play does not begin";
    return {};
}

}  // namespace

int printLogicCallers(bool isDrawn) {
    drive::Driver driver({.width = Width, .height = Height});
    Session& session = driver.session();
    session.engine().setRendering(isDrawn);
    if (const std::string reason = startLogicPlay(session); !reason.empty()) {
        fmt::print(stderr, "tidecast-bench: {}\n", reason);
        return EXIT_FAILURE;
    }
    int frames = 0;
    uint64_t startAll = 0;
    uint64_t startOwn = 0;
    std::vector<double> all;
    std::vector<double> own;
    all.reserve(PlayPatience);
    own.reserve(PlayPatience);
    session.beforeFrame = [&] {
        startAll = allocationCount();
        startOwn = threadAllocationCount();
        callers::watch(true);
    };
    session.afterFrame = [&] {
        callers::watch(false);
        all.push_back(double(allocationCount() - startAll));
        own.push_back(double(threadAllocationCount() - startOwn));
        ++frames;
    };
    const bool isEnded = drive::autoplay(session, {drive::AutoplayGoal::Kind::Result}, PlayPatience).empty();
    session.beforeFrame = nullptr;
    session.afterFrame = nullptr;
    for (const auto& [name, counts] : {std::pair{"all threads", &all}, {"the game's thread", &own}})
        fmt::print("allocations in a frame, {}: median {}, 90th percentile {}, 99th {}; {} of {} frames allocate\n",
                   name, percentile(*counts, 0.5), percentile(*counts, 0.9), percentile(*counts, 0.99),
                   std::ranges::count_if(*counts, [](double count) { return count > 0; }), counts->size());
    callers::print(stdout, 400, frames);
    return isEnded ? EXIT_SUCCESS : EXIT_FAILURE;
}

Value measureLogic() {
    drive::Driver driver({.width = Width, .height = Height});
    Session& session = driver.session();
    if (const std::string reason = startLogicPlay(session); !reason.empty())
        return failed(reason);

    FrameTimer timer(session);
    timer.restart();
    if (!drive::autoplay(session, {drive::AutoplayGoal::Kind::Result}, PlayPatience).empty())
        return failed("the play does not end");
    const std::vector<double>& frames = timer.frames();
    const double wall = std::accumulate(frames.begin(), frames.end(), 0.0);
    const double played = static_cast<double>(frames.size()) / 60.0;
    return Value::Members{{"speed", played / wall},
                          {"allocationsPerFrame", percentile(timer.allocations(), 0.5)},
                          {"allocationsPerFrameP90", percentile(timer.allocations(), 0.9)}};
}

Value measurePlays(int count) {
    drive::Driver driver({.width = Width, .height = Height});
    Session& session = driver.session();
    if (const std::string reason = drive::startInStage(session, BusiestStage); !reason.empty())
        return failed(reason);
    Value::Array objects;
    Value::Array memory;
    Value::Array heap;
    for (int play = 0; play < count; ++play) {
        if (play > 0 && !startPlayFromHome(session))
            return failed(fmt::format("play {} does not start", play + 1));
        if (!playToHome(session))
            return failed(fmt::format("play {} does not end at home", play + 1));
        session.wait(60);
        objects.emplace_back(World::get().countObjects());
        memory.emplace_back(static_cast<int64_t>(residentMemory()));
        const struct mallinfo2 allocator = ::mallinfo2();
        heap.emplace_back(static_cast<int64_t>(allocator.uordblks + allocator.hblkhd));
    }
    return Value::Members{{"objects", objects}, {"memory", memory}, {"heap", heap}};
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    const auto at = samples.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, at);
    return *at;
}

uint64_t peakMemory() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<uint64_t>(usage.ru_maxrss) * 1024;
}

}  // namespace tide::bench

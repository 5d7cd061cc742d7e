/*
 * Plans the jobs of each step as tasks, stage by stage, and does those whose earlier results no
 * longer hold. A task's key stands for its name, its code and its planned key; the inputs it read
 * are compared separately, through the record of the last run. Tasks that are out of date are
 * restored from the shared cache or baked, on workers or the main thread. Back on one thread,
 * runStage() has the workspace accept the results and gathers the records that run() writes for
 * next time.
 */
#include "bake/core/baker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/core/files.h"
#include "bake/core/shared_cache.h"

namespace tide::bake {

namespace fs = std::filesystem;

namespace {

const fs::path thisProgram = "/proc/self/exe";

bool needsMainThread(const Step& step) {
    return step.options.mainThread || step.stage == Stage::Check;
}

/// Catalogs and archives are quick to make and large to keep, and no other checkout has this build of the game.
bool isWorthSharing(const Step& step) {
    // The comparison relies on the order in which Stage declares its values.
    return step.stage <= Stage::Derived && !step.options.usesGameCode;
}

std::vector<fs::path> codeFilesOf(const Step& step, const fs::path& project) {
    std::vector<std::string> sources = step.options.sources;
    // The compiler may have been given the file's path from anywhere.
    const std::string ownPath = step.sourceFile.string();
    // The last match counts, so the checkout may itself lie below a folder of that name.
    // "/a/tools/bake/movie/x.cpp" adds all of "tools/bake/movie", while a file directly in
    // "tools/bake/steps" is added alone.
    if (const size_t start = ownPath.rfind("tools/bake/"); start != std::string::npos) {
        const fs::path file = ownPath.substr(start);
        const fs::path folder = file.parent_path();
        sources.push_back(folder == "tools/bake" || folder == "tools/bake/steps" ? file : folder);
    }
    std::vector<fs::path> files;
    for (const std::string& source : sources) {
        if (fs::is_regular_file(project / source))
            files.push_back(project / source);
        for (const std::string& path : listFiles(project / source))
            files.push_back(project / source / path);
    }
    return files;
}

}  // namespace

Baker::Baker(Folders folders, std::vector<const Step*> steps, unsigned threads, Progress progress)
    : _workspace(std::move(folders)), _steps(std::move(steps)), _threads(threads), _progress(std::move(progress)) {
    std::ranges::sort(_steps, {}, &Step::name);
}

BakeReport Baker::run() {
    const FileLock lock(_workspace.folders().work / "lock");
    const fs::path recordsFile = _workspace.folders().work / "records";
    _previous = readRecords(readFile(recordsFile).value_or(""));
    for (const Stage stage :
         {Stage::Sources, Stage::Derived, Stage::Catalog, Stage::Pack, Stage::Install, Stage::Check}) {
        // The keys of checks take in digestOfOutputs(), so stale outputs have to go before the
        // checks are planned.
        if (stage == Stage::Check)
            _workspace.removeStaleOutputs();
        runStage(stage);
        if (!_report.errors.empty()) {
            // merge() adds just the names that _current lacks, so jobs that failed or were not
            // reached keep their old records and can still be found up to date next time.
            _current.merge(_previous);
            break;
        }
    }
    writeFile(recordsFile, writeRecords(_current));
    return _report;
}

void Baker::runStage(Stage stage) {
    std::vector<Task> tasks;
    for (const Step* step : _steps) {
        if (step->stage == stage)
            planStep(*step, tasks);
    }

    // Pointers into `tasks` stay valid because planning is over and the vector no longer grows.
    std::vector<Task*> onMainThread;
    std::vector<Task*> onAnyThread;
    for (Task& task : tasks) {
        if (isUpToDate(task))
            ++_report.upToDate;
        else
            (needsMainThread(*task.step) ? onMainThread : onAnyThread).push_back(&task);
    }

    const size_t total = onMainThread.size() + onAnyThread.size();
    _finished = 0;
    std::atomic<size_t> next = 0;
    const auto takeTasks = [&] {
        for (size_t i = next++; i < onAnyThread.size(); i = next++)
            perform(*onAnyThread[i], total);
    };
    {
        // This thread takes tasks too, so 4 threads means 3 workers. They are joined at the end of
        // this block, before the loop below reads their results.
        std::vector<std::jthread> workers;
        for (unsigned i = 1; i < _threads; ++i)
            workers.emplace_back(takeTasks);
        for (Task* task : onMainThread)
            perform(*task, total);
        takeTasks();
    }

    for (Task& task : tasks) {
        if (task.errors.empty())
            task.errors = _workspace.accept(task.name, task.record);
        if (task.errors.empty())
            _current[task.name] = std::move(task.record);
        std::ranges::move(task.errors, std::back_inserter(_report.errors));
    }
}

void Baker::planStep(const Step& step, std::vector<Task>& tasks) {
    // What planning reads goes into a record that is thrown away. Its errors go straight to the
    // report and end the run after this stage.
    JobRecord unused;
    Job reader(_workspace, step.name, unused);
    Plan plan(reader);
    step.plan(plan);
    std::ranges::copy(reader.errors(), std::back_inserter(_report.errors));

    const std::string code = digestOfCode(step);
    for (PlannedJob& job : plan.jobs()) {
        Task& task = tasks.emplace_back();
        task.step = &step;
        task.name = step.name + " " + job.name;
        task.record.key = digestOf(task.name + "\n" + code + "\n" + job.key);
        task.job = std::move(job);
    }
}

std::string Baker::digestOfCode(const Step& step) const {
    if (step.stage == Stage::Check)
        return timeStampOf(thisProgram) + _workspace.digestOfOutputs();
    // The program's time stamp stands for all its code here, so a new build makes these jobs run
    // again.
    if (step.options.usesGameCode)
        return timeStampOf(thisProgram);

    std::string digests;
    std::error_code error;
    const auto buildTime = fs::last_write_time(thisProgram, error);
    for (const fs::path& file : codeFilesOf(step, _workspace.folders().project)) {
        digests += digestOf(readFile(file).value_or(""));
        // What this program makes must not be filed under code that it was not built from.
        if (fs::last_write_time(file, error) > buildTime)
            digests += timeStampOf(thisProgram);
    }
    return digestOf(digests);
}

bool Baker::isUpToDate(Task& task) {
    const auto previous = _previous.find(task.name);
    if (previous == _previous.end())
        return false;
    const JobRecord& record = previous->second;
    // A missing output has an empty time stamp, which differs from the one recorded when it was
    // made.
    const auto isUntouched = [&](const auto& output) {
        return timeStampOf(_workspace.locate(output.first)) == output.second.timeStamp;
    };
    if (record.key != task.record.key || !inputsUnchanged(record, _workspace) ||
        !std::ranges::all_of(record.outputs, isUntouched))
        return false;
    // Taking over the old record hands its outputs and labels to accept() and to the next records
    // file, as if the job had just run.
    task.record = record;
    return true;
}

void Baker::perform(Task& task, size_t total) {
    if (_progress) {
        // Keeps progress calls from overlapping and guards _finished.
        const std::scoped_lock lock(_reportMutex);
        _progress(task.name, _finished, total);
    }
    // The entry keeps its lock until perform() returns, so another baker with the same key waits
    // and can then restore what was stored here.
    std::optional<SharedCacheEntry> cached;
    if (isWorthSharing(*task.step) && !_workspace.folders().cache.empty())
        cached.emplace(_workspace, task.record.key);

    const std::optional<JobRecord> restored = cached ? cached->restore() : std::nullopt;
    if (restored) {
        task.record = *restored;
    } else {
        bake(task);
        if (cached && task.errors.empty())
            cached->store(task.record);
    }

    const std::scoped_lock lock(_reportMutex);
    ++(restored ? _report.restored : _report.baked);
    ++_finished;
}

void Baker::bake(Task& task) {
    Job job(_workspace, task.job.name, task.record);
    // An exception that left a worker thread would end the whole program.
    try {
        task.job.work(job);
    } catch (const std::exception& exception) {
        // A library tripped over a source; say which, and let the other jobs finish.
        job.error(exception.what());
    }
    task.errors = job.errors();
}

}  // namespace tide::bake

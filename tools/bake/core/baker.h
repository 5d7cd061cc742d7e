#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "bake/core/workspace.h"

namespace tide::bake {

struct BakeReport {
    int baked = 0;
    int restored = 0;  ///< Taken from the shared cache.
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// Runs the steps stage by stage, doing only the jobs whose results are not there already.
class Baker {
public:
    /// Hears of each job that is about to be done, with how many of its stage's jobs are finished.
    using Progress = std::function<void(const std::string& job, size_t finished, size_t total)>;

    Baker(Folders folders, std::vector<const Step*> steps, unsigned threads, Progress progress = {});

    /// Stops after the first stage that has errors.
    BakeReport run();

private:
    struct Task {
        const Step* step = nullptr;
        PlannedJob job;
        std::string name;
        JobRecord record;
        std::vector<std::string> errors;
    };

    void runStage(Stage stage);
    void planStep(const Step& step, std::vector<Task>& tasks);
    std::string digestOfCode(const Step& step) const;
    bool isUpToDate(Task& task);
    void perform(Task& task, size_t total);
    void bake(Task& task);

    Workspace _workspace;
    std::vector<const Step*> _steps;
    unsigned _threads;
    Progress _progress;
    JobRecords _previous;
    JobRecords _current;

    std::mutex _reportMutex;
    BakeReport _report;
    size_t _finished = 0;
};

}  // namespace tide::bake

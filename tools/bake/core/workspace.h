#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/core/job_record.h"

namespace tide::bake {

struct Folders {
    std::filesystem::path project;  ///< Where the steps' code is.
    std::filesystem::path content;
    std::filesystem::path baked;
    std::filesystem::path work;   ///< This checkout's records, and the files on their way into archives.
    std::filesystem::path cache;  ///< Shared by all checkouts; empty to do without.
};

/// The sources, and what the finished stages have made of them.
class Workspace {
public:
    explicit Workspace(Folders folders);

    const Folders& folders() const { return _folders; }
    /// Where a baked file is kept.
    std::filesystem::path locate(const std::string& output) const;

    // Safe on any thread.
    std::vector<std::string> list(const Input& input) const;
    const std::vector<LabelledAsset>& labels() const { return _labels; }
    /// What the input is like now; empty for a file that does not exist.
    std::string digestOfInput(const Input& input);

    // Between stages.
    /// Makes a job's results visible to later stages. Gives a message for each file that another job made already.
    std::vector<std::string> accept(const std::string& jobName, const JobRecord& record);
    /// Changes whenever any baked file does.
    std::string digestOfOutputs() const;
    /// Deletes the files that no job makes any more. Checks have yet to run, and write only into reports/.
    void removeStaleOutputs() const;

private:
    struct BakedFile {
        std::string digest;
        std::string jobName;
    };

    std::string digestOfSource(const std::string& path);
    std::filesystem::path archiveMembersFolder() const { return _folders.work / "archive-members"; }

    Folders _folders;
    std::vector<std::string> _sources;
    std::map<std::string, BakedFile> _outputs;
    std::vector<LabelledAsset> _labels;

    std::mutex _digestMutex;
    std::map<std::string, std::string> _sourceDigests;
};

}  // namespace tide::bake

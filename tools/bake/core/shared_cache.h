#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/core/job_record.h"

namespace tide::bake {

/// Holds a lock file for as long as it lives; the system lets go of it if the process dies.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int _descriptor = -1;
};

/// One job's place in the cache that all checkouts share. While it lives no other baker works on the same job, so a
/// movie that two of them need is made once. The cache is only a short cut: it may be deleted or damaged at any time.
class SharedCacheEntry {
public:
    SharedCacheEntry(Workspace& workspace, const std::string& key);

    /// Copies out the results of an earlier run whose inputs were what they are now.
    std::optional<JobRecord> restore();
    void store(const JobRecord& record);

private:
    bool copyOut(JobRecord& record);
    std::filesystem::path blobOf(const Output& output) const;

    Workspace& _workspace;
    std::filesystem::path _folder;
    FileLock _lock;
};

/// Whether everything the job looked at is still as it was.
bool inputsUnchanged(const JobRecord& record, Workspace& workspace);

}  // namespace tide::bake

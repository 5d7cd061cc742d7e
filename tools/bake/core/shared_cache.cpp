/*
 * Keeps finished jobs in a folder for all checkouts: records under "jobs" by key, output data
 * under "files" by digest. One key can hold several records, for different inputs, and restore()
 * takes the first that fits.
 */
#include "bake/core/shared_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "bake/core/files.h"
#include "bake/core/workspace.h"

namespace tide::bake {

namespace fs = std::filesystem;

FileLock::FileLock(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // O_CLOEXEC keeps programs started meanwhile from inheriting the descriptor, and the lock with
    // it.
    _descriptor = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor >= 0)
        flock(_descriptor, LOCK_EX);
}

FileLock::~FileLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

bool inputsUnchanged(const JobRecord& record, Workspace& workspace) {
    return std::ranges::all_of(record.inputs,
                               [&](const auto& seen) { return workspace.digestOfInput(seen.first) == seen.second; });
}

// _lock is built from _folder, so _folder must be declared first.
SharedCacheEntry::SharedCacheEntry(Workspace& workspace, const std::string& key)
    : _workspace(workspace), _folder(workspace.folders().cache / "jobs" / key), _lock(_folder / "lock") {}

std::optional<JobRecord> SharedCacheEntry::restore() {
    for (const std::string& name : listFiles(_folder)) {
        const std::string text = readFile(_folder / name).value_or("");
        // Passes over the lock file and damaged records, whose names do not match their text.
        if (digestOf(text) != name)
            continue;
        for (auto& [jobName, record] : readRecords(text)) {
            if (inputsUnchanged(record, _workspace) && copyOut(record))
                return record;
        }
    }
    return std::nullopt;
}

bool SharedCacheEntry::copyOut(JobRecord& record) {
    for (auto& [path, output] : record.outputs) {
        const auto data = readFile(blobOf(output));
        if (!data || digestOf(*data) != output.digest || !writeFile(_workspace.locate(path), *data))
            return false;
        // Stored records have no time stamps; each checkout fills in its own.
        output.timeStamp = timeStampOf(_workspace.locate(path));
    }
    return true;
}

void SharedCacheEntry::store(const JobRecord& record) {
    JobRecord shared = record;
    for (auto& [path, output] : shared.outputs) {
        const auto data = readFile(_workspace.locate(path));
        // The record is written last, so giving up here leaves no record of incomplete outputs.
        if (!data || !writeFile(blobOf(output), *data))
            return;
        // Without time stamps, equal results give the same text and so the same file name.
        output.timeStamp.clear();
    }
    const std::string text = writeRecords({{"", shared}});
    writeFile(_folder / digestOf(text), text);
}

fs::path SharedCacheEntry::blobOf(const Output& output) const {
    return _workspace.folders().cache / "files" / output.digest;
}

}  // namespace tide::bake

#pragma once

#include "engine/platform/storage.h"

namespace tide {

class FailureSwitches;

/// Storage on a POSIX file system. While Service::Storage fails, files can be read but not changed.
class FileStorage final : public Storage {
public:
    FileStorage(const Path& dataPath, const FailureSwitches& failures);

    const Path& dataPath() const override { return _dataPath; }
    uint64_t freeBytes() const override;

    bool exists(const Path& path) const override;
    Entry entryAt(const Path& path) const override;
    std::optional<Bytes> read(const Path& path, uint64_t mostBytes = UINT64_MAX) const override;

    bool write(const Path& path, ByteView content) override;
    bool append(const Path& path, std::string_view text) override;
    bool move(const Path& from, const Path& to) override;
    bool remove(const Path& path) override;
    Fault lastFault() const override { return _lastFault; }

private:
    Path resolve(const Path& path) const { return _dataPath / path; }
    bool prepareToWrite(const Path& file);
    /// Records why the operation failed, from the system's error, and answers false.
    bool failed(int error);

    Path _dataPath;
    const FailureSwitches& _failures;
    Fault _lastFault = Fault::None;
};

}  // namespace tide

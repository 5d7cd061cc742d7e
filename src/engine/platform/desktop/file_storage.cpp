#include "engine/platform/desktop/file_storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "engine/platform/failure_switches.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

/// An open file descriptor.
class File {
public:
    /// Never waits: a pipe in a file's place would otherwise hold the game until something read or wrote at its other
    /// end. A file's reads and writes are not changed by it.
    File(const fs::path& path, int flags)
        : _descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, OwnerOnly)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }

    /// Only a file is read, and only one no larger than `mostBytes`: the size is judged before a byte is read.
    std::optional<Bytes> readAll(uint64_t mostBytes) const {
        struct stat status {};
        if (_descriptor < 0 || ::fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<uint64_t>(status.st_size) > mostBytes)
            return std::nullopt;
        Bytes content;
        uint8_t block[16384];
        while (true) {
            const ssize_t count = ::read(_descriptor, block, sizeof block);
            if (count == 0)
                return content;
            if (count > 0) {
                content.insert(content.end(), block, block + count);
                // A file that grows while it is read is judged again.
                if (content.size() > mostBytes)
                    return std::nullopt;
            } else if (errno != EINTR) {
                return std::nullopt;
            }
        }
    }

    bool writeAll(const void* data, size_t size) const {
        if (_descriptor < 0)
            return false;
        size_t written = 0;
        while (written < size) {
            const ssize_t count = ::write(_descriptor, static_cast<const char*>(data) + written, size - written);
            if (count >= 0)
                written += static_cast<size_t>(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool flushToDisk() const { return _descriptor >= 0 && ::fsync(_descriptor) == 0; }

private:
    static constexpr mode_t OwnerOnly = 0600;

    int _descriptor;
};

constexpr std::string_view DraftEnding = ".tmp";

/// Each copy of the game writes a file first to a draft of its own, named after its process.
fs::path draftOf(const fs::path& file, pid_t process) {
    return file.string() + "." + std::to_string(process) + std::string(DraftEnding);
}

/// The process whose draft of `file` this is, if it is one.
std::optional<pid_t> writerOfDraft(const fs::path& file, const fs::path& candidate) {
    const std::string prefix = file.filename().string() + ".";
    const std::string name = candidate.filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(DraftEnding))
        return std::nullopt;
    const std::string_view number =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - DraftEnding.size());
    pid_t process = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), process);
    return error == std::errc() && end == number.data() + number.size() && process > 0 ? std::optional(process)
                                                                                       : std::nullopt;
}

bool isRunning(pid_t process) {
    return ::kill(process, 0) == 0 || errno == EPERM;
}

/// A copy that was killed while writing leaves its draft behind; the old file is whole, and the draft is litter.
void removeAbandonedDrafts(const fs::path& file) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::optional<pid_t> writer = writerOfDraft(file, entry.path());
        if (writer && *writer != ::getpid() && !isRunning(*writer))
            fs::remove(entry.path(), error);
    }
}

}  // namespace

FileStorage::FileStorage(const Path& dataPath, const FailureSwitches& failures) : _failures(failures) {
    std::error_code error;
    _dataPath = fs::absolute(dataPath, error);
    fs::create_directories(_dataPath, error);
}

uint64_t FileStorage::freeBytes() const {
    std::error_code error;
    const fs::space_info space = fs::space(_dataPath, error);
    return error ? 0 : space.available;
}

bool FileStorage::exists(const Path& path) const {
    std::error_code error;
    return fs::exists(resolve(path), error);
}

Storage::Entry FileStorage::entryAt(const Path& path) const {
    std::error_code error;
    const fs::file_status status = fs::status(resolve(path), error);
    // A link that leads nowhere, or round in a loop, still stands in the file's place.
    if (!fs::exists(status))
        return fs::exists(fs::symlink_status(resolve(path), error)) ? Entry::Other : Entry::None;
    return fs::is_regular_file(status) ? Entry::File : Entry::Other;
}

std::optional<Bytes> FileStorage::read(const Path& path, uint64_t mostBytes) const {
    return File(resolve(path), O_RDONLY).readAll(mostBytes);
}

bool FileStorage::write(const Path& path, ByteView content) {
    const Path file = resolve(path);
    if (!prepareToWrite(file))
        return false;

    // Named after the process, so that two copies of the game never write into each other's draft. Each is moved over
    // the file only once it is whole on the disk, so that the file is always one copy's whole save.
    removeAbandonedDrafts(file);
    const Path draft = draftOf(file, ::getpid());
    const File output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    const bool isWritten = output.writeAll(content.data(), content.size()) && output.flushToDisk();
    const int error = errno;
    if (isWritten && move(draft, file))
        return true;
    ::unlink(draft.c_str());
    if (!isWritten)
        failed(error);
    return false;
}

bool FileStorage::append(const Path& path, std::string_view text) {
    const Path file = resolve(path);
    return prepareToWrite(file) &&
           (File(file, O_WRONLY | O_CREAT | O_APPEND).writeAll(text.data(), text.size()) || failed(errno));
}

bool FileStorage::move(const Path& from, const Path& to) {
    const Path target = resolve(to);
    if (!prepareToWrite(target))
        return false;
    if (::rename(resolve(from).c_str(), target.c_str()) != 0)
        return failed(errno);
    // Some file systems cannot flush a folder; the file has its new name all the same.
    File(target.parent_path(), O_RDONLY | O_DIRECTORY).flushToDisk();
    return true;
}

bool FileStorage::remove(const Path& path) {
    if (_failures.fails(Service::Storage))
        return false;
    std::error_code error;
    fs::remove(resolve(path), error);
    return !error;
}

bool FileStorage::prepareToWrite(const Path& file) {
    // A failing storage stands for a full disk, the commonest way for a phone to refuse a save.
    if (_failures.fails(Service::Storage)) {
        _lastFault = Fault::NoRoom;
        return false;
    }
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    return !error || failed(error.value());
}

bool FileStorage::failed(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: _lastFault = Fault::NoRoom; break;
        case EROFS:
        case EACCES:
        case EPERM: _lastFault = Fault::ReadOnly; break;
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY:
        case EEXIST: _lastFault = Fault::NotAFile; break;
        default: _lastFault = Fault::Other;
    }
    return false;
}

}  // namespace tide

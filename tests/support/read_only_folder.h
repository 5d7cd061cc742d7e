#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace tide {

/// Makes a folder refuse new files, and lets it have them again when this goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : _folder(folder) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        // The owner of every file can still write with the permissions gone; only an immutable folder stops it.
        if (::geteuid() == 0)
            setImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (::geteuid() == 0)
            setImmutable(false);
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
    }

    bool refusesFiles() const {
        const std::filesystem::path probe = _folder / "probe";
        const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return true;
        ::close(descriptor);
        std::filesystem::remove(probe);
        return false;
    }

private:
    void setImmutable(bool isImmutable) const {
        const int descriptor = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        if (descriptor >= 0)
            ::close(descriptor);
    }

    std::filesystem::path _folder;
};

}  // namespace tide

/*
 * Binds archives, folders and single files into one readable tree on top of PhysicsFS. bind mounts
 * the source on a branch of its own, or shares a mount that is still in use, and keeps the binds
 * in search order. size and read both go through locate, which walks that order and takes the
 * first bind that holds the file. A source is unmounted when its last bind goes.
 */
#include "engine/assets/archive_set.h"

#include <fmt/format.h>
#include <physfs.h>

#include <algorithm>
#include <map>

#include "engine/core/global.h"
#include "engine/core/problems.h"

namespace tide {

namespace {

int64_t sizeOfMounted(const std::string& path) {
    PHYSFS_Stat status;
    const bool isFile =
        !path.empty() && PHYSFS_stat(path.c_str(), &status) && status.filetype == PHYSFS_FILETYPE_REGULAR;
    return isFile ? status.filesize : -1;
}

}  // namespace

/// PhysicsFS has one tree for the whole process and mounts a source only once. So each source gets a branch of its
/// own, which the sets that bind it share.
class ArchiveSet::Mount {
public:
    explicit Mount(std::string source)
        : _source(std::move(source)), _branch(fmt::format("{:x}/", std::hash<std::string>()(_source))) {}
    ~Mount() { PHYSFS_unmount(_source.c_str()); }

    static std::shared_ptr<Mount> open(const std::string& source) {
        // Weak, so that the table finds a mount in use without keeping it mounted.
        std::weak_ptr<Mount>& known = global<Table>().mounts[source];
        if (auto mount = known.lock())
            return mount;
        if (!PHYSFS_isInit())
            PHYSFS_init(nullptr);
        auto mount = std::make_shared<Mount>(source);
        if (!PHYSFS_mount(source.c_str(), mount->_branch.c_str(), true)) {
            Problems::report("{}: cannot be bound: {}", source, PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
            return nullptr;
        }
        known = mount;
        return mount;
    }

    std::string locate(std::string_view path) const { return _branch + std::string(path); }

private:
    struct Table {
        std::map<std::string, std::weak_ptr<Mount>> mounts;
    };

    // Must stay declared before _branch, whose initialiser hashes it.
    std::string _source;
    std::string _branch;
};

ArchiveSet::ArchiveSet() = default;
ArchiveSet::~ArchiveSet() = default;

ArchiveSet::BindId ArchiveSet::bind(const std::filesystem::path& source, Kind kind) {
    const bool isFile = kind == Kind::File;
    // For a single file the parent folder is mounted and onlyFile hides the rest: "data/a.txt"
    // mounts "data" and answers to "a.txt" alone. A bind that fails gives the mount back on return
    // and uses up no id.
    Bind bind{_nextId, 0, isFile ? source.filename() : "", Mount::open(isFile ? source.parent_path() : source)};
    if (!bind.mount)
        return noBind;
    if (isFile && sizeOfMounted(bind.mount->locate(bind.onlyFile)) < 0) {
        Problems::report("{}: cannot be bound: not found", source.string());
        return noBind;
    }
    _binds.push_back(std::move(bind));
    // Called for its sorting, which puts the new bind after the earlier ones of priority 0.
    setPriority(_nextId, 0);
    return _nextId++;
}

void ArchiveSet::unbind(BindId id) {
    std::erase_if(_binds, [id](const Bind& bind) { return bind.id == id; });
}

void ArchiveSet::setPriority(BindId id, int priority) {
    if (const auto bind = std::ranges::find(_binds, id, &Bind::id); bind != _binds.end())
        bind->priority = priority;
    // Negated so that higher priorities come first: priority 5 with id 3 sorts as (-5, 3), ahead
    // of (0, 1).
    std::ranges::sort(_binds, {}, [](const Bind& bind) { return std::pair(-bind.priority, bind.id); });
}

int64_t ArchiveSet::size(std::string_view path) const {
    return sizeOfMounted(locate(path));
}

std::optional<Bytes> ArchiveSet::read(std::string_view path) const {
    const std::string location = locate(path);
    if (location.empty())
        return std::nullopt;
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(location.c_str()), PHYSFS_close);
    Bytes bytes(sizeOfMounted(location));
    // A short read counts as a failure, while an empty file gives empty bytes rather than nothing.
    if (!file || PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
        return std::nullopt;
    return bytes;
}

std::string ArchiveSet::locate(std::string_view path) const {
    for (const Bind& bind : _binds) {
        const std::string location = bind.mount->locate(path);
        if ((bind.onlyFile.empty() || bind.onlyFile == path) && sizeOfMounted(location) >= 0)
            return location;
    }
    return {};
}

}  // namespace tide

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace tide {

/// ZIP archives, folders and single files, bound together and read as one tree.
class ArchiveSet {
public:
    enum class Kind { Archive, File, Folder };
    using BindId = uint32_t;
    static constexpr BindId noBind = 0xFFFFFFFF;

    ArchiveSet();
    ~ArchiveSet();

    // Binding. A single file is found under its own name.
    /// Gives `noBind`, and records a problem, when the source is missing or damaged.
    BindId bind(const std::filesystem::path& source, Kind kind = Kind::Archive);
    void unbind(BindId id);
    /// Where several binds hold the same path, the highest priority wins, then the earliest bind.
    void setPriority(BindId id, int priority);

    // Reading.
    /// In bytes; -1 when no bind holds the file.
    int64_t size(std::string_view path) const;
    bool contains(std::string_view path) const { return size(path) >= 0; }
    std::optional<Bytes> read(std::string_view path) const;

private:
    class Mount;
    struct Bind {
        BindId id = noBind;
        int priority = 0;
        std::string onlyFile;
        std::shared_ptr<Mount> mount;
    };

    /// The file's place among everything that is mounted; empty when no bind holds it.
    std::string locate(std::string_view path) const;

    std::vector<Bind> _binds;
    BindId _nextId = 0;
};

}  // namespace tide

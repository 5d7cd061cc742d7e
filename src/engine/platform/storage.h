#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace tide {

/// The player's files. A relative path is taken from the data folder. Failures are answered, never thrown.
class Storage {
public:
    using Path = std::filesystem::path;

    /// What stands at a path.
    enum class Entry { None, File, Other };
    /// Why the last write, append or move failed.
    enum class Fault { None, NoRoom, ReadOnly, NotAFile, Other };

    virtual ~Storage() = default;

    /// The folder that holds the save and everything else that is kept between runs.
    virtual const Path& dataPath() const = 0;
    /// The room left for the data folder.
    virtual uint64_t freeBytes() const = 0;

    virtual bool exists(const Path& path) const = 0;
    /// A folder, a pipe or a device is `Other`: none of them is read as a file.
    virtual Entry entryAt(const Path& path) const = 0;
    /// The whole of a file, of at most `mostBytes`; nothing for anything larger, or that is not a file. Reading
    /// never waits for a writer, as a pipe would make it.
    virtual std::optional<Bytes> read(const Path& path, uint64_t mostBytes = UINT64_MAX) const = 0;
    std::optional<std::string> readText(const Path& path, uint64_t mostBytes = UINT64_MAX) const;

    /// Replaces the file, making its folders. After a failure or a power cut the old content is still whole.
    [[nodiscard]] virtual bool write(const Path& path, ByteView content) = 0;
    [[nodiscard]] bool writeText(const Path& path, std::string_view text);
    /// Adds to the end of a log.
    virtual bool append(const Path& path, std::string_view text) = 0;

    virtual bool move(const Path& from, const Path& to) = 0;
    /// True when the file is gone afterwards.
    virtual bool remove(const Path& path) = 0;

    /// What kept the last write, append or move that failed from its end: a full disk, a folder that may not be
    /// written, or something that is no file where a file goes.
    virtual Fault lastFault() const = 0;
};

}  // namespace tide

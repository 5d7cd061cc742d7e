#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/strings.h"
#include "engine/platform/storage.h"

/// The player's files, through the platform's storage. A relative path is taken from the data folder.
namespace tide::FwFile {

using Path = std::filesystem::path;

bool existFile(const Path& filePath);
bool dexistDirectory(const Path& directoryPath);

// Reading; nothing when the file is missing or unreadable.
std::optional<Bytes> openFileToBytes(const Path& filePath);
/// UTF-8, without a byte-order mark.
std::optional<std::string> openFileToString(const Path& filePath);
/// Answers between frames.
void openFileToBytesAsync(const Path& filePath, Callback<void(const std::optional<Bytes>&)> onRead);

/// Replaces the file, whole or not at all. A failure raises onStorageShortage, so that the player hears of it, and
/// lastWriteFault says why it failed.
[[nodiscard]] bool writeBytesFile(const Path& writePath, ByteView bytes);
Event<>& onStorageShortage();
Storage::Fault lastWriteFault();
/// For a write of another kind that failed: records why, and raises onStorageShortage.
void reportWriteFailure(Storage::Fault fault);
[[nodiscard]] bool writeTextFile(const Path& writePath, std::string_view text);
/// Writes one line.
[[nodiscard]] bool writeText(const Path& filePath, std::string_view text, bool isAppend);

// Each is false when the source is missing, or when the target exists and may not be overwritten.
bool deleteFile(const Path& filePath);
bool moveFile(const Path& filePath, const Path& moveFilePath, bool isOverwrite);
bool copyFile(const Path& src, const Path& dst, bool isOverwrite);

// Folders.
bool createDirectory(const Path& path);
/// Empties the folder, and removes it too when asked.
void deleteDirectory(const Path& targetDirectoryPath, bool isDeleteDirectory);
/// Leaves out the files of folders whose path contains one of `excludePaths`. Answers the new files.
std::vector<Path> copyDirectory(const Path& sourceDirName, const Path& destDirName,
                                const std::vector<std::string>& excludePaths = {});
/// Moves the folder's own files and copies those below it. Answers the new files.
std::vector<Path> moveDirectory(const Path& sourceDirName, const Path& destDirName);

}  // namespace tide::FwFile

/*
 * Splits the work between the platform's storage, which reads, writes, moves and removes single
 * files, and std::filesystem, which handles folders and sizes. The std::filesystem calls need a
 * path joined to the data path first, which resolve does. Among the writing functions only
 * writeBytesFile reports its own failure; text writes, moves and copies just answer false, and
 * their caller may pass the reason to reportWriteFailure. Copying and moving a folder share one
 * recursive walk.
 */
#include "framework/util/fw_file.h"

#include <algorithm>

#include "engine/core/async.h"
#include "engine/core/global.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "framework/util/fw_string.h"

namespace tide::FwFile {

namespace fs = std::filesystem;

namespace {

struct StorageShortage : Event<> {};
struct LastWriteFault {
    Storage::Fault fault = Storage::Fault::None;
};

Storage& storage() {
    return platform().storage();
}

Path resolve(const Path& path) {
    // Joining an absolute path drops the left side, so such a path comes through unchanged. The
    // folder walk relies on this when it passes on entries that already begin with the data path.
    return storage().dataPath() / path;
}

uint64_t sizeOf(const Path& path) {
    std::error_code error;
    const uint64_t size = fs::file_size(resolve(path), error);
    // A missing file counts as 0 bytes, which is what the room check for a new file needs.
    return error ? 0 : size;
}

/// Sorted, so that every run sees the same order.
std::vector<Path> entriesOf(const Path& folder) {
    std::error_code ignored;
    // A folder that can't be opened gives an end iterator, and so an empty list.
    std::vector<Path> entries(fs::directory_iterator(resolve(folder), ignored), {});
    std::ranges::sort(entries);
    return entries;
}

bool canTransfer(const Path& from, const Path& to, bool isOverwrite) {
    return existFile(from) && (isOverwrite || !existFile(to));
}

using Transfer = bool (*)(const Path&, const Path&, bool);

void transferTree(const Path& from, const Path& to, Transfer ownFiles, const std::vector<std::string>& excluded,
                  std::vector<Path>& made) {
    // Matches any part of the folder's path as the caller gave it, so "log" also excludes
    // "save/catalog". Paths below an excluded folder contain the same text and are left out too.
    const auto namesThis = [&](const std::string& part) { return contains(from.generic_string(), part); };
    const bool isWanted = std::ranges::none_of(excluded, namesThis) && createDirectory(to);
    for (const Path& entry : entriesOf(from)) {
        const Path target = to / entry.filename();
        // Subfolders are walked even when this folder is unwanted, and always with copyFile,
        // whatever ownFiles is.
        if (dexistDirectory(entry))
            transferTree(from / entry.filename(), target, copyFile, excluded, made);
        else if (isWanted && ownFiles(entry, target, true))
            made.push_back(target);
    }
}

}  // namespace

bool existFile(const Path& filePath) {
    return storage().exists(filePath) && !dexistDirectory(filePath);
}

bool dexistDirectory(const Path& directoryPath) {
    std::error_code ignored;
    return fs::is_directory(resolve(directoryPath), ignored);
}

std::optional<Bytes> openFileToBytes(const Path& filePath) {
    return storage().read(filePath);
}

std::optional<std::string> openFileToString(const Path& filePath) {
    const std::optional<Bytes> bytes = openFileToBytes(filePath);
    return bytes ? std::optional(FwString::GetUTF8String(*bytes)) : std::nullopt;
}

void openFileToBytesAsync(const Path& filePath, Callback<void(const std::optional<Bytes>&)> onRead) {
    Async::post(Action::unowned([filePath, onRead] { onRead(openFileToBytes(filePath)); }));
}

bool writeBytesFile(const Path& writePath, ByteView bytes) {
    // The size of the file to be replaced counts as room: 120 bytes over a 50-byte file pass with
    // 70 bytes free.
    const bool hasRoom = bytes.size() <= sizeOf(writePath) + storage().freeBytes();
    const bool isWritten = hasRoom && storage().write(writePath, bytes);
    // Without room the storage was never asked to write, so its last fault would belong to some
    // other operation.
    if (!isWritten)
        reportWriteFailure(hasRoom ? storage().lastFault() : Storage::Fault::NoRoom);
    return isWritten;
}

void reportWriteFailure(Storage::Fault fault) {
    // Stored before the event is raised, so that a listener can already ask lastWriteFault for the
    // reason. A later success does not clear it.
    global<LastWriteFault>().fault = fault;
    onStorageShortage()();
}

Storage::Fault lastWriteFault() {
    return global<LastWriteFault>().fault;
}

Event<>& onStorageShortage() {
    return global<StorageShortage>();
}

bool writeTextFile(const Path& writePath, std::string_view text) {
    return storage().writeText(writePath, text);
}

bool writeText(const Path& filePath, std::string_view text, bool isAppend) {
    const std::string line = std::string(text) + '\n';
    return isAppend ? storage().append(filePath, line) : writeTextFile(filePath, line);
}

bool deleteFile(const Path& filePath) {
    return existFile(filePath) && storage().remove(filePath);
}

bool moveFile(const Path& filePath, const Path& moveFilePath, bool isOverwrite) {
    return canTransfer(filePath, moveFilePath, isOverwrite) && storage().move(filePath, moveFilePath);
}

bool copyFile(const Path& src, const Path& dst, bool isOverwrite) {
    if (!canTransfer(src, dst, isOverwrite))
        return false;
    const std::optional<Bytes> bytes = openFileToBytes(src);
    return bytes && storage().write(dst, *bytes);
}

bool createDirectory(const Path& path) {
    std::error_code error;
    fs::create_directories(resolve(path), error);
    return !error;
}

void deleteDirectory(const Path& targetDirectoryPath, bool isDeleteDirectory) {
    std::error_code ignored;
    for (const Path& entry : entriesOf(targetDirectoryPath))
        fs::remove_all(entry, ignored);
    // The check keeps a path that names a file from being deleted here. The plain remove takes
    // only an empty folder, so the folder stays if one of its entries could not be removed.
    if (isDeleteDirectory && dexistDirectory(targetDirectoryPath))
        fs::remove(resolve(targetDirectoryPath), ignored);
}

std::vector<Path> copyDirectory(const Path& sourceDirName, const Path& destDirName,
                                const std::vector<std::string>& excludePaths) {
    std::vector<Path> made;
    transferTree(sourceDirName, destDirName, copyFile, excludePaths, made);
    return made;
}

std::vector<Path> moveDirectory(const Path& sourceDirName, const Path& destDirName) {
    std::vector<Path> made;
    transferTree(sourceDirName, destDirName, moveFile, {}, made);
    return made;
}

}  // namespace tide::FwFile

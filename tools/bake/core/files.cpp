/*
 * Reads, writes, lists and fingerprints files for the rest of the baker. Failure shows in the
 * result: readFile() gives nothing, writeFile() gives false and timeStampOf() gives an empty text.
 */
#include "bake/core/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace tide::bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    // An empty file gives an empty string, unlike a missing one, which gives nothing.
    std::string data(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(data.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return data;
}

bool writeFile(const fs::path& path, std::string_view data) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The thread's id keeps two writers of one path out of each other's partial file.
    const fs::path partial = fmt::format("{}.{}.partial", path.string(), gettid());
    std::ofstream file(partial, std::ios::binary);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes, so a write that fails late, as on a full disk, is noticed before the
    // rename.
    file.close();
    if (file)
        fs::rename(partial, path, error);
    if (file && !error)
        return true;
    fs::remove(partial, error);
    return false;
}

std::vector<std::string> listFiles(const fs::path& folder) {
    std::vector<std::string> paths;
    // Counts the separator too: for "a/b" the prefix is "a/b/", and "a/b/c/d" is listed as "c/d".
    const size_t prefixLength = (folder / "").string().size();
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().string().substr(prefixLength));
    }
    // Directories are walked in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::string timeStampOf(const fs::path& path) {
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    return error ? std::string() : std::to_string(time.time_since_epoch().count());
}

std::string digestOf(std::string_view data) {
    return fmt::format("{:016x}-{:x}", std::hash<std::string_view>()(data), data.size());
}

// There is at least one piece, even for an empty text, so callers may use the first unchecked. A
// separator at the end gives an empty last piece.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace tide::bake

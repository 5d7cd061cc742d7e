/*
 * Text forms of the virtual read() and write(), which set the limits and failures; an empty file
 * gives an empty text, not nothing.
 */
#include "engine/platform/storage.h"

namespace tide {

std::optional<std::string> Storage::readText(const Path& path, uint64_t mostBytes) const {
    const std::optional<Bytes> content = read(path, mostBytes);
    if (!content)
        return std::nullopt;
    return std::string(content->begin(), content->end());
}

bool Storage::writeText(const Path& path, std::string_view text) {
    return write(path, asBytes(text));
}

}  // namespace tide

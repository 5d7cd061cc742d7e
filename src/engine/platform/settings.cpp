/*
 * Takes an override file through reading, parsing and checking before the first entry is set, so a
 * refusal at any step leaves the map as it was. Where two files hold the same key, the one laid
 * over last wins.
 */
#include "engine/platform/settings.h"

#include "engine/core/problems.h"
#include "engine/platform/storage.h"
#include "engine/serial/json.h"

namespace tide {

bool Settings::overrideFrom(const Storage& storage, const std::filesystem::path& file) {
    const auto refuse = [&](const std::string& reason) {
        Problems::report("{}: {}", file.string(), reason);
        return false;
    };
    const std::optional<std::string> text = storage.readText(file);
    if (!text)
        return refuse("the settings cannot be read");

    std::string error;
    const std::optional<Value> root = parseJson(*text, &error);
    // The parser goes on to quote what it has read, which may be a key: only the place is passed on.
    if (!root)
        return refuse(error.substr(0, error.find(':', error.find("column"))));
    if (!root->isObject())
        return refuse("the settings must be a JSON object");
    // Checked in a pass of its own: with {"a": "1", "b": 2}, b is refused before a could be
    // stored. The report names the key, not its value.
    for (const auto& [key, value] : root->members()) {
        if (!value.isString())
            return refuse(key + " must be a text");
    }

    for (const auto& [key, value] : root->members())
        set(key, value.asString());
    return true;
}

std::string Settings::text(const std::string& key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? "" : entry->second;
}

}  // namespace tide

#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tide {

class Storage;

/// The keys, secrets and addresses that the game is configured with. Their values are never logged.
class Settings {
public:
    /// Lays the entries of a JSON object of texts over those already held.
    /// A file that is missing or malformed changes nothing, and is reported as a problem.
    bool overrideFrom(const Storage& storage, const std::filesystem::path& file);
    void set(const std::string& key, const std::string& value) { _entries[key] = value; }

    /// Empty when there is no such entry.
    std::string text(const std::string& key) const;

private:
    std::map<std::string, std::string> _entries;
};

}  // namespace tide

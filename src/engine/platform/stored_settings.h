#pragma once

#include <map>
#include <string>

namespace tide {

class Storage;

/// Small texts that the game keeps between runs outside the save, by key.
class StoredSettings {
public:
    explicit StoredSettings(Storage& storage);

    bool has(const std::string& key) const { return _entries.contains(key); }
    /// Empty when there is no such entry.
    std::string get(const std::string& key) const;

    // Changes stay in memory until flush(), which the engine also calls when the game quits.
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    bool flush();

private:
    Storage& _storage;
    std::map<std::string, std::string> _entries;
    bool _changed = false;
};

}  // namespace tide

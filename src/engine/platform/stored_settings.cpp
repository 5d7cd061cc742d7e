/*
 * Loads the stored texts once, on construction, then answers from memory and writes the whole map
 * back on flush(). The storage is held by reference, so it must outlive this object.
 */
#include "engine/platform/stored_settings.h"

#include "engine/platform/storage.h"
#include "engine/serial/json.h"

namespace tide {
namespace {

constexpr const char* FileName = "stored-settings.json";
/// Far more than the few settings ever written: a larger file is damaged, and is not read.
constexpr uint64_t MostBytes = 1024 * 1024;

}  // namespace

StoredSettings::StoredSettings(Storage& storage) : _storage(storage) {
    // A file that is absent, too large or malformed gives no entries.
    const Value stored = parseJson(storage.readText(FileName, MostBytes).value_or("{}")).value_or(Value());
    for (const auto& [key, value] : stored.members())
        _entries[key] = value.asString();
}

std::string StoredSettings::get(const std::string& key) const {
    return has(key) ? _entries.at(key) : "";
}

void StoredSettings::set(const std::string& key, const std::string& value) {
    _entries[key] = value;
    _changed = true;
}

void StoredSettings::remove(const std::string& key) {
    // Or-ed in, so that removing an absent key does not forget an earlier unsaved change.
    _changed |= _entries.erase(key) > 0;
}

bool StoredSettings::flush() {
    // A failed write leaves the mark set, so the next flush tries again.
    if (_changed)
        _changed = !_storage.writeText(FileName, writeJson(Value::Members(_entries.begin(), _entries.end()), 2));
    return !_changed;
}

}  // namespace tide

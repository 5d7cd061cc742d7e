/*
 * Reads one save graph on waking and writes it back on request. Reading goes from the file's bytes
 * through the cipher, if there are both a key and an IV, to the game's own conversion or, where
 * that declines, to a JSON read into a bare root. Writing goes from the graph to a padded binary
 * or JSON payload, then through the cipher to the file. A failed read only sets _isFileUnreadable,
 * which the next save() consults before it replaces anything.
 */
#include "framework/save/fw_save_data_manager.h"

#include <fmt/format.h>

#include <bit>

#include "engine/core/global.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"
#include "engine/serial/object_graph.h"
#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_file.h"

namespace tide {
namespace {

/// The format fills the stream up with zeros to a power of two, and to no less than this.
constexpr size_t MinimumPayloadSize = 256;

// Answers the wanted name if it is free, otherwise the first free numbered one: with "a" and "a-2"
// taken, it is "a-3".
std::filesystem::path unusedName(const std::string& wanted) {
    std::string name = wanted;
    for (int copy = 2; platform().storage().entryAt(name) != Storage::Entry::None; ++copy)
        name = fmt::format("{}-{}", wanted, copy);
    return name;
}

struct UnreadableKept : Event<const std::filesystem::path&> {};

}  // namespace

void FwSaveDataManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    // A second manager stops here without reading the file.
    if (Instance() != this)
        return;
    // Has to come before load(), because applySavedataBinarys offers the bytes to the game's
    // conversion only when a graph is already set.
    preInitializeSaveData();
    _filePath = platform().storage().dataPath() / SaveDataName;
    load();
    if (!_saveData)
        _saveData = std::make_shared<FwSaveDataBase>();
}

void FwSaveDataManager::load() {
    Storage& storage = platform().storage();
    const Storage::Entry entry = storage.entryAt(_filePath);
    // With no file both flags stay false, so the first save() has nothing to move aside.
    if (entry == Storage::Entry::None)
        return;
    // A folder or a pipe in the save's place is not opened as a file: it is set aside as an unreadable save is.
    // An empty file is no new game either: a save is never written empty, so it is one that was lost.
    const auto content = entry == Storage::Entry::File ? storage.read(_filePath, MostSaveBytes) : std::nullopt;
    _isLoadSuccess = content && applySavedataBinarysEncrypt(*content);
    _isFileUnreadable = !_isLoadSuccess;
    if (_isFileUnreadable)
        fmt::print(stderr, "The save {} cannot be read. Starting without it.\n", _filePath.string());
}

Event<const std::filesystem::path&>& FwSaveDataManager::onUnreadableKept() {
    return global<UnreadableKept>();
}

bool FwSaveDataManager::save() {
    if (!_saveData)
        return false;
    const auto content = encipher(_fileMode == FileMode::Json ? jsonPayload() : getSavedataBinarys());
    // The order matters: the content is made first, so a failure to serialize or encipher leaves
    // the old file neither moved nor overwritten.
    return content && keepUnreadableFile() && FwFile::writeBytesFile(_filePath, *content);
}

/// Waits until the first write, so that a start with the wrong key leaves the file where the right key finds it.
bool FwSaveDataManager::keepUnreadableFile() {
    Storage& storage = platform().storage();
    if (_isFileUnreadable && storage.entryAt(_filePath) != Storage::Entry::None) {
        const auto aside =
            unusedName(_filePath.string() + ".unreadable-" + FwDateTimer::Now().format("yyyyMMdd-HHmmss"));
        // When the move fails the flag stays set, so the next save() tries again instead of
        // writing over the file.
        if (!storage.move(_filePath, aside)) {
            fmt::print(stderr, "The unreadable save {} cannot be moved aside. Nothing is saved.\n", _filePath.string());
            FwFile::reportWriteFailure(storage.lastFault());
            return false;
        }
        fmt::print(stderr, "The unreadable save has been kept as {}.\n", aside.string());
        _isFileUnreadable = false;
        onUnreadableKept()(aside);
        return true;
    }
    _isFileUnreadable = false;
    return true;
}

std::optional<Bytes> FwSaveDataManager::getSavedataBinarys() const {
    if (!_saveData || _fileMode != FileMode::Binary)
        return std::nullopt;
    auto payload = _saveData->format().write(*_saveData);
    // A payload of 300 bytes grows to 512 and one of 100 to 256, while one of exactly 512 stays as
    // it is.
    if (payload)
        payload->resize(std::bit_ceil(std::max(payload->size(), MinimumPayloadSize)));
    return payload;
}

std::optional<Bytes> FwSaveDataManager::getSavedataBinarysEncrypt() const {
    return encipher(getSavedataBinarys());
}

std::optional<Bytes> FwSaveDataManager::encipher(std::optional<Bytes> payload) const {
    // A missing payload is passed on as missing, and without both key and IV the payload is
    // returned unchanged.
    return payload && keys().exists() ? EncryptDecrypt::EncryptData(keys(), *payload) : payload;
}

Bytes FwSaveDataManager::jsonPayload() const {
    const std::string text = writeJson(toValue(*_saveData));
    return {text.begin(), text.end()};
}

bool FwSaveDataManager::applySavedataBinarys(ByteView payload) {
    if (_saveData) {
        const Conversion result = _fileMode == FileMode::Json ? conversionDataJson(payload) : conversionData(payload);
        // Only Declined goes on to the JSON read below; Failed answers false at once.
        if (result != Conversion::Declined)
            return result == Conversion::Done;
    }
    auto bareRoot = std::make_shared<FwSaveDataBase>();
    if (!readJson(payload, *bareRoot))
        return false;
    // The graph is replaced only after the whole read has succeeded, so a bad payload leaves the
    // current one in place.
    _saveData = std::move(bareRoot);
    return true;
}

bool FwSaveDataManager::applySavedataBinarysEncrypt(ByteView content) {
    if (!keys().exists())
        return applySavedataBinarys(content);
    const auto payload = EncryptDecrypt::DecryptData(keys(), content);
    return payload && applySavedataBinarys(*payload);
}

bool FwSaveDataManager::readJson(ByteView payload, FwSaveDataBase& graph) {
    const auto json = parseJson(asText(payload));
    FieldReader reader{std::string(SaveDataName)};
    reader.allowsUnknownKeys = true;
    return json && reader.read(*json, graph);
}

}  // namespace tide

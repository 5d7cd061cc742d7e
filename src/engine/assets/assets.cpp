#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <typeindex>

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/core/program_folder.h"
#include "engine/scene/template.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"

namespace tide {

void Asset::describe(Fields& fields) {
    fields("name", _name);
}

namespace Assets {
namespace {

struct Store {
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        Ref<Asset> asset;
        bool isLoading = true;
        /// Code asked for it outside any other asset's loading and any holder's.
        bool isKept = false;
        /// The assets whose loading asked for this one.
        std::set<Key> usedBy;
        /// Those that its loading made, written in place in its file: they go with it.
        std::vector<const Asset*> made;
    };

    std::filesystem::path root = programFolder() / "assets";
    std::vector<std::unique_ptr<Asset>> kept;
    std::map<Key, Entry> loaded;
    /// By file.
    std::map<std::string, int, std::less<>> holds;
    std::vector<Key> loading;
    int heldLoadings = 0;
};

/// Filled before main() and never changed afterwards.
std::map<std::string_view, PartFinder>& containers() {
    static std::map<std::string_view, PartFinder> finders;
    return finders;
}

std::string_view fileOf(std::string_view path) {
    return path.substr(0, path.find('#'));
}

bool isContainer(std::string_view path) {
    return std::ranges::any_of(containers(), [&](const auto& entry) { return path.ends_with(entry.first); });
}

/// Whether something still needs the asset: code, a holder of its file, or an asset that needs it.
bool isNeeded(const Store& store, const Store::Key& key, std::set<Store::Key>& visited) {
    const auto entry = store.loaded.find(key);
    if (entry == store.loaded.end() || !visited.insert(key).second)
        return false;
    const auto hold = store.holds.find(fileOf(key.second));
    if (entry->second.isKept || (hold != store.holds.end() && hold->second > 0))
        return true;
    return std::ranges::any_of(entry->second.usedBy,
                               [&](const Store::Key& user) { return isNeeded(store, user, visited); });
}

Ref<Asset> findPart(const std::type_info& type, std::string_view file, std::string_view name) {
    for (const auto& [extension, finder] : containers())
        if (const Ref<Asset> part = file.ends_with(extension) ? finder(file, type, name) : nullptr)
            return part;
    Problems::report("{}: holds no {} \"{}\"", file, typeName(type), name);
    return nullptr;
}

}  // namespace

void setRoot(std::filesystem::path folder) {
    global<Store>().root = std::move(folder);
}

const std::filesystem::path& root() {
    return global<Store>().root;
}

bool exists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(root() / path, error);
}

std::optional<Bytes> read(std::string_view path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(root() / path, error);
    Bytes bytes(error ? 0 : size);
    std::ifstream file(root() / path, std::ios::binary);
    if (!error && file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return bytes;
    Problems::report("{}: the file is missing or cannot be read", path);
    return std::nullopt;
}

std::optional<Value> readJson(std::string_view path) {
    const auto bytes = read(path);
    if (!bytes)
        return std::nullopt;
    std::string error;
    auto value = parseJson(asText(*bytes), &error);
    if (!value)
        Problems::report("{}: {}", path, error);
    return value;
}

bool readDescribed(std::string_view path, Asset& asset) {
    const std::string file = std::string(path) + ".json";
    const auto value = readJson(file);
    if (!value)
        return false;
    FieldReader reader(file);
    reader.resolveReference = [](void* field, const FieldType& type, std::string_view name) {
        return Template::resolveReference(nullptr, field, type, name);
    };
    reader.readObject(*value, asset, "type");
    reader.reportErrors();
    return reader.errors().empty();
}

Ref<Asset> keep(std::unique_ptr<Asset> asset) {
    Store& store = global<Store>();
    if (!store.loading.empty())
        store.loaded.at(store.loading.back()).made.push_back(asset.get());
    return store.kept.emplace_back(std::move(asset)).get();
}

bool registerContainer(std::string_view extension, PartFinder finder) {
    return containers().emplace(extension, finder).second;
}

void hold(std::string_view path) {
    Store& store = global<Store>();
    const auto [place, isNew] = store.holds.try_emplace(std::string(fileOf(path)), 0);
    ++place->second;
}

void letGo(std::string_view path) {
    Store& store = global<Store>();
    if (const auto place = store.holds.find(fileOf(path)); place != store.holds.end() && place->second > 0)
        --place->second;
    else
        Problems::report("{}: let go of, but not held", path);
}

HeldLoading::HeldLoading() {
    ++global<Store>().heldLoadings;
}

HeldLoading::~HeldLoading() {
    --global<Store>().heldLoadings;
}

int letGoOfUnheld() {
    Store& store = global<Store>();
    // Each model that nothing needs, and all that was made from it: none of those is needed either.
    std::set<Store::Key> going;
    std::vector<Store::Key> users;
    for (const auto& [key, entry] : store.loaded) {
        std::set<Store::Key> visited;
        if (isContainer(key.second) && !isNeeded(store, key, visited))
            users.push_back(key);
    }
    while (!users.empty()) {
        const Store::Key key = std::move(users.back());
        users.pop_back();
        if (const auto entry = store.loaded.find(key); entry != store.loaded.end() && going.insert(key).second)
            users.insert(users.end(), entry->second.usedBy.begin(), entry->second.usedBy.end());
    }
    std::set<const Asset*> destroyed;
    for (const Store::Key& key : going) {
        const auto entry = store.loaded.find(key);
        destroyed.insert(entry->second.asset.get());
        destroyed.insert(entry->second.made.begin(), entry->second.made.end());
        store.loaded.erase(entry);
    }
    std::erase_if(store.kept, [&](const std::unique_ptr<Asset>& owned) { return destroyed.contains(owned.get()); });
    for (auto& [key, entry] : store.loaded)
        std::erase_if(entry.usedBy, [&](const Store::Key& user) { return going.contains(user); });
    return static_cast<int>(going.size());
}

Ref<Asset> findOrLoad(const std::type_info& type, std::string_view path,
                      std::unique_ptr<Asset> (*load)(std::string_view path)) {
    if (const size_t mark = path.find('#'); mark != std::string_view::npos)
        return findPart(type, path.substr(0, mark), path.substr(mark + 1));
    Store& store = global<Store>();
    const Store::Key key{type, std::string(path)};
    const auto [place, isNew] = store.loaded.try_emplace(key);
    Store::Entry& entry = place->second;
    if (!store.loading.empty() && store.loading.back() != key)
        entry.usedBy.insert(store.loading.back());
    else if (store.heldLoadings == 0)
        entry.isKept = true;
    if (isNew) {
        store.loading.push_back(key);
        auto asset = load(path);
        store.loading.pop_back();
        if (asset) {
            if (asset->getName().empty())
                asset->setName(std::filesystem::path(path).stem());
            entry.asset = store.kept.emplace_back(std::move(asset)).get();
        }
        entry.isLoading = false;
    } else if (entry.isLoading) {
        Problems::report("{}: refers to itself", path);
    }
    return entry.asset;
}

}  // namespace Assets
}  // namespace tide

#include "engine/assets/assets.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>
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

    std::filesystem::path root = contentFolder() / "assets";
    std::vector<std::unique_ptr<Asset>> kept;
    std::map<Key, Entry> loaded;
    /// How many of `loaded` each path has, of whichever type.
    std::map<std::string, int, std::less<>> loadedPaths;
    /// By file.
    std::map<std::string, int, std::less<>> holds;
    std::vector<Key> loading;
    int heldLoadings = 0;
};

/// A JSON file parsed on the loader thread, or why it is not JSON.
struct ParsedJson {
    std::optional<Value> value;
    std::string error;
    std::string model;  ///< The file of the model that a layout starts from, if one can be read ahead.
};

std::any parseJsonAhead(ByteView bytes, std::string_view);

/// Filled before main() and never changed afterwards.
std::map<std::string, ReadAheadParser, std::less<>>& readAheadParsers() {
    static std::map<std::string, ReadAheadParser, std::less<>> byExtension{{".json", parseJsonAhead}};
    return byExtension;
}

std::any parseJsonAhead(ByteView bytes, std::string_view) {
    ParsedJson parsed;
    parsed.value = parseJson(asText(bytes), &parsed.error);
    if (parsed.value && parsed.value->isObject()) {
        const std::string_view start = std::as_const(*parsed.value)["template"].asString();
        const std::string_view file = start.substr(0, start.find('#'));
        if (!file.ends_with(".json") &&
            std::ranges::any_of(readAheadParsers(), [&](const auto& kind) { return file.ends_with(kind.first); }))
            parsed.model = std::string(file);
    }
    return parsed;
}

/// Parses files on threads of their own, for the main thread to take.
class Loader {
public:
    Loader() {
        for (int thread = 0; thread < ThreadCount; ++thread)
            _threads.emplace_back([this](std::stop_token stop) { run(stop); });
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    ~Loader() {
        for (std::jthread& thread : _threads)
            thread.request_stop();
        _queued.notify_all();
    }

    enum class Room { Queued, Full, Free };
    /// Whether a file of this size, not yet queued, may be: what is read ahead and not taken stays within the room.
    Room roomFor(std::string_view file, size_t size) {
        const std::scoped_lock lock(_mutex);
        const Clock::time_point now = Clock::now();
        std::erase_if(_jobs, [&](const auto& job) { return job->isDone && now - job->queuedAt > KeptFor; });
        size_t held = 0;
        for (const auto& job : _jobs) {
            if (job->file == file)
                return Room::Queued;
            held += job->size;
        }
        // A file larger than the whole room is never read ahead, however empty it is.
        return held + size <= RoomAhead ? Room::Free : size > RoomAhead ? Room::Queued : Room::Full;
    }

    /// Whether the file is queued and not yet parsed.
    bool isParsing(std::string_view file) {
        const std::scoped_lock lock(_mutex);
        return std::ranges::any_of(_jobs, [&](const auto& job) { return job->file == file && !job->isDone; });
    }

    void queue(std::string file, Bytes bytes, ReadAheadParser parser) {
        const std::scoped_lock lock(_mutex);
        const size_t size = bytes.size();
        _jobs.push_back(std::make_shared<Job>(Job{std::move(file), std::move(bytes), size, parser, {}, Clock::now()}));
        _queued.notify_one();
    }

    /// What a parsed layout names to be read ahead too; empty while it is not parsed.
    std::string modelNamedBy(std::string_view file) {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_jobs, file, [](const auto& job) { return std::string_view(job->file); });
        const auto* parsed =
            found != _jobs.end() && (*found)->isDone ? std::any_cast<ParsedJson>(&(*found)->result) : nullptr;
        return parsed ? parsed->model : std::string();
    }

    std::any take(std::string_view file) {
        std::unique_lock lock(_mutex);
        const auto found = std::ranges::find(_jobs, file, [](const auto& job) { return std::string_view(job->file); });
        if (found == _jobs.end())
            return {};
        const std::shared_ptr<Job> job = *found;
        _jobs.erase(found);
        // Not begun: parsed here, from what was read, rather than waiting for a thread to be free.
        if (!job->isBegun) {
            lock.unlock();
            return job->parser(job->bytes, job->file);
        }
        _done.wait(lock, [&] { return job->isDone; });
        return std::move(job->result);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int ThreadCount = 3;
    /// A screen's loads take their files within frames of asking; what is left longer was not needed after all.
    static constexpr Clock::duration KeptFor = std::chrono::seconds(5);
    /// The files read ahead and not yet taken, in bytes at most: parsed, they take several times that, held beside what
    /// the main thread is loading, and freed on another thread than the one that made them.
    static constexpr size_t RoomAhead = 6 << 20;

    struct Job {
        std::string file;
        Bytes bytes;
        size_t size = 0;  ///< Of the file.
        ReadAheadParser parser;
        std::any result;
        Clock::time_point queuedAt;
        bool isBegun = false;
        bool isDone = false;
    };

    void run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (true) {
            const auto next = [&] {
                return std::ranges::find_if(_jobs, [](const auto& job) { return !job->isBegun; });
            };
            if (!_queued.wait(lock, stop, [&] { return next() != _jobs.end(); }))
                return;
            const std::shared_ptr<Job> job = *next();
            job->isBegun = true;
            lock.unlock();
            std::any result = job->parser(job->bytes, job->file);
            lock.lock();
            job->result = std::move(result);
            job->bytes = {};
            job->isDone = true;
            _done.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::condition_variable _done;
    /// Oldest first: queued, being parsed, or parsed and not yet taken.
    std::deque<std::shared_ptr<Job>> _jobs;
    std::vector<std::jthread> _threads;  ///< Last, so that they stop and are joined before the rest goes.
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

bool registerReadAhead(std::string_view extension, ReadAheadParser parser) {
    return readAheadParsers().emplace(extension, parser).second;
}

bool readAhead(std::string_view file) {
    const auto parser =
        std::ranges::find_if(readAheadParsers(), [&](const auto& kind) { return file.ends_with(kind.first); });
    std::error_code error;
    const auto size = std::filesystem::file_size(root() / file, error);
    if (parser == readAheadParsers().end() || error)
        return true;
    const Loader::Room room = global<Loader>().roomFor(file, size);
    if (room != Loader::Room::Free)
        return room == Loader::Room::Queued;
    // Read here, where files are read; only the parsing moves.
    if (std::optional<Bytes> bytes = read(file))
        global<Loader>().queue(std::string(file), std::move(*bytes), parser->second);
    return true;
}

bool isReadingAhead(std::string_view file) {
    return global<Loader>().isParsing(file);
}

std::string modelNamedAhead(std::string_view file) {
    return global<Loader>().modelNamedBy(file);
}

std::any takeReadAhead(std::string_view file) {
    return global<Loader>().take(file);
}

bool isLoaded(std::string_view path) {
    return global<Store>().loadedPaths.contains(path);
}

std::optional<Value> readJson(std::string_view path) {
    if (std::any ahead = takeReadAhead(path); ahead.has_value()) {
        auto& parsed = std::any_cast<ParsedJson&>(ahead);
        if (!parsed.value)
            Problems::report("{}: {}", path, parsed.error);
        return std::move(parsed.value);
    }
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
    const auto value = readJson(std::string(path) + ".json");
    return value && readDescribed(path, *value, asset);
}

bool readDescribed(std::string_view path, const Value& value, Asset& asset) {
    const std::string file = std::string(path) + ".json";
    FieldReader reader(file);
    reader.resolveReference = [](void* field, const FieldType& type, std::string_view name) {
        return Template::resolveReference(nullptr, field, type, name);
    };
    reader.readObject(value, asset, "type");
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
    const auto place = store.holds.find(fileOf(path));
    if (place == store.holds.end())
        return Problems::report("{}: let go of, but not held", path);
    // Gone with its last holder: a file's entry kept for good would be made in the play that first held it, among
    // blocks that go with that play, and hold a page of the heap ever after.
    if (--place->second == 0)
        store.holds.erase(place);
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
        if (const auto path = store.loadedPaths.find(key.second);
            path != store.loadedPaths.end() && --path->second == 0)
            store.loadedPaths.erase(path);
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
    if (isNew)
        ++store.loadedPaths[key.second];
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

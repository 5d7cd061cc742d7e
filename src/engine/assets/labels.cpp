#include "engine/assets/labels.h"

#include <algorithm>
#include <map>

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace tide::Labels {

namespace {

struct Index {
    Value labels = Assets::readJson(IndexPath).value_or(Value());
};

std::map<std::string_view, Loader>& loaders() {
    static std::map<std::string_view, Loader> byTypeName;
    return byTypeName;
}

std::unique_ptr<Asset> createAsset(std::string_view typeName) {
    std::unique_ptr<Object> object = Types::create(typeName);
    return std::unique_ptr<Asset>(dynamic_cast<Asset*>(object.get()) ? static_cast<Asset*>(object.release()) : nullptr);
}

/// A described asset's file names its class.
std::unique_ptr<Asset> loadDescribed(std::string_view path) {
    const std::optional<Value> value = Assets::readJson(std::string(path) + ".json");
    std::unique_ptr<Asset> asset = value ? createAsset((*value)["type"].asString()) : nullptr;
    return asset && Assets::readDescribed(path, *value, *asset) ? std::move(asset) : nullptr;
}

}  // namespace

std::vector<NamedObject> load(std::string_view label) {
    const Value& entries = global<Index>().labels[label];
    if (entries.isNull())
        Problems::report("Label Not Found : {}", label);
    std::vector<NamedObject> loaded;
    for (const Value& entry : entries.items()) {
        if (const Ref<Object> object = loadAs(entry["type"].asString(), entry["path"].asString()))
            loaded.push_back({entry["name"].asString(), object});
    }
    return loaded;
}

std::vector<NamedObject> loadHeld(std::string_view label) {
    for (const Value& entry : global<Index>().labels[label].items())
        Assets::hold(entry["path"].asString());
    const Assets::HeldLoading holding;
    return load(label);
}

namespace {

/// The files of what the label holds that are not loaded yet, each once: those a load of it reads.
std::vector<std::string> filesToLoad(std::string_view label) {
    std::vector<std::string> files;
    for (const Value& entry : global<Index>().labels[label].items()) {
        const std::string_view path = entry["path"].asString();
        // A part is read with its container, and an asset of a class with a format of its own from its path; any other
        // is described in JSON. Only some kinds of file can be read ahead (Assets::readAhead).
        const size_t mark = path.find('#');
        const std::string_view loaded = path.substr(0, mark);
        const bool isDescribed =
            mark == std::string_view::npos && !loaders().contains(entry["type"].asString()) && !path.ends_with(".glb");
        std::string file = isDescribed ? std::string(path) + ".json" : std::string(loaded);
        if (!Assets::isLoaded(loaded) && std::ranges::find(files, file) == files.end())
            files.push_back(std::move(file));
    }
    return files;
}

/// The loads of labels in the current frame.
struct FrameOfLoads {
    int64_t frame = -1;
    double seconds = 0;
};

}  // namespace

bool readAhead(std::string_view label) {
    bool isAllAhead = true;
    for (const std::string& file : filesToLoad(label))
        isAllAhead = Assets::readAhead(file) && isAllAhead;
    return isAllAhead;
}

bool isLoadBetterLater(std::string_view label) {
    if (Time::isLockstep())
        return false;
    const FrameOfLoads& loads = global<FrameOfLoads>();
    if (loads.frame == Time::frameCount() && loads.seconds >= LoadSecondsPerFrame)
        return true;
    // Files that wait for room are read ahead once there is some; then each is waited for until a thread has parsed it.
    if (!readAhead(label))
        return true;
    const std::vector<std::string> files = filesToLoad(label);
    if (std::ranges::any_of(files, [](const std::string& file) { return Assets::isReadingAhead(file); }))
        return true;
    // A layout that starts from a model has it read too as it loads: parsed on the loader's threads, it is waited for
    // in the same way.
    return std::ranges::any_of(files, [](const std::string& file) {
        const std::string model = Assets::modelNamedAhead(file);
        return !model.empty() && !Assets::isLoaded(model) &&
               (!Assets::readAhead(model) || Assets::isReadingAhead(model));
    });
}

TimedLoad::TimedLoad() : _start(std::chrono::steady_clock::now()) {}

TimedLoad::~TimedLoad() {
    FrameOfLoads& loads = global<FrameOfLoads>();
    if (loads.frame != Time::frameCount())
        loads = {Time::frameCount(), 0};
    loads.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

void letGo(std::string_view label) {
    for (const Value& entry : global<Index>().labels[label].items())
        Assets::letGo(entry["path"].asString());
}

Ref<Object> loadAs(std::string_view typeName, std::string_view path) {
    if (typeName == "Template" || typeName == "Scene") {
        const Ref<Template> loaded = Assets::load<Template>(path);
        return loaded ? loaded->root() : nullptr;
    }
    if (const auto loader = loaders().find(typeName); loader != loaders().end())
        return loader->second(path);
    if (const std::unique_ptr<Asset> sample = createAsset(typeName))
        return Assets::findOrLoad(typeid(*sample), path, loadDescribed);
    Problems::report("{}: \"{}\" is no asset class (it needs TIDE_TYPE or TIDE_ASSET)", path, typeName);
    return nullptr;
}

bool registerType(std::string_view typeName, Loader loader) {
    return loaders().emplace(typeName, loader).second;
}

}  // namespace tide::Labels

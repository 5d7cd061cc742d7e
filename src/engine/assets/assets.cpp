#include "engine/assets/assets.h"

#include <fstream>
#include <map>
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
    struct Entry {
        Ref<Asset> asset;
        bool isLoading = true;
    };

    std::filesystem::path root = programFolder() / "assets";
    std::vector<std::unique_ptr<Asset>> kept;
    std::map<std::pair<std::type_index, std::string>, Entry> loaded;
};

/// Filled before main() and never changed afterwards.
std::map<std::string_view, PartFinder>& containers() {
    static std::map<std::string_view, PartFinder> finders;
    return finders;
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
    return global<Store>().kept.emplace_back(std::move(asset)).get();
}

bool registerContainer(std::string_view extension, PartFinder finder) {
    return containers().emplace(extension, finder).second;
}

Ref<Asset> findOrLoad(const std::type_info& type, std::string_view path,
                      std::unique_ptr<Asset> (*load)(std::string_view path)) {
    if (const size_t mark = path.find('#'); mark != std::string_view::npos)
        return findPart(type, path.substr(0, mark), path.substr(mark + 1));
    const auto [place, isNew] = global<Store>().loaded.try_emplace({type, std::string(path)});
    Store::Entry& entry = place->second;
    if (isNew) {
        if (auto asset = load(path)) {
            if (asset->getName().empty())
                asset->setName(std::filesystem::path(path).stem());
            entry.asset = keep(std::move(asset));
        }
        entry.isLoading = false;
    } else if (entry.isLoading) {
        Problems::report("{}: refers to itself", path);
    }
    return entry.asset;
}

}  // namespace Assets
}  // namespace tide

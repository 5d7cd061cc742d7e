#include "engine/core/types.h"

#include <typeindex>
#include <unordered_map>

namespace tide::Types {
namespace {

/// Filled before main() and constant from then on.
struct Registry {
    std::unordered_map<std::string_view, Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

bool add(std::string_view name, const std::type_info& type, Factory factory) {
    if (!registry().factories.emplace(name, factory).second)
        fatal("two types are registered as " + std::string(name));
    registry().names.emplace(type, name);
    return true;
}

std::unique_ptr<Object> create(std::string_view name) {
    const auto found = registry().factories.find(name);
    return found == registry().factories.end() ? nullptr : found->second();
}

std::unique_ptr<Object> create(const std::type_info& type) {
    return create(nameOf(type));
}

std::string_view nameOf(const std::type_info& type) {
    const auto found = registry().names.find(type);
    return found == registry().names.end() ? std::string_view() : found->second;
}

}  // namespace tide::Types

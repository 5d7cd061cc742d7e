/*
 * Maps class names to factories and C++ types back to those names, so that an object can be made
 * from either, and hands out the class tags that index the answer tables of typeCast. Classes
 * register themselves through TIDE_TYPE, from static initialisers.
 */
#include "engine/core/types.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/type_cast.h"

namespace tide::Types {
namespace {

/// Filled before main() and constant from then on.
struct Registry {
    // The keys are views, so a name must outlive the registry; the string literals that TIDE_TYPE
    // passes do.
    std::unordered_map<std::string_view, Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

// Built on first use, since initialisers in different files run in no fixed order and any of them
// may register first.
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

namespace tide::TypeTags {

uint32_t of(const std::type_info& type) {
    // By address first, which is quick; by the type itself for a second type_info of a class already tagged.
    static std::unordered_map<const std::type_info*, uint32_t> byAddress;
    static std::unordered_map<std::type_index, uint32_t> byType;
    if (const auto found = byAddress.find(&type); found != byAddress.end())
        return found->second;
    // The size is read before the insertion, so the first class gets 1 and the second 2; a known
    // class keeps its number.
    const uint32_t tag = byType.emplace(type, static_cast<uint32_t>(byType.size() + 1)).first->second;
    byAddress.emplace(&type, tag);
    return tag;
}

}  // namespace tide::TypeTags

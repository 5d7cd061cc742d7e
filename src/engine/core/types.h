#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/ref.h"

/// The components and assets that content may name by their class name.
namespace tide::Types {

using Factory = std::unique_ptr<Object> (*)();

bool add(std::string_view name, const std::type_info& type, Factory factory);

/// A new object of the type; null when it is not registered.
std::unique_ptr<Object> create(std::string_view name);
std::unique_ptr<Object> create(const std::type_info& type);
/// Empty when the type is not registered.
std::string_view nameOf(const std::type_info& type);

}  // namespace tide::Types

/// Lets layouts name the class, and clones copy it. Once, in its .cpp file: `TIDE_TYPE(TimeUpBanner);`
#define TIDE_TYPE(Class)                                                         \
    [[maybe_unused]] static const bool isRegistered##Class = ::tide::Types::add( \
        #Class, typeid(Class), []() -> std::unique_ptr<::tide::Object> { return std::make_unique<Class>(); })

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace tide::bake {

/// The members that a short key of a scene object stands for; nothing for any other key.
std::optional<Value> longhandOf(std::string_view key, const Value& value, std::string& error);

}  // namespace tide::bake

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace tide {

/// Reads JSON; comments are allowed. On failure, `error` says what is wrong and at which line and column.
std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr);

/// On one line, or indented by so many spaces.
std::string writeJson(const Value& value, int indent = -1);

}  // namespace tide

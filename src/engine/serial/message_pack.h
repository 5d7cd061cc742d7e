#pragma once

#include <optional>
#include <string>

#include "engine/core/strings.h"
#include "engine/core/value.h"

namespace tide {

Bytes writeMessagePack(const Value& value);

/// Binary strings are read as texts, and a map's keys as their text. On failure, `error` says what is wrong.
std::optional<Value> parseMessagePack(ByteView bytes, std::string* error = nullptr);

}  // namespace tide

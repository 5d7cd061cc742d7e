#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace tide::drive {

class Session;

using Arguments = std::span<const std::string>;
/// A command's answer; nothing when its arguments make no sense.
using Answer = std::optional<Value>;

struct Command {
    std::string_view name;
    std::string_view usage;
    Answer (*run)(Session& session, Arguments arguments);
    bool needsRunningGame = true;
};

/// Every command. A new one is a function and a row in commands.cpp.
std::span<const Command> commands();

Value success();
Value failure(const std::string& error);

}  // namespace tide::drive

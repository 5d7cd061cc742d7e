#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

/// Where text components get the words for their authored labels. The game's text tables stand behind it.
namespace tide::FwTextLabels {

/// Sets the look-up, and has every label looked up again: call it whenever the language's texts have been loaded.
void setLookup(std::function<std::string(std::string_view label)> lookup);
/// Nothing while there is no look-up yet.
std::optional<std::string> find(std::string_view label);
Event<>& onChanged();

}  // namespace tide::FwTextLabels

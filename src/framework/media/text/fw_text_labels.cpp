/*
 * Holds the one label look-up and the event that tells texts it was replaced.
 */
#include "framework/media/text/fw_text_labels.h"

#include "engine/core/global.h"

namespace tide::FwTextLabels {
namespace {

struct Labels {
    std::function<std::string(std::string_view)> lookup;
    Event<> onChanged;
};

}  // namespace

void setLookup(std::function<std::string(std::string_view)> lookup) {
    global<Labels>().lookup = std::move(lookup);
    // Raised after the store, because refreshLabel() calls find() from inside the event.
    onChanged()();
}

std::optional<std::string> find(std::string_view label) {
    const auto& lookup = global<Labels>().lookup;
    return lookup ? std::optional(lookup(label)) : std::nullopt;
}

Event<>& onChanged() {
    return global<Labels>().onChanged;
}

}  // namespace tide::FwTextLabels

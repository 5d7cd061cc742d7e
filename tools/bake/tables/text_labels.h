#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "data/text/text_id.h"

namespace tide::bake {

/// Every label of the game's text enumerations.
class TextLabels {
public:
    struct Entry {
        std::string_view table;
        TextId id;
    };

    TextLabels();

    std::optional<Entry> find(std::string_view label) const;

    /// A label that no code names: a caption in a layout, say. Its id follows those of the mobile table.
    static bool isFree(std::string_view label) { return label.starts_with("Ui_"); }
    Entry addFree();

private:
    std::map<std::string_view, Entry> _entries;
    Entry _lastFree;
};

}  // namespace tide::bake

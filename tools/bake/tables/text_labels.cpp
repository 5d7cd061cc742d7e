/*
 * Finds the table and id for each label of the text enumerations, and hands out further ids for
 * free labels.
 */
#include "bake/tables/text_labels.h"

#include "data/text/text_tables.h"

namespace tide::bake {

TextLabels::TextLabels() : _lastFree{DataTableTextGameMobile::slot().key(), rawId(IdList<TextGameMobile>::lastId())} {
    const auto lists = std::apply([](auto... list) { return std::array{&enumInfoOf(list)...}; }, TextLabelLists{});
    const auto tables = DataTableTextGameLoader::slots();
    // List and table are matched by position alone, so TextLabelLists and the loader's slots must
    // keep the same order.
    for (size_t i = 0; i < lists.size(); ++i) {
        for (const auto& [label, id] : lists[i]->members()) {
            if (id != kInvalidTextId)
                _entries.emplace(label, Entry{tables[i]->key(), static_cast<TextId>(id)});
        }
    }
}

std::optional<TextLabels::Entry> TextLabels::find(std::string_view label) const {
    const auto found = _entries.find(label);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

TextLabels::Entry TextLabels::addFree() {
    // Raised first, so free ids begin one past the last mobile id.
    ++_lastFree.id;
    return _lastFree;
}

}  // namespace tide::bake

/*
 * Builds two dictionaries from the loaded text tables, one by label and one by id, and answers
 * text lookups from them. They are shared through `global`, and a lookup that finds nothing is
 * reported only once they are built.
 */
#include "data/text/data_table_text_manager.h"

#include <map>
#include <unordered_map>

#include "data/text/text_tables.h"
#include "engine/core/strings.h"
#include "framework/media/text/fw_text_labels.h"
#include "framework/system/fw_sys_def.h"

namespace tide {
namespace {

constexpr std::string_view kInvalidLabel = "__Invalid__";

struct TextDictionaries {
    std::map<std::string, std::string, std::less<>> textDict;
    std::unordered_map<TextId, std::string> textIdDict;

    bool isBuilt() const { return !textDict.empty(); }

    // The first text of an id or label is kept. A repeated id returns silently unless its label
    // has a line feed; then it is reported. A new id with a known label is reported too, but stays
    // readable by id.
    void addText(const DataRecordTextBase& row) {
        const bool hasLineFeed = row.label.find('\n') != std::string::npos;
        const bool isNewId = textIdDict.emplace(row.id, row.text).second;
        if (!isNewId && !hasLineFeed)
            return;
        const std::string_view label = hasLineFeed ? trim(row.label) : row.label;
        if (!isNewId || !textDict.emplace(label, row.text).second)
            Problems::report("the text {} is given twice", label);
    }
};

std::string labelOf(TextId id) {
    std::string_view label;
    // Stops at the first list that names the id. If none does, the id is written in hex, so 31
    // gives 0x1f.
    const auto search = [&]<class... Lists>(std::tuple<Lists...>) {
        return (!(label = enumName(Lists{id})).empty() || ...);
    };
    return search(TextLabelLists{}) ? std::string(label) : fmt::format("{:#x}", id);
}

}  // namespace

void DataTableTextManager::setupTextDict() {
    auto& dictionaries = global<TextDictionaries>();
    if (dictionaries.isBuilt())
        return;

    // Stops at the first table that isn't loaded, so later ones are left out even if they are
    // loaded.
    for (const FwDataTableBase* table : DataTableTextGameLoader::slots()) {
        if (!table->isLoaded())
            break;
        for (int i = 0; i < table->count(); ++i)
            dictionaries.addText(static_cast<const DataRecordTextBase&>(*table->getRecordBaseByIndex(i)));
    }
    // Gives this label an empty text, and makes `isBuilt` true even when no row was added.
    dictionaries.textDict.emplace(kInvalidLabel, "");
    FwTextLabels::setLookup([](std::string_view label) { return getDataText(label); });
    FwSysDef::Log("テキスト管理用の辞書を作成しました。");
}

void DataTableTextManager::clearTextDict() {
    global<TextDictionaries>() = {};
}

std::string DataTableTextManager::getDataText(std::string_view label) {
    const auto& dictionaries = global<TextDictionaries>();
    if (const auto found = dictionaries.textDict.find(label); found != dictionaries.textDict.end())
        return found->second;
    if (dictionaries.isBuilt() && !label.empty())
        Problems::report("there is no text for {}", label);
    return {};
}

std::string DataTableTextManager::getDataText(TextId id) {
    const auto& dictionaries = global<TextDictionaries>();
    if (const auto found = dictionaries.textIdDict.find(id); found != dictionaries.textIdDict.end())
        return found->second;
    if (dictionaries.isBuilt() && id != 0 && id != kInvalidTextId)
        Problems::report("there is no text for {}", labelOf(id));
    return {};
}

bool DataTableTextManager::hasText(std::string_view label) {
    // Looks at labels only, and reports nothing.
    return global<TextDictionaries>().textDict.contains(label);
}

}  // namespace tide

#pragma once

#include "data/ids/help_id.h"
#include "data/text/text_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// A mode that has help. Not read by the game.
struct DataRecordHelpMode : FwDataRecordWithIds<HelpModeId> {
    HelpModeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableHelpMode = DataTable<DataRecordHelpMode, "help_mode">;

/// A category of help. Not read by the game.
struct DataRecordHelpCategory : FwDataRecordWithIds<HelpCategoryId> {
    HelpCategoryId id{};
    std::string label;
    TextId name_text_id = 0;

    void describe(Fields& fields) { fields("id", id)("label", label)("name_text_id", name_text_id); }
};
using DataTableHelpCategory = DataTable<DataRecordHelpCategory, "help_category">;

/// A set of help pages.
struct DataRecordHelp : FwDataRecordWithIds<HelpId> {
    HelpId id{};
    int32_t save_index = 0;  ///< Its bit, 0 to 63, in the save's help-seen flags.
    std::string label;       ///< Names its pages; the same as the id's name.
    TextId name_text_id = 0;
    bool is_help_menu = false;  ///< Listed in the fishing lessons.

    void describe(Fields& fields) {
        fields("id", id)("save_index", save_index)("label", label)("name_text_id", name_text_id);
        fields("is_help_menu", is_help_menu);
    }
};
using DataTableHelp = DataTable<DataRecordHelp, "help">;

using DataTableHelpLoader = DataTableGroup<DataTableHelpMode, DataTableHelpCategory, DataTableHelp>;

}  // namespace tide

#pragma once

#include "framework/data/data_table.h"

namespace tide {

/// A voice interrupts one of its sheet whose priority is no higher. Without a row it is 0.
struct DataRecordVoicePriority : FwDataRecord {
    uint32_t id = 0;
    std::string voice_label;
    int32_t priority = 0;

    void describe(Fields& fields) { fields("id", id)("voice_label", voice_label)("priority", priority); }
};
using DataTableVoicePriority = DataTable<DataRecordVoicePriority, "voice_priority">;

/// The voice that reads a text. Not read by the game.
struct DataRecordTextvoice : FwDataRecord {
    uint32_t id = 0;
    std::string text_label;
    std::string voice_label;

    void describe(Fields& fields) { fields("id", id)("text_label", text_label)("voice_label", voice_label); }
};
using DataTableTextvoice = DataTable<DataRecordTextvoice, "textvoice">;

using DataTableVoicePriorityLoader = DataTableGroup<DataTableVoicePriority>;
using DataTableTextvoiceLoader = DataTableGroup<DataTableTextvoice>;

}  // namespace tide

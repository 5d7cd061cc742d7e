#pragma once

#include "framework/data/data_table.h"

namespace tide {

/// A reading of a chain of kanji. The rows of one key character stand together.
struct DataRecordRuby : FwDataRecord {
    uint32_t id = 0;
    std::string chara;  ///< The chain's first character.
    std::string text;   ///< The chain, between the characters that must surround it.
    std::string ruby;

    void describe(Fields& fields) { fields("id", id)("chara", chara)("text", text)("ruby", ruby); }
};
using DataTableRuby = DataTable<DataRecordRuby, "ruby">;

using DataTableRubyLoader = DataTableGroup<DataTableRuby>;

}  // namespace tide

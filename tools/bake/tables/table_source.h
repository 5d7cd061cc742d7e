#pragma once

#include "bake/tables/source_place.h"

#include <map>

namespace tide::bake {

/// Field values as they were written, by key.
using Cells = std::map<std::string, std::string>;

/// One row, with its file's defaults applied and its lists and ranges expanded.
struct SourceRow {
    SourcePlace place;
    Cells cells;
    Cells defaults;  ///< Kept apart because they yield to a row that this one is `like`.
};

struct SourceTable {
    SourcePlace place;  ///< Where it is first named.
    Cells presets;
    std::vector<SourceRow> rows;
};

/// The rows of all `.table` files, still as text. docs/tables.md describes the syntax.
struct TableSources {
    std::map<std::string, SourceTable> tables;
    /// Rows that are merely missing are listed, not refused.
    bool unfinished = false;

    void parse(const std::string& file, std::string_view text, SourceErrors& errors);
};

}  // namespace tide::bake

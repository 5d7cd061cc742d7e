#pragma once

#include <map>

#include "bake/tables/table_source.h"
#include "bake/tables/text_source.h"
#include "engine/core/value.h"

namespace tide::bake {

/// Where a baked row came from.
struct RowOrigin {
    SourcePlace place;
    std::string id;
};

/// A table as the game reads it.
struct BuiltTable {
    Value file = Value::Members{{"records", Value::Array{}}};
    std::vector<RowOrigin> origins;  ///< One for each record.
};

/// By asset name: the file key, after "ja_" or the like for a language's own variant.
using BuiltTables = std::map<std::string, BuiltTable>;

/// Turns names into numbers, row by row. Every table of the game but the texts is in the result, with rows or without.
BuiltTables buildTables(const TableSources& sources, SourceErrors& errors);

/// Deals the texts out to the fourteen text tables, in each language.
BuiltTables buildTextTables(const TextSources& sources, SourceErrors& errors);

}  // namespace tide::bake

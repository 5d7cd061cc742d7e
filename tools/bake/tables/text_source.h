#pragma once

#include "bake/tables/source_place.h"

#include <array>
#include <map>

namespace tide::bake {

/// The languages of the texts, by their codes, in the order of a one-line entry. The first also serves every other.
inline constexpr std::array<std::string_view, 5> kTextLanguages = {"en", "ja", "ko", "zhs", "zht"};

/// One label's wording in every language.
struct SourceText {
    SourcePlace place;
    std::array<std::string, kTextLanguages.size()> wording;
};

/// The entries of all `.text` files, by label. docs/tables.md describes the syntax.
struct TextSources {
    std::map<std::string, SourceText> texts;

    void parse(const std::string& file, std::string_view text, SourceErrors& errors);
};

}  // namespace tide::bake

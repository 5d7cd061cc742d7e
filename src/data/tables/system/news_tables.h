#pragma once

#include "data/ids/home_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A language of news. Not read by the game.
struct DataRecordNewsLanguage : FwDataRecordWithIds<NewsLanguageId> {
    NewsLanguageId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableNewsLanguage = DataTable<DataRecordNewsLanguage, "news_language">;

/// A kind of news. Not read by the game.
struct DataRecordNewsType : FwDataRecordWithIds<NewsTypeId> {
    NewsTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableNewsType = DataTable<DataRecordNewsType, "news_type">;

/// A news entry. Not read by the game.
struct DataRecordNews : FwDataRecordWithIds<NewsId> {
    NewsId id{};
    std::string label;
    bool is_andorid = false;
    bool is_ios = false;
    int32_t type = 0;
    int32_t language = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("is_andorid", is_andorid)("is_ios", is_ios)("type", type);
        fields("language", language);
    }
};
using DataTableNews = DataTable<DataRecordNews, "news">;

using DataTableNewsLoader = DataTableGroup<DataTableNewsLanguage, DataTableNewsType, DataTableNews>;

}  // namespace tide

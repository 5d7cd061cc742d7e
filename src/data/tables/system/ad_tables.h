#pragma once

#include "data/ids/system_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A kind of advert. Not read by the game.
struct DataRecordAdType : FwDataRecordWithIds<AdTypeId> {
    AdTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableAdType = DataTable<DataRecordAdType, "ad_type">;

/// The chance of an advert after a play, for a span of total play time in seconds.
struct DataRecordAdPlayLot : FwDataRecord {
    uint32_t id = 0;
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    uint32_t rate = 0;  ///< Shown when a draw from 1 to 99 is at most this.
    uint32_t coolTime = 0;

    void describe(Fields& fields) {
        fields("id", id)("startTime", startTime)("endTime", endTime)("rate", rate)("coolTime", coolTime);
    }
};
using DataTableAdPlayLot = DataTable<DataRecordAdPlayLot, "ad_play_lot">;

/// Plays before adverts follow a play; the last row counts.
struct DataRecordAdPlayCount : FwDataRecord {
    uint32_t id = 0;
    int32_t count = 0;

    void describe(Fields& fields) { fields("id", id)("count", count); }
};
using DataTableAdPlayCount = DataTable<DataRecordAdPlayCount, "ad_play_count">;

/// An advert that the game can request.
struct DataRecordAd : FwDataRecordWithIds<AdId> {
    AdId id{};
    AdTypeId ad_type_id{};
    int32_t no = 0;
    std::string label;
    std::string ios_ad_id;
    std::string android_ad_id;  ///< The slot used in Japanese.
    std::string ios_ad_id_abroad;
    std::string android_ad_id_abroad;  ///< The slot used in every other language.

    void describe(Fields& fields) {
        fields("id", id)("ad_type_id", ad_type_id)("no", no)("label", label)("ios_ad_id", ios_ad_id);
        fields("android_ad_id", android_ad_id)("ios_ad_id_abroad", ios_ad_id_abroad);
        fields("android_ad_id_abroad", android_ad_id_abroad);
    }
};
using DataTableAd = DataTable<DataRecordAd, "ad">;

using DataTableAdLoader = DataTableGroup<DataTableAdType, DataTableAdPlayLot, DataTableAdPlayCount, DataTableAd>;

}  // namespace tide

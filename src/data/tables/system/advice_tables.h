#pragma once

#include "data/ids/system_ids.h"
#include "data/text/text_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// A condition of a hint. Not read by the game.
struct DataRecordAdviceConditiontype : FwDataRecordWithIds<AdviceConditiontypeId> {
    AdviceConditiontypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableAdviceConditiontype = DataTable<DataRecordAdviceConditiontype, "advice_conditiontype">;

/// A kind of hint. Not read by the game.
struct DataRecordAdviceType : FwDataRecordWithIds<AdviceTypeId> {
    AdviceTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableAdviceType = DataTable<DataRecordAdviceType, "advice_type">;

/// A hint of the loading screen.
struct DataRecordAdvice : FwDataRecordWithIds<AdviceId> {
    AdviceId id{};
    std::string label;  ///< Names its picture.
    int32_t player_count = 0;
    bool is_valid = false;
    bool cut_random = false;  ///< Never drawn, but still shown as another row's `connect_id`.
    AdviceConditiontypeId condition_type{};
    AdviceId connect_id{};  ///< Shown instead with another style of pad, or Invalid.
    TextId name_text_id = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("player_count", player_count)("is_valid", is_valid)("cut_random", cut_random);
        fields("condition_type", condition_type)("connect_id", connect_id)("name_text_id", name_text_id);
    }
};
using DataTableAdvice = DataTable<DataRecordAdvice, "advice">;

using DataTableAdviceLoader = DataTableGroup<DataTableAdviceConditiontype, DataTableAdviceType, DataTableAdvice>;

}  // namespace tide

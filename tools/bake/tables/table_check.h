#pragma once

#include <map>
#include <set>

#include "bake/tables/table_builder.h"
#include "framework/data/data_table.h"

namespace tide::bake {

/// The labels of all baked assets, in lower case.
using AssetLabels = std::set<std::string>;

/// What the rules found.
struct CheckResult {
    SourceErrors faults;  ///< Rows that are wrong.
    SourceErrors gaps;    ///< Rows that the game will look for and nobody has written.
};

/// Holds the built tables to what the game's code relies on. The tables' slots are empty afterwards.
CheckResult checkTables(const BuiltTables& tables, AssetLabels labels = {});

/// What a rule reports to. While one exists the tables are loaded, so a rule reads them the way the game does.
class TableCheck {
public:
    TableCheck(const BuiltTables& tables, AssetLabels labels);
    ~TableCheck();
    TableCheck(const TableCheck&) = delete;
    TableCheck& operator=(const TableCheck&) = delete;

    /// A rule about a row.
    void expect(const FwDataRecord& row, bool holds, std::string_view rule);
    /// Something that a row cannot do without.
    void need(const FwDataRecord& row, bool exists, std::string_view what);
    void needAsset(const FwDataRecord& row, std::string_view label);

    /// Something that a table cannot do without.
    template <class Table>
    void needIn(bool exists, std::string_view what) {
        if (!exists)
            _result.gaps.push_back({{"tables"}, fmt::format("table {}: needs {}", Table::slot().key(), what)});
    }
    template <class Table>
    void needRow(typename Table::Id id) {
        needIn<Table>(Table::find(id) != nullptr, "a row " + idText(id));
    }
    /// The row of another table that `row` names, if there is one.
    template <class Table>
    const typename Table::Record* follow(const FwDataRecord& row, typename Table::Id id) {
        const auto* target = Table::find(id);
        need(row, target != nullptr, fmt::format("the row {} of table {}", idText(id), Table::slot().key()));
        return target;
    }

    /// No two rows may agree in this field.
    template <class Table, class Field>
    void expectDistinct(Field Table::Record::*field, std::string_view name) {
        for (const auto& row : Table::getAllRecord())
            expect(row, Table::findRecord(field, row.*field) == &row, fmt::format("its {} is already taken", name));
    }

    const CheckResult& result() const { return _result; }

private:
    struct Origin {
        std::string_view table;
        const RowOrigin* row;
    };

    void load(FwDataTableBase& slot, const BuiltTable& table);
    SourceError about(const FwDataRecord& row, std::string_view message) const;

    std::map<const FwDataRecord*, Origin> _origins;
    AssetLabels _labels;
    CheckResult _result;
};

// The rules, by topic.
void checkFishRules(TableCheck& check);
void checkStageRules(TableCheck& check);
void checkMissionRules(TableCheck& check);
void checkHomeRules(TableCheck& check);
void checkAssetRules(TableCheck& check);
void checkSystemRules(TableCheck& check);
void checkCardRules(TableCheck& check);

/// Whether a lottery over these weights can pick anything.
bool canDraw(std::initializer_list<int32_t> weights);

}  // namespace tide::bake

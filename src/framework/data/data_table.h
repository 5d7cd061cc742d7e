#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "framework/data/fw_data_table_base.h"
#include "framework/data/id_list.h"

namespace tide {

/// The base of a record whose rows are named by an id list: `DataRecordFish::isValidId(id)`.
template <IdEnum E>
struct FwDataRecordWithIds : FwDataRecord, IdList<E> {};

/// A table's file key, as a template argument.
template <size_t N>
struct TableKey {
    constexpr TableKey(const char (&literal)[N]) { std::copy_n(literal, N, text); }

    char text[N];
};

/// The slot of one table, with its rows.
template <class Record, TableKey Key>
class FwDataTableInstance final : public FwDataTableBase {
public:
    std::span<const Record> records() const { return _records; }

    std::string_view key() const override { return Key.text; }
    int count() const override { return static_cast<int>(_records.size()); }
    const Record* getRecordBaseByIndex(int index) const override {
        return index >= 0 && index < count() ? &_records[static_cast<size_t>(index)] : nullptr;
    }
    Fields columns() const override {
        Record blank;
        return Fields::of(blank);
    }

private:
    Fields addRecord() override { return Fields::of(_records.emplace_back()); }
    void dropRecords() override { _retired = std::exchange(_records, {}); }

    std::vector<Record> _records;
    /// A change of language reloads tables under the feet of panels that still show one of their rows.
    std::vector<Record> _retired;
};

/// How the game reads a table: `DataTableFish::find(id)`. Searches go in file order and take the first match. A table
/// that is not loaded reads as one without rows. A row stays where it is for the whole run, unless its table is one
/// that a change of language reloads.
template <class RecordType, TableKey Key>
struct DataTable {
    using Record = RecordType;
    using Id = decltype(Record::id);

    static FwDataTableInstance<Record, Key>& slot() { return global<FwDataTableInstance<Record, Key>>(); }
    static bool isLoaded() { return slot().isLoaded(); }

    // The whole table.
    static std::span<const Record> getAllRecord() { return slot().records(); }
    static int count() { return slot().count(); }
    static bool empty() { return count() == 0; }

    // One row, or null.
    static const Record* getRecordByIndex(int index) { return slot().getRecordBaseByIndex(index); }
    static const Record* getFirstRecord() { return getRecordByIndex(0); }
    static const Record* getLastRecord() { return getRecordByIndex(count() - 1); }
    static const Record* find(Id id) { return findRecord(&Record::id, id); }

    template <class Predicate>
    static const Record* findRecord(Predicate matches) {
        for (const Record& row : getAllRecord()) {
            if (matches(row))
                return &row;
        }
        return nullptr;
    }
    /// By one field: `findRecord(&DataRecordFish::label, "akae00")`.
    template <class Field, class Wanted>
    static const Record* findRecord(Field Record::*field, const Wanted& wanted) {
        return findRecord([&](const Record& row) { return row.*field == wanted; });
    }

    // Every matching row.
    template <class Predicate>
    static std::vector<const Record*> findAllRecord(Predicate matches) {
        std::vector<const Record*> found;
        for (const Record& row : getAllRecord()) {
            if (matches(row))
                found.push_back(&row);
        }
        return found;
    }
    template <class Field, class Wanted>
    static std::vector<const Record*> findAllRecord(Field Record::*field, const Wanted& wanted) {
        return findAllRecord([&](const Record& row) { return row.*field == wanted; });
    }

    // A row that the caller cannot do without. A missing one is a problem, and reads as all zeros.
    static const Record& require(Id id) {
        const Record* row = find(id);
        return row ? *row : missing(idText(id));
    }
    static const Record& requireFirst() { return empty() ? missing("at all") : *getFirstRecord(); }

private:
    static const Record& missing(std::string_view which) {
        static const Record blank{};
        Problems::report("table {} has no row {}", slot().key(), which);
        return blank;
    }
};

/// Tables that are loaded, reloaded and waited for together, in this order.
template <class... Tables>
struct DataTableGroup {
    static void loadAllData() { (Tables::slot().load(), ...); }
    static void reloadAllData() { (Tables::slot().reload(), ...); }
    static bool isLoadFinishAllData() { return (Tables::isLoaded() && ...); }

    static std::vector<FwDataTableBase*> slots() { return {&Tables::slot()...}; }
};

}  // namespace tide

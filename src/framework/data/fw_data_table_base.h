#pragma once

#include <string_view>

#include "engine/core/fields.h"

namespace tide {

/// The base of every table's record.
struct FwDataRecord {};

/// The slot that holds one table, seen without its record type: what the loader and the baker work with.
class FwDataTableBase {
public:
    virtual ~FwDataTableBase() = default;

    /// The file key: "arcade_rod".
    virtual std::string_view key() const = 0;
    bool isLoaded() const { return _isLoaded; }

    // Rows.
    virtual int count() const = 0;
    /// Null outside the table.
    virtual const FwDataRecord* getRecordBaseByIndex(int index) const = 0;
    /// The names and types of a record's fields. Their addresses mean nothing.
    virtual Fields columns() const = 0;

    // Filling the slot at once. Only an empty slot is filled: the first table stays until `remove`.
    /// `file` is {"records": [...]}. A file that does not fit the record is a problem and leaves the slot empty.
    void init(const Value& file);
    void initFromJson(std::string_view json);
    /// Reads the baked table, in the current language.
    void loadNow();
    void remove();

    // Filling it through the loader, over the next frames.
    /// Does nothing when the table was asked for before.
    void load();
    /// Empties the slot and reads the table again, in the current language.
    void reload();

protected:
    /// Adds a blank record, and gives its fields.
    virtual Fields addRecord() = 0;
    virtual void dropRecords() = 0;

private:
    bool _isLoaded = false;
};

}  // namespace tide

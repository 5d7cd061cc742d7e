#include "framework/data/fw_data_table_base.h"

#include "engine/core/problems.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"

namespace tide {

void FwDataTableBase::init(const Value& file) {
    if (_isLoaded)
        return;

    FieldReader reader(fmt::format("table {}", key()));
    reader.allowsUnknownKeys = true;
    for (const Value& row : file["records"].items()) {
        if (!reader.readFields(row, addRecord())) {
            reader.reportErrors();
            dropRecords();
            return;
        }
    }
    _isLoaded = true;
}

void FwDataTableBase::initFromJson(std::string_view json) {
    if (_isLoaded)
        return;

    std::string error;
    if (const auto file = parseJson(json, &error))
        init(*file);
    else
        Problems::report("table {}: {}", key(), error);
}

void FwDataTableBase::remove() {
    if (std::exchange(_isLoaded, false))
        dropRecords();
}

}  // namespace tide

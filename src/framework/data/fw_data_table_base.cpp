/*
 * Fills and empties a table's slot. The loader's text and the baked file both end in init, which
 * sets the loaded flag only after the last row has fitted, so a slot either holds a whole table or
 * counts as not loaded.
 */
#include "framework/data/fw_data_table_base.h"

#include "engine/assets/assets.h"
#include "engine/core/problems.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"
#include "framework/data/fw_data_table_loader.h"

namespace tide {

void FwDataTableBase::init(const Value& file) {
    if (_isLoaded)
        return;

    FieldReader reader(fmt::format("table {}", key()));
    reader.allowsUnknownKeys = true;
    for (const Value& row : file["records"].items()) {
        // The record is added before its row is read, so a row that fails has already left one
        // behind; dropRecords clears it along with the good rows before it.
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

void FwDataTableBase::loadNow() {
    if (_isLoaded)
        return;

    const auto [variant, plain] = FwDataTableLoader::assetNamesOf(key());
    const bool hasVariant = Assets::exists(FwDataTableLoader::bakedPathOf(variant));
    if (const auto file = Assets::readJson(FwDataTableLoader::bakedPathOf(hasVariant ? variant : plain)))
        init(*file);
}

void FwDataTableBase::remove() {
    if (std::exchange(_isLoaded, false))
        dropRecords();
}

void FwDataTableBase::load() {
    FwDataTableLoader::Instance()->load(*this);
}

void FwDataTableBase::reload() {
    // The loader's task must go first, since load ignores a key that still has one. Then remove
    // clears the loaded flag, without which init would return at once.
    FwDataTableLoader::Instance()->remove(key());
    remove();
    load();
}

}  // namespace tide

/*
 * Fills table slots over several frames from one shared asset pack. Each update steps the tasks: a
 * waiting one asks for the pack, and a loading one polls it until it is done, then hands the
 * table's text to its slot. The first task to ask starts the request and the others share it. When
 * no task is unfinished the pack is let go, but the finished tasks stay listed.
 */
#include "framework/data/fw_data_table_loader.h"

#include <algorithm>

#include "engine/assets/text_asset.h"
#include "engine/core/problems.h"
#include "framework/data/fw_data_table_base.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_asset_request.h"
#include "framework/system/fw_lang.h"

namespace tide {

TIDE_TYPE(FwDataTableLoader);

std::string_view FwDataTableLoadTask::getFileName() const {
    return _table->key();
}

void FwDataTableLoadTask::update(FwDataTableLoader& loader) {
    // Starting takes the whole step, so even a pack that is already done is read at the next
    // update at the earliest.
    if (_state == State::Wait)
        return start(loader);

    const auto& pack = loader.getAssetRequest();
    if (_state == State::Loading && pack && pack->isDone()) {
        readFrom(*pack);
        // Set whether or not the slot was filled: a missing or malformed table must not keep the
        // others waiting or hold the pack. Success shows in the table's own isLoaded.
        _state = State::Finish;
    }
}

void FwDataTableLoadTask::start(FwDataTableLoader& loader) {
    // With no pack to wait for, the task ends here and its slot stays empty.
    _state = loader.loadAssets() ? State::Loading : State::Finish;
}

void FwDataTableLoadTask::readFrom(const FwAssetRequest& pack) {
    for (const std::string& name : FwDataTableLoader::assetNamesOf(getFileName())) {
        // Not getAsset, which would settle for "arcade_rod" when asked for "rod".
        const auto found = std::ranges::find(pack.getAssetList(), name, &NamedObject::name);
        // An entry that gives no text asset is passed over like a missing one, and the plain name
        // is tried after the variant.
        if (const auto file = found == pack.getAssetList().end() ? nullptr : found->object.as<TextAsset>())
            return _table->initFromJson(file->text());
    }
    Problems::report("the table pack has no table {}", getFileName());
}

std::array<std::string, 2> FwDataTableLoader::assetNamesOf(std::string_view key) {
    return {fmt::format("{}_{}", FwLang::getCurrentLangLowerString(), key), std::string(key)};
}

std::string FwDataTableLoader::bakedPathOf(std::string_view assetName) {
    return fmt::format("tables/{}.json", assetName);
}

void FwDataTableLoader::load(FwDataTableBase& table) {
    if (!checkContainsKey(table.key()))
        _tasks.emplace_back(table);
}

void FwDataTableLoader::remove(std::string_view key) {
    std::erase_if(_tasks, [&](const FwDataTableLoadTask& task) { return task.getFileName() == key; });
}

bool FwDataTableLoader::checkContainsKey(std::string_view key) const {
    return std::ranges::find(_tasks, key, &FwDataTableLoadTask::getFileName) != _tasks.end();
}

bool FwDataTableLoader::isLoadFinish() const {
    // True as well when there are no tasks.
    return std::ranges::all_of(_tasks, &FwDataTableLoadTask::isFinish);
}

const std::shared_ptr<FwAssetRequest>& FwDataTableLoader::loadAssets() {
    if (!_assetRequest)
        _assetRequest = FwAASManager::Instance()->startDontDestroyLoad(kPackLabel);
    return _assetRequest;
}

void FwDataTableLoader::unloadAssets() {
    // The exchange clears the member, so a later loadAssets starts a new request instead of
    // returning the released one.
    if (_assetRequest)
        FwAASManager::Instance()->unloadObjectRequest(std::exchange(_assetRequest, nullptr), true);
}

void FwDataTableLoader::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
}

void FwDataTableLoader::processUpdate() {
    for (FwDataTableLoadTask& task : _tasks)
        task.update(*this);
    if (_assetRequest && isLoadFinish())
        unloadAssets();
}

}  // namespace tide

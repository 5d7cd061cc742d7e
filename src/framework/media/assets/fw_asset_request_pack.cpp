/*
 * Keeps a row of asset requests, each beside the load data that asked for it, and answers for them
 * by position. A pack starts all its loads in one go, while a counter first files its entries
 * without requests and starts them in order from its update. Look-ups go through getAssetRequest,
 * and requestAt turns its null into a shared empty request, so the templates in the header need no
 * check.
 */
#include "framework/media/assets/fw_asset_request_pack.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_resource_loader.h"

namespace tide {

namespace {

struct EmptyRequest : FwAssetRequest {
    EmptyRequest() : FwAssetRequest({}, false) {}
};

}  // namespace

int FwAssetRequestSet::getDoneRequestCount() const {
    return static_cast<int>(
        std::ranges::count_if(_entries, [](const Entry& entry) { return entry.request && entry.request->isDone(); }));
}

std::shared_ptr<FwAssetRequest> FwAssetRequestSet::getAssetRequest(Index index) const {
    return index.value < _entries.size() ? _entries[index.value].request : nullptr;
}

bool FwAssetRequestSet::areRequestsDone() const {
    return std::ranges::all_of(_entries, [](const Entry& entry) { return !entry.request || entry.request->isDone(); });
}

const FwAssetRequest& FwAssetRequestSet::requestAt(Index index) const {
    const auto request = getAssetRequest(index);
    // The entry keeps its own share of the request, so the reference outlives the local pointer
    // and holds until the entries change.
    return request ? *request : global<EmptyRequest>();
}

std::string_view FwAssetRequestSet::mainAssetNameAt(Index index) const {
    return index.value < _entries.size() ? std::string_view(_entries[index.value].loadData._mainAssetName) : "";
}

void FwAssetRequestPack::setup(std::span<const FwResourceLoadData> loadData) {
    const auto manager = FwAASManager::Instance();
    _entries.clear();
    for (const FwResourceLoadData& data : loadData) {
        // Only the label is lowered: the entry keeps the path as it was written.
        const std::string label = toLowerAscii(data._filePath);
        _entries.push_back(
            {data, data._isDontDestroy ? manager->startDontDestroyLoad(label) : manager->startLoad(label)});
    }
}

void FwAssetRequestPack::unloadAll() {
    // Owners unload as they are destroyed, which at quit may be after the manager has gone.
    if (const auto manager = FwAASManager::Instance())
        manager->unloadObjectRequest(*this, true);
    _entries.clear();
}

FwAssetRequestCounter::FwAssetRequestCounter(std::span<const FwResourceLoadData> loadData, int interval)
    : _interval(interval) {
    for (const FwResourceLoadData& data : loadData)
        _entries.push_back({data, nullptr});
}

void FwAssetRequestCounter::update() {
    // With an interval of 3, two calls only raise _count and the third starts a request and sets
    // it back to 0.
    if (_assetIndex == _entries.size() || ++_count < _interval)
        return;
    Entry& entry = _entries[_assetIndex++];
    entry.request = FwResourceLoader::Instance()->startLoadResource(entry.loadData);
    _count = 0;
}

}  // namespace tide

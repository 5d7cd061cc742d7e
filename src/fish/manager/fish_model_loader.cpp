/*
 * Turns lists of fish or shadow ids into asset requests, and the finished requests into models.
 * The derived loaders look up each id's label, build a pack path and main asset name from it, and
 * hand parallel lists to the base class, which owns the requests. An id's position in those lists
 * is its index in the request set, so the lists must stay in step. Models can be made only after
 * every request is done, and no longer after clear().
 */
#include "fish/manager/fish_model_loader.h"

#include <algorithm>
#include <cctype>

#include "fish/manager/fish_parameter_table.h"

namespace tide {

namespace {

// Goes through unsigned char because std::tolower is undefined for negative char values; upper
// does the same.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Replaces any earlier load. Both optionals are emptied first and just one is filled, which the
// other methods rely on to tell the two ways of loading apart: interval 0 fills the pack, interval
// 5 the counter.
void FishModelLoaderBase::start(std::vector<uint32_t> ids, std::vector<Asset> assets, int interval) {
    _ids = std::move(ids);
    _assets = std::move(assets);
    std::vector<FwResourceLoadData> entries;
    for (const auto& asset : _assets)
        entries.emplace_back(asset.path, asset.mainAssetName);
    _assetRequestPack.reset();
    _assetRequestCounter.reset();
    if (interval < 1)
        _assetRequestPack.emplace(entries);
    else
        _assetRequestCounter.emplace(entries, interval);
}

void FishModelLoaderBase::counterUpdate() {
    // With a pack there is nothing to pace, so the call does nothing.
    if (_assetRequestCounter)
        _assetRequestCounter->update();
}

bool FishModelLoaderBase::isLoadFinish() const {
    if (_assetRequestPack)
        return _assetRequestPack->isDone();
    return _assetRequestCounter && _assetRequestCounter->isDone();
}

// Sets index only when it returns a request set; on null the caller's value is untouched. An id
// listed twice resolves to its first position.
const FwAssetRequestSet* FishModelLoaderBase::requestsOf(uint32_t id, int& index) const {
    if (!isLoadFinish())
        return nullptr;
    const auto found = std::ranges::find(_ids, id);
    if (found == _ids.end())
        return nullptr;
    index = static_cast<int>(found - _ids.begin());
    // The cast gives both branches one type, since pointers to the pack and to the counter have no
    // common type of their own.
    return _assetRequestPack ? static_cast<const FwAssetRequestSet*>(&*_assetRequestPack) : &*_assetRequestCounter;
}

// Appends without emptying the vector, so several loaders can gather into one. Call it before
// clear(), which drops the paths.
void FishModelLoaderBase::getLoadedAssetPaths(std::vector<std::string>& paths) const {
    for (const auto& asset : _assets)
        paths.push_back(asset.path);
}

void FishModelLoaderBase::clear() {
    _ids.clear();
    _assets.clear();
    _assetRequestPack.reset();
    _assetRequestCounter.reset();
}

// Only the path is lowercased; the main asset keeps the label as written. A label "Tai" gives
// "download/_res_/model/fish/tai_abpack" with main asset "Tai".
std::string FishModelLoader::assetPackPathOf(std::string_view label) {
    return "download/_res_/model/fish/" + lower(label) + "_abpack";
}

void FishModelLoader::load(std::span<const FishId> fishIds, int interval) {
    load(fishIds, FishParameterTable::instance(), interval);
}

void FishModelLoader::load(std::span<const FishId> fishIds, FishParameterTable& table, int interval) {
    std::vector<uint32_t> ids;
    std::vector<Asset> assets;
    for (FishId fishId : fishIds) {
        const auto* fish = table.getFishParameter(fishId);
        if (!fish) {
            Problems::report("the fish {} has no row, so it has no model", rawId(fishId));
            // Skipped before either list grows, so ids and assets keep matching positions.
            continue;
        }
        ids.push_back(rawId(fishId));
        assets.push_back({assetPackPathOf(fish->label), fish->label});
    }
    start(std::move(ids), std::move(assets), interval);
}

Ref<FishModel> FishModelLoader::instantiateModel(FishId fishId, ModelLayerType modelLayerType) const {
    int index = 0;
    const auto* requests = requestsOf(rawId(fishId), index);
    if (!requests)
        return nullptr;
    const Ref<FishModel> model = requests->safeInstantiateModelByMainAsset<FishModel>(index, modelLayerType);
    if (!model)
        return nullptr;
    // The model is given the request that it came from, at the same index, before its id is set.
    model->setup(requests->getAssetRequest(index).get());
    model->setModelId(rawId(fishId));
    return model;
}

std::string FishShadowModelLoader::assetPackPathOf(std::string_view label) {
    return "download/_res_/model/fishshadow/fish_" + lower(label) + "_abpack";
}

// Here the asset name is uppercased while the path is lowercased: "Tai" gives "FISH_TAI" in a pack
// ending in "fish_tai_abpack".
std::string FishShadowModelLoader::mainAssetNameOf(std::string_view label) {
    return "FISH_" + upper(label);
}

void FishShadowModelLoader::load(std::span<const FishShadowId> shadowIds, int interval) {
    load(shadowIds, FishParameterTable::instance(), interval);
}

void FishShadowModelLoader::load(std::span<const FishShadowId> shadowIds, FishParameterTable& table, int interval) {
    std::vector<uint32_t> ids;
    std::vector<Asset> assets;
    for (FishShadowId shadowId : shadowIds) {
        const auto* shadow = table.getFishShadowParameter(shadowId);
        if (!shadow) {
            Problems::report("the fish shadow {} has no row, so it has no model", rawId(shadowId));
            continue;
        }
        ids.push_back(rawId(shadowId));
        assets.push_back({assetPackPathOf(shadow->label), mainAssetNameOf(shadow->label)});
    }
    start(std::move(ids), std::move(assets), interval);
}

}  // namespace tide

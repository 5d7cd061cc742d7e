/*
 * Turns a list of light types into one pack of asset requests, and finds a type's request again by
 * its place in that pack.
 */
#include "fish/model/fish_attach_model_loader.h"

namespace tide {

const std::array<FwResourceLoadData, 2>& FishAttachModelLoader::RESOURCE_LOAD_DATA_ARRAY() {
    static const std::array<FwResourceLoadData, 2> Entries{
        FwResourceLoadData("download/_res_/model/effect/fishlight0_abpack", "Mdl_FishLight0", false),
        FwResourceLoadData("download/_res_/model/effect/ankolight_abpack", "Mdl_AnkoLight", false)};
    return Entries;
}

void FishAttachModelLoader::load(std::span<const ModelType> modelTypes) {
    _assetIndexList.clear();
    std::vector<FwResourceLoadData> entries;
    for (const ModelType type : modelTypes) {
        // Skipping Count and repeats keeps the map in step with the entries: AnkoLight, FishLight,
        // AnkoLight gives AnkoLight 0 and FishLight 1.
        if (type == ModelType::Count || _assetIndexList.contains(type))
            continue;
        _assetIndexList[type] = int(entries.size());
        entries.push_back(RESOURCE_LOAD_DATA_ARRAY()[toIndex(type)]);
    }
    _assetRequestPack.emplace(entries);
}

int FishAttachModelLoader::indexOf(ModelType modelType) const {
    const auto found = _assetIndexList.find(modelType);
    return found == _assetIndexList.end() ? -1 : found->second;
}

std::shared_ptr<FwAssetRequest> FishAttachModelLoader::getAssetRequest(ModelType modelType) const {
    const int index = indexOf(modelType);
    // isLoadFinish is also false before the first load, when there is no pack to dereference
    // below.
    if (!isLoadFinish() || index < 0)
        return nullptr;
    return _assetRequestPack->getAssetRequest(index);
}

}  // namespace tide

#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include "fish/model/fish_attach_model.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/assets/fw_resource_load_data.h"

namespace tide {

/// Loads the two lights that ride with fish, and makes copies of them for an owner's pools.
class FishAttachModelLoader {
public:
    TIDE_MEMBER_ENUM(ModelType, int32_t, FishLight, AnkoLight, Count);

    static const std::array<FwResourceLoadData, 2>& RESOURCE_LOAD_DATA_ARRAY();

    /// Each type once, in the order first named.
    void load(std::span<const ModelType> modelTypes);
    bool isLoadFinish() const { return _assetRequestPack && _assetRequestPack->isDone(); }
    /// Null before the load has finished, and for a type not loaded.
    std::shared_ptr<FwAssetRequest> getAssetRequest(ModelType modelType) const;
    /// Null when the type is not loaded, or its asset is missing.
    template <class T>
    Ref<T> instantiate(ModelType modelType, ModelLayerType modelLayerType) const {
        const std::shared_ptr<FwAssetRequest> request = getAssetRequest(modelType);
        return request ? FishAttachModel::instantiateModel<T>(request.get(), modelLayerType) : nullptr;
    }
    /// Where the type sits in the load, or -1.
    int indexOf(ModelType modelType) const;

private:
    std::optional<FwAssetRequestPack> _assetRequestPack;
    std::map<ModelType, int> _assetIndexList;
};

}  // namespace tide

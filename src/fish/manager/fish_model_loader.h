#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/ids/fish_id.h"
#include "data/ids/fish_shadow_id.h"
#include "fish/model/fish_model.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/render/fw_model_manager.h"

namespace tide {

class FishParameterTable;

/// Loads the models of a stage's fish, one pack a fish, and makes fish models of them. The full model of a fish is what
/// a hooked fish shows; its shadow is the silhouette in which it swims before it bites.
class FishModelLoaderBase {
public:
    /// An interval below 1 requests every pack at once; otherwise one every `interval` calls of counterUpdate.
    void counterUpdate();
    /// False while anything loads, and when nothing was asked for.
    bool isLoadFinish() const;
    /// The pack paths of every loaded id, for unloading them after the stage.
    void getLoadedAssetPaths(std::vector<std::string>& paths) const;
    /// Forgets the load; the packs are unloaded through their paths.
    void clear();

protected:
    struct Asset {
        std::string path;
        std::string mainAssetName;
    };
    void start(std::vector<uint32_t> ids, std::vector<Asset> assets, int interval);
    /// Null for an id that was not loaded or before everything has.
    const FwAssetRequestSet* requestsOf(uint32_t id, int& index) const;

    std::vector<uint32_t> _ids;
    std::vector<Asset> _assets;

private:
    std::optional<FwAssetRequestPack> _assetRequestPack;
    std::optional<FwAssetRequestCounter> _assetRequestCounter;
};

/// The full models, by fish id.
class FishModelLoader : public FishModelLoaderBase {
public:
    static std::string assetPackPathOf(std::string_view label);

    void load(std::span<const FishId> fishIds, int interval = 0);
    void load(std::span<const FishId> fishIds, FishParameterTable& table, int interval = 0);
    /// A new model with its model id set; null for a fish not loaded.
    Ref<FishModel> instantiateModel(FishId fishId, ModelLayerType modelLayerType) const;
};

/// The silhouettes, by fish shadow id.
class FishShadowModelLoader final : public FishModelLoaderBase {
public:
    static std::string assetPackPathOf(std::string_view label);
    static std::string mainAssetNameOf(std::string_view label);

    void load(std::span<const FishShadowId> shadowIds, int interval = 0);
    void load(std::span<const FishShadowId> shadowIds, FishParameterTable& table, int interval = 0);
    /// Makes the model as the given type, which must be a FishModel.
    template <class Model>
    Ref<Model> instantiateModel(FishShadowId shadowId, ModelLayerType modelLayerType) const {
        int index = 0;
        const auto* requests = requestsOf(rawId(shadowId), index);
        if (!requests)
            return nullptr;
        const Ref<Model> model = requests->safeInstantiateModelByMainAsset<Model>(index, modelLayerType);
        if (!model)
            return nullptr;
        model->setup(requests->getAssetRequest(index).get());
        model->setModelId(rawId(shadowId));
        return model;
    }
};

}  // namespace tide

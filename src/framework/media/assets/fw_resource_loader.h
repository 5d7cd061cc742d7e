#pragma once

#include <memory>
#include <span>
#include <string>

#include "framework/media/assets/fw_resource_load_data.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class FwAssetRequest;
class FwAssetRequestPack;

/// The game's front end to the asset manager, which it brings along: single loads, progress, and the clean-up
/// between screens.
class FwResourceLoader final : public FwScriptSingletonBase<FwResourceLoader> {
public:
    // Loading. Paths must be in lower case; a label that does not exist gives null.
    std::shared_ptr<FwAssetRequest> startLoadResource(const std::string& path, bool isDontDestroy = false);
    std::shared_ptr<FwAssetRequest> startLoadResource(const FwResourceLoadData& loadData);
    void startLoadResource(std::span<const FwResourceLoadData> loadData);

    // For loading screens.
    bool isAllLoadEnded() const;
    int getRequestCount() const;
    float getRequestProcessRate() const;

    // Unloading. Resident requests stay. `sweeps` also runs unloadUnusedAssetsByResources.
    /// The clean-up between screens, which also gives back to the system the memory that the screen gone freed.
    void unloadUnusedAssets();
    void unloadUnusedAssets(std::span<const std::string> paths, bool sweeps);
    void unloadObjectRequest(const std::shared_ptr<FwAssetRequest>& request, bool sweeps);
    void unloadObjectRequest(std::span<const std::shared_ptr<FwAssetRequest>> requests, bool sweeps);
    void unloadObjectRequest(const FwAssetRequestPack& pack, bool sweeps);
    /// Only notes the moment in the log: the engine keeps an asset once it is loaded, but for the models that nothing
    /// needs any more (assets.h), which go at the clean-up between screens.
    void unloadUnusedAssetsByResources();

private:
    void processAwake() override;
};

}  // namespace tide

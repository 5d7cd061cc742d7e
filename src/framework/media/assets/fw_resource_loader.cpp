/*
 * Passes loading, progress and unloading on to the asset manager, which is added to the loader's
 * own object as it wakes. Single and listed loads all end in the overload that takes a path and a
 * flag, which chooses between a resident and an ordinary load. The partial unloads differ only in
 * how they name their requests, while the clean-up between screens does more and depends on its
 * order.
 */
#include "framework/media/assets/fw_resource_loader.h"

#include "engine/platform/memory.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

TIDE_TYPE(FwResourceLoader);

void FwResourceLoader::processAwake() {
    FwScriptSingletonBase::processAwake();
    // The methods below use the manager without testing it for null, so it is brought along here,
    // before the first load.
    getSceneObject()->addComponent<FwAASManager>();
}

std::shared_ptr<FwAssetRequest> FwResourceLoader::startLoadResource(const std::string& path, bool isDontDestroy) {
    const auto manager = FwAASManager::Instance();
    return isDontDestroy ? manager->startDontDestroyLoad(path) : manager->startLoad(path);
}

std::shared_ptr<FwAssetRequest> FwResourceLoader::startLoadResource(const FwResourceLoadData& loadData) {
    return startLoadResource(loadData._filePath, loadData._isDontDestroy);
}

void FwResourceLoader::startLoadResource(std::span<const FwResourceLoadData> loadData) {
    // The requests themselves are dropped, so callers follow such a load through isAllLoadEnded or
    // getRequestProcessRate.
    for (const FwResourceLoadData& data : loadData)
        startLoadResource(data);
}

bool FwResourceLoader::isAllLoadEnded() const {
    return FwAASManager::Instance()->isAllLoaded();
}

int FwResourceLoader::getRequestCount() const {
    return FwAASManager::Instance()->getRequestCount();
}

float FwResourceLoader::getRequestProcessRate() const {
    return FwAASManager::Instance()->getProgressRate();
}

void FwResourceLoader::unloadUnusedAssets() {
    // Requests hold their assets until they are released, so they go first: a model still held
    // when the unheld ones are let go would stay.
    FwAASManager::Instance()->unloadObjectRequest();
    FwAASManager::Instance()->unloadAllSceneRequest();
    unloadUnusedAssetsByResources();
    // The screen that went has been torn down: the models that only it asked for go, and what it freed is given back
    // before the next one loads.
    Assets::letGoOfUnheld();
    // Comes last, since only what the steps above have freed can be given back.
    returnFreedMemory();
}

void FwResourceLoader::unloadUnusedAssets(std::span<const std::string> paths, bool sweeps) {
    FwAASManager::Instance()->unloadObjectRequest(paths, false, false);
    if (sweeps)
        unloadUnusedAssetsByResources();
}

void FwResourceLoader::unloadObjectRequest(const std::shared_ptr<FwAssetRequest>& request, bool sweeps) {
    unloadObjectRequest(std::span(&request, 1), sweeps);
}

void FwResourceLoader::unloadObjectRequest(std::span<const std::shared_ptr<FwAssetRequest>> requests, bool sweeps) {
    // The false leaves resident requests alone, where FwAssetRequestPack::unloadAll passes true.
    FwAASManager::Instance()->unloadObjectRequest(requests, false);
    if (sweeps)
        unloadUnusedAssetsByResources();
}

void FwResourceLoader::unloadObjectRequest(const FwAssetRequestPack& pack, bool sweeps) {
    FwAASManager::Instance()->unloadObjectRequest(pack, false);
    if (sweeps)
        unloadUnusedAssetsByResources();
}

void FwResourceLoader::unloadUnusedAssetsByResources() {
    FwSysDef::Log("UnloadUnusedAssets");
}

}  // namespace tide

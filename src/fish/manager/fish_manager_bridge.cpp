/*
 * Destroys a finished stage's models over several frames, then unloads their assets. startDestroy
 * fills two pool tables and a path list, and processUpdate moves _destroyPhase on by at most one
 * step a frame. Both the gradual and the instant way empty the pools through destroySome and
 * differ only in the budget passed.
 */
#include "fish/manager/fish_manager_bridge.h"

#include "framework/media/assets/fw_resource_loader.h"

namespace tide {

void FishManagerBridgeRoot::startDestroy(ModelPoolTable fishModels, ModelPoolTable shadowModels,
                                         std::vector<std::string> assetPaths) {
    // Must come before the moves, since it clears the tables and paths; the phase it leaves is
    // overwritten below.
    instantDestroy();
    _fishModelPoolTable = std::move(fishModels);
    _fishShadowModelPoolTable = std::move(shadowModels);
    _unloadAssetPaths = std::move(assetPaths);
    _destroyPhase = DestroyPhase::FishModel;
}

void FishManagerBridgeRoot::instantDestroy() {
    int unlimited = INT32_MAX;
    destroySome(_fishModelPoolTable, unlimited);
    destroySome(_fishShadowModelPoolTable, unlimited);
    _fishModelPoolTable.reset();
    _fishShadowModelPoolTable.reset();
    unload();
    // Not Finish: isDestroying stays true until the next update, even when nothing was held.
    _destroyPhase = DestroyPhase::UnloadWait;
}

void FishManagerBridgeRoot::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void FishManagerBridgeRoot::processUpdate() {
    FwScriptBase::processUpdate();
    int budget = DESTROY_COUNT_PER_FRAME;
    switch (_destroyPhase) {
        case DestroyPhase::FishModel:
            // 25 models take three frames (10, 10, 5); the budget left over goes unused, as the
            // shadows start next frame.
            if (destroySome(_fishModelPoolTable, budget)) {
                _fishModelPoolTable.reset();
                _destroyPhase = DestroyPhase::FishShadowModel;
            }
            break;
        case DestroyPhase::FishShadowModel:
            if (destroySome(_fishShadowModelPoolTable, budget)) {
                _fishShadowModelPoolTable.reset();
                _destroyPhase = DestroyPhase::Unload;
            }
            break;
        case DestroyPhase::Unload:
            unload();
            _destroyPhase = DestroyPhase::UnloadWait;
            break;
        case DestroyPhase::UnloadWait: _destroyPhase = DestroyPhase::Finish; break;
        default: break;
    }
}

void FishManagerBridgeRoot::processOnDestroy() {
    FwScriptBase::processOnDestroy();
    instantDestroy();
}

bool FishManagerBridgeRoot::destroySome(std::optional<ModelPoolTable>& pools, int& budget) {
    if (!pools)
        return true;
    for (auto& [id, stack] : *pools) {
        while (!stack.empty()) {
            // Checked only while an entry is left, so exactly 10 finish in one frame. Null entries
            // use up budget too.
            if (budget <= 0)
                return false;
            if (stack.back())
                stack.back()->destroy();
            stack.pop_back();
            --budget;
        }
    }
    return true;
}

void FishManagerBridgeRoot::unload() {
    if (!_unloadAssetPaths.empty())
        if (const auto loader = FwResourceLoader::Instance())
            loader->unloadUnusedAssets(_unloadAssetPaths, false);
    _unloadAssetPaths.clear();
}

}  // namespace tide

/*
 * Keeps one load task per effect name and polls the asset requests on update until each has
 * finished. load() starts a request and raises the waiting count; update() lowers it again, takes
 * the template out of the request and announces it through the callback. The count has to match
 * the tasks whose isWaiting is set, because isAllLoaded() looks at nothing else.
 */
#include "framework/media/render/particles/fw_particle_loader.h"

#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/assets/fw_resource_loader.h"

namespace tide {
namespace {

std::string_view labelRoot(bool isBuiltinData) {
    return isBuiltinData ? "builtin" : "download";
}

}  // namespace

void FwParticleLoader::load(const std::string& resPath, const std::string& resName, bool isDontDestroy) {
    const auto [entry, isNew] = _taskDict.try_emplace(resName);
    // A repeated load can raise this flag but not lower it, so a name once asked for as resident
    // survives unload().
    entry->second.isDontDestroy |= isDontDestroy;
    if (isNew) {
        entry->second.assetRequest = FwResourceLoader::Instance()->startLoadResource(resPath, isDontDestroy);
        ++_waitingCount;
    }
}

void FwParticleLoader::unload() {
    std::erase_if(_taskDict, [](const auto& entry) { return !entry.second.isDontDestroy; });
    // Counted afresh, because an erased task may still have been waiting and would otherwise keep
    // isAllLoaded() false for good.
    _waitingCount =
        static_cast<int>(std::ranges::count_if(_taskDict, [](const auto& e) { return e.second.isWaiting; }));
}

void FwParticleLoader::update() {
    if (isAllLoaded())
        return;
    for (auto& [name, task] : _taskDict) {
        // A task without a request is not waited for: it falls through, gets a null template and
        // is reported.
        if (!task.isWaiting || (task.assetRequest && !task.assetRequest->isDone()))
            continue;
        // Cleared before the callback runs, so isLoaded() already answers true inside it.
        task.isWaiting = false;
        --_waitingCount;
        task.particleTemplate = task.assetRequest ? task.assetRequest->getAsset<SceneObject>(name) : nullptr;
        if (task.particleTemplate)
            _onLoadedParticle(name);
        else
            Problems::report("there is no template for the effect {}", name);
    }
}

bool FwParticleLoader::isLoaded(std::string_view resName) const {
    const auto entry = _taskDict.find(resName);
    return entry != _taskDict.end() && !entry->second.isWaiting;
}

Ref<SceneObject> FwParticleLoader::getParticleTemplate(std::string_view resName) const {
    const auto entry = _taskDict.find(resName);
    return entry == _taskDict.end() ? nullptr : entry->second.particleTemplate;
}

std::string FwParticleLoader::createResPath(std::string_view resDir, std::string_view resName, bool isBuiltinData) {
    // The whole path is lowered, names included: "Hit" and "Spark" as builtin data give
    // "builtin/_res_/particle/hit/prefabs/spark".
    return toLowerAscii(fmt::format("{}/_res_/Particle/{}/Prefabs/{}", labelRoot(isBuiltinData), resDir, resName));
}

std::string FwParticleLoader::createResABPackPath(std::string_view label, bool isBuiltinData) {
    return toLowerAscii(fmt::format("{}/_res_/particle/{}_abpack", labelRoot(isBuiltinData), label));
}

}  // namespace tide

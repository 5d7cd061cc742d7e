#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace tide {

class FwAssetRequest;

/// Loads the templates of effects by name.
class FwParticleLoader {
public:
    explicit FwParticleLoader(Callback<void(const std::string&)> onLoadedParticle)
        : _onLoadedParticle(std::move(onLoadedParticle)) {}

    /// A name is requested once. A template that is not there is a problem, and its load counts as finished.
    void load(const std::string& resPath, const std::string& resName, bool isDontDestroy);
    /// Forgets all but the resident effects.
    void unload();
    void update();

    bool isAllLoaded() const { return _waitingCount == 0; }
    bool isLoaded(std::string_view resName) const;
    Ref<SceneObject> getParticleTemplate(std::string_view resName) const;

    // The label of one effect, and of a group's pack.
    static std::string createResPath(std::string_view resDir, std::string_view resName, bool isBuiltinData);
    static std::string createResABPackPath(std::string_view label, bool isBuiltinData);

private:
    struct FwParticleLoadTask {
        std::shared_ptr<FwAssetRequest> assetRequest;
        Ref<SceneObject> particleTemplate;
        bool isDontDestroy = false;
        bool isWaiting = true;
    };

    Callback<void(const std::string&)> _onLoadedParticle;
    std::map<std::string, FwParticleLoadTask, std::less<>> _taskDict;
    int _waitingCount = 0;
};

}  // namespace tide

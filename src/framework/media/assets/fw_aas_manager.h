#pragma once

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "framework/media/assets/fw_aas_async_instantiate.h"
#include "framework/media/assets/fw_aas_request_list.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class FwAASBundleCatalog;
class FwAASFileLoader;
class FwAASSceneRequest;
class FwAssetRequest;
class FwAssetRequestPack;
class FwSceneDirectorMessage;

/// The one place through which the game loads assets. It keeps one request for each label, starts them in order a few
/// at a time, and destroys them at a change of screen unless they are resident.
///
/// An "AAS label" is a label after the current language's variant has been chosen.
class FwAASManager final : public FwScriptSingletonBase<FwAASManager> {
public:
    using Request = std::shared_ptr<FwAssetRequest>;
    using SceneRequest = std::shared_ptr<FwAASSceneRequest>;

    // Labels.
    /// The label's variant for the text language, if there is one; remembered until clearAASLabelCache.
    const std::string& getAASLabel(const std::string& label);
    std::string convAASLabel2AASLangLabel(const std::string& label) const;
    static std::string convSceneAASLabel(std::string_view sceneName);
    /// Whether the label names a pack of several assets.
    static bool checkPackTarget(std::string_view label);
    void clearAASLabelCache() { _aasLabelDict.clear(); }

    // The catalog; null until it has been read.
    const std::shared_ptr<FwAASBundleCatalog>& getBundleCatalog() const { return _bundleCatalog; }
    bool existsLabel(std::string_view label) const;
    std::string getLabelByBundle(std::string_view bundle) const;
    std::string getBundleGroupName(std::string_view bundle) const;

    // Loading. Asking again gives the same request; a label that does not exist gives null and records a problem.
    Request startLoad(const std::string& label);
    Request startDontDestroyLoad(const std::string& label);
    Request startDontDestroyLoadByAASLabel(const std::string& aasLabel);
    void startLoadByStartsWith(std::span<const std::string> prefixes, bool isDontDestroy);
    void startLoadFromBundle(std::string_view bundle, bool isDontDestroy);
    SceneRequest startLoadScene(std::string_view sceneName, bool isActivateOnLoad, bool isSingle);
    /// Makes an object of a label that has been requested, some frames from now. It lasts until the screen changes.
    void instantiateAsync(const std::string& label, Ref<SceneObject> parent,
                          Callback<void(Ref<SceneObject>)> onInstantiated);

    // Requests.
    bool existsObjectRequest(std::string_view aasLabel) const { return _objectRequestList.containsLabel(aasLabel); }
    bool existsSceneRequest(std::string_view aasLabel) const { return _sceneRequestList.containsLabel(aasLabel); }
    Request getObjectRequest(std::string_view aasLabel) const;
    SceneRequest getSceneRequest(std::string_view aasLabel) const;

    // Progress.
    bool isAllLoaded() const { return getLoadingCount() == 0; }
    int getRequestCount() const;
    int getLoadingCount() const;
    int getLoadedRequestCount() const { return getRequestCount() - getLoadingCount(); }
    /// Of what has been asked for since the current screen began to load.
    float getProgressRate() const;
    float getProgressPercent() const { return getProgressRate() * 100; }

    // Unloading. Resident requests stay unless `includesDontDestroy` is set.
    void unloadObjectRequest(std::string_view label, bool includesDontDestroy);
    void unloadObjectRequest(std::span<const std::string> labels, bool areAASLabels, bool includesDontDestroy);
    void unloadObjectRequest(const Request& request, bool includesDontDestroy);
    void unloadObjectRequest(std::span<const Request> requests, bool includesDontDestroy);
    void unloadObjectRequest(const FwAssetRequestPack& pack, bool includesDontDestroy);
    /// The clean-up between screens.
    void unloadObjectRequest();
    void unloadSceneRequest(const SceneRequest& request);
    void unloadSceneRequest(std::string_view sceneName);
    void unloadAllSceneRequest() { _sceneRequestList.unloadAllRequest(); }
    /// Keeps the labels that contain the fragment through the next change of screen.
    void addTempDontDestroyPath(std::string fragment) {
        _objectRequestList.addTempDontDestroyPath(std::move(fragment));
    }

private:
    void processAwake() override;
    bool processStart() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void onSceneDirectorMessage(FwSceneDirectorMessage& message);
    void onCatalogLoaded(std::shared_ptr<FwAASBundleCatalog> catalog);
    Request startLoadByAASLabel(const std::string& aasLabel, bool isDontDestroy);
    void updateRequestQueue();

    std::shared_ptr<FwAASBundleCatalog> _bundleCatalog;
    Ref<FwAASFileLoader> _fileLoader;
    std::map<std::string, std::string> _aasLabelDict;

    FwAASRequestList _objectRequestList;
    FwAASRequestList _sceneRequestList;
    std::deque<std::shared_ptr<FwAASRequest>> _requestQueue;
    std::vector<std::shared_ptr<FwAASRequest>> _loadingRequestList;
    int _directorLoadStartRequestCount = 0;
    FwAASAsyncInstantiateTaskManager _asyncInstMng;
};

}  // namespace tide

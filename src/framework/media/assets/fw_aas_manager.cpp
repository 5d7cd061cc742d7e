/*
 * Turns labels into shared load requests and carries them from being asked for to being destroyed.
 * A label is first swapped for its language variant, then looked up among the requests there are;
 * a new request goes both into its list, which serves look-ups and counts, and into one queue
 * shared by objects and scenes. processUpdate starts queued requests as slots come free and lets
 * the lists and the instantiation tasks move on. Object loads need the catalog, which arrives
 * through a callback, so processLoadWait holds the start until it is there.
 */
#include "framework/media/assets/fw_aas_manager.h"

#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/assets/fw_aas_bundle_catalog.h"
#include "framework/media/assets/fw_aas_def.h"
#include "framework/media/assets/fw_aas_scene_request.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/sound/fw_middleware_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "framework/system/fw_lang.h"

namespace tide {

void FwAASManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&FwAASManager::onSceneDirectorMessage);
}

bool FwAASManager::processStart() {
    // Archives cannot be bound before they are installed, which is what this gate stands for.
    const auto gate = FwMiddlewareManager::Instance();
    return !gate || gate->isScriptReady();
}

void FwAASManager::processLoad() {
    FwAASDef::loadBundleCatalog({this, &FwAASManager::onCatalogLoaded});
    _fileLoader = addComponent<FwAASFileLoader>();
}

bool FwAASManager::processLoadWait() {
    return _bundleCatalog && _fileLoader->isScriptReady();
}

void FwAASManager::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
}

void FwAASManager::processUpdate() {
    updateRequestQueue();
    _objectRequestList.update();
    _sceneRequestList.update();
    _asyncInstMng.update();
}

void FwAASManager::onSceneDirectorMessage(FwSceneDirectorMessage& message) {
    // Requests still loading at this moment belong to the new screen's progress: of 10 requests
    // with 2 loading, 8 become the baseline.
    if (message.msgType == FwSceneDirectorMessage::MsgType::DirectorLoadStarted)
        _directorLoadStartRequestCount = getLoadedRequestCount();
}

void FwAASManager::onCatalogLoaded(std::shared_ptr<FwAASBundleCatalog> catalog) {
    _bundleCatalog = std::move(catalog);
    if (!_bundleCatalog)
        Application::fail(fmt::format("The game's content is missing or damaged: {}", FwAASDef::BundleCatalogPath));
}

void FwAASManager::updateRequestQueue() {
    std::erase_if(_loadingRequestList, [](const auto& request) { return request->isDone(); });
    while (!_requestQueue.empty() &&
           _loadingRequestList.size() <= FwAASFileLoader::DefaultAssetRequestMaxLoadingCount) {
        // A request destroyed while it was queued is started too, but startLoad ignores it and it
        // already counts as done, so the next update removes it.
        _loadingRequestList.emplace_back(std::move(_requestQueue.front()))->startLoad();
        _requestQueue.pop_front();
    }
}

const std::string& FwAASManager::getAASLabel(const std::string& label) {
    // One look-up both finds and inserts. Map entries do not move, so the returned reference holds
    // until the cache is cleared, which is also when a change of language takes effect for labels
    // already asked for.
    const auto [entry, isNew] = _aasLabelDict.try_emplace(label);
    if (isNew)
        entry->second = convAASLabel2AASLangLabel(label);
    return entry->second;
}

std::string FwAASManager::convAASLabel2AASLangLabel(const std::string& label) const {
    // With "en" as the language string, "builtin/_res_/title" becomes "builtin/en/title"; if the
    // catalog lacks that, or is not read yet, the label stays as it was.
    const std::string variant = replaceAll(label, FwAASDef::LanguageFolderKey, FwLang::getCurrentLangLowerString());
    return existsLabel(variant) ? variant : label;
}

std::string FwAASManager::convSceneAASLabel(std::string_view sceneName) {
    return "builtin/_res_/" + toLowerAscii(sceneName);
}

bool FwAASManager::checkPackTarget(std::string_view label) {
    return contains(label, "_abpack");
}

bool FwAASManager::existsLabel(std::string_view label) const {
    return _bundleCatalog && _bundleCatalog->existsLabel(label);
}

std::string FwAASManager::getLabelByBundle(std::string_view bundle) const {
    return _bundleCatalog ? _bundleCatalog->getLabel(bundle) : std::string();
}

std::string FwAASManager::getBundleGroupName(std::string_view bundle) const {
    return _bundleCatalog ? _bundleCatalog->getGroupName(bundle) : std::string();
}

FwAASManager::Request FwAASManager::startLoad(const std::string& label) {
    return startLoadByAASLabel(getAASLabel(label), false);
}

FwAASManager::Request FwAASManager::startDontDestroyLoad(const std::string& label) {
    return startLoadByAASLabel(getAASLabel(label), true);
}

FwAASManager::Request FwAASManager::startDontDestroyLoadByAASLabel(const std::string& aasLabel) {
    return startLoadByAASLabel(aasLabel, true);
}

void FwAASManager::startLoadByStartsWith(std::span<const std::string> prefixes, bool isDontDestroy) {
    if (!_bundleCatalog)
        return;
    for (const std::string& label : _bundleCatalog->findLabelStartsWith(prefixes))
        startLoadByAASLabel(label, isDontDestroy);
}

void FwAASManager::startLoadFromBundle(std::string_view bundle, bool isDontDestroy) {
    const std::string label = getLabelByBundle(bundle);
    // An empty label means that the bundle is unknown. A label already requested as a scene is
    // passed over, so that it does not get an object request as well.
    if (!label.empty() && !existsSceneRequest(label) && !contains(label, "buildscn_") &&
        !contains(label, "engine_bundle_"))
        startLoadByAASLabel(label, isDontDestroy);
}

FwAASManager::Request FwAASManager::startLoadByAASLabel(const std::string& aasLabel, bool isDontDestroy) {
    // Residency is settled when the request is made: an existing one comes back unchanged,
    // whatever isDontDestroy says.
    if (Request existing = getObjectRequest(aasLabel))
        return existing;
    if (!existsLabel(aasLabel)) {
        Problems::report("Label Not Found : {}", aasLabel);
        return nullptr;
    }
    auto request = std::make_shared<FwAssetRequest>(aasLabel, checkPackTarget(aasLabel));
    if (isDontDestroy)
        request->setDontDestroy();
    // From here on the request counts as loading, even while it only waits in the queue, so
    // isAllLoaded covers queued work too.
    _objectRequestList.setRequest(request);
    _requestQueue.push_back(request);
    return request;
}

FwAASManager::SceneRequest FwAASManager::startLoadScene(std::string_view sceneName, bool isActivateOnLoad,
                                                        bool isSingle) {
    const std::string label = convAASLabel2AASLangLabel(convSceneAASLabel(sceneName));
    // The flags of a second call are ignored while the first request is in the list. The catalog
    // is not asked whether the label exists, because a missing scene comes up empty instead of
    // being refused.
    if (SceneRequest existing = getSceneRequest(label))
        return existing;
    auto request = std::make_shared<FwAASSceneRequest>(label, isActivateOnLoad, isSingle);
    _sceneRequestList.setRequest(request);
    _requestQueue.push_back(request);
    return request;
}

void FwAASManager::instantiateAsync(const std::string& label, Ref<SceneObject> parent,
                                    Callback<void(Ref<SceneObject>)> onInstantiated) {
    const std::string& aasLabel = getAASLabel(label);
    // The request only has to exist, not to have finished. Without one the callback is not called,
    // and the problem text asks for the resource to be loaded first.
    if (existsObjectRequest(aasLabel))
        _asyncInstMng.instantiateAsync({label, aasLabel, parent, std::move(onInstantiated)});
    else
        Problems::report("事前にリソースの読み込みを行ってください: {}", aasLabel);
}

FwAASManager::Request FwAASManager::getObjectRequest(std::string_view aasLabel) const {
    // The cast is unchecked: it holds because startLoadByAASLabel, which alone fills this list,
    // puts only FwAssetRequest objects in it. Null passes through.
    return std::static_pointer_cast<FwAssetRequest>(_objectRequestList.getRequest(aasLabel));
}

FwAASManager::SceneRequest FwAASManager::getSceneRequest(std::string_view aasLabel) const {
    return std::static_pointer_cast<FwAASSceneRequest>(_sceneRequestList.getRequest(aasLabel));
}

int FwAASManager::getRequestCount() const {
    return _objectRequestList.getRequestCount() + _sceneRequestList.getRequestCount();
}

int FwAASManager::getLoadingCount() const {
    return _objectRequestList.getLoadingCount() + _sceneRequestList.getLoadingCount();
}

float FwAASManager::getProgressRate() const {
    // What was loaded before the screen began is taken off both counts. With a baseline of 8, 12
    // requests and 9 of them loaded, the rate is (9 - 8) / (12 - 8) = 0.25. With nothing new asked
    // for it is 0, not 1.
    const int asked = getRequestCount() - _directorLoadStartRequestCount;
    return asked == 0 ? 0.0f : static_cast<float>(getLoadedRequestCount() - _directorLoadStartRequestCount) / asked;
}

void FwAASManager::unloadObjectRequest(std::string_view label, bool includesDontDestroy) {
    _objectRequestList.unloadRequest(getAASLabel(toLowerAscii(label)), includesDontDestroy);
}

void FwAASManager::unloadObjectRequest(std::span<const std::string> labels, bool areAASLabels,
                                       bool includesDontDestroy) {
    for (const std::string& label : labels)
        _objectRequestList.unloadRequest(areAASLabels ? label : getAASLabel(label), includesDontDestroy);
}

void FwAASManager::unloadObjectRequest(const Request& request, bool includesDontDestroy) {
    // The label of a request that ended with its screen may be somebody else's by now.
    if (request && request->isValid())
        _objectRequestList.unloadRequest(request->getLabel(), includesDontDestroy);
}

void FwAASManager::unloadObjectRequest(std::span<const Request> requests, bool includesDontDestroy) {
    for (const Request& request : requests)
        unloadObjectRequest(request, includesDontDestroy);
}

void FwAASManager::unloadObjectRequest(const FwAssetRequestPack& pack, bool includesDontDestroy) {
    for (int i = 0; i < pack.getRequestCount(); ++i)
        unloadObjectRequest(pack.getAssetRequest(i), includesDontDestroy);
}

void FwAASManager::unloadObjectRequest() {
    // Covers objects and the instantiation tasks; scene requests have their own
    // unloadAllSceneRequest.
    _objectRequestList.unloadAllRequest();
    _asyncInstMng.releaseAll();
}

void FwAASManager::unloadSceneRequest(const SceneRequest& request) {
    if (request && request->isValid())
        _sceneRequestList.unloadRequest(request->getLabel(), false);
}

void FwAASManager::unloadSceneRequest(std::string_view sceneName) {
    _sceneRequestList.unloadRequest(convSceneAASLabel(sceneName), false);
}

}  // namespace tide

/*
 * Turns requests for panels into tasks and steps each task once per update. A task loads its
 * asset, makes a hidden panel, waits until the panel's script is ready, tells the caller, and then
 * idles while its panels live. A request for an asset that a live task already serves goes to that
 * task instead of starting another. Destroying the last panel by request leads through the Destroy
 * state, where the asset is unloaded, and ended tasks are dropped after the walk.
 */
#include "framework/media/assets/fw_ui_inst_manager.h"

#include "engine/core/problems.h"
#include "framework/media/assets/fw_aas_manager.h"

namespace tide {

// The pack reads _requestParam, so that member must stay declared before it.
FwUIInstTask::FwUIInstTask(FwUIInstRequest request)
    : _requestParam(std::move(request)), _assetRequestPack(_requestParam._LoadData) {}

void FwUIInstTask::update() {
    switch (_state) {
        case State::Loading: return stateLoading();
        case State::WaitScriptReady: return stateWaitScriptReady();
        case State::LoadEnd: return endIfNoPanelIsLeft();
        case State::Destroy: return stateDestroy();
        case State::Ended: return;
    }
}

void FwUIInstTask::stateLoading() {
    // Tested before isDone, so that no panel is made for a caller that has gone or from an asset
    // already released.
    if (isAssetGone() || _requestParam.isCallerGone())
        _state = State::Ended;
    else if (_assetRequestPack.isDone())
        makePanel();
}

void FwUIInstTask::stateWaitScriptReady() {
    // The list is not empty here: makePanel adds a panel before it sets this state, and
    // destroyRequest leaves the state when it empties the list.
    const Ref<FwScriptBase> newest = _instUIs.back();
    if (newest && !newest->isScriptReady())
        return;
    // Set before the callback, which may ask for the same asset again: that makes a panel and sets
    // WaitScriptReady, which a later assignment would overwrite.
    _state = State::LoadEnd;
    if (newest)
        _requestParam._OnInstansiated(newest);
}

void FwUIInstTask::stateDestroy() {
    if (!isAssetGone())
        FwAASManager::Instance()->unloadObjectRequest(std::span(&_requestParam._LoadData._filePath, 1), true, false);
    _state = State::Ended;
}

void FwUIInstTask::makePanel() {
    if (const Ref<FwScriptBase> panel = _requestParam.make(_assetRequestPack)) {
        panel->setSceneObjectActive(false);
        _instUIs.push_back(panel);
        _state = State::WaitScriptReady;
    } else {
        Problems::report("{}: the panel cannot be made", _requestParam._LoadData._filePath);
        // A failed first panel ends the task, as the test holds for an empty list; a failed
        // duplicate leaves it running while another panel lives.
        endIfNoPanelIsLeft();
    }
}

bool FwUIInstTask::isAssetGone() const {
    const auto request = _assetRequestPack.getAssetRequest(0);
    // A missing request does not count as gone: the pack is then done, and makePanel reports the
    // problem.
    return request && request->isDestroyed();
}

void FwUIInstTask::endIfNoPanelIsLeft() {
    if (std::ranges::all_of(_instUIs, std::logical_not()))
        _state = State::Ended;
}

bool FwUIInstTask::isSame(Ref<SceneObject> object) const {
    return std::ranges::any_of(_instUIs,
                               [&](Ref<FwScriptBase> panel) { return panel && panel->getSceneObject() == object; });
}

bool FwUIInstTask::isSame(const FwResourceLoadData& loadData) const {
    return loadData._filePath == _requestParam._LoadData._filePath && !isEnded() && !isAssetGone();
}

bool FwUIInstTask::destroyRequest(Ref<SceneObject> object) {
    if (!isSame(object))
        return false;
    // The newest panel has gone before it was ready; the one before it has been handed over already.
    if (!_instUIs.back() || _instUIs.back()->getSceneObject() == object)
        _state = State::LoadEnd;
    // Panels that died elsewhere are swept out too. If A has died and B is destroyed here, the
    // list is empty and the next update unloads the asset.
    std::erase_if(_instUIs, [&](Ref<FwScriptBase> panel) { return !panel || panel->getSceneObject() == object; });
    object->destroy();
    if (_instUIs.empty())
        _state = State::Destroy;
    return true;
}

void FwUIInstTask::duplicate(const FwUIInstRequest& request) {
    if (_requestParam.isCallerGone())
        _requestParam = request;
    if (_assetRequestPack.isDone())
        makePanel();
}

void FwUIInstManager::destroyRequest(Ref<SceneObject> object) {
    for (FwUIInstTask& task : _taskList)
        task.destroyRequest(object);
}

bool FwUIInstManager::checkExistObject(Ref<SceneObject> object) const {
    return std::ranges::any_of(_taskList, [&](const FwUIInstTask& task) { return task.isSame(object); });
}

void FwUIInstManager::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
}

void FwUIInstManager::processUpdate() {
    for (FwUIInstTask& task : _taskList)
        task.update();
    // Removal waits until the walk is over, so a callback run from update() does not lose the task
    // it was called from.
    _taskList.remove_if(std::mem_fn(&FwUIInstTask::isEnded));
}

void FwUIInstManager::start(const FwUIInstRequest& request) {
    for (FwUIInstTask& task : _taskList) {
        if (task.isSame(request._LoadData))
            return task.duplicate(request);
    }
    _taskList.emplace_back(request);
}

}  // namespace tide

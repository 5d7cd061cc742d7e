#pragma once

#include <functional>
#include <list>
#include <vector>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// What to load, how to make a panel of it, and whom to tell. Callers write a FwUIInstRequestParam.
struct FwUIInstRequest {
    FwResourceLoadData _LoadData;
    std::function<Ref<FwScriptBase>(const FwAssetRequestPack&)> make;
    Callback<void(Ref<FwScriptBase>)> _OnInstansiated;

    /// Whether somebody was to be told, and has been destroyed since.
    bool isCallerGone() const { return _hasCaller && !_OnInstansiated; }

protected:
    bool _hasCaller = false;
};

/// A request for a panel with the script T. The panel arrives hidden and ready; showing it is the callback's business.
template <class T>
struct FwUIInstRequestParam : FwUIInstRequest {
    using OnInstantiated = Callback<void(Ref<T>)>;

    FwUIInstRequestParam(FwResourceLoadData loadData, CanvasType canvas, OnInstantiated onInstantiated = {})
        : FwUIInstRequestParam(std::move(loadData), std::move(onInstantiated)) {
        make = [canvas](const FwAssetRequestPack& pack) { return pack.instantiate<T>(0, canvas); };
    }
    FwUIInstRequestParam(FwResourceLoadData loadData, Ref<SceneObject> parent, OnInstantiated onInstantiated = {},
                         bool keepsWorldPosition = true)
        : FwUIInstRequestParam(std::move(loadData), std::move(onInstantiated)) {
        make = [=](const FwAssetRequestPack& pack) {
            return parent ? pack.instantiate<T>(0, parent, keepsWorldPosition) : nullptr;
        };
    }

private:
    FwUIInstRequestParam(FwResourceLoadData loadData, OnInstantiated onInstantiated) {
        _LoadData = std::move(loadData);
        _hasCaller = static_cast<bool>(onInstantiated);
        const auto tell = [onInstantiated](Ref<FwScriptBase> panel) { onInstantiated(panel.as<T>()); };
        if (const Ref<const Object> caller = onInstantiated.getOwner())
            _OnInstansiated = {caller, tell};
        else
            _OnInstansiated = decltype(_OnInstansiated)::unowned(tell);
    }
};

/// Loads one panel's asset, makes panels of it, and unloads it when the last of them is destroyed by request.
class FwUIInstTask {
public:
    explicit FwUIInstTask(FwUIInstRequest request);

    void update();
    bool isEnded() const { return _state == State::Ended; }
    bool isSame(Ref<SceneObject> object) const;
    /// Whether the task can serve another request for this asset; not once the asset has gone with its screen.
    bool isSame(const FwResourceLoadData& loadData) const;
    bool destroyRequest(Ref<SceneObject> object);
    /// Makes another panel for the first request, which `request` replaces only if its caller is gone. Makes none
    /// while the asset is still loading.
    void duplicate(const FwUIInstRequest& request);

private:
    enum class State { Loading, WaitScriptReady, LoadEnd, Destroy, Ended };

    void stateLoading();
    void stateWaitScriptReady();
    void stateDestroy();
    void makePanel();
    bool isAssetGone() const;
    void endIfNoPanelIsLeft();

    State _state = State::Loading;
    FwUIInstRequest _requestParam;
    FwAssetRequestPack _assetRequestPack;
    std::vector<Ref<FwScriptBase>> _instUIs;
};

/// Opens panels on demand, with one call:
///
///     FwUIInstManager::Instance()->startRequest<ShopUI>({{ShopPath}, CanvasType::Front, {this, &Home::onShopReady}});
class FwUIInstManager final : public FwScriptSingletonBase<FwUIInstManager> {
public:
    template <class T>
    void startRequest(const FwUIInstRequestParam<T>& request) {
        start(request);
    }
    /// Destroys a panel that was made here.
    void destroyRequest(Ref<SceneObject> object);
    bool checkExistObject(Ref<SceneObject> object) const;

private:
    void processInitialize() override;
    void processUpdate() override;
    void start(const FwUIInstRequest& request);

    /// A list, because a callback may add a task while the tasks are being walked.
    std::list<FwUIInstTask> _taskList;
};

}  // namespace tide

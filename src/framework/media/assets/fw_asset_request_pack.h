#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "framework/media/assets/fw_asset_request.h"
#include "framework/media/assets/fw_resource_load_data.h"

namespace tide {

/// A row of requests, each with the name of its main asset. An entry whose label does not exist stays empty, counts as
/// done and gives null for everything.
class FwAssetRequestSet {
public:
    /// An entry's position: a number, or a member of the caller's own enumeration.
    struct Index {
        template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>) Index(T index) : value(static_cast<size_t>(index)) {}
        size_t value;
    };

    int getRequestCount() const { return static_cast<int>(_entries.size()); }
    int getDoneRequestCount() const;
    std::shared_ptr<FwAssetRequest> getAssetRequest(Index index) const;

    template <class T>
    Ref<T> getMainAsset(Index index) const {
        return requestAt(index).getAsset<T>(mainAssetNameAt(index));
    }

    // Each passes the arguments after the index to the operation of FwAssetRequest that has its name.
    template <class T, class... Args>
    Ref<T> instantiate(Index index, const Args&... args) const {
        return requestAt(index).instantiate<T>(args...);
    }
    template <class T, class... Args>
    Ref<T> instantiateUI(Index index, const Args&... args) const {
        return requestAt(index).instantiateUI<T>(args...);
    }
    template <class T, class... Args>
    Ref<T> instantiateModel(Index index, const Args&... args) const {
        return requestAt(index).instantiateModel<T>(args...);
    }
    template <class T, class... Args>
    Ref<T> safeInstantiateModel(Index index, const Args&... args) const {
        return requestAt(index).safeInstantiateModel<T>(args...);
    }

    // The same, of the entry's main asset.
    template <class T, class... Args>
    Ref<T> instantiateByMainAsset(Index index, const Args&... args) const {
        return instantiate<T>(index, mainAssetNameAt(index), args...);
    }
    template <class T, class... Args>
    Ref<T> instantiateUIByMainAsset(Index index, const Args&... args) const {
        return instantiateUI<T>(index, mainAssetNameAt(index), args...);
    }
    template <class T, class... Args>
    Ref<T> instantiateModelByMainAsset(Index index, const Args&... args) const {
        return instantiateModel<T>(index, mainAssetNameAt(index), args...);
    }
    template <class T, class... Args>
    Ref<T> safeInstantiateModelByMainAsset(Index index, const Args&... args) const {
        return safeInstantiateModel<T>(index, mainAssetNameAt(index), args...);
    }

protected:
    struct Entry {
        FwResourceLoadData loadData;
        std::shared_ptr<FwAssetRequest> request;
    };

    bool areRequestsDone() const;

    std::vector<Entry> _entries;

private:
    /// A request that holds nothing, where the entry has none.
    const FwAssetRequest& requestAt(Index index) const;
    std::string_view mainAssetNameAt(Index index) const;
};

/// Requests started together and waited for as one. Paths may be written in any case.
///
///     _pack.setup({{"download/_res_/ui/Pf_Shop"}, {"download/_res_/ui/Pf_Popup"}});   // processPreLoad
///     return _pack.isDone();                                                          // processPreLoadWait
///     _shop = _pack.instantiateUI<ShopUI>(0, CanvasType::Main);                       // processLoad
class FwAssetRequestPack : public FwAssetRequestSet {
public:
    /// Holds nothing, and so is done.
    FwAssetRequestPack() = default;
    explicit FwAssetRequestPack(std::span<const FwResourceLoadData> loadData) { setup(loadData); }
    explicit FwAssetRequestPack(const FwResourceLoadData& loadData) { setup(std::span(&loadData, 1)); }

    void setup(std::span<const FwResourceLoadData> loadData);
    void setup(std::initializer_list<FwResourceLoadData> loadData) { setup(std::span(loadData)); }
    bool isDone() const { return areRequestsDone(); }
    /// Unloads every request, resident ones too, for whoever else holds them as well.
    void unloadAll();
};

/// Starts the requests of a list one at a time, to spread a large load over frames. Paths must be in lower case.
class FwAssetRequestCounter : public FwAssetRequestSet {
public:
    FwAssetRequestCounter(std::span<const FwResourceLoadData> loadData, int interval);

    /// Once a frame; every `interval`th call starts a request.
    void update();
    bool isDone() const { return _assetIndex == _entries.size() && areRequestsDone(); }

private:
    size_t _assetIndex = 0;
    int _count = 0;
    int _interval;
};

}  // namespace tide

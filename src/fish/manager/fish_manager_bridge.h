#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/script/fw_script_base.h"

namespace tide {

/// Sits beside the fish manager on the stage manager's object and outlives it. When a stage ends it takes the stage's
/// fish models and destroys them a few a frame, then unloads their assets; the next stage's loading waits for that.
class FishManagerBridgeRoot : public FwScriptBase {
public:
    TIDE_MEMBER_ENUM(DestroyPhase, int32_t, Standby, FishModel, FishShadowModel, Unload, UnloadWait, Finish);

    /// Models kept by model id.
    using ModelPoolTable = std::map<uint32_t, std::vector<Ref<SceneObject>>>;

    static constexpr int DESTROY_COUNT_PER_FRAME = 10;

    /// Takes over the models and the paths of their assets. Whatever is still held from before goes at once.
    void startDestroy(ModelPoolTable fishModels, ModelPoolTable shadowModels, std::vector<std::string> assetPaths);
    bool isDestroying() const {
        return _destroyPhase != DestroyPhase::Standby && _destroyPhase != DestroyPhase::Finish;
    }
    DestroyPhase getDestroyPhase() const { return _destroyPhase; }
    /// Destroys everything held now.
    void instantDestroy();

protected:
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

private:
    /// Destroys up to the frame's count from the pools; answers whether they are empty.
    bool destroySome(std::optional<ModelPoolTable>& pools, int& budget);
    void unload();

    std::optional<ModelPoolTable> _fishModelPoolTable;
    std::optional<ModelPoolTable> _fishShadowModelPoolTable;
    std::vector<std::string> _unloadAssetPaths;
    DestroyPhase _destroyPhase = DestroyPhase::Standby;
};

/// Fish objects of one kind: every one made is kept here, and the idle ones wait in a queue, oldest first.
template <class Fish>
class FishObjectPool {
public:
    /// The oldest idle fish, or a new one.
    Fish* take() {
        if (_idle.empty())
            return _made.emplace_back(std::make_unique<Fish>()).get();
        Fish* fish = _idle.front();
        _idle.pop_front();
        return fish;
    }
    void give(Fish* fish) { _idle.push_back(fish); }
    /// Makes fish until `count` are idle.
    void fill(int count) {
        while (static_cast<int>(_idle.size()) < count)
            _idle.push_back(_made.emplace_back(std::make_unique<Fish>()).get());
    }
    int idleCount() const { return static_cast<int>(_idle.size()); }
    int madeCount() const { return static_cast<int>(_made.size()); }

private:
    std::vector<std::unique_ptr<Fish>> _made;
    std::deque<Fish*> _idle;
};

/// The bridge with the pools of fish objects, which the next stage's manager takes over.
template <class TSwimFish, class THitFish>
class FishManagerBridgeBase : public FishManagerBridgeRoot {
public:
    FishObjectPool<TSwimFish>& getSwimFishPool() { return _swimFishPool; }
    FishObjectPool<THitFish>& getHitFishPool() { return _hitFishPool; }

private:
    FishObjectPool<TSwimFish> _swimFishPool;
    FishObjectPool<THitFish> _hitFishPool;
};

}  // namespace tide

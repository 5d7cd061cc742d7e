#pragma once

#include <vector>

#include "fish/manager/fish_model_loader.h"
#include "fish/model/fish_animation_loader.h"

namespace tide {

// The loaders of a scripted fish scene: each gathers fish first and then loads for all of them at once. No scene uses
// them yet.

/// The clip lists of the gathered fish's motions.
class FishAnimationEventLoader : public FishAnimationLoader {
public:
    /// A fish without a row is a problem, and is left out.
    void AddFishID(FishId fishId);
    /// Requests every gathered motion in one pack; with none, the pack is empty.
    void startLoad();
    Ref<FishAnimationClipList> getFishAnimationClipList_FishID(FishId fishId) const;

private:
    std::vector<FishMotionId> _idList;
};

/// The models of the gathered fish.
class FishEventLoadManager : public FishModelLoader {
public:
    void AddFishID(FishId fishId) { _idList.push_back(fishId); }
    /// Requests every gathered fish in one pack; with none, nothing is requested.
    void startLoad();
    bool isStarted() const { return _isStarted; }

private:
    std::vector<FishId> _idList;
    bool _isStarted = false;
};

}  // namespace tide

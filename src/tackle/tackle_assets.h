#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "data/ids/tackle_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide {

class AnimationClip;

/// The clips of a request in the order of their names; none without a request.
std::vector<Ref<AnimationClip>> clipsOf(const FwAssetRequest* request);

/// The model of a story rod's "Rod", "Reel" or "Float".
FwResourceLoadData storyTackleAsset(std::string_view kind, RodId rod);

/// What the loaders of rods and floats share: they start their packs, and report when all have arrived.
class TackleLoader {
public:
    virtual ~TackleLoader() = default;

    /// Takes one step. True from the call after the one that saw every pack finished.
    bool driveLoad();
    bool isLoadFinish() { return driveLoad(); }

protected:
    /// True the first time only.
    bool beginLoad() { return !std::exchange(_hasBegun, true); }
    virtual void startPacks() = 0;
    virtual bool arePacksDone() const = 0;

private:
    enum class Phase { Start, Wait, Finished };

    Phase _phase = Phase::Start;
    bool _hasBegun = false;
};

}  // namespace tide

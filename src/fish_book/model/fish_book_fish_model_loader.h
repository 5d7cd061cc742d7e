#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/ids/fish_id.h"
#include "data/ids/fish_motion_id.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_animation_loader.h"
#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide {

class FishModel;
class ViewBoxModel;

/// Loads one fish for a book: its model, its view box and the clips of its motions, and makes them. Every model is
/// made on the front layer, for the camera that draws over the panels.
///
///     loader.modelLoad(fish);                      // then each frame until isLoadEnd()
///     loader.modelInstance(fish);                  // then until isModelScriptReady()
///     loader.setupAnimation();
///
/// A fish that cannot be shown (no row, no model in its pack) is a problem, and `isFailed` says so at once, so that
/// no slot waits for it.
class FishBookFishModelLoader {
public:
    static constexpr std::string_view FISH_ASSET_PACK_PATH_FORMAT = "download/_res_/model/fish/{0}_abpack";
    static constexpr std::string_view FISH_VIEW_ASSET_PACK_PATH_FORMAT = "download/_res_/model/fishview/{0}_abpack";
    static constexpr std::string_view FISH_VIEW_OBJECT_NAME = "Pf_FishViewPictureBook";

    void modelLoad(FishId fishId);
    /// The model and view box have loaded, and so have the clips.
    bool isLoadEnd() const;
    /// Makes the fish, in its box when it has one. The box starts at scale 0, for its slot to grow it in.
    void modelInstance(FishId fishId);
    bool isModelScriptReady() const;
    /// Plays the pose that the box names, or the wait.
    void setupAnimation();
    /// Nothing to show: no row, or no model.
    bool isFailed() const { return _isFailed; }

    Ref<ViewBoxModel> getViewBoxModel() const { return _viewBoxModel; }
    Ref<FishModel> getFishModel() const { return _fishModel; }

    /// The distinct motions of these fish that the table knows, in the order of their ids.
    static void prepareFishIds(std::span<const FishId> fishIds, FishParameterTable& table,
                               std::vector<FishMotionId>& motionIds);

private:
    enum class RequestIndex { Fish, View };

    Ref<ViewBoxModel> _viewBoxModel;
    Ref<FishModel> _fishModel;
    FishParameterTable _fishParameterTable;
    FishAnimationLoader _fishAnimationLoader;
    std::optional<FwAssetRequestPack> _assetRequestPack;
    bool _isFailed = false;
};

}  // namespace tide
